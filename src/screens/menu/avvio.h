// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/contesto.h"
#include "ui/schermo.h"

// "Come ti chiami?": the pupil's name, tidied, into the session; the name already there is
// offered, and an empty answer leaves none.
void ChiediAlunno(Contesto& contesto);

// The start screen, shown once per run.
class FormAvvio : public Schermo {
    Q_OBJECT
public:
    explicit FormAvvio(Contesto& contesto);
    void carica() override;
    // The keys start on "Avvio", so Enter or Space alone opens the menu.
    void attiva() override;

private:
    void avvia();
    Contesto& c_;
    QWidget* avvio_ = nullptr;
};
