#pragma once
// Where each screen draws its abacus, in twips: rods, beads, rod buttons and the thousands mark.

#include "core/abacus/abaco.h"

#include <QRect>
#include <QString>

#include <vector>

// How a rod button acts.
enum class Legame {
    Nessuno,    // a name plate: drawn, does nothing
    Pressione,  // on the press: the left button adds a bead, any other takes one away
    Clic,       // on the click: adds a bead
};

struct GeometriaAsta {
    Posto posto;
    int capacita;          // 9, or 19 on a double rod
    int lineaX;            // the main line: X at the top
    int lineaXBasso;       // and X at the bottom (the same but on a slanted line)
    int y1, y2;
    int secondaX;          // the second line of a double rod (0: single rod)
    int perlaSinistra;     // box of bead 0
    int perlaAlto;
    int perla9Alto;        // double rod: box top of bead 9 on the main line
    int secondaSinistra;   // double rod: box left of beads 10 to 18
    const char* didascalia = nullptr;  // rod button caption; none on the reading screens
    QRect bottone;
    double punti = 24;
    Legame legame = Legame::Nessuno;
};

struct GeometriaAbaco {
    std::vector<GeometriaAsta> aste;  // left to right
    QRect puntoMigliaia;              // the "." between thousands and hundreds (empty: none)
};

// The geometry of an exercise screen by its name; an empty abacus for an unknown name.
const GeometriaAbaco& GeometriaDi(const QString& schermo);

// Box of bead i of a rod, in twips: beads of the tens rod and up are wider than the units beads.
QRect BoxPerla(const GeometriaAsta& g, int perla);
inline constexpr int kDiametroPerla = 435;
inline constexpr int kPassoPerla = 420;
