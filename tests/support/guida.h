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
#include <QWindow>

namespace guida {

inline Schermo* Attivo(Ambiente& a) { return a.schermi().attivo(); }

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

// Keys as the keyboard sends them, to the window, which hands them to the control with the
// focus. The sequence is written as a child would be told it, words apart by blanks:
//   + -  the plus and minus keys        ^ v < >   Up, Down, Left, Right
//   tab backtab enter space bksp del esc alt     the keys of those names
//   =text   the text typed, character by character
// A word followed by xN is pressed N times ("+x7"); "^hold4" is Up held down for four repeats.
inline void Tasti(QWindow* finestra, const QString& sequenza) {
    struct Nome {
        const char* parola;
        Qt::Key tasto;
        const char* testo;
        Qt::KeyboardModifiers mod = Qt::NoModifier;
    };
    static const Nome nomi[] = {
        {"+", Qt::Key_Plus, "+"},
        {"-", Qt::Key_Minus, "-"},
        {"^", Qt::Key_Up, ""},
        {"v", Qt::Key_Down, ""},
        {"<", Qt::Key_Left, ""},
        {">", Qt::Key_Right, ""},
        {"tab", Qt::Key_Tab, "\t"},
        {"backtab", Qt::Key_Backtab, "", Qt::ShiftModifier},
        {"enter", Qt::Key_Return, "\r"},
        {"space", Qt::Key_Space, " "},
        {"bksp", Qt::Key_Backspace, "\b"},
        {"del", Qt::Key_Delete, "\x7f"},
        {"esc", Qt::Key_Escape, "\x1b"},
        {"alt", Qt::Key_Alt, ""},
    };
    for (const QString& parola : sequenza.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (parola.startsWith(QLatin1Char('='))) {
            for (const QChar c : parola.mid(1))
                QTest::sendKeyEvent(QTest::Click, finestra, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
            continue;
        }
        QString base = parola;
        int volte = 1;
        int tenuto = 0;
        bool numero = false;
        if (const auto x = parola.lastIndexOf(QLatin1String("x"));
            x > 0 && (parola.mid(x + 1).toInt(&numero), numero)) {
            base = parola.left(x);
            volte = parola.mid(x + 1).toInt();
        } else if (const auto h = parola.indexOf(QLatin1String("hold")); h > 0) {
            base = parola.left(h);
            tenuto = parola.mid(h + 4).toInt();
        }
        const Nome* nome = nullptr;
        for (const Nome& n : nomi)
            if (base == QLatin1String(n.parola)) nome = &n;
        if (!nome) qFatal("no key named %s", qPrintable(parola));
        const QString testo = QString::fromLatin1(nome->testo);
        if (nome->tasto == Qt::Key_Alt) {
            // Alt alone, pressed and let go: the way into the menu bar.
            for (int i = 0; i < volte; ++i) QTest::keyClick(finestra, Qt::Key_Alt);
            continue;
        }
        for (int i = 0; i < volte; ++i) {
            qt_handleKeyEvent(finestra, QEvent::KeyPress, nome->tasto, nome->mod, testo);
            for (int r = 0; r < tenuto; ++r)
                qt_handleKeyEvent(finestra, QEvent::KeyPress, nome->tasto, nome->mod, testo, true);
            qt_handleKeyEvent(finestra, QEvent::KeyRelease, nome->tasto, nome->mod, testo);
        }
    }
}

}  // namespace guida
