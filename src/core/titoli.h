// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The log headings, stored when an exercise screen is chosen; the leading blanks are part of them.

#include <QString>

inline const QString kTitoloCifre = QStringLiteral("     Ho scritto i numeri in cifre");
inline const QString kTitoloLettere = QStringLiteral("     Ho scritto i numeri in lettere");
inline const QString kTitoloPalline = QStringLiteral("  Inserendo le palline nell'abaco ho formato i numeri...");
inline const QString kTitoloAddizioni = QStringLiteral("     Ho eseguito le addizioni");
inline const QString kTitoloSottrazioni = QStringLiteral("     Ho eseguito le sottrazioni");
