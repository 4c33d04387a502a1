// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice is asked to say on each kind of exercise screen, and when: each case drives a
// screen as a child would and compares everything sent to the voice, with the wait before it.

#include "exercises/guida_operazioni.h"
#include "guida.h"
#include "prova.h"

#include <QLineEdit>

using namespace guida;
using namespace std::chrono_literals;

namespace {

// The draw that makes Int(R × massimo) + 1 give n.
double Per(int n, int massimo) { return (n - 0.5) / massimo; }

// F2 as the keyboard sends it, to whatever has the focus.
void F2() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); }

// Clicks the confirm button itself rather than going through the keyboard, so it does not depend
// on what has the focus.
void Conferma(QWidget* s) { Bottone(s, QStringLiteral("BottoneConferma"))->click(); }

// The answer box of a reading screen: typed into, then Enter.
void Rispondi(QWidget* s, const QString& testo) {
    auto* casella = Trova<QLineEdit>(s, QStringLiteral("Text1"));
    // Clearing first lets a second answer replace the first instead of being added to it, as when
    // "7" follows the wrong "3".
    casella->clear();
    Digita(casella, testo);
    QTest::keyClick(casella, Qt::Key_Return);
}

// One row of the data-driven test: its name, the steps that drive the screen, and what the voice
// must have been given by the end.
struct Caso {
    const char* nome;
    void (*svolgi)(Ambiente& a);
    QStringList detti;  // "text @ wait in ms", in order
    int silenzi = 0;    // times the voice was told to stop
};

const Caso kCasi[] = {
    {"build in words: the number at each exercise, the answer once its clip has ended",
     [](Ambiente& a) {
         // Per(47, 99) is 46.5 / 99; times 99 that is 46.5, which truncates to 46, plus 1 gives
         // 47. That is why the first line expected is "47 @ 0".
         a.casuale.script({0.5, Per(47, 99)});
         auto* s = Apri(a, QStringLiteral("Command6"));
         Conferma(s);  // wrong: the sad clip, nothing said
         Premi(s, QStringLiteral("Bot_da"), 4);
         Premi(s, QStringLiteral("Bot_u"), 7);
         a.orologio.tempo += 200ms;  // the sad clip (1 s) still plays: the wait takes it in
         a.casuale.script({0.5});
         Conferma(s);
         F2();
         // Five seconds on the scripted clock take the earlier clips past their end. So the next
         // number and its F2 repeat are expected with no wait, as "12 @ 0".
         a.orologio.tempo += 5s;
         a.casuale.script({0.5, Per(12, 99)});
         Bottone(s, QStringLiteral("BottoneAvanti"))->click();
         F2();
     },
     {"47 @ 0", "47 @ 1000", "47 @ 1000", "12 @ 0", "12 @ 0"}},
    {"build in grouped digits, going on at once: the answer, then the next number, which F2 repeats",
     [](Ambiente& a) {
         // With going on at once, a right answer is followed straight away by the next number.
         // They are expected as one utterance, "4737. 1000".
         a.sessione().ProsegueAutomatico = true;
         a.casuale.script({0.5, Per(5, 9999)});
         auto* s = Apri(a, QStringLiteral("Command13"));
         // Per(4737, 9999) gives 4736.5 / 9999, which leads to 4737. The label shows it with the
         // thousands grouped, as "4.737".
         a.casuale.script({0.5, Per(4737, 9999)});
         Voce(s, QStringLiteral("MenuCifre"))->trigger();
         QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")).trimmed(), QStringLiteral("4.737"));
         // 4, 7, 3 and 7 presses on the four rods, from the highest, make 4737.
         Premi(s, QStringLiteral("Bot_k"), 4);
         Premi(s, QStringLiteral("Bot_h"), 7);
         Premi(s, QStringLiteral("Bot_da"), 3);
         Premi(s, QStringLiteral("Bot_u"), 7);
         // Per(1000, 9999) is 999.5 / 9999, so the next number drawn is 1000.
         a.casuale.script({0.5, 0.5, Per(1000, 9999)});
         Conferma(s);
         F2();
     },
     {"5 @ 0", "4737 @ 0", "4737. 1000 @ 1000", "1000 @ 1000"}},
    {"read and write in digits: silent before the right answer, F2 too",
     [](Ambiente& a) {
         a.casuale.script({0.5, Tra(6, 9)});
         auto* s = Apri(a, QStringLiteral("Command16"));
         // The test goes on only if the abacus holds 7, the value the expected utterances name.
         QCOMPARE(s->abaco().ValoreAbaco(), 7);
         // Before a right answer, neither F2 nor the wrong "3" is expected to say anything. The
         // two lines expected come from the right "7" and the F2 after it.
         F2();
         Rispondi(s, QStringLiteral("3"));
         F2();
         a.casuale.script({0.5});
         Rispondi(s, QStringLiteral("7"));
         F2();
     },
     {"7 @ 1000", "7 @ 1000"}},
    {"read and write in words: F2 reads back what is typed, split at its number words",
     [](Ambiente& a) {
         a.casuale.script({0.5, Tra(2, 9)});
         auto* s = Apri(a, QStringLiteral("Command15"));
         auto* casella = Trova<QLineEdit>(s, QStringLiteral("Text1"));
         F2();  // nothing typed, nothing said yet
         Digita(casella, QStringLiteral("ventitre"));
         // The typed "ventitre" comes back as "venti tre", with no wait.
         F2();
         QTest::keyClick(casella, Qt::Key_Return);  // wrong: the sad clip
         // After the wrong answer, the same reading is expected with a 1000 ms wait before it.
         F2();
         a.orologio.tempo += 2s;
         a.casuale.script({0.5});
         Rispondi(s, QStringLiteral("tre"));
     },
     {"venti tre @ 0", "venti tre @ 1000", "3 @ 1000"}},
    {"addition step by step: each new instruction after the step's chime, then the operation",
     [](Ambiente& a) {
         auto* s = ApriOperazione(a, "Command8", {Tra(4, 10), Tra(7, 10), Tra(2, 4), Tra(3, 7)});
         Premi(s, QStringLiteral("Bot_da"), 2);
         Premi(s, QStringLiteral("Bot_u"), 3);
         Premi(s, QStringLiteral("Bot_u"), 4);
         Premi(s, QStringLiteral("Bot_da"), 2);  // two steps at once: the second replaces the first
         // F2 repeats the instruction given last, so "Scrivi il risultato" appears twice.
         F2();
         a.casuale.script({0.5});
         // 47 is 23 plus 24, the sum the expected line reads out.
         guida::Scrivi(s, QStringLiteral("47"));
     },
     {"inserisci il numero 23 nell'abaco @ 0", "aggiungi il numero 24 nell'abaco @ 1000", "Esegui il cambio @ 1000",
      "Scrivi il risultato @ 1000", "Scrivi il risultato @ 1000", "23 più 24, 47 @ 1000"}},
    {"subtraction: the buttons named in words, the minus said, and silence when the screen goes",
     [](Ambiente& a) {
         auto* s = ApriOperazione(a, "Command9", {Tra(4, 10), Tra(7, 10), Tra(2, 4), Tra(3, 7)});
         Premi(s, QStringLiteral("Bot_da"), 4);
         Premi(s, QStringLiteral("Bot_u"), 7);
         Bottone(s, QStringLiteral("Command1"))->click();
         Bottone(s, QStringLiteral("Command1"))->click();
         for (int i = 0; i < 4; ++i) Bottone(s, QStringLiteral("Command2"))->click();
         a.orologio.tempo += 3s;  // the chime has ended
         a.casuale.script({0.5});
         guida::Scrivi(s, QStringLiteral("23"));
         // The dialog that follows the exit is answered yes. Leaving the screen is the one time
         // the voice is told to stop, so silenzi is 1.
         a.dialoghi.risposte = {true};
         Voce(s, QStringLiteral("mnuEsci"))->trigger();
     },
     {"inserisci il numero 47 premendo i bottoni più decine e più unità @ 0",
      "togli il numero 24 con i bottoni meno decine e meno unità. @ 1000", "scrivi il risultato @ 1000",
      "47 meno 24, 23 @ 1000"},
     1},
    {"addition with no instruction box: the operation to work at each exercise",
     [](Ambiente& a) {
         a.sessione().ProsegueAutomatico = true;
         auto* s = ApriOperazione(a, "Command4", Centinaia(579, 123));
         Premi(s, QStringLiteral("Bot_h"), 5);
         Premi(s, QStringLiteral("Bot_da"), 7);
         Premi(s, QStringLiteral("Bot_u"), 9);
         a.casuale.script({0.5, 0.5});
         a.casuale.script(Centinaia(10, 4));
         guida::Scrivi(s, QStringLiteral("579"));
     },
     {"123 più 456 @ 0", "123 più 456, 579. 4 più 6 @ 1000"}},
};

}  // namespace

// Each test function starts with the window active and the menu in view.
class TestVoce : public ProvaSulProgramma {
    Q_OBJECT
public:
    TestVoce() : ProvaSulProgramma(Inizio::MenuFinestraAttiva) {}

private slots:
    void dettoPerSchermoEdEvento_data();
    void dettoPerSchermoEdEvento();
};

// One row per entry of kCasi, named by its description and carrying its index.
void TestVoce::dettoPerSchermoEdEvento_data() {
    QTest::addColumn<int>("caso");
    for (int i = 0; i < int(std::size(kCasi)); ++i) QTest::newRow(kCasi[i].nome) << i;
}

void TestVoce::dettoPerSchermoEdEvento() {
    QFETCH(int, caso);
    const Caso& c = kCasi[caso];
    // Connecting the scripted voice is what makes every text and its wait land in a->voce.detti.
    a->piattaforma.voce = &a->voce;
    c.svolgi(*a);
    // If a step inside svolgi already failed, the lists are not compared, so only the first
    // failure is reported.
    if (QTest::currentTestFailed()) return;
    QStringList detti;
    for (const SintesiScriptata::Detto& d : std::as_const(a->voce.detti))
        detti << QStringLiteral("%1 @ %2").arg(d.testo).arg(d.dopo.count());
    // Each spoken item is written as "text @ wait in ms", the same form as the strings in kCasi,
    // and the two lists must match in order.
    QCOMPARE(detti, c.detti);
    QCOMPARE(a->voce.silenzi, c.silenzi);
}

QTEST_MAIN(TestVoce)
#include "test_voce.moc"
