// SPDX-License-Identifier: GPL-3.0-or-later
// The program worked with the keys alone: the ring on a rod button, the menu bar reached with
// Alt, the menu with the focus on the exercise just left.

#include "galleria.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace {

// The draw r that makes Int(r × n) give k.
double Tra(int k, int n) { return (k + 0.5) / n; }

// Keys as the keyboard sends them: to the window, which hands them to the control with the focus.
void Tasti(Ambiente& a, std::initializer_list<std::pair<Qt::Key, int>> tasti) {
    for (const auto& [tasto, volte] : tasti)
        for (int i = 0; i < volte; ++i) QTest::keyClick(a.app.finestra.windowHandle(), tasto);
}

// Start-up and the menu with the window active, so keys reach it; then Form99c by the keys.
// The screen's colour is entry `colore` (1 to 18) of the common table.
void Form99cDaiTasti(Ambiente& a, int colore = 6) {
    a.casuale.script({0.1, 0.2, Tra(colore - 1, 18), Tra(32, 89), Tra(12, 32)});  // 17 + 25
    a.app.Main();
    QApplication::setActiveWindow(&a.app.finestra);
    if (!QTest::qWaitForWindowActive(&a.app.finestra)) qWarning("the window is not active: keys go nowhere");
    Tasti(a, {{Qt::Key_Return, 1}, {Qt::Key_Tab, 7}, {Qt::Key_Return, 1}});
}

}  // namespace

void SceneTastiera(Scene& scene) {
    // 1 ten and 7 units put on by the keys: the ring round "+ u".
    scene.push_back({QStringLiteral("tastiera-1-asta"), [](Ambiente& a) {
                         Form99cDaiTasti(a);
                         Tasti(a, {{Qt::Key_Plus, 1}, {Qt::Key_Right, 1}, {Qt::Key_Up, 7}});
                     }});
    // Alt: the keys in the menu bar, its first item highlighted; then on "Informazioni".
    scene.push_back({QStringLiteral("tastiera-2-barra"), [](Ambiente& a) {
                         Form99cDaiTasti(a);
                         Tasti(a, {{Qt::Key_Alt, 1}});
                     }});
    scene.push_back({QStringLiteral("tastiera-3-barra-scura"), [](Ambiente& a) {
                         Form99cDaiTasti(a, 8);  // dark orange, the darkest: white captions
                         Tasti(a, {{Qt::Key_Alt, 1}, {Qt::Key_Right, 2}});
                     }});
    // "Esci" from the menu bar, Yes: back on the menu, the ring on the exercise just left.
    scene.push_back({QStringLiteral("tastiera-4-menu"), [](Ambiente& a) {
                         Form99cDaiTasti(a);
                         a.dialoghi.rispostaPredefinita = true;
                         Tasti(a, {{Qt::Key_Alt, 1}, {Qt::Key_Left, 1}, {Qt::Key_Return, 1}});
                         a.dialoghi.rispostaPredefinita = false;
                     }});
}
