// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/piattaforma.h"
#include "core/sessione.h"
#include "core/settings/impostazioni.h"

#include <functional>

class Schermi;

// What every screen is handed: the shared state, the outside world and the other screens.
struct Contesto {
    Sessione& sessione;
    Piattaforma& piattaforma;
    Schermi& schermi;
    std::function<void()> termina;     // ends the program
    const Impostazioni& impostazioni;  // the teacher's, read once at start-up
};
