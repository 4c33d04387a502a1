// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleria.h"

#include "screens/abacus/esercizio.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>

namespace {

void Premi(QWidget* s, const char* bottone, int volte, Qt::MouseButton tasto = Qt::LeftButton) {
    auto* b = s->findChild<QAbstractButton*>(QString::fromLatin1(bottone));
    for (int i = 0; i < volte; ++i) QTest::mousePress(b, tasto);
    QTest::mouseRelease(b, tasto);
}

}  // namespace

void SceneCostruisci(Scene& scene) {
    struct Schermo {
        const char* nome;
        const char* bottone;
    };
    for (const Schermo& s : {Schermo{"Form4", "Command14"}, Schermo{"Form99a", "Command6"},
                             Schermo{"Form999a", "Command2"}, Schermo{"F9999a", "Command13"}}) {
        const QString nome = QString::fromLatin1(s.nome);
        scene.push_back({nome + QStringLiteral("-nuovo"), [s](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.3, 0.57});
                             Apri(a, s.bottone);
                         }});
        scene.push_back({nome + QStringLiteral("-palline"), [s](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.5, 0.57});
                             auto* e = Apri(a, s.bottone);
                             for (const char* b : {"Bot_k", "Bot_h", "Bot_da", "Bot_u"})
                                 if (e->findChild<QAbstractButton*>(QString::fromLatin1(b))) Premi(e, b, 3);
                         }});
        scene.push_back({nome + QStringLiteral("-giusto"), [s](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.7, 0.0});  // the smallest target
                             auto* e = Apri(a, s.bottone);
                             if (a.sessione().NumeroCorrente == 1) Premi(e, "Bot_u", 1);
                             e->findChild<QAbstractButton*>(QStringLiteral("BottoneConferma"))->click();
                         }});
    }
    for (const auto& [nome, bottone] : {std::pair{"Form99a", "Command6"}, std::pair{"Form999a", "Command2"},
                                        std::pair{"F9999a", "Command13"}}) {
        scene.push_back({QString::fromLatin1(nome) + QStringLiteral("-massimo"), [b = bottone](Ambiente& a) {
                             auto* e = Apri(a, b);
                             e->findChild<QAction*>(QStringLiteral("mnuMassimo"))->trigger();
                         }});
    }
    scene.push_back({QStringLiteral("F9999a-cifre"), [](Ambiente& a) {
                         auto* e = Apri(a, "Command13");
                         a.casuale.script({0.3, 0.5730});
                         e->findChild<QAction*>(QStringLiteral("MenuCifre"))->trigger();
                     }});
}

// Every screen's abacus with each rod full: 9 beads, 19 on a double rod.
void ScenePiene(Scene& scene) {
    const std::pair<const char*, const char*> schermi[] = {
        {"Form4", "Command14"},     {"Form5", "Command15"},     {"Form6", "Command16"},    {"Form99a", "Command6"},
        {"Form99b1", "Command5"},   {"Form99b", "Command35"},   {"Form99c1", "Command8"},  {"Form99c", "Command20"},
        {"Form99d1", "Command9"},   {"Form99d", "Command25"},   {"Form999a", "Command2"},  {"Form999b1", "Command3"},
        {"Form999b", "Command10"},  {"Form999c", "Command4"},   {"Form999d", "Command7"},  {"F9999a", "Command13"},
        {"F9999c", "Command12"},    {"F9999b", "Command11"}};
    for (const auto& [nome, bottone] : schermi) {
        scene.push_back({QStringLiteral("abaco-pieno-%1").arg(QString::fromLatin1(nome)), [b = bottone](Ambiente& a) {
                             auto* s = Apri(a, b);
                             for (const Asta& asta : s->abaco().modello().aste())
                                 while (s->abaco().AggiungiPallina(asta.posto())) {
                                 }
                         }});
    }
}
