// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the frame of an exercise screen looks like and does at opening and activation.

#include "core/coloriesuoni.h"
#include "core/intero.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// The right/wrong pictures: picture buttons (the sad face shows at first) or stretched images.
enum class TipoFigure { Bottoni, Immagini };

enum class VoceMenu { Azzera, Massimo, Numeri, Stampa, Informazioni, Esci };

// One set of steps run at opening or at each activation; every step is off unless named.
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

// One count of the frame, in twips: the caption ("Esatti" or "Errati") and the number beside it.
struct PostiConteggio {
    QPoint titolo;  // Label1 / Label2
    QPoint numero;  // EtichettaEsatti / EtichettaErrati
};

// The laughing and the sad face, one over the other.
struct Facce {
    TipoFigure tipo;
    QPoint posto;  // top left, in twips; the size comes with the kind
};

struct Avanti {
    QRect twips;
    bool abilitato = false;  // at design; it is always hidden at design
};

// The choice of the bound for random numbers: the menu item and the nine options of its frame.
struct SceltaMassimo {
    static constexpr int kOpzioni = 9;

    const char* voce = nullptr;  // the menu item's caption (nullptr: the screen has no choice)
    int base = 0;                // place value of the highest rod: the options are 2·base−1 … 10·base−1

    // Option i: (i+1)·base + (base−1).
    Intero valore(int i) const { return static_cast<Intero>((i + 1) * base + base - 1); }
};

struct RigaCornice {
    QSize area;      // the design area, in twips
    Intero livello;  // the largest number the rods can show
    PostiConteggio esatti;
    PostiConteggio errati;
    bool contatoriPropri = false;  // counts of its own instead of the program's
    Facce facce;
    Avanti avanti;
    std::vector<VoceMenu> menu;  // the menu bar, left to right
    SceltaMassimo massimo = {};  // none unless named
    TabellaColori colori;        // the table the background is drawn from
    Passi apri;                  // when the screen is opened
    Passi attiva;                // every time it is shown, the first time right after opening
};
