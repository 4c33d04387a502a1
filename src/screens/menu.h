// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/contesto.h"
#include "ui/schermo.h"

class QRadioButton;

// "Vuoi uscire dal programma?": on Yes ends the program and returns true; on No returns false
// and changes nothing.
bool ChiediUscita(Contesto& contesto);

// The exercise menu: loaded afresh at every visit, it empties the log.
class FormMenu : public Schermo {
    Q_OBJECT
public:
    explicit FormMenu(Contesto& contesto);
    void Carica() override;
    // The focus on the button of the exercise the child comes back from, else on the first.
    void Attiva() override;

    // One exercise button of the menu.
    struct Voce {
        const char* bottone;
        const char* didascalia;
        QPoint posto;  // top left, in twips
        const char* schermo;
        const QString* titolo = nullptr;  // the log heading it stores (Form4 stores its own)
    };

private:
    void apri(const Voce& voce);
    void ChiediUscita();

    Contesto& c_;
    QRadioButton* automatico_ = nullptr;  // Option1(0)
    QRadioButton* attende_ = nullptr;     // Option1(1)
};
