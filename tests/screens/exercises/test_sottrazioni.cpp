// SPDX-License-Identifier: GPL-3.0-or-later
// Subtractions worked on the abacus, through the real widgets with the random source scripted.

#include "guida_operazioni.h"
#include "prova.h"

#include <QSet>

#include <random>

using namespace guida;

namespace {

// Exercises the subtraction screens Form99d, Form999d and Form99d1 through their real buttons, on
// the shared `a` environment, with the draws scripted so each exercise is known. Decine and
// Centinaia build those draws from the minuend and the difference: Decine(42, 17) shows " 42 -  25
// = ". A typical test puts the minuend on with the "+" buttons and takes the subtrahend off with
// the minus buttons (Command1 to Command3). It exchanges with BottoneCambio or BottoneCambio2 when
// needed and answers through Scrivi. The checks cover the instruction labels, bead counts,
// exchange refusals, when the answer box opens, and the session log.
const QString kTogli25 = QStringLiteral("togli il numero  25 con i bottoni  -da  e -u. Esegui il cambio se necessario");
// Instruction Form999d shows on Label6 once the minuend is complete. The doubled and inner blanks
// must stay as they are, because every QCOMPARE on this text is exact.
const QString kTogliCentinaia = QStringLiteral(
    " Togli le palline da eliminare cliccando sui bottoni -h  -da  -u.     Esegui se necessario il cambio.");

// Clicks, in order: button name and count.
using Clic = QList<QPair<QString, int>>;

// Clicks are made strictly in list order, because the screen reacts to each one in turn. For
// example, the take-off instruction only appears once the last bead of the minuend is on.
void Esegui(QWidget* s, const Clic& clic) {
    for (const auto& [bottone, volte] : clic)
        for (int i = 0; i < volte; ++i) Bottone(s, bottone)->click();
}

// Builds the indices 0 to n-1; DaZeroA(3) is {0, 1, 2}. Tests compare it with Visibili's result to
// expect exactly the first n beads of a rod showing.
QList<int> DaZeroA(int n) {
    QList<int> v;
    for (int i = 0; i < n; ++i) v << i;
    return v;
}

}  // namespace

class TestSottrazioni : public ProvaSulProgramma {
    Q_OBJECT
private slots:
    void quarantaduMenoVenticinque();
    void centinaiaConDueCambi();
    void cambioNonNecessarioTieneIlValore();
    void cambioRifiutato_data();
    void cambioRifiutato();
    void aggiungereFinoAllaDifferenza_data();
    void aggiungereFinoAllaDifferenza();
    void differenzaZero();
    void ricominciaTieneLaRisposta();
    void unaDecinaQuindiciUnita();
    void senzaCambioMaiUnCambio();
};

// The minuend 42 needs 4 tens and 2 units. Taking 25 off then forces one exchange, and the unit
// steps down to 17 decide when the answer box opens.
void TestSottrazioni::quarantaduMenoVenticinque() {
    auto* s = ApriOperazione(*a, "Command25", Decine(42, 17));
    QCOMPARE(s->objectName(), QStringLiteral("Form99d"));
    QCOMPARE(a->sessione().TitoloEsercizi, QStringLiteral("     Ho eseguito le sottrazioni"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 42 -  25 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label5")),
             QStringLiteral("inserisci il numero  42 premendo i bottoni +da  e +u"));
    Esegui(s, {{"Bot_da", 4}, {"Bot_u", 2}});
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kTogli25);
    // One chime marks the minuend completed.
    QCOMPARE(Suonati(*a, QStringLiteral("/si.wav")), 1);

    // Only two units can come off: one ten becomes ten more units, on the main line and the second.
    auto* cambio = Bottone(s, QStringLiteral("BottoneCambio"));
    cambio->click();
    // After the exchange the units rod holds 2 + 10 = 12 beads and the tens rod 4 - 1 = 3. On this
    // screen Label3 counts units and Label4 counts tens.
    QCOMPARE(Visibili(AstaDi(s, "pal_u")), DaZeroA(12));
    QCOMPARE(Conta(s, "pal_da"), 3);
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 12"));
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 3"));
    // A second exchange is not offered on this screen once one has been made.
    QVERIFY(!cambio->isEnabled());
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kTogli25);
    // The exchange itself plays nothing: the chime count stays at 1.
    QCOMPARE(Suonati(*a, QStringLiteral("/si.wav")), 1);

    // Taking 2 tens and 4 units off leaves 1 ten and 8 units, which is 18, so the box stays hidden
    // until one more unit comes off.
    Esegui(s, {{"Command1", 2}, {"Command2", 4}});
    QVERIFY(Risposta(s)->isHidden());
    Esegui(s, {{"Command2", 1}});
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral("scrivi il risultato"));
    QCOMPARE(Suonati(*a, QStringLiteral("/si.wav")), 2);
    QVERIFY(Risposta(s)->isVisible());
    QCOMPARE(s->focusWidget(), Risposta(s));
    // The log ends in " 17" with no letters, so only the digits "17" make it into the recorded
    // answer.
    Scrivi(s, QStringLiteral("17abc"));
    QCOMPARE(a->sessione().NumeroEsercizi, 1);
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 42 -  25 =  17"));
    // The session keeps the difference in PrimoNumero, the subtrahend in SecondoNumero and the
    // minuend in NumeroTotale.
    QCOMPARE(int(a->sessione().PrimoNumero), 17);
    QCOMPARE(int(a->sessione().SecondoNumero), 25);
    QCOMPARE(int(a->sessione().NumeroTotale), 42);
    // Once the answer is given, the box is locked and only "avanti" moves on.
    QVERIFY(!Risposta(s)->isEnabled());
    QVERIFY(Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());
}

// 305 - 128 has no tens in the minuend, so two exchanges are needed. A hundred becomes ten tens,
// then a ten becomes ten units. On this screen Label5 counts hundreds and Label4 counts tens.
void TestSottrazioni::centinaiaConDueCambi() {
    auto* s = ApriOperazione(*a, "Command7", Centinaia(305, 177));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 305 -  128 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label6")),
             QStringLiteral(" Inserisci il primo numero premendo sui bottoni +h  +da  +u"));
    // The tens digit of 305 is 0, so no "+da" click is needed to complete the minuend.
    Esegui(s, {{"Bot_h", 3}, {"Bot_u", 5}});
    QCOMPARE(Testo(s, QStringLiteral("Label6")), kTogliCentinaia);
    Bottone(s, QStringLiteral("BottoneCambio2"))->click();
    QCOMPARE(Visibili(AstaDi(s, "pal_da")), DaZeroA(10));
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral(" 2"));
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 10"));
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    // After both exchanges the abacus holds 2 hundreds, 9 tens and 15 units, still worth 305.
    QCOMPARE(Visibili(AstaDi(s, "pal_u")), DaZeroA(15));
    QCOMPARE(Conta(s, "pal_da"), 9);
    // Taking 1, 2 and 7 off leaves 1, 7 and 8, which is 178. The box opens only after the eighth
    // unit comes off, at 177.
    Esegui(s, {{"Command1", 1}, {"Command2", 2}, {"Command3", 7}});
    QVERIFY(Risposta(s)->isHidden());
    Esegui(s, {{"Command3", 1}});
    QCOMPARE(Testo(s, QStringLiteral("Label6")), QStringLiteral("Inserisci il risultato"));
    QVERIFY(Risposta(s)->isVisible());
    QCOMPARE(Suonati(*a, QStringLiteral("/si.wav")), 0);  // no step chime on this screen

    // Restarting shows a differently worded first instruction, zeroes the three counts and enables
    // both exchanges again. The open box still accepts the answer afterwards.
    Bottone(s, QStringLiteral("Bot_ricomincia"))->click();
    QCOMPARE(Testo(s, QStringLiteral("Label6")),
             QStringLiteral(" Inserisci il primo numero premendo sui bottoni di centinaia, decine ed unità."));
    for (const char* l : {"Label3", "Label4", "Label5"})
        QCOMPARE(Testo(s, QString::fromLatin1(l)), QStringLiteral(" 0"));
    QVERIFY(Bottone(s, QStringLiteral("BottoneCambio"))->isEnabled());
    QVERIFY(Bottone(s, QStringLiteral("BottoneCambio2"))->isEnabled());
    Scrivi(s, QStringLiteral("177"));
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 305 -  128 =  177"));
}

// 98 - 48 needs no exchange, since 8 units cover the 8 to take off. Making one anyway turns 9 tens
// and 8 units into 8 and 18. That changes neither the instruction nor the error count.
void TestSottrazioni::cambioNonNecessarioTieneIlValore() {
    auto* s = ApriOperazione(*a, "Command25", Decine(98, 50));
    Esegui(s, {{"Bot_da", 9}, {"Bot_u", 8}});
    const QString togli = Testo(s, QStringLiteral("Label5"));
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    QCOMPARE(Conta(s, "pal_da"), 8);
    QCOMPARE(Conta(s, "pal_u"), 18);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), togli);
    QCOMPARE(s->errati(), 0);
    // Taking off 3 tens and all 18 units leaves 5 tens and 0 units, the difference.
    Esegui(s, {{"Command1", 3}, {"Command2", 18}});
    QVERIFY(Risposta(s)->isVisible());  // 5 tens: 50
}

// Each row sets up an abacus on which the chosen exchange is refused. Rows give 12 units already
// on the rod, no tens, no hundreds for BottoneCambio2, or 10 tens already. The bip column records
// that Form99d plays a sound file and Form999d beeps instead.
void TestSottrazioni::cambioRifiutato_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<Clic>("clic");
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<bool>("bip");
    QTest::newRow("Form99d 12 units") << "Command25" << Clic{{"Bot_da", 1}, {"Bot_u", 12}} << "BottoneCambio" << false;
    QTest::newRow("Form99d no tens") << "Command25" << Clic{{"Bot_u", 5}} << "BottoneCambio" << false;
    QTest::newRow("Form999d 12 units") << "Command7" << Clic{{"Bot_da", 1}, {"Bot_u", 12}} << "BottoneCambio" << true;
    QTest::newRow("Form999d no tens") << "Command7" << Clic{{"Bot_h", 1}} << "BottoneCambio" << true;
    QTest::newRow("Form999d no hundreds") << "Command7" << Clic{{"Bot_da", 3}} << "BottoneCambio2" << true;
    QTest::newRow("Form999d 10 tens") << "Command7" << Clic{{"Bot_h", 1}, {"Bot_da", 10}} << "BottoneCambio2" << true;
}

// The draws {0.5, 0.5} only pick some exercise; the refusal depends on the beads clicked on, not
// on the numbers drawn.
void TestSottrazioni::cambioRifiutato() {
    QFETCH(QString, bottone);
    QFETCH(Clic, clic);
    QFETCH(QString, cambio);
    QFETCH(bool, bip);
    auto* s = ApriOperazione(*a, qPrintable(bottone), {0.5, 0.5});
    Esegui(s, clic);
    // The state snapshot and the sound count are taken just before the exchange, so the checks
    // below see only what that click did.
    const QStringList prima = Stato(s);
    const int suoni = a->suoni.riprodotti.size();
    Bottone(s, cambio)->click();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
    // A refused exchange moves no bead and changes no label besides the error counter.
    QCOMPARE(Stato(s), prima);
    QVERIFY(Bottone(s, cambio)->isEnabled());
    QVERIFY(Trova(s, QStringLiteral("ComandoIconaNo"))->isVisible());
    QVERIFY(!Trova(s, QStringLiteral("ComandoIconaSi"))->isVisible());
    QCOMPARE(a->suoni.bip, bip ? 1 : 0);
    // A beep adds nothing to the recorded sounds; otherwise exactly one sound is added, and it is
    // no.wav.
    QCOMPARE(a->suoni.riprodotti.size(), suoni + (bip ? 0 : 1));
    if (!bip) QVERIFY(a->suoni.riprodotti.last().endsWith(QStringLiteral("/no.wav")));
}

// The same 42 - 25 exercise runs on both screens. The minus buttons are counted from the highest
// place: on Form99d Command1 and Command2 remove tens and units, on Form999d Command2 and Command3
// do.
void TestSottrazioni::aggiungereFinoAllaDifferenza_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QList<double>>("estratti");
    QTest::addColumn<QString>("menoDa");
    QTest::addColumn<QString>("menoU");
    QTest::addColumn<bool>("apre");
    QTest::newRow("Form99d") << "Command25" << Decine(42, 17) << "Command1"
                             << "Command2" << true;
    QTest::newRow("Form999d") << "Command7" << Centinaia(42, 17) << "Command2"
                              << "Command3" << false;
}

// The apre column says whether reaching the difference by adding beads opens the box. It does on
// Form99d and not on Form999d.
void TestSottrazioni::aggiungereFinoAllaDifferenza() {
    QFETCH(QString, bottone);
    QFETCH(QList<double>, estratti);
    QFETCH(QString, menoDa);
    QFETCH(QString, menoU);
    QFETCH(bool, apre);
    auto* s = ApriOperazione(*a, qPrintable(bottone), estratti);
    // The minuend, down to 12 with "-", then back up to the difference 17 with "+".
    Esegui(s, {{"Bot_da", 4}, {"Bot_u", 2}, {menoDa, 3}});
    QVERIFY(Risposta(s)->isHidden());
    Esegui(s, {{"Bot_u", 5}});
    QCOMPARE(Risposta(s)->isVisible(), apre);
    // A removal onto the difference opens it everywhere.
    Esegui(s, {{"Bot_u", 1}, {menoU, 1}});
    QVERIFY(Risposta(s)->isVisible());
}

// 5 - 5 draws a minuend with no tens or hundreds. Removing all five units leaves an empty abacus,
// which is the difference 0.
void TestSottrazioni::differenzaZero() {
    auto* s = ApriOperazione(*a, "Command7", Centinaia(5, 0));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 5 -  5 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral(" 0"));  // the hundreds count
    Esegui(s, {{"Bot_u", 5}});
    QCOMPARE(Testo(s, QStringLiteral("Label6")), kTogliCentinaia);
    // Four units off leaves one, so the box stays hidden until the fifth comes off.
    Esegui(s, {{"Command3", 4}});
    QVERIFY(Risposta(s)->isHidden());
    Esegui(s, {{"Command3", 1}});
    QCOMPARE(Testo(s, QStringLiteral("Label6")), QStringLiteral("Inserisci il risultato"));
    QVERIFY(Risposta(s)->isVisible());
    Esegui(s, {{"Command3", 1}});  // an empty rod: nothing at all
    // Label3 counts units here; it stays at 0 rather than going negative.
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 0"));
    Scrivi(s, QStringLiteral("0"));
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 5 -  5 =  0"));
}

// The typed "5" survives Ricomincia. Scrivi then types "0" after it, so the recorded answer is 50,
// which is correct for 98 - 48.
void TestSottrazioni::ricominciaTieneLaRisposta() {
    auto* s = ApriOperazione(*a, "Command25", Decine(98, 50));
    const QString prima = QStringLiteral("inserisci il numero  98 premendo i bottoni +da  e +u");
    // The exchange is made though not needed, then 3 tens and 18 units come off, leaving 50 and
    // opening the box.
    Esegui(s, {{"Bot_da", 9}, {"Bot_u", 8}, {"BottoneCambio", 1}, {"Command1", 3}, {"Command2", 18}});
    QVERIFY(Risposta(s)->isVisible());
    QTest::keyClicks(Risposta(s), QStringLiteral("5"));
    Bottone(s, QStringLiteral("Bot_ricomincia"))->click();
    QCOMPARE(Testo(s, QStringLiteral("Label5")), prima);
    QCOMPARE(Conta(s, "pal_da") + Conta(s, "pal_u"), 0);
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 0"));
    QVERIFY(Bottone(s, QStringLiteral("BottoneCambio"))->isEnabled());
    QVERIFY(Risposta(s)->isVisible());
    QCOMPARE(Risposta(s)->text(), QStringLiteral("5"));
    // The child may answer at once, without the abacus.
    Scrivi(s, QStringLiteral("0"));
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 98 -  48 =  50"));
    QCOMPARE(s->esatti(), 1);
    // Waiting for "avanti", "Ricomincia" leaves the locked box with its answer.
    Bottone(s, QStringLiteral("Bot_ricomincia"))->click();
    QVERIFY(!Risposta(s)->isEnabled());
    QVERIFY(Risposta(s)->isVisible());
    QCOMPARE(Risposta(s)->text(), QStringLiteral("50"));
    // Steps start over: the minuend leads to the instruction to take beads off again.
    Esegui(s, {{"Bot_da", 9}, {"Bot_u", 8}});
    QCOMPARE(Testo(s, QStringLiteral("Label5")),
             QStringLiteral("togli il numero  48 con i bottoni  -da  e -u. Esegui il cambio se necessario"));
}

// 35 - 25 on Form999d is 35 - 10. After the exchange and one ten off, the abacus is worth 25, but
// as 1 ten and 15 units.
void TestSottrazioni::unaDecinaQuindiciUnita() {
    auto* s = ApriOperazione(*a, "Command7", Centinaia(35, 25));
    Esegui(s, {{"Bot_da", 3}, {"Bot_u", 5}, {"BottoneCambio", 1}, {"Command2", 1}});
    QCOMPARE(Conta(s, "pal_da"), 1);
    QCOMPARE(Conta(s, "pal_u"), 15);
    QVERIFY(Risposta(s)->isHidden());  // 25, but fifteen units are not a digit
    QCOMPARE(Testo(s, QStringLiteral("Label6")), kTogliCentinaia);
    // Ten units off leaves 1 ten and 5 units. Adding a ten and a unit gives 2 and 6, which is 26.
    // One unit off then reaches 2 tens and 5 units.
    Esegui(s, {{"Command3", 10}, {"Bot_da", 1}, {"Bot_u", 1}});
    QVERIFY(Risposta(s)->isHidden());  // 26
    Esegui(s, {{"Command3", 1}});
    QVERIFY(Risposta(s)->isVisible());  // 2 tens, 5 units
}

// Over many draws every subtraction of Form99d1 is worked rod by rod with no exchange: the
// minuend put on, the subtrahend taken off digit by digit, and the box opens on the difference.
void TestSottrazioni::senzaCambioMaiUnCambio() {
    // A fixed seed makes the 20000 draws the same on every run.
    std::mt19937 generatore(2424);
    std::uniform_real_distribution<double> r(0.0, 1.0);
    QList<double> estratti;
    for (int i = 0; i < 20000; ++i) estratti << r(generatore);
    auto* s = ApriOperazione(*a, "Command9", {});
    QCOMPARE(s->objectName(), QStringLiteral("Form99d1"));
    // The draws are scripted only after the screen has opened, so every NuovoEsercizio below takes
    // its numbers from this list.
    a->casuale.script(estratti);
    QSet<int> minuendi;
    for (int i = 0; i < 400; ++i) {
        s->NuovoEsercizio();
        const Operazione op = s->operazione();
        QVERIFY(op.primo >= 1);
        QVERIFY(op.secondo >= 1);
        QCOMPARE(op.primo + op.secondo, int(op.totale));
        // The subtrahend has a bead in every place where the minuend has one.
        QVERIFY(op.totale % 10 == 0 || op.secondo % 10 >= 1);
        QVERIFY(op.totale / 10 == 0 || op.secondo / 10 >= 1);
        Esegui(s, {{"Bot_da", op.totale / 10}, {"Bot_u", op.totale % 10}});
        QCOMPARE(Testo(s, QStringLiteral("Label5")),
                 QStringLiteral("togli il numero  %1 con i bottoni  -da  e -u. ").arg(op.secondo));
        Esegui(s, {{"Command1", op.secondo / 10}, {"Command2", op.secondo % 10}});
        // Removing the subtrahend digit by digit leaves exactly the difference, so no rod ever ran
        // short.
        QCOMPARE(Conta(s, "pal_da") * 10 + Conta(s, "pal_u"), int(op.primo));
        QVERIFY(Risposta(s)->isVisible());
        minuendi << op.totale;
    }
    // More than 60 distinct minuends over 400 exercises shows the scripted draws drive the
    // numbers.
    QVERIFY(minuendi.size() > 60);  // the draws really vary
    // Draws remaining shows the 400 exercises used fewer than the 20000 scripted, so none ran past
    // the script.
    QVERIFY(a->casuale.rimasti() > 0);
}

QTEST_MAIN(TestSottrazioni)
#include "test_sottrazioni.moc"
