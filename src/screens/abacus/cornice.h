#pragma once
// What the frame of each exercise screen looks like and does at opening and activation.

#include "core/coloriesuoni.h"
#include "core/sessione.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The right/wrong pictures: picture buttons (the sad face shows at first) or stretched images.
enum class TipoFigure { Bottoni, Immagini };

enum class VoceMenu { Azzera, Massimo, Numeri, Stampa, Informazioni, Esci };

// One set of steps run at opening or at each activation.
struct Passi {
    bool registro = false;       // the log is emptied
    bool avanti = false;         // "avanti" shown exactly when the child waits for it
    bool contatori = false;      // both counters 0, both labels "0"
    bool parole = false;         // build screens: the number is shown in words
    bool abaco = false;          // every rod empty
    bool titoloPalline = false;  // the build-the-number heading is stored
    Intero massimo = 0;          // NumeroMassimo set to this (0: left as it is)
    bool nuovo = false;          // a new exercise
};

struct RigaCornice {
    const char* nome;
    QSize area;
    QPoint esatti, contoEsatti, errati, contoErrati;
    TipoFigure figure;
    QPoint figurePos;
    QRect avanti;
    bool avantiAbilitato;  // design state of "avanti" (always hidden at design)
    std::vector<VoceMenu> menu;
    const char* didascaliaMassimo;  // "Numero massimo" or "Scegli il numero massimo"
    int baseMassimo;                // place value of the highest rod for the maximum choice (0: none)
    Intero massimoLivello;          // the largest number the rods can show
    TabellaColori colori;
    bool contatoriPropri;  // counts of its own instead of the shared ones
    Passi apri;
    Passi attiva;
};

// The frame of a screen by name; nullptr for a name that is not an exercise screen.
const RigaCornice* CorniceDi(const QString& schermo);
