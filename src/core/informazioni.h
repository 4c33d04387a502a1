// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/piattaforma.h"

#include <QString>

// The title of every question and about box of the program.
inline const QString kTitoloProgramma = QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti");
// The program's name: the window's title and that of a warning.
inline const QString kNomeProgramma = QStringLiteral("Abaco");

// The four lines of the about box.
QString TestoInformazioni();
void MostraInformazioni(Dialoghi& dialoghi);
