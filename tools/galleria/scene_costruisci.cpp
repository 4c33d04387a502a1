// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleria.h"

#include "screens/catalogue/catalogo.h"

#include <QAbstractButton>
#include <QAction>
#include <QSignalBlocker>
#include <QTest>

namespace {

// Presses the button the given number of times but releases it only once at the end, so each press
// counts while the button sees a single release.
void Premi(QWidget* s, const char* bottone, int volte, Qt::MouseButton tasto = Qt::LeftButton) {
    auto* b = s->findChild<QAbstractButton*>(QString::fromLatin1(bottone));
    for (int i = 0; i < volte; ++i) QTest::mousePress(b, tasto);
    QTest::mouseRelease(b, tasto);
}

}  // namespace

// Each catalogue screen holding a RigaCostruisci exercise gets three scenes: freshly opened, beads
// moved, and a confirmed right answer.
void SceneCostruisci(Scene& scene) {
    for (const Schermata& s : Catalogo()) {
        if (!std::holds_alternative<RigaCostruisci>(s.esercizio)) continue;
        const QString nome = QString::fromLatin1(s.nome);
        const char* bottone = s.menu.nome;
        scene.push_back({nome + QStringLiteral("-nuovo"), [bottone](Ambiente& a) {
                             // The scripted draws are queued before Apri, so the start-up and the
                             // opening of the screen consume them in order.
                             a.casuale.script({0.1, 0.2, 0.3, 0.57});
                             Apri(a, bottone);
                         }});
        scene.push_back({nome + QStringLiteral("-palline"), [bottone](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.5, 0.57});
                             auto* e = Apri(a, bottone);
                             // A rod name is pressed three times only when the screen has that
                             // button, so screens with fewer rods skip the missing ones.
                             for (const char* b : {"Bot_k", "Bot_h", "Bot_da", "Bot_u"})
                                 if (e->findChild<QAbstractButton*>(QString::fromLatin1(b))) Premi(e, b, 3);
                         }});
        scene.push_back({nome + QStringLiteral("-giusto"), [bottone](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.7, 0.0});  // the smallest target
                             auto* e = Apri(a, bottone);
                             // Only when the session's current number is 1 is a unit bead added
                             // first; otherwise confirmation happens on the untouched abacus.
                             if (a.sessione().NumeroCorrente == 1) Premi(e, "Bot_u", 1);
                             e->findChild<QAbstractButton*>(QStringLiteral("BottoneConferma"))->click();
                         }});
    }
    // The choice of the maximum, on each build screen that has one.
    for (const Schermata& s : Catalogo()) {
        // Skips screens that are not build exercises and those whose frame has no maximum entry.
        if (!std::holds_alternative<RigaCostruisci>(s.esercizio) || !s.cornice.massimo.voce) continue;
        scene.push_back({QString::fromLatin1(s.nome) + QStringLiteral("-massimo"), [b = s.menu.nome](Ambiente& a) {
                             auto* e = Apri(a, b);
                             e->findChild<QAction*>(QStringLiteral("mnuMassimo"))->trigger();
                         }});
    }
    scene.push_back({QStringLiteral("F9999a-cifre"), [](Ambiente& a) {
                         auto* e = Apri(a, "Command13");
                         // Scripted after the screen is open, so these two draws go to what the
                         // digits menu draws rather than to start-up.
                         a.casuale.script({0.3, 0.5730});
                         e->findChild<QAction*>(QStringLiteral("MenuCifre"))->trigger();
                     }});
}

// Every screen's abacus with each rod full: 9 beads, 19 on a double rod.
void ScenePiene(Scene& scene) {
    // Unlike the build scenes, this covers every catalogue screen, whatever its exercise.
    for (const Schermata& schermata : Catalogo()) {
        scene.push_back({QStringLiteral("abaco-pieno-%1").arg(QString::fromLatin1(schermata.nome)),
                         [b = schermata.menu.nome](Ambiente& a) {
                             auto* s = Apri(a, b);
                             VistaAbaco& abaco = s->abaco();
                             // Rods that only show a number show the largest; the others are
                             // filled bead by bead, as a child would, unseen by the exercise.
                             if (!abaco.primoBottone()) abaco.MostraNumeroSuAbaco(9999);
                             const QSignalBlocker muto(abaco);
                             // The inner loop ends only when muovi returns false for a full rod.
                             for (const Asta& asta : abaco.modello().aste())
                                 while (abaco.muovi(asta.posto(), Mossa::Aggiungi)) {}
                         }});
    }
}
