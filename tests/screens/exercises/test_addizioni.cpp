// SPDX-License-Identifier: GPL-3.0-or-later
// Additions worked on the abacus, through the real widgets with the random source scripted.

#include "guida_operazioni.h"
#include "prova.h"

#include <QSet>

#include <random>

using namespace guida;

namespace {

// The instruction texts are compared verbatim. Their double blank comes from numbers being shown
// with a leading blank, as in " 17 +  25 = ".
const QString kInserisci17 = QStringLiteral("inserisci il numero  17 nell'abaco");
const QString kEsegui = QStringLiteral("Esegui il cambio");
const QString kScrivi = QStringLiteral("Scrivi il risultato");

// Presses on rod buttons, in order: button name and count (a negative count takes beads away).
using Presse = QList<QPair<QString, int>>;

// Each pair becomes abs(count) presses on its button. A negative count uses the right mouse
// button, which takes beads off; a count of 0 passes 0 presses to Premi.
void Esegui(QWidget* s, const Presse& presse) {
    for (const auto& [bottone, volte] : presse)
        Premi(s, bottone, std::abs(volte), volte < 0 ? Qt::RightButton : Qt::LeftButton);
}

}  // namespace

// ProvaSulProgramma supplies the environment pointer a, with its scripted random source, its sound
// log and its session.
class TestAddizioni : public ProvaSulProgramma {
    Q_OBJECT
private slots:
    void totaleDieciAttendeIlCambio_data();
    void totaleDieciAttendeIlCambio();
    void senzaCambioDalSecondoAlQuartoPasso_data();
    void senzaCambioDalSecondoAlQuartoPasso();
    void conCambioDiciassettePiuVenticinque();
    void cambioRifiutato_data();
    void cambioRifiutato();
    void diciassetteUnitaECambioGiaUsato();
    void lontanoDalTotaleSvuotaLaRisposta();
    void ricominciaDopoGiustoRegistraDiNuovo();
    void risposteLette_data();
    void risposteLette();
    void centinaiaPrimoAddendoZero();
    void automaticoProsegue();
    void ripresoDalMenuTieneLaSuaAddizione();
    void senzaCambioMaiUnCambio();
};

// With a first draw of 0.0 the total is Int(0 × 89) + 10 = 10. Decine then ignores the second
// number and passes 0.5, so both extreme second draws must still give 5 + 5.
void TestAddizioni::totaleDieciAttendeIlCambio_data() {
    QTest::addColumn<double>("r2");
    QTest::newRow("lowest draw") << 0.0;
    QTest::newRow("highest draw") << 0.999;
}

void TestAddizioni::totaleDieciAttendeIlCambio() {
    QFETCH(double, r2);
    // ApriOperazione scripts the background colour's 0.5 first, then these two draws.
    auto* s = ApriOperazione(*a, "Command20", {0.0, r2});
    QCOMPARE(s->objectName(), QStringLiteral("Form99c"));
    QCOMPARE(a->sessione().TitoloEsercizi, QStringLiteral("     Ho eseguito le addizioni"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 5 +  5 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral("inserisci il numero  5 nell'abaco"));
    QCOMPARE(int(a->sessione().NumeroMassimo), 99);
    // Five units beads make the first addend, so the instruction moves on to adding the second.
    Premi(s, QStringLiteral("Bot_u"), 5);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral("aggiungi il numero  5 nell'abaco"));
    Premi(s, QStringLiteral("Bot_u"), 5);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kEsegui);
    // Ten units beads keep the step, whatever else the child does.
    Premi(s, QStringLiteral("Bot_da"), 1);
    Premi(s, QStringLiteral("Bot_da"), 1, Qt::RightButton);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kEsegui);
    QVERIFY(Risposta(s)->isHidden());
    // The exchange turns ten units into one ten. Label4 then shows the tens count and Label3 the
    // units count, and the writing step opens the box.
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kScrivi);
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 1"));
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 0"));
    QVERIFY(Risposta(s)->isVisible());
}

void TestAddizioni::senzaCambioDalSecondoAlQuartoPasso_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QList<double>>("estratti");
    QTest::addColumn<QString>("addizione");
    QTest::addColumn<Presse>("primo");
    QTest::addColumn<Presse>("secondo");
    // Decine(98, 50): the first draw is 88.5/89, so Int(88.5) = 88 and the total is 88 + 10 = 98.
    // The second is 45.5/88, so Int gives 45 and the first addend is 45 + 5 = 50.
    QTest::newRow("Form99c 50 + 48") << "Command20" << Decine(98, 50) << " 50 +  48 = " << Presse{{"Bot_da", 5}}
                                     << Presse{{"Bot_da", 4}, {"Bot_u", 8}};
    // Digits 4 and 7 of the total, then 2 and 3 of the first addend.
    QTest::newRow("Form99c1 23 + 24") << "Command8" << QList<double>{Tra(4, 10), Tra(7, 10), Tra(2, 4), Tra(3, 7)}
                                      << " 23 +  24 = " << Presse{{"Bot_da", 2}, {"Bot_u", 3}}
                                      << Presse{{"Bot_u", 4}, {"Bot_da", 2}};
}

void TestAddizioni::senzaCambioDalSecondoAlQuartoPasso() {
    QFETCH(QString, bottone);
    QFETCH(QList<double>, estratti);
    QFETCH(QString, addizione);
    QFETCH(Presse, primo);
    QFETCH(Presse, secondo);
    auto* s = ApriOperazione(*a, qPrintable(bottone), estratti);
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), addizione);
    Esegui(s, primo);
    QVERIFY(Testo(s, QStringLiteral("Label5")).startsWith(QStringLiteral("aggiungi il numero ")));
    QCOMPARE(Suonati(*a, QStringLiteral("/si.wav")), 1);
    // All but the last bead of the second addend, then the press that reaches the total.
    Presse quasi = secondo;
    quasi.last().second -= 1;
    Esegui(s, quasi);
    QVERIFY(Risposta(s)->isHidden());
    // One press on the last button completes both the second addend and the total.
    Premi(s, secondo.last().first);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kScrivi);
    // One chime came after the first addend. The single final press adds two more, one for
    // reaching the second addend and one for the total.
    QCOMPARE(Suonati(*a, QStringLiteral("/si.wav")), 3);  // steps 3 and 4 in one press, a chime each
    QVERIFY(Risposta(s)->isVisible());
    // Reaching the total also moves keyboard focus to the answer box, so typing goes there.
    QCOMPARE(s->focusWidget(), Risposta(s));
}

void TestAddizioni::conCambioDiciassettePiuVenticinque() {
    // Decine(42, 17): Int(32.5) = 32 gives a total of 42, and Int(12.5) = 12 gives a first addend
    // of 12 + 5 = 17.
    auto* s = ApriOperazione(*a, "Command20", Decine(42, 17));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 17 +  25 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kInserisci17);
    Premi(s, QStringLiteral("Bot_da"), 1);
    Premi(s, QStringLiteral("Bot_u"), 7);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral("aggiungi il numero  25 nell'abaco"));
    Premi(s, QStringLiteral("Bot_da"), 2);
    Premi(s, QStringLiteral("Bot_u"), 5);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kEsegui);
    // Before the exchange the units rod holds 12 beads, the extra two on its second line.
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 12"));
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 3"));
    QVERIFY(Risposta(s)->isHidden());

    auto* cambio = Bottone(s, QStringLiteral("BottoneCambio"));
    cambio->click();
    QCOMPARE(Visibili(AstaDi(s, "pal_u")), (QList<int>{10, 11}));  // the second line's two beads stay
    QCOMPARE(Conta(s, "pal_u"), 2);
    QCOMPARE(Conta(s, "pal_da"), 4);
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 2"));
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 4"));
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kScrivi);
    // The exchange button is used up after one exchange until a new addition.
    QVERIFY(!cambio->isEnabled());
    QVERIFY(Risposta(s)->isVisible());
    QVERIFY(Risposta(s)->text().isEmpty());

    Scrivi(s, QStringLiteral("42"));
    QCOMPARE(a->sessione().NumeroEsercizi, 1);
    // The log is indexed from 1: the first correct exercise goes in slot 1, in the same form as
    // the heading label plus the answer.
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 17 +  25 =  42"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 1"));
    QVERIFY(!Risposta(s)->isEnabled());
    QVERIFY(Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());
    QCOMPARE(int(a->sessione().PrimoNumero), 17);
    QCOMPARE(int(a->sessione().SecondoNumero), 25);
    QCOMPARE(int(a->sessione().NumeroTotale), 42);

    // "avanti": a new addition, the box hidden and enabled, the exchange ready again.
    a->casuale.script({0.5});
    a->casuale.script(Decine(98, 50));
    Bottone(s, QStringLiteral("BottoneAvanti"))->click();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 50 +  48 = "));
    QVERIFY(Risposta(s)->isHidden());
    QVERIFY(Risposta(s)->isEnabled());
    QVERIFY(cambio->isEnabled());
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());
    QCOMPARE(Conta(s, "pal_u") + Conta(s, "pal_da"), 0);
}

void TestAddizioni::cambioRifiutato_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<Presse>("presse");
    QTest::addColumn<QString>("cambio");
    QTest::addColumn<bool>("bip");
    // Form99c rows expect no beep and one no.wav clip; Form999c rows expect a beep and no new
    // clip.
    QTest::newRow("Form99c 9 units") << "Command20" << Presse{{"Bot_u", 9}} << "BottoneCambio" << false;
    // Nine tens and ten units: the exchange has no room, because the tens rod is already at nine.
    QTest::newRow("Form99c tens full") << "Command20" << Presse{{"Bot_da", 9}, {"Bot_u", 10}} << "BottoneCambio"
                                       << false;
    QTest::newRow("Form999c 9 units") << "Command4" << Presse{{"Bot_u", 9}} << "BottoneCambio" << true;
    // On Form999c the tens rod is double, so it is full only at 19.
    QTest::newRow("Form999c tens full") << "Command4" << Presse{{"Bot_da", 19}, {"Bot_u", 10}} << "BottoneCambio"
                                        << true;
    QTest::newRow("Form999c 9 tens") << "Command4" << Presse{{"Bot_da", 9}} << "BottoneCambio2" << true;
    QTest::newRow("Form999c hundreds full")
        << "Command4" << Presse{{"Bot_h", 9}, {"Bot_da", 10}} << "BottoneCambio2" << true;
}

void TestAddizioni::cambioRifiutato() {
    QFETCH(QString, bottone);
    QFETCH(Presse, presse);
    QFETCH(QString, cambio);
    QFETCH(bool, bip);
    // The draws hardly matter here; the presses alone set up a refusal whatever the addition.
    auto* s = ApriOperazione(*a, qPrintable(bottone), {0.5, 0.5});
    Esegui(s, presse);
    const QString istruzione = s->findChild<QLabel*>(QStringLiteral("Label5"))->text();
    // The snapshot takes every rod's visible beads and every label except the wrong-answer count,
    // which is the only thing a refusal may change.
    const QStringList prima = Stato(s);
    const int suoni = a->suoni.riprodotti.size();
    Bottone(s, cambio)->click();
    QCOMPARE(Testo(s, QStringLiteral("EtichettaErrati")), QStringLiteral(" 1"));
    QCOMPARE(Stato(s), prima);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), istruzione);
    QVERIFY(Bottone(s, cambio)->isEnabled());
    QVERIFY(Trova(s, QStringLiteral("ComandoIconaNo"))->isVisible());
    QVERIFY(!Trova(s, QStringLiteral("ComandoIconaSi"))->isVisible());
    QCOMPARE(a->suoni.bip, bip ? 1 : 0);
    // A beep replaces the clip: with a beep the clip count is unchanged, otherwise exactly one
    // clip is added.
    QCOMPARE(a->suoni.riprodotti.size(), suoni + (bip ? 0 : 1));
    if (!bip) QVERIFY(a->suoni.riprodotti.last().endsWith(QStringLiteral("/no.wav")));
}

void TestAddizioni::diciassetteUnitaECambioGiaUsato() {
    auto* s = ApriOperazione(*a, "Command20", Decine(42, 17));
    // Seventeen units beads already equal the first addend, so the step moves on without any tens
    // bead.
    Premi(s, QStringLiteral("Bot_u"), 17);
    const QString secondo = QStringLiteral("aggiungi il numero  25 nell'abaco");
    QCOMPARE(Testo(s, QStringLiteral("Label5")), secondo);
    // An exchange keeps the value, so the step stays; the button is used up.
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    QCOMPARE(Conta(s, "pal_da"), 1);
    QCOMPARE(Conta(s, "pal_u"), 7);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), secondo);
    QVERIFY(!Bottone(s, QStringLiteral("BottoneCambio"))->isEnabled());
    Premi(s, QStringLiteral("Bot_da"), 2);
    Premi(s, QStringLiteral("Bot_u"), 5);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kEsegui);
    // Without the button, ten units beads come off by hand and a tens bead goes on.
    Premi(s, QStringLiteral("Bot_u"), 10, Qt::RightButton);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kScrivi);
    QVERIFY(Risposta(s)->isHidden());  // 32 is not the total
    Premi(s, QStringLiteral("Bot_da"), 1);
    QVERIFY(Risposta(s)->isVisible());
}

void TestAddizioni::lontanoDalTotaleSvuotaLaRisposta() {
    // 98 is reached, so the box shows. Stepping down to 97 keeps the box and its text. Stepping
    // back up to 98 empties it.
    auto* s = ApriOperazione(*a, "Command20", Decine(98, 50));
    Premi(s, QStringLiteral("Bot_da"), 9);
    Premi(s, QStringLiteral("Bot_u"), 8);
    QTest::keyClicks(Risposta(s), QStringLiteral("9"));
    Premi(s, QStringLiteral("Bot_u"), 1, Qt::RightButton);
    QCOMPARE(Risposta(s)->text(), QStringLiteral("9"));  // shown it stays, with its text
    QVERIFY(Risposta(s)->isVisible());
    Premi(s, QStringLiteral("Bot_u"), 1);
    QVERIFY(Risposta(s)->text().isEmpty());
    QVERIFY(Risposta(s)->isVisible());
}

void TestAddizioni::ricominciaDopoGiustoRegistraDiNuovo() {
    auto* s = ApriOperazione(*a, "Command20", Decine(98, 50));
    const Presse somma{{"Bot_da", 9}, {"Bot_u", 8}};
    Esegui(s, somma);
    Scrivi(s, QStringLiteral("98"));
    QVERIFY(!Risposta(s)->isEnabled());
    // Back on the total while "avanti" waits: the locked box is emptied, and gets no focus.
    Risposta(s)->clearFocus();
    Premi(s, QStringLiteral("Bot_u"), 1, Qt::RightButton);
    Premi(s, QStringLiteral("Bot_u"), 1);
    QVERIFY(Risposta(s)->text().isEmpty());
    QVERIFY(Risposta(s)->isVisible());
    QVERIFY(s->focusWidget() != Risposta(s));

    // Ricomincia after a correct answer keeps the same addition, clears the beads and counts, and
    // leaves "avanti" enabled and the positive icon shown.
    Bottone(s, QStringLiteral("Bot_ricomincia"))->click();
    QVERIFY(Risposta(s)->isEnabled());
    QVERIFY(Risposta(s)->isHidden());
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral("inserisci il numero  50 nell'abaco"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 50 +  48 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 0"));
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 0"));
    QVERIFY(Bottone(s, QStringLiteral("BottoneAvanti"))->isEnabled());
    QVERIFY(Trova(s, QStringLiteral("ComandoIconaSi"))->isVisible());

    // 5 tens, then 4 tens and 8 units, rebuilds 98. A second correct answer is logged again in
    // slot 2, for the same addition.
    Premi(s, QStringLiteral("Bot_da"), 5);
    Esegui(s, {{"Bot_da", 4}, {"Bot_u", 8}});
    Scrivi(s, QStringLiteral("98"));
    QCOMPARE(a->sessione().NumeroEsercizi, 2);
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 50 +  48 =  98"));
    QCOMPARE(a->sessione().EserciziEseguiti[2], QStringLiteral(" 50 +  48 =  98"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaEsatti")), QStringLiteral(" 2"));
}

// The rows pin the screen's number reading: a leading zero, an inner blank, trailing letters and a
// zero fraction read as 42; a real fraction or words do not.
void TestAddizioni::risposteLette_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("giusta");
    QTest::newRow("42") << "42" << true;
    QTest::newRow("leading zero") << "042" << true;
    QTest::newRow("blank inside") << "4 2" << true;
    QTest::newRow("letters after") << "42abc" << true;
    QTest::newRow("42.0") << "42.0" << true;
    QTest::newRow("the abacus, not the sum") << "43" << false;
    QTest::newRow("digits swapped") << "24" << false;
    QTest::newRow("decimal point") << "4.2" << false;
    QTest::newRow("words") << "quarantadue" << false;
}

void TestAddizioni::risposteLette() {
    QFETCH(QString, testo);
    QFETCH(bool, giusta);
    // Centinaia(42, 17): Int(41.5) = 41 gives a total of 42, and Int(17.5) = 17 gives a first
    // addend of 17.
    auto* s = ApriOperazione(*a, "Command4", Centinaia(42, 17));
    Premi(s, QStringLiteral("Bot_da"), 4);
    Premi(s, QStringLiteral("Bot_u"), 2);
    QVERIFY(Risposta(s)->isVisible());
    // The box stays visible at 43, and the answer is judged against 42.
    Premi(s, QStringLiteral("Bot_u"), 1);          // the sum is judged, not the abacus (43)
    QTest::keyClick(Risposta(s), Qt::Key_Return);  // an empty box: nothing
    // Enter on an empty box counts neither right nor wrong.
    QCOMPARE(s->errati() + s->esatti(), 0);
    Scrivi(s, testo);
    QCOMPARE(s->esatti(), giusta ? 1 : 0);
    QCOMPARE(s->errati(), giusta ? 0 : 1);
    QCOMPARE(a->sessione().NumeroEsercizi, giusta ? 1 : 0);
    if (giusta)
        QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 17 +  25 =  42"));
    else
        QCOMPARE(Risposta(s)->text(), testo);  // left for correction
}

void TestAddizioni::centinaiaPrimoAddendoZero() {
    // Centinaia(12, 0): Int(11.5) = 11 gives a total of 12, and Int(0.5) = 0 gives a first addend
    // of 0.
    auto* s = ApriOperazione(*a, "Command4", Centinaia(12, 0));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 0 +  12 = "));
    QCOMPARE(int(a->sessione().NumeroMassimo), 999);
    QCOMPARE(Testo(s, QStringLiteral("Label5")), QStringLiteral(" 0"));  // the hundreds count
    Premi(s, QStringLiteral("Bot_u"), 12);
    QVERIFY(Risposta(s)->isHidden());  // twelve beads on one rod are not yet a number
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    QCOMPARE(Visibili(AstaDi(s, "pal_u")), (QList<int>{10, 11}));
    QCOMPARE(Testo(s, QStringLiteral("Label4")), QStringLiteral(" 1"));
    QCOMPARE(Testo(s, QStringLiteral("Label3")), QStringLiteral(" 2"));
    QVERIFY(Risposta(s)->isVisible());

    // With both exchanges used, a rod at ten again must come down by hand before the box shows.
    a->casuale.script({0.5});
    a->casuale.script(Centinaia(110, 100));
    // The new addition is started directly, without "avanti". Centinaia(110, 100) gives a total of
    // 110 and a first addend of 100.
    s->NuovoEsercizio();
    // Ten tens exchanged make one hundred; ten units exchanged make one ten. The abacus then reads
    // 110 with both exchange buttons used.
    Premi(s, QStringLiteral("Bot_da"), 10);
    Bottone(s, QStringLiteral("BottoneCambio2"))->click();
    Premi(s, QStringLiteral("Bot_u"), 10);
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    QVERIFY(Risposta(s)->isVisible());  // 1 hundred, 1 ten: 110
    // The check empties the box each time it finds the sum: a text left in it shows it did not.
    QTest::keyClicks(Risposta(s), QStringLiteral("7"));
    // One ten taken off and ten units put on: the value is still 110, but the box keeps its "7",
    // so a rod at ten beads does not count as the sum.
    Premi(s, QStringLiteral("Bot_da"), 1, Qt::RightButton);
    Premi(s, QStringLiteral("Bot_u"), 10);
    QCOMPARE(Risposta(s)->text(), QStringLiteral("7"));  // 110 with ten units beads
    // Back to one ten and no units, the sum is found and the text is cleared.
    Premi(s, QStringLiteral("Bot_u"), 10, Qt::RightButton);
    Premi(s, QStringLiteral("Bot_da"), 1);
    QVERIFY(Risposta(s)->text().isEmpty());
}

void TestAddizioni::automaticoProsegue() {
    // Option1(0) on the menu selects the mode in which a correct answer moves straight on, so
    // "avanti" stays hidden.
    Bottone(Attivo(*a), QStringLiteral("Option1(0)"))->click();
    auto* s = ApriOperazione(*a, "Command20", Decine(98, 50));
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isVisible());
    Esegui(s, {{"Bot_da", 9}, {"Bot_u", 8}});
    // The correct answer consumes a sound draw, a colour draw and then the next addition's two
    // draws, in this order.
    a->casuale.script({0.5 /* sound */, 0.5 /* colour */});
    a->casuale.script(Decine(42, 17));
    Scrivi(s, QStringLiteral("98"));
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 50 +  48 =  98"));
    QCOMPARE(Testo(s, QStringLiteral("EtichettaNumero")), QStringLiteral(" 17 +  25 = "));
    QCOMPARE(Testo(s, QStringLiteral("Label5")), kInserisci17);
    QVERIFY(Risposta(s)->isHidden());
    QVERIFY(Risposta(s)->isEnabled());
    QCOMPARE(Conta(s, "pal_u") + Conta(s, "pal_da"), 0);
}

void TestAddizioni::ripresoDalMenuTieneLaSuaAddizione() {
    // Left open behind the menu, as the sheet leaves it, while a subtraction draws other numbers.
    auto* s = ApriOperazione(*a, "Command20", Decine(42, 17));
    // Returning to the menu draws its colour.
    a->casuale.script({0.5});  // the menu's colour
    a->schermi().mostra(QStringLiteral("FormMenu"));
    // The subtraction writes its own 98 into the shared session numbers.
    ApriOperazione(*a, "Command25", Decine(98, 50));
    QCOMPARE(int(a->sessione().NumeroTotale), 98);
    a->casuale.script({0.5});
    a->schermi().mostra(QStringLiteral("FormMenu"));
    // Reopening with no draws gives the same widget, and its addition's numbers are put back into
    // the session.
    QCOMPARE(ApriOperazione(*a, "Command20", {}), s);
    QCOMPARE(int(a->sessione().NumeroTotale), 42);
    QCOMPARE(int(a->sessione().PrimoNumero), 17);
    Esegui(s, {{"Bot_da", 1}, {"Bot_u", 7}, {"Bot_da", 2}, {"Bot_u", 5}});
    Bottone(s, QStringLiteral("BottoneCambio"))->click();
    Scrivi(s, QStringLiteral("42"));
    QCOMPARE(a->sessione().EserciziEseguiti[1], QStringLiteral(" 17 +  25 =  42"));
}

// Over many draws every addition of Form99c1 is worked rod by rod with no exchange: the first
// addend, then the second, never a rod beyond nine beads, and the box opens on the sum.
void TestAddizioni::senzaCambioMaiUnCambio() {
    // A fixed seed keeps the run repeatable. The 20000 draws are more than 400 additions use, as
    // the final check on the remaining draws confirms.
    std::mt19937 generatore(4242);
    std::uniform_real_distribution<double> r(0.0, 1.0);
    QList<double> estratti;
    for (int i = 0; i < 20000; ++i) estratti << r(generatore);
    // The long list is scripted after opening, so every NuovoEsercizio below draws from it.
    auto* s = ApriOperazione(*a, "Command8", {});
    a->casuale.script(estratti);
    QSet<int> totali;
    for (int i = 0; i < 400; ++i) {
        s->NuovoEsercizio();
        const Operazione op = s->operazione();
        QVERIFY(op.primo >= 1);
        QVERIFY(op.secondo >= 1);
        QCOMPARE(op.primo + op.secondo, int(op.totale));
        // The second addend has a bead in every place where the sum has one.
        QVERIFY(op.totale % 10 == 0 || op.secondo % 10 >= 1);
        QVERIFY(op.totale / 10 == 0 || op.secondo / 10 >= 1);
        Esegui(s, {{"Bot_da", op.primo / 10}, {"Bot_u", op.primo % 10}});
        QCOMPARE(Conta(s, "pal_da") * 10 + Conta(s, "pal_u"), int(op.primo));
        Esegui(s, {{"Bot_da", op.secondo / 10}, {"Bot_u", op.secondo % 10}});
        QCOMPARE(Conta(s, "pal_da") * 10 + Conta(s, "pal_u"), int(op.totale));
        QVERIFY(Risposta(s)->isVisible());
        totali << op.totale;
    }
    // More than 60 distinct totals out of 400 show the draws reach many additions.
    QVERIFY(totali.size() > 60);  // the draws really vary
    QVERIFY(a->casuale.rimasti() > 0);
}

// QTEST_MAIN, because the test drives real widgets.
QTEST_MAIN(TestAddizioni)
#include "test_addizioni.moc"
