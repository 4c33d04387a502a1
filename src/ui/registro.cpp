// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/registro.h"

#include "ui/schermo.h"

#include <QStackedWidget>

RegistroSchermi::RegistroSchermi(QStackedWidget& pila, QObject* genitore) : QObject(genitore), pila_(pila) {}

void RegistroSchermi::registra(const QString& nome, Fabbrica fabbrica) { fabbriche_.insert(nome, std::move(fabbrica)); }

bool RegistroSchermi::registrato(const QString& nome) const { return fabbriche_.contains(nome); }

Schermo* RegistroSchermi::aperto(const QString& nome) const {
    const auto it = aperti_.constFind(nome);
    return it == aperti_.cend() ? nullptr : it->data();
}

Schermo* RegistroSchermi::attivo() const { return qobject_cast<Schermo*>(pila_.currentWidget()); }

// Reuses the open screen of that name or builds one from its factory, adds it to the stack and
// calls Carica, only on that first build; then each call makes it current, calls Attiva and emits
// attivato. An unknown name returns nullptr and leaves the current screen as it was.
Schermo* RegistroSchermi::Mostra(const QString& nome) {
    Schermo* schermo = aperto(nome);
    if (!schermo) {
        const auto it = fabbriche_.constFind(nome);
        if (it == fabbriche_.cend()) return nullptr;
        schermo = (*it)();
        aperti_.insert(nome, schermo);
        pila_.addWidget(schermo);
        schermo->Carica();
    }
    pila_.setCurrentWidget(schermo);
    // Removing before prepending keeps each name once in the list, the latest shown first.
    recenti_.removeAll(nome);
    recenti_.prepend(nome);
    schermo->Attiva();
    emit attivato(schermo);
    return schermo;
}

void RegistroSchermi::Chiudi(const QString& nome) {
    Schermo* schermo = aperto(nome);
    // The entry goes even when it holds no screen, so a later Mostra builds a fresh one.
    aperti_.remove(nome);
    if (!schermo) return;
    pila_.removeWidget(schermo);
    schermo->hide();
    // The screen may be closing itself from one of its own handlers.
    schermo->deleteLater();
}
