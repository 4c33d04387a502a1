// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The catalogue of the exercise screens: each screen declared once, with everything that tells it
// from the others. The menu takes its buttons from here and the program its screens, so a screen
// is added by adding its declaration, and none can be asked for that is not declared.

#include "screens/abacus/esercizio.h"
#include "screens/exercises/addizioni.h"
#include "screens/exercises/costruisci.h"
#include "screens/exercises/scrivi.h"
#include "screens/exercises/sottrazioni.h"

#include <QPoint>
#include <QString>

#include <span>
#include <variant>

class Schermi;

// The menu button that opens a screen: 3000 × 495 twips.
struct BottoneMenu {
    const char* nome;        // its object name
    const char* didascalia;  // its caption, blanks included
    QPoint posto;            // its top left on the menu, in twips
};

// The screen's kind, by the row of the kind's table it holds.
using RigaEsercizio = std::variant<RigaCostruisci, RigaScrivi, RigaAddizione, RigaSottrazione>;

// One exercise screen.
struct Schermata {
    const char* nome;         // its object name, and its name among the program's screens
    const char* id;           // its name in the settings and on the command line: the kind, then the
                              // rods from the highest ("cifre-dau", "addizioni-cambio-hdau")
    BottoneMenu menu;         // the menu button that opens it
    const QString* titolo;    // the log heading that button stores (nullptr: the screen stores its own)
    RigaCornice cornice;      // counters, faces, "avanti", menu bar, maximum, opening and activation
    GeometriaAbaco abaco;     // rods, beads and rod buttons
    RigaEsercizio esercizio;  // what the screens of its kind differ in

    Impianto impianto() const { return {QString::fromLatin1(nome), QString::fromLatin1(id), cornice, abaco}; }
};

// Every exercise screen, in the order of the menu's buttons.
std::span<const Schermata> Catalogo();

// The screen with this id; nullptr when none has it.
const Schermata* SchermataConId(QStringView id);

// The menu's groups of buttons, one for each level: the caption over each, by the screens' level.
struct GruppoMenu {
    Intero livello;          // the largest number the rods of its screens can show
    const char* didascalia;  // UTF-8
};
inline constexpr GruppoMenu kGruppiMenu[] = {
    {9, "unità"},
    {99, "decine e unità"},
    {999, "centinaia decine e unità"},
    {9999, "migliaia centinaia decine e unità"},
};
// The caption of the group a screen's button stands in.
QString DidascaliaGruppo(const Schermata& schermata);

// Makes the screen a declaration describes.
SchermoEsercizio* CreaSchermata(const Schermata& schermata, Contesto& contesto);

// Adds every exercise screen of the catalogue to the program's screens.
void AggiungiEsercizi(Schermi& schermi, Contesto& contesto);
