// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schermi.h"

#include "ui/disegno.h"
#include "ui/schermo.h"

#include <QImage>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <memory>

Schermi::Schermi(QStackedWidget& pila, QObject* genitore) : QObject(genitore), pila_(pila) {}

void Schermi::aggiungi(const QString& nome, Fabbrica fabbrica) { fabbriche_.insert(nome, std::move(fabbrica)); }

bool Schermi::conosce(const QString& nome) const { return fabbriche_.contains(nome); }

Schermo* Schermi::aperto(const QString& nome) const {
    const auto it = aperti_.constFind(nome);
    // The QPointer reads as null once the screen is destroyed elsewhere, so a deleted screen
    // counts as not open even while its name is still in aperti_.
    return it == aperti_.cend() ? nullptr : it->data();
}

Schermo* Schermi::attivo() const { return qobject_cast<Schermo*>(pila_.currentWidget()); }

Schermo* Schermi::mostra(const QString& nome) {
    Schermo* schermo = aperto(nome);
    if (!schermo) {
        const auto it = fabbriche_.constFind(nome);
        if (it == fabbriche_.cend()) return nullptr;
        schermo = (*it)();
        aperti_.insert(nome, schermo);
        pila_.addWidget(schermo);
        schermo->carica();
    }
    pila_.setCurrentWidget(schermo);
    // Each name is kept once, most recent first: showing A, then B, then A gives [A, B].
    recenti_.removeAll(nome);
    recenti_.prepend(nome);
    schermo->attiva();
    emit attivato(schermo);
    return schermo;
}

void Schermi::chiudi(const QString& nome) {
    Schermo* schermo = aperto(nome);
    // Removed even when the pointer is already null, so a stale entry goes too.
    aperti_.remove(nome);
    if (!schermo) return;
    pila_.removeWidget(schermo);
    schermo->hide();
    // The screen may be closing itself from one of its own handlers.
    schermo->deleteLater();
}

void Schermi::prepara() {
    // A snapshot of the names, sorted because QHash keys come in no fixed order.
    daPreparare_ = fabbriche_.keys();
    std::sort(daPreparare_.begin(), daPreparare_.end());
    QTimer::singleShot(0, this, &Schermi::preparaProssimo);
}

void Schermi::preparaProssimo() {
    // Open screens are skipped inside the same turn, so they cost no wait.
    while (!daPreparare_.isEmpty()) {
        const QString nome = daPreparare_.takeFirst();
        // An open screen is ready already, and a new one of it must not meet the open one.
        if (aperti_.contains(nome)) continue;
        // The unique_ptr destroys the screen at the end of this pass, after it has been drawn.
        const std::unique_ptr<Schermo> schermo((*fabbriche_.constFind(nome))());
        schermo->prepara(pila_.size());
        QImage immagine(pila_.size(), QImage::Format_RGB32);
        const InAnticipo anticipo;
        schermo->render(&immagine);
        break;
    }
    if (!daPreparare_.isEmpty()) QTimer::singleShot(0, this, &Schermi::preparaProssimo);
}
