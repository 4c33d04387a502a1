// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/contesto.h"
#include "ui/schermo.h"

class QRadioButton;
struct Schermata;

// "Vuoi uscire dal programma?": on Yes ends the program and returns true; on No returns false
// and changes nothing.
bool ChiediUscita(Contesto& contesto);

// Opens an exercise as its menu button does: the log heading it stores, then its screen. Returns
// whether the screen is up.
bool ApriEsercizio(Contesto& contesto, const Schermata& schermata);

// The exercise menu: loaded afresh at every visit, it empties the log. The buttons of the exercises
// the settings leave out stay in their places, disabled.
class FormMenu : public Schermo {
    Q_OBJECT
public:
    explicit FormMenu(Contesto& contesto);
    void carica() override;
    // The focus on the button of the exercise the child comes back from, else on the first offered.
    void attiva() override;

private:
    void apri(const Schermata& schermata);

    Contesto& c_;
    QRadioButton* automatico_ = nullptr;  // Option1(0)
    QRadioButton* attende_ = nullptr;     // Option1(1)
};
