// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Driving the program as a child would, for tests: open screens from the menu, press and type.

#include "screens/abacus/esercizio.h"
#include "scripted/ambiente.h"
#include "ui/schermo.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>

namespace guida {

inline Schermo* Attivo(Ambiente& a) { return a.registro().attivo(); }

template <class T = QWidget>
T* Trova(QWidget* schermo, const QString& nome) {
    auto* w = schermo ? schermo->findChild<T*>(nome) : nullptr;
    if (!w) qWarning("control %s not found", qPrintable(nome));
    return w;
}

inline QAbstractButton* Bottone(QWidget* schermo, const QString& nome) { return Trova<QAbstractButton>(schermo, nome); }
inline QString Testo(QWidget* schermo, const QString& nome) { return Trova<QLabel>(schermo, nome)->text(); }
inline QAction* Voce(QWidget* schermo, const QString& nome) { return Trova<QAction>(schermo, nome); }

// Start-up and "Avvio": the menu in view. Takes two draws (the two background colours).
inline void AlMenu(Ambiente& a) {
    a.casuale.script({0.5, 0.5});
    a.app.Main();
    Bottone(Attivo(a), QStringLiteral("BottoneAvvio"))->click();
}

// From the menu in view, the exercise behind a menu button.
inline SchermoEsercizio* Apri(Ambiente& a, const QString& bottoneMenu) {
    Bottone(Attivo(a), bottoneMenu)->click();
    return qobject_cast<SchermoEsercizio*>(Attivo(a));
}

// Presses on a rod button: the left button adds, any other takes away.
inline void Premi(QWidget* schermo, const QString& bottone, int volte = 1, Qt::MouseButton tasto = Qt::LeftButton) {
    auto* b = Bottone(schermo, bottone);
    for (int i = 0; i < volte; ++i) {
        QTest::mousePress(b, tasto);
        QTest::mouseRelease(b, tasto);
    }
}

// Types a text key by key, as a keyboard would send it, so key filters see every character.
// Works for any Latin-1 text (QTest::keyClicks stops at some accented letters).
inline void Digita(QWidget* w, const QString& testo) {
    for (const QChar c : testo)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

}  // namespace guida
