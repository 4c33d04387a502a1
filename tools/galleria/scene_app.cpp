// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleria.h"

#include <QAbstractButton>

void SceneApp(Scene& scene) {
    scene.push_back({QStringLiteral("FormAvvio"), [](Ambiente& a) {
                         a.casuale.script({0.0});  // dark blue: the captions turn white
                         a.app.Main();
                     }});
    scene.push_back({QStringLiteral("FormMenu"), [](Ambiente& a) {
                         a.casuale.script({0.40, 0.7});  // light grey is redrawn as olive on the start screen
                         a.app.Main();
                         a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
                     }});
    // A lesson of three exercises, going on by itself: the other buttons greyed in their places.
    Impostazioni lezione;
    lezione.esercizi.valore = {QStringLiteral("palline-u"), QStringLiteral("cifre-dau"),
                               QStringLiteral("addizioni-cambio-hdau")};
    lezione.prosegui.valore = true;
    scene.push_back({QStringLiteral("FormMenu-esercizi-offerti"),
                     [](Ambiente& a) {
                         a.casuale.script({0.40, 0.7});
                         a.app.Main();
                         a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("BottoneAvvio"))->click();
                     },
                     QSize(1024, 768), lezione});
}
