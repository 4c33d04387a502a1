// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/piattaforma.h"

#include <QString>

// The title of every question and about box of the program.
inline const QString kTitoloProgramma = QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti");
// The program's name: the window's title and that of a warning.
inline const QString kNomeProgramma = QStringLiteral("Abaco");

// The about box: the project's name and a rule, then the web address and the "mail: " line, each
// only when the address was given at build time. A placeholder (an address in a domain reserved
// for examples) counts as none.
QString TestoInformazioni(const QString& sito, const QString& mail);
// With the addresses the program was built with.
QString TestoInformazioni();
void MostraInformazioni(Dialoghi& dialoghi);
