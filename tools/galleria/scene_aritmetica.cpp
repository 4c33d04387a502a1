// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleria.h"

#include "screens/abacus/esercizio.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

// The draw r that makes Int(r × n) give k.
double Tra(int k, int n) { return (k + 0.5) / n; }

// One action on a screen: a button name with a count ("Bot_u 7": seven left presses, "-Bot_u 2":
// two right presses; a plain click for the other buttons), or "=text" typed into the answer box
// and confirmed with Enter.
void Fai(QWidget* s, const QStringList& azioni) {
    for (const QString& azione : azioni) {
        if (azione.startsWith(QLatin1Char('='))) {
            auto* box = s->findChild<QLineEdit*>(QStringLiteral("Text1"));
            QTest::keyClicks(box, azione.mid(1));
            QTest::keyClick(box, Qt::Key_Return);
            continue;
        }
        const QStringList parti = azione.split(QLatin1Char(' '));
        const bool togli = parti[0].startsWith(QLatin1Char('-'));
        auto* b = s->findChild<QAbstractButton*>(togli ? parti[0].mid(1) : parti[0]);
        if (!b) qFatal("no button %s", qPrintable(parti[0]));
        const int volte = parti.size() > 1 ? parti[1].toInt() : 1;
        auto* asta = qobject_cast<BottoneAsta*>(b);
        const bool pressione = asta && asta->legame() == Legame::Pressione;
        for (int i = 0; i < volte; ++i) {
            if (pressione) {
                const Qt::MouseButton tasto = togli ? Qt::RightButton : Qt::LeftButton;
                QTest::mousePress(b, tasto);
                QTest::mouseRelease(b, tasto);
            } else {
                b->click();
            }
        }
    }
}

struct Passo {
    const char* file;
    QStringList azioni;
};

struct Esercizio {
    const char* nome;
    const char* bottone;
    QList<double> estratti;  // after the colour
    std::vector<Passo> passi;
};

void Aggiungi(Scene& scene, const Esercizio& e) {
    for (const Passo& p : e.passi) {
        scene.push_back(
            {QString::fromLatin1(e.nome) + QLatin1Char('-') + QString::fromLatin1(p.file), [e, p](Ambiente& a) {
                 a.casuale.script({0.1, 0.2, 0.3});  // menu colours, screen colour
                 a.casuale.script(e.estratti);
                 a.app.Main();
                 auto* avvio = a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"));
                 avvio->click();
                 a.schermi().attivo()->findChild<QAbstractButton*>(QString::fromLatin1(e.bottone))->click();
                 a.casuale.script({0.6});  // the sound of a right answer
                 Fai(a.schermi().attivo(), p.azioni);
             }});
    }
}

}  // namespace

void SceneAritmetica(Scene& scene) {
    // 17 + 25: each step, the two units beads left on the second line after the exchange.
    Aggiungi(scene, {"Form99c",
                     "Command20",
                     {Tra(32, 89), Tra(12, 32)},
                     {{"1-inserisci", {}},
                      {"2-aggiungi", {"Bot_da 1", "Bot_u 7"}},
                      {"3-cambio", {"Bot_da 1", "Bot_u 7", "Bot_da 2", "Bot_u 5"}},
                      {"4-risultato", {"Bot_da 1", "Bot_u 7", "Bot_da 2", "Bot_u 5", "BottoneCambio"}},
                      {"5-giusto", {"Bot_da 1", "Bot_u 7", "Bot_da 2", "Bot_u 5", "BottoneCambio", "=42"}},
                      {"rifiutato", {"Bot_u 9", "BottoneCambio"}}}});
    // 23 + 24 on single rods: step 3 is passed in the press that reaches the sum.
    Aggiungi(scene, {"Form99c1",
                     "Command8",
                     {Tra(4, 10), Tra(7, 10), Tra(2, 4), Tra(3, 7)},
                     {{"1-inserisci", {}},
                      {"2-aggiungi", {"Bot_da 2", "Bot_u 3"}},
                      {"4-risultato", {"Bot_da 2", "Bot_u 3", "Bot_da 2", "Bot_u 4", "=47"}}}});
    // 358 + 267: both double rods full on both lines, then exchanged one by one.
    Aggiungi(scene, {"Form999c",
                     "Command4",
                     {Tra(624, 999), Tra(358, 625)},
                     {{"1-nuovo", {}},
                      {"2-palline", {"Bot_h 5", "Bot_da 11", "Bot_u 15"}},
                      {"3-cambio", {"Bot_h 5", "Bot_da 11", "Bot_u 15", "BottoneCambio"}},
                      {"4-risultato", {"Bot_h 5", "Bot_da 11", "Bot_u 15", "BottoneCambio", "BottoneCambio2", "=625"}},
                      {"rifiutato", {"Bot_da 4", "BottoneCambio2"}}}});
    // 42 − 25: one ten broken into units beads 2 to 11, on the main line and the second.
    Aggiungi(scene, {"Form99d",
                     "Command25",
                     {Tra(32, 89), Tra(12, 32)},
                     {{"1-inserisci", {}},
                      {"2-togli", {"Bot_da 4", "Bot_u 2"}},
                      {"3-cambio", {"Bot_da 4", "Bot_u 2", "BottoneCambio"}},
                      {"4-risultato", {"Bot_da 4", "Bot_u 2", "BottoneCambio", "Command1 2", "Command2 5"}},
                      {"5-giusto", {"Bot_da 4", "Bot_u 2", "BottoneCambio", "Command1 2", "Command2 5", "=17"}},
                      {"rifiutato", {"Bot_u 5", "BottoneCambio"}}}});
    // 47 − 24 on single rods.
    Aggiungi(scene, {"Form99d1",
                     "Command9",
                     {Tra(4, 10), Tra(7, 10), Tra(2, 4), Tra(3, 7)},
                     {{"1-inserisci", {}},
                      {"2-togli", {"Bot_da 4", "Bot_u 7"}},
                      {"3-risultato", {"Bot_da 4", "Bot_u 7", "Command1 2", "Command2 4", "=23"}}}});
    // 305 − 128: a hundred broken into ten tens, a ten into units; both second lines in use.
    Aggiungi(
        scene,
        {"Form999d",
         "Command7",
         {Tra(304, 999), Tra(177, 305)},
         {{"1-nuovo", {}},
          {"2-togli", {"Bot_h 3", "Bot_u 5"}},
          {"3-cambi", {"Bot_h 3", "Bot_u 5", "BottoneCambio2", "BottoneCambio"}},
          {"4-risultato",
           {"Bot_h 3", "Bot_u 5", "BottoneCambio2", "BottoneCambio", "Command1 1", "Command2 2", "Command3 8"}},
          {"5-giusto",
           {"Bot_h 3", "Bot_u 5", "BottoneCambio2", "BottoneCambio", "Command1 1", "Command2 2", "Command3 8", "=177"}},
          {"6-ricomincia", {"Bot_h 3", "Bot_u 5", "BottoneCambio2", "Command1 1", "Bot_ricomincia"}}}});
}
