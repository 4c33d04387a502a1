// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The head of every sheet the tests compose on the scripted clock, with the build screens' heading.

#include <QString>

inline const QString kDataOra = QStringLiteral("16/12/2026 22:10:38");
inline const QString kTitolo = QStringLiteral("  Inserendo le palline nell'abaco ho formato i numeri...");
// Lines 1 to 6 of every sheet composed at kDataOra under kTitolo.
inline const QString kTestata = QStringLiteral(
    "\r\n"
    " Esercizi eseguiti il 16/12/2026 22:10:38\r\n"
    "\r\n"
    "\r\n"
    "  Inserendo le palline nell'abaco ho formato i numeri...\r\n"
    "\r\n");
