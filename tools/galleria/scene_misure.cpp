// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen, the menu, one screen of each kind and the sheet at every shape of screen the
// program meets, from a small laptop to 21:9 and 4K: whole and centred on each.

#include "galleria.h"

#include "core/titoli.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

namespace {

void Premi(QWidget* s, const char* bottone, int volte) {
    auto* b = s->findChild<QAbstractButton*>(QString::fromLatin1(bottone));
    for (int i = 0; i < volte; ++i) {
        QTest::mousePress(b, Qt::LeftButton);
        QTest::mouseRelease(b, Qt::LeftButton);
    }
}

struct Vista {
    const char* nome;
    std::function<void(Ambiente&)> prepara;
};

const Vista kViste[] = {
    {"FormAvvio",
     [](Ambiente& a) {
         a.casuale.script({0.0});
         a.app.Main();
     }},
    {"FormMenu",
     [](Ambiente& a) {
         a.casuale.script({0.40, 0.7});
         a.app.Main();
         a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
     }},
    // Building a number: 57 in words, five beads and three on the rods.
    {"Form99a",
     [](Ambiente& a) {
         a.casuale.script({0.5, 0.5, 0.3, 0.5, 0.57});
         auto* s = Apri(a, "Command6");
         Premi(s, "Bot_da", 5);
         Premi(s, "Bot_u", 3);
     }},
    // Reading the abacus and writing the number in digits.
    {"Form999b",
     [](Ambiente& a) {
         a.casuale.script({0.5, 0.5, 0.3, 0.376});
         Apri(a, "Command10");
     }},
    // Reading the abacus and writing it in words, half typed.
    {"F9999c",
     [](Ambiente& a) {
         a.casuale.script({0.5, 0.5, 0.3, 0.4321});
         auto* s = Apri(a, "Command12");
         QTest::keyClicks(s->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("QUATTROMILA"));
     }},
    // An addition with exchange, the first number on the abacus.
    {"Form999c",
     [](Ambiente& a) {
         a.casuale.script({0.5, 0.5, 0.3, 0.625, 0.57});
         auto* s = Apri(a, "Command4");
         Premi(s, "Bot_h", 3);
         Premi(s, "Bot_da", 5);
         Premi(s, "Bot_u", 6);
     }},
    {"Form999d",
     [](Ambiente& a) {
         a.casuale.script({0.5, 0.5, 0.3, 0.625, 0.57});
         Apri(a, "Command7");
     }},
    // The sheet over a log long enough to scroll.
    {"formStampa",
     [](Ambiente& a) {
         a.sessione().TitoloEsercizi = kTitoloPalline;
         for (int k = 1; k <= 60; ++k) a.sessione().AggiungiEsercizio(QStringLiteral(" %1").arg(k * 37 % 1000));
         a.schermi().mostra(QStringLiteral("formStampa"));
     }},
};

// A small laptop, 5:4, the common wide laptops, 16:10, full HD, 21:9 and 4K.
const QSize kDimensioni[] = {{1024, 768},  {1280, 1024}, {1366, 768}, {1280, 800},
                             {1920, 1080}, {2560, 1080}, {3840, 2160}};

}  // namespace

void SceneMisure(Scene& scene) {
    for (const Vista& v : kViste)
        for (const QSize d : kDimensioni)
            scene.push_back(
                {QStringLiteral("misure-%1-%2x%3").arg(QLatin1String(v.nome)).arg(d.width()).arg(d.height()), v.prepara,
                 d});
}
