// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finestra.h"

#include "core/informazioni.h"

#include <QIcon>

FinestraPrincipale::FinestraPrincipale(QWidget* genitore) : QStackedWidget(genitore) {
    setObjectName(QStringLiteral("FinestraPrincipale"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(kNomeProgramma);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icona.svg")));
}
