// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/finestra.h"

#include "core/informazioni.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>

FinestraPrincipale::FinestraPrincipale(QWidget* genitore) : QStackedWidget(genitore) {
    setObjectName(QStringLiteral("FinestraPrincipale"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(kNomeProgramma);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icona.svg")));
    // The screen on view covers the whole window and paints its own background: the window
    // filling the same pixels first, some eight million of them on a 4K screen, was a second
    // full fill at every opening.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FinestraPrincipale::closeEvent(QCloseEvent* evento) {
    if (!chiedi_) {
        evento->accept();
        return;
    }
    // One question at a time, and none over a message box still waiting for its answer: such a
    // close is refused, never answered for the user.
    if (chiedendo_ || QApplication::activeModalWidget()) {
        evento->ignore();
        return;
    }
    chiedendo_ = true;
    const bool chiudi = chiedi_();
    chiedendo_ = false;
    evento->setAccepted(chiudi);
}
