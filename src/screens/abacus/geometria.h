// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where each screen draws its abacus, in twips: rods, beads, rod buttons and the thousands mark.

#include "core/abacus/abaco.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

// How a rod button acts.
enum class Legame {
    Nessuno,    // a name plate: drawn, does nothing
    Pressione,  // on the press: the left button adds a bead, any other takes one away
    Clic,       // on the click: adds a bead
};

// The drawn line of a rod, from y1 at the top down to y2.
struct LineaAsta {
    int x;
    int y1;
    int y2;
    int xBasso = x;  // X at the bottom: another X for a slanted line
};

// The second line of a double rod, where the beads from the tenth up pile beside the main line.
struct SecondaLinea {
    int x = 0;              // 0: a single rod of nine beads
    int perla9Alto = 0;     // the top of bead 9, the last on the main line, apart from the eight below it
    int perleSinistra = 0;  // the left of beads 10 to 18
};

// The button under a rod (a name plate where it does nothing).
struct ComandoAsta {
    const char* didascalia = nullptr;  // nullptr: no button
    QRect twips;
    double punti = 24;  // Arial bold
    Legame legame = Legame::Nessuno;
};

// One rod of a screen, in twips.
struct GeometriaAsta {
    Posto posto;
    LineaAsta linea;
    QPoint perla0;  // the top left of bead 0, the lowest; the beads above it stack upwards
    SecondaLinea seconda = {};
    ComandoAsta bottone = {};

    int capacita() const { return seconda.x ? 19 : 9; }
};

struct GeometriaAbaco {
    std::vector<GeometriaAsta> aste;  // left to right
    QRect puntoMigliaia = {};         // the "." between thousands and hundreds (empty: none)
};

// Box of bead i of a rod, in twips: beads of the tens rod and up are wider than the units beads.
QRect BoxPerla(const GeometriaAsta& g, int perla);
inline constexpr int kDiametroPerla = 435;
inline constexpr int kPassoPerla = 420;
