// SPDX-License-Identifier: GPL-3.0-or-later
#include "galleria.h"

#include "core/numbers/parole.h"
#include "screens/abacus/esercizio.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace {

// One reading screen: the name used in scene titles, the menu button that opens it, the object
// name of the box where the answer is typed, and whether the answer is written in words rather
// than digits.
struct Lettura {
    const char* nome;
    const char* bottone;  // on the menu
    const char* casella;
    bool parole;
};

// Eight screens, four answered in digits and four in words; the loop below makes three scenes from
// each.
constexpr Lettura kSchermi[] = {
    {"Form6", "Command16", "Text1", false},          {"Form99b", "Command35", "TestoNumero", false},
    {"Form999b", "Command10", "TestoNumero", false}, {"F9999b", "Command11", "TestoNumero", false},
    {"Form5", "Command15", "Text1", true},           {"Form99b1", "Command5", "TestoNumero", true},
    {"Form999b1", "Command3", "TestoNumero", true},  {"F9999c", "Command12", "Text1", true},
};

// Finds the answer box by object name; findChild gives null if the screen has no such child.
QLineEdit* Casella(QWidget* s, const Lettura& l) { return s->findChild<QLineEdit*>(QString::fromLatin1(l.casella)); }

// The answer as a child types it: words in small letters, the key filter makes them capitals.
QString Risposta(const Lettura& l, int numero) {
    if (l.parole) return NumeroInLettere(static_cast<Intero>(numero)).toLower();
    // From 1000 up the digits get a dot before the last three, padded with zeros: 4057 gives
    // "4.057", 9999 gives "9.999".
    if (numero >= 1000) return QStringLiteral("%1.%2").arg(numero / 1000).arg(numero % 1000, 3, 10, QLatin1Char('0'));
    return QString::number(numero);
}

}  // namespace

// Each screen yields a scene opened fresh, one with the answer typed, and one with the answer
// typed and confirmed; each scene scripts its own draws before opening.
void SceneLettura(Scene& scene) {
    for (const Lettura& l : kSchermi) {
        const QString nome = QString::fromLatin1(l.nome);
        scene.push_back({nome + QStringLiteral("-nuovo"), [l](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.3, 0.57});
                             Apri(a, l.bottone);
                         }});
        scene.push_back({nome + QStringLiteral("-scritto"), [l](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.5, 0.8743});
                             auto* s = Apri(a, l.bottone);
                             // The answer comes from the session's NumeroCorrente, read only after
                             // Apri has opened the screen.
                             QTest::keyClicks(Casella(s, l), Risposta(l, a.sessione().NumeroCorrente));
                         }});
        scene.push_back({nome + QStringLiteral("-giusto"), [l](Ambiente& a) {
                             a.casuale.script({0.1, 0.2, 0.7, 0.3771});
                             auto* s = Apri(a, l.bottone);
                             QLineEdit* c = Casella(s, l);
                             QTest::keyClicks(c, Risposta(l, a.sessione().NumeroCorrente));
                             // Return is the only step this scene adds to the typed answer of the
                             // -scritto scene, apart from its own draws.
                             QTest::keyClick(c, Qt::Key_Return);
                         }});
    }
    // Every rod full: the most beads a thousands screen draws, and the longest typed number.
    scene.push_back({QStringLiteral("F9999b-9999"), [](Ambiente& a) {
                         auto* s = Apri(a, "Command11");
                         // The abacus is set straight to 9999 instead of through scripted draws,
                         // then the matching answer is typed in digits with its thousands dot.
                         s->findChild<VistaAbaco*>()->MostraNumeroSuAbaco(9999);
                         QTest::keyClicks(s->findChild<QLineEdit*>(QStringLiteral("TestoNumero")),
                                          QStringLiteral("9.999"));
                     }});
    scene.push_back({QStringLiteral("F9999c-9999"), [](Ambiente& a) {
                         auto* s = Apri(a, "Command12");
                         // The same full abacus on the words screen, with the answer typed in
                         // words.
                         s->findChild<VistaAbaco*>()->MostraNumeroSuAbaco(9999);
                         QTest::keyClicks(s->findChild<QLineEdit*>(QStringLiteral("Text1")),
                                          QStringLiteral("novemilanovecentonovantanove"));
                     }});
    scene.push_back({QStringLiteral("Form99b1-massimo"), [](Ambiente& a) {
                         auto* s = Apri(a, "Command5");
                         // The mnuMassimo action of Form99b1 is triggered and its result left on
                         // screen.
                         s->findChild<QAction*>(QStringLiteral("mnuMassimo"))->trigger();
                     }});
}
