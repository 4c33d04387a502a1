// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The declarations of the exercise screens, for tests that look at one or walk them all.

#include "screens/catalogue/catalogo.h"

#include <QtGlobal>

// The declaration of the exercise screen of this name; a test that names no declared screen stops.
inline const Schermata& Dichiarata(const char* nome) {
    for (const Schermata& s : Catalogo())
        if (qstrcmp(s.nome, nome) == 0) return s;
    qFatal("no screen %s in the catalogue", nome);
}
