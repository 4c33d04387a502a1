// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/informazioni.h"

QString TestoInformazioni() {
    return QStringLiteral("Progetto Abaco  \r\n") + QLatin1Char(' ') + QString(23, QLatin1Char('-')) +
           QStringLiteral(" \r\n") + QStringLiteral(ABACO_SITO) + QStringLiteral("\r\nmail: ") +
           QStringLiteral(ABACO_MAIL);
}

void MostraInformazioni(Dialoghi& dialoghi) { dialoghi.informa(TestoInformazioni(), kTitoloProgramma); }
