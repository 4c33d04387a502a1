// SPDX-License-Identifier: GPL-3.0-or-later
// Build the number, and the frame every exercise screen shares, through the real widgets.

#include "guida.h"
#include "prova.h"

#include <QGroupBox>

using namespace guida;

namespace {

// The draw that makes Int(R × massimo) + 1 give n.
double Per(int n, int massimo) { return (n - 0.5) / massimo; }

struct Caso {
    const char* bottone;
    int massimo;
};

}  // namespace

class TestCostruisci : public ProvaSulProgramma {
    Q_OBJECT
private slots:
    void unitaZeroSiScriveEDeGiusto();
    void posizionalePerCifra();
    void dueErratiPoiGiusto();
    void presseAiLimiti();
    void passoPassoAttendeAvanti();
    void automaticoProsegueSubito();
    void numeroMassimo_data();
    void numeroMassimo();
    void inCifre();
    void voceNumeriGiaSpuntata();
    void ricomincia();
    void esciNoEPoiSi();
    void contatoriPropriDelCentinaia();
    void tornaDalMenuSenzaRicaricare();
    void registroPieno();
    void dietroAlMenuTieneIlSuoNumero();
    void ripresoInAutomaticoSiSblocca();
};

// The script's first value goes to the colour and 0.05 to the target, which this screen turns into
// zero, so the untouched abacus is already the right answer.
void TestCostruisci::unitaZeroSiScriveEDeGiusto() {
    // A placeholder title, so the check below proves that opening the screen writes its own
    // heading into the session.
    a->sessione().TitoloEsercizi = QStringLiteral("altro");
    a->casuale.script({0.5, 0.05});  // colour, target 0
    auto* s = Apri(*a, QStringLiteral("Command14"));
    QCOMPARE(s->objectName(), QStringLiteral("Form4"));
    QCOMPARE(a->sessione().TitoloEsercizi, QStringLiteral("  Inserendo le palline nell'abaco ho formato i numeri..."));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("ZERO"));
    // The counter starts as "0" without a blank; once updated it reads " 1", with the leading
    // blank that the later comparisons expect.
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral("0"));
    // No bead is pressed: zero is confirmed straight from the empty abacus.
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    QCOMPARE(a->sessione().NumeroEsercizi, 1);
    // The log of done exercises is read from index 1, and each entry is the number with a leading
    // blank.
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 0"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    // The check uses contains rather than endsWith, so any sound file whose path holds suoni/si
    // passes.
    QVERIFY(a->suoni.riprodotti.last().contains(QStringLiteral("suoni/si")));
}

void TestCostruisci::posizionalePerCifra() {
    // Per(305, 999) is 304.5 / 999; times 999 that is 304.5, whose integer part 304 plus 1 gives
    // 305.
    a->casuale.script({0.5, Per(305, 999)});
    auto* s = Apri(*a, QStringLiteral("Command2"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("TRECENTOCINQUE"));
    // Three presses on the hundreds rod and five on the tens make 350, the right digits in the
    // wrong places.
    Premi(s, QStringLiteral("Bot_h"), 3);
    Premi(s, QStringLiteral("Bot_da"), 5);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    QCOMPARE(s->errati(), 1);  // 350 is not 305
    // The right button takes beads off: five of them empty the tens rod, and five units then make
    // 305.
    Premi(s, QStringLiteral("Bot_da"), 5, Qt::RightButton);
    Premi(s, QStringLiteral("Bot_u"), 5);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // The earlier error stays counted beside the new right answer.
    QCOMPARE(s->esatti(), 1);
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 305"));
}

void TestCostruisci::dueErratiPoiGiusto() {
    // Per(47, 99) is 46.5 / 99; times 99 that is 46.5, integer 46, plus 1 is 47.
    a->casuale.script({0.5, Per(47, 99)});
    auto* s = Apri(*a, QStringLiteral("Command6"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("QUARANTASETTE"));
    auto* conferma = Bottone(s, QStringLiteral("BottoneConferma"));
    // The first confirm sees an empty abacus, which is 0, and the second sees 7 units; both are
    // wrong.
    conferma->click();
    Premi(s, QStringLiteral("Bot_u"), 7);
    conferma->click();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    QVERIFY(a->suoni.riprodotti.last().endsWith(QStringLiteral("suoni/no.wav")));
    // Wrong answers add nothing to the log.
    QCOMPARE(a->sessione().NumeroEsercizi, 0);
    // The seven units stay on the rods, so four tens now complete 47.
    Premi(s, QStringLiteral("Bot_da"), 4);
    conferma->click();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral(" 2"));
    QCOMPARE(a->sessione().NumeroEsercizi, 1);
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 47"));
    // After the right answer, only the "yes" icon shows.
    QVERIFY(Trova(s, QStringLiteral("ComandoIconaSi"))->isVisible());
    QVERIFY(!Trova(s, QStringLiteral("ComandoIconaNo"))->isVisible());
}

void TestCostruisci::presseAiLimiti() {
    // No number is scripted here, because only the rods' limits are checked.
    auto* s = Apri(*a, QStringLiteral("Command13"));
    // Twelve presses stop at nine beads on the thousands rod.
    Premi(s, QStringLiteral("Bot_k"), 12);
    auto* k = Trova<VistaAsta>(s, QStringLiteral("pal_k"));
    QCOMPARE(int(k->asta().conteggio()), 9);
    // Right and middle clicks on an empty rod leave it at zero rather than going below.
    Premi(s, QStringLiteral("Bot_h"), 1, Qt::RightButton);
    Premi(s, QStringLiteral("Bot_h"), 1, Qt::MiddleButton);
    QCOMPARE(int(Trova<VistaAsta>(s, QStringLiteral("pal_h"))->asta().conteggio()), 0);
    // Each rod view carries its rod letter as its accessible name.
    QCOMPARE(k->accessibleName(), QStringLiteral("k"));
}

void TestCostruisci::passoPassoAttendeAvanti() {
    a->casuale.script({0.5, Per(3, 99)});
    auto* s = Apri(*a, QStringLiteral("Command6"));
    auto* avanti = Bottone(s, QStringLiteral("BottoneAvanti"));
    auto* conferma = Bottone(s, QStringLiteral("BottoneConferma"));
    // In step-by-step mode, Avanti is visible from the start but stays unusable until an answer is
    // right.
    QVERIFY(avanti->isVisible());
    QVERIFY(!avanti->isEnabled());
    Premi(s, QStringLiteral("Bot_u"), 3);
    conferma->click();
    // A right answer locks Conferma and unlocks Avanti.
    QVERIFY(!conferma->isEnabled());
    QVERIFY(avanti->isEnabled());
    QCOMPARE(int(a->sessione().NumeroCorrente), 3);
    // A new maximum while waiting starts the new exercise as "avanti" would.
    a->casuale.script({0.5, Per(12, 19)});
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    Bottone(s, QStringLiteral("OpzioneNumeroMassimo(0)"))->click();
    // Choosing a maximum draws the new target at once, without Avanti.
    QCOMPARE(int(a->sessione().NumeroCorrente), 12);
    QVERIFY(conferma->isEnabled());
    QVERIFY(!avanti->isEnabled());
    Premi(s, QStringLiteral("Bot_da"), 1);
    Premi(s, QStringLiteral("Bot_u"), 2);
    // The right answer's sound takes the first 0.5 at Conferma; Avanti then takes the colour and 8
    // under the same bound of 19.
    a->casuale.script({0.5 /* sound */, 0.5, Per(8, 19)});
    conferma->click();
    // Two right answers are now counted: 3 and 12.
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 2"));
    avanti->click();
    QVERIFY(conferma->isEnabled());
    QVERIFY(!avanti->isEnabled());
    QCOMPARE(int(a->sessione().NumeroCorrente), 8);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("OTTO"));
    // The verdict of the last answer stays on the new exercise.
    QVERIFY(Trova(s, QStringLiteral("ComandoIconaSi"))->isVisible());
}

void TestCostruisci::automaticoProsegueSubito() {
    // On the menu, Option1(0) switches on auto-advance before the screen opens.
    Bottone(Attivo(*a), QStringLiteral("Option1(0)"))->click();
    QVERIFY(a->sessione().ProsegueAutomatico);
    // Of these five values, the colour and 5 are taken at opening (4.5 gives 4, plus 1). The
    // sound, colour and 61 are consumed by the single right answer.
    a->casuale.script({0.5, Per(5, 9999), 0.5 /* sound */, 0.5, Per(61, 9999)});
    auto* s = Apri(*a, QStringLiteral("Command13"));
    // Avanti has no place in auto-advance mode.
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isVisible());
    Premi(s, QStringLiteral("Bot_u"), 5);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // The right answer moves straight to the next number, 61.
    QCOMPARE(int(a->sessione().NumeroCorrente), 61);
    QVERIFY(Bottone(s, QStringLiteral("BottoneConferma"))->isEnabled());
    // The beads of the old answer are cleared for the new exercise.
    QCOMPARE(int(Trova<VistaAsta>(s, QStringLiteral("pal_u"))->asta().conteggio()), 0);
}

void TestCostruisci::numeroMassimo_data() {
    // Each row picks option 4 on one level, with its caption; the thousands caption uses a point
    // separator.
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("didascalia");
    QTest::addColumn<int>("massimo");
    QTest::newRow("tens") << "Command6"
                          << "59" << 59;
    QTest::newRow("hundreds") << "Command2"
                              << "599" << 599;
    QTest::newRow("thousands") << "Command13"
                               << "5.999" << 5999;
}

void TestCostruisci::numeroMassimo() {
    QFETCH(QString, bottone);
    QFETCH(QString, didascalia);
    QFETCH(int, massimo);
    auto* s = Apri(*a, bottone);
    auto* cornice = Trova<QGroupBox>(s, QStringLiteral("CorniceNumeroMassimo"));
    // The frame for the maximum stays hidden until its menu item opens it.
    QVERIFY(!cornice->isVisible());
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    QVERIFY(cornice->isVisible());
    auto* opzione = Bottone(s, QStringLiteral("OpzioneNumeroMassimo(4)"));
    QCOMPARE(opzione->text(), didascalia);
    // 0.999999 times the bound, then plus 1, reaches the bound itself: 0.999999 × 59 is 58.99994,
    // integer 58, plus 1 is 59.
    a->casuale.script({0.5, 0.999999});
    opzione->click();
    QCOMPARE(int(a->sessione().NumeroMassimo), massimo);
    QCOMPARE(int(a->sessione().NumeroCorrente), massimo);  // the bound itself can be drawn here
    // Picking an option closes the frame.
    QVERIFY(!cornice->isVisible());
    // The marked option closes the frame again.
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    opzione->click();
    QVERIFY(!cornice->isVisible());
}

void TestCostruisci::inCifre() {
    // The script is set after opening, so it feeds the draw that switching to digits makes.
    auto* s = Apri(*a, QStringLiteral("Command13"));
    // Per(1234, 9999) is 1233.5 / 9999, giving 1233 and, plus 1, 1234.
    a->casuale.script({0.5, Per(1234, 9999)});
    Voce(s, QStringLiteral("MenuCifre"))->trigger();
    // Digits are shown with a point for thousands and blanks in front of the number.
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("    1.234"));
    QVERIFY(Voce(s, QStringLiteral("MenuCifre"))->isChecked());
    QVERIFY(!Voce(s, QStringLiteral("MenuParole"))->isChecked());
    Premi(s, QStringLiteral("Bot_k"), 1);
    Premi(s, QStringLiteral("Bot_h"), 2);
    Premi(s, QStringLiteral("Bot_da"), 3);
    Premi(s, QStringLiteral("Bot_u"), 4);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // The log keeps the plain number, with no thousands point.
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 1234"));
    a->casuale.script({0.5, Per(573, 9999)});
    // Avanti keeps digits mode for the next number.
    Bottone(s, QStringLiteral("BottoneAvanti"))->click();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("    573"));

    a->schermi().mostra(QStringLiteral("FormMenu"));
    // Closing the thousands screen lets the hundreds screen open afresh from the menu.
    a->schermi().chiudi(QStringLiteral("F9999a"));
    auto* c = Apri(*a, QStringLiteral("Command2"));
    a->casuale.script({0.5, Per(57, 999)});
    Voce(c, QStringLiteral("MenuCifre"))->trigger();
    // The hundreds screen pads its digits with blanks as well.
    QCOMPARE(Testo(c, QStringLiteral("EtichettaNumero")), QStringLiteral("     57"));
}

void TestCostruisci::voceNumeriGiaSpuntata() {
    auto* s = Apri(*a, QStringLiteral("Command2"));
    // On this screen, MenuParole starts checked because words are already shown.
    QVERIFY(Voce(s, QStringLiteral("MenuParole"))->isChecked());
    // estratti counts the values taken from the script, so it shows whether the menu choice drew
    // anything.
    const int prima = a->casuale.estratti();
    const QString numero = Testo(s, QStringLiteral("EtichettaNumero"));
    Voce(s, QStringLiteral("MenuParole"))->trigger();
    // Choosing the mode that is already checked draws nothing and keeps the number.
    QCOMPARE(a->casuale.estratti(), prima);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), numero);
    QVERIFY(Voce(s, QStringLiteral("MenuParole"))->isChecked());

    // The tens screen has no check marks: every choice draws again.
    a->schermi().mostra(QStringLiteral("FormMenu"));
    a->schermi().chiudi(QStringLiteral("Form999a"));
    auto* d = Apri(*a, QStringLiteral("Command6"));
    QVERIFY(!Voce(d, QStringLiteral("MenuParole"))->isCheckable());
    const int primaD = a->casuale.estratti();
    Voce(d, QStringLiteral("MenuParole"))->trigger();
    // Exactly two values are drawn: one for the colour and one for the target.
    QCOMPARE(a->casuale.estratti(), primaD + 2);
}

void TestCostruisci::ricomincia() {
    // Ricomincia needs no script of its own, since it keeps this target.
    a->casuale.script({0.5, Per(42, 99)});
    auto* s = Apri(*a, QStringLiteral("Command6"));
    Premi(s, QStringLiteral("Bot_da"), 4);
    Premi(s, QStringLiteral("Bot_u"), 1);
    // Ricomincia empties every rod but asks the same number again.
    Bottone(s, QStringLiteral("Bot_ricomincia"))->click();
    QCOMPARE(int(Trova<VistaAsta>(s, QStringLiteral("pal_da"))->asta().conteggio()), 0);
    QCOMPARE(int(Trova<VistaAsta>(s, QStringLiteral("pal_u"))->asta().conteggio()), 0);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("QUARANTADUE"));
}

void TestCostruisci::esciNoEPoiSi() {
    a->casuale.script({0.5, Per(42, 99)});
    auto* s = Apri(*a, QStringLiteral("Command6"));
    // The answer 2 is wrong, so one error is counted before leaving is asked.
    Premi(s, QStringLiteral("Bot_u"), 2);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // risposte supplies the replies to the confirmation dialogs; false means no.
    a->dialoghi.risposte = {false};
    Voce(s, QStringLiteral("mnuEsci"))->trigger();
    QCOMPARE(a->dialoghi.chiamate.last().testo, QStringLiteral("Vuoi tornare al menù?"));
    QCOMPARE(a->dialoghi.chiamate.last().titolo, QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti"));
    // Refusing keeps the screen active, with its counter and beads as they were.
    QCOMPARE(Attivo(*a), s);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
    QCOMPARE(int(Trova<VistaAsta>(s, QStringLiteral("pal_u"))->asta().conteggio()), 2);
    a->dialoghi.risposte = {true};
    Voce(s, QStringLiteral("mnuEsci"))->trigger();
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("FormMenu"));
    // Agreeing returns to the menu and closes the tens screen, whose object name is Form99a.
    QVERIFY(!a->schermi().aperto(QStringLiteral("Form99a")));
}

void TestCostruisci::contatoriPropriDelCentinaia() {
    // The session's own error count is set to 5, to show that the screen keeps a separate one.
    a->sessione().ContaErrati = 5;
    auto* s = Apri(*a, QStringLiteral("Command2"));
    Bottone(s, QStringLiteral("BottoneConferma"))->click();  // an empty abacus never shows 1 to 999
    QCOMPARE(s->errati(), 1);
    // The screen's error went to its own counter; the session's 5 is untouched.
    QCOMPARE(a->sessione().ContaErrati, 5);
    // Azzera zeroes the screen's counter and its label, which then shows "0" without a blank.
    Voce(s, QStringLiteral("MenuAzzera"))->trigger();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral("0"));
    QCOMPARE(s->errati(), 0);
}

void TestCostruisci::tornaDalMenuSenzaRicaricare() {
    // A screen left behind the menu (as the sheet leaves it) comes back as it was, activated only.
    auto* s = Apri(*a, QStringLiteral("Command2"));
    // One wrong answer, so the counter checked below shows the screen was not rebuilt.
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    a->schermi().mostra(QStringLiteral("FormMenu"));
    // A maximum above this screen's level, as a thousands screen sets.
    a->sessione().NumeroMassimo = 9999;
    // Values for any draws made while the menu is shown and the screen comes back.
    a->casuale.script({0.5, 0.5, 0.5, 0.999});
    a->schermi().mostra(QStringLiteral("FormMenu"));  // a fresh menu would be made by the sheet's Esci
    // Apri hands back the very same screen object, not a new one.
    QCOMPARE(Apri(*a, QStringLiteral("Command2")), s);
    QCOMPARE(s->errati(), 1);  // its own counters survive
    // Back on the hundreds screen, the session maximum returns to 999.
    QCOMPARE(int(a->sessione().NumeroMassimo), 999);

    // A tens screen does not reset the maximum on return, yet never draws beyond 99.
    a->schermi().mostra(QStringLiteral("FormMenu"));
    auto* d = Apri(*a, QStringLiteral("Command6"));
    a->schermi().mostra(QStringLiteral("FormMenu"));
    // The maximum is raised again before returning to the tens screen.
    a->sessione().NumeroMassimo = 9999;
    a->casuale.script({0.5, 0.999999});
    QCOMPARE(Apri(*a, QStringLiteral("Command6")), d);
    Bottone(d, QStringLiteral("Bot_ricomincia"))->click();
    a->casuale.script({0.5, 0.999999});
    // Switching to digits draws with 0.999999.
    Voce(d, QStringLiteral("MenuCifre"))->trigger();
    // 0.999999 × 99 is 98.9999, integer 98, plus 1 is 99: the tens bound holds even though the
    // session says 9999.
    QCOMPARE(int(a->sessione().NumeroCorrente), 99);
}

void TestCostruisci::registroPieno() {
    a->casuale.script({0.5, 0.05});
    auto* s = Apri(*a, QStringLiteral("Command14"));
    // The log is filled up to 500 entries just before a right answer on the zero screen.
    a->sessione().NumeroEsercizi = 500;
    a->sessione().EserciziEseguiti[500] = QStringLiteral(" 9");
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // A full log takes no new entry and leaves entry 500 as it was, yet the right answer still
    // counts on the screen.
    QCOMPARE(a->sessione().NumeroEsercizi, 500);
    QCOMPARE(a->sessione().EserciziEseguiti[500], QStringLiteral(" 9"));
    QCOMPARE(s->esatti(), 1);
}

void TestCostruisci::dietroAlMenuTieneIlSuoNumero() {
    // Left open behind the menu by the sheet, while another screen draws numbers of its own.
    a->casuale.script({0.5, Per(47, 99)});
    auto* s = Apri(*a, QStringLiteral("Command6"));
    // The print sheet opens over the exercise screen.
    Voce(s, QStringLiteral("mnuStampa"))->trigger();
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("formStampa"));
    // The sheet's exit leads to the menu, with the tens screen still open behind it.
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();
    QCOMPARE(Attivo(*a)->objectName(), QStringLiteral("FormMenu"));
    QCOMPARE(a->schermi().aperto(QStringLiteral("Form99a")), s);
    auto* altro = Apri(*a, QStringLiteral("Command16"));  // units digits screen
    // Opening the other screen drew a different current number into the session.
    QVERIFY(a->sessione().NumeroCorrente != 47);
    a->dialoghi.risposte = {true};
    Voce(altro, QStringLiteral("mnuEsci"))->trigger();
    // Reopened, the tens screen shows its own 47, not the session's latest draw.
    QCOMPARE(Apri(*a, QStringLiteral("Command6")), s);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral("QUARANTASETTE"));
    Premi(s, QStringLiteral("Bot_da"), 4);
    Premi(s, QStringLiteral("Bot_u"), 7);
    // Four tens and seven units are judged against 47, the screen's own number.
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    QCOMPARE(s->esatti(), 1);
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 47"));
}

void TestCostruisci::ripresoInAutomaticoSiSblocca() {
    // Right in step-by-step mode, then the sheet, the menu switched to auto-advance, and back.
    a->casuale.script({0.5, Per(3, 999)});
    auto* s = Apri(*a, QStringLiteral("Command2"));
    Premi(s, QStringLiteral("Bot_u"), 3);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // In step-by-step mode, the right answer locks Conferma.
    QVERIFY(!Bottone(s, QStringLiteral("BottoneConferma"))->isEnabled());
    Voce(s, QStringLiteral("mnuStampa"))->trigger();
    Bottone(Attivo(*a), QStringLiteral("BottoneEsci"))->click();
    // On the menu reached through the sheet, Option1(0) switches on auto-advance.
    Bottone(Attivo(*a), QStringLiteral("Option1(0)"))->click();
    QCOMPARE(Apri(*a, QStringLiteral("Command2")), s);
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isVisible());
    // The screen takes up the new mode on return: Avanti hides and Conferma unlocks.
    QVERIFY(Bottone(s, QStringLiteral("BottoneConferma"))->isEnabled());
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());
}

// QTEST_MAIN builds the application and runs every private slot in turn.
QTEST_MAIN(TestCostruisci)
#include "test_costruisci.moc"
