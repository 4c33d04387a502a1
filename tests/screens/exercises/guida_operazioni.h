// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the addition and subtraction tests: draws that give a chosen number, typing an answer,
// and reading a rod's beads.

#include "guida.h"

#include "screens/exercises/aritmetica.h"

#include <QLineEdit>

namespace guida {

// The draw r that makes Int(r × n) give k.
inline double Tra(int k, int n) { return (k + 0.5) / n; }

// Draws of the tens screens with exchange (total 10 to 98, first number from 5).
inline QList<double> Decine(int totale, int primo) {
    return {Tra(totale - 10, 89), totale > 10 ? Tra(primo - 5, totale - 10) : 0.5};
}
// Draws of the hundreds screens (total 1 to 999, first number from 0).
inline QList<double> Centinaia(int totale, int primo) { return {Tra(totale - 1, 999), Tra(primo, totale)}; }

// The answer box: typed into, then Enter pressed and released.
inline QLineEdit* Risposta(QWidget* s) { return Trova<QLineEdit>(s, QStringLiteral("Text1")); }
// A box the child cannot see takes no keys: typing into it is a fault of the test.
inline void Scrivi(QWidget* s, const QString& testo) {
    QVERIFY2(Risposta(s)->isVisible(), "the answer box is hidden");
    QTest::keyClicks(Risposta(s), testo);
    QTest::keyClick(Risposta(s), Qt::Key_Return);
}

inline const Asta& AstaDi(QWidget* s, const char* perle) {
    return Trova<VistaAsta>(s, QString::fromLatin1(perle))->asta();
}
inline int Conta(QWidget* s, const char* perle) { return AstaDi(s, perle).conteggio(); }
inline QList<int> Visibili(const Asta& a) {
    QList<int> v;
    for (int i = 0; i < Asta::kMassimo; ++i)
        if (a.visibile(i)) v << i;
    return v;
}

// How often a clip was asked for, by the end of its path.
inline int Suonati(const Ambiente& a, const QString& file) {
    int n = 0;
    for (const QString& p : a.suoni.riprodotti)
        if (p.endsWith(file)) ++n;
    return n;
}

// An arithmetic screen from the menu in view: the background colour, then the operation's draws.
inline SchermoAritmetico* ApriOperazione(Ambiente& a, const char* bottone, const QList<double>& estratti) {
    a.casuale.script({0.5});
    a.casuale.script(estratti);
    return qobject_cast<SchermoAritmetico*>(Apri(a, QString::fromLatin1(bottone)));
}

// Everything a refused exchange must leave alone: every rod's beads and every label but the
// wrong-answer count.
inline QStringList Stato(QWidget* s) {
    QStringList stato;
    for (auto* v : s->findChildren<VistaAsta*>()) {
        QStringList perle;
        for (int i : Visibili(v->asta())) perle << QString::number(i);
        stato << v->objectName() + QLatin1Char(':') + perle.join(QLatin1Char(','));
    }
    for (auto* l : s->findChildren<QLabel*>())
        if (l->objectName() != QLatin1String("EtichettaErrati"))
            stato << l->objectName() + QLatin1Char('=') + l->text();
    return stato;
}

}  // namespace guida
