// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root: the program's state, its window and its screens, on a given platform.

#include "core/sessione.h"
#include "ui/contesto.h"
#include "ui/finestra.h"
#include "ui/schermi.h"

#include <functional>

// Makes every screen of the program known to its screens: the start screen, the menu, the sheet
// and the exercises of the catalogue.
void AggiungiSchermi(Schermi& schermi, Contesto& contesto);

class Applicazione {
public:
    Applicazione(Piattaforma& piattaforma, std::function<void()> termina, Impostazioni impostazioni = {});

    // Start-up: the maximum number at 99, the menu's mode and the pupil's name from the settings,
    // then the start screen, or the exercise the settings start in.
    void Main();

    const Impostazioni impostazioni;
    Sessione sessione;
    FinestraPrincipale finestra;
    Schermi schermi;
    Contesto contesto;
};
