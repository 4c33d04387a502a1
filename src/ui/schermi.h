// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens of the program and the rules of showing them: a screen that is not open is made and
// loaded once; every show activates it; closing drops it, so its next show starts from its design
// state. One screen is in view at a time; others may stay open behind it, unseen.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QStackedWidget;
class Schermo;

class Schermi : public QObject {
    Q_OBJECT
public:
    using Fabbrica = std::function<Schermo*()>;

    explicit Schermi(QStackedWidget& pila, QObject* genitore = nullptr);

    // Makes the screen known by its name, with the function that makes it.
    void aggiungi(const QString& nome, Fabbrica fabbrica);
    bool conosce(const QString& nome) const;

    // Opens the screen if needed (load steps), brings it to the front and activates it.
    Schermo* mostra(const QString& nome);
    // Drops an open screen; nothing when it is not open.
    void chiudi(const QString& nome);

    Schermo* aperto(const QString& nome) const;
    Schermo* attivo() const;
    // The names of the screens shown so far, the most recent first (each once, closed or not).
    const QStringList& recenti() const { return recenti_; }

    // Makes each screen that is not open once, unseen, lays it out at the window's size, draws it
    // and drops it: its pictures, letters and button panels are then ready for its first real
    // opening. One screen each turn of the event loop, so a click waits for one at most.
    void prepara();
    bool preparando() const { return !daPreparare_.isEmpty(); }

signals:
    void attivato(Schermo* schermo);

private:
    void preparaProssimo();

    QStackedWidget& pila_;
    QStringList daPreparare_;
    QHash<QString, Fabbrica> fabbriche_;
    QHash<QString, QPointer<Schermo>> aperti_;
    QStringList recenti_;
};
