// SPDX-License-Identifier: GPL-3.0-or-later
// What the voice is sent, exactly: the forms espeak-ng's Italian voice reads well.

#include "core/voice/parlato.h"

#include <QTest>

class TestParlato : public QObject {
    Q_OBJECT
private slots:
    void numeri_data();
    void numeri();
    void istruzioni_data();
    void istruzioni();
    void paroleScritte_data();
    void paroleScritte();
    void frasi();
};

// Numbers are sent as bare digits. An operation is sent as number, sign word, number. A right
// result adds a comma and the answer.
void TestParlato::numeri_data() {
    QTest::addColumn<QString>("detto");
    QTest::addColumn<QString>("atteso");
    // Digits with no blank or point inside: "4 737" and "4.737" lose "mila".
    QTest::newRow("zero") << NumeroDaDire(0) << "0";
    QTest::newRow("thousands, no separator") << NumeroDaDire(4737) << "4737";
    QTest::newRow("largest") << NumeroDaDire(9999) << "9999";
    // A bare "-" is not read: the signs go as words.
    QTest::newRow("addition") << OperazioneDaDire(17, Segno::Piu, 25) << "17 più 25";
    QTest::newRow("subtraction") << OperazioneDaDire(98, Segno::Meno, 48) << "98 meno 48";
    QTest::newRow("right addition") << RisultatoDaDire(17, Segno::Piu, 25, 42) << "17 più 25, 42";
    QTest::newRow("right subtraction") << RisultatoDaDire(1000, Segno::Meno, 1, 999) << "1000 meno 1, 999";
}

void TestParlato::numeri() {
    QFETCH(QString, detto);
    QFETCH(QString, atteso);
    QCOMPARE(detto, atteso);
}

// Runs of blanks collapse to one and both ends are trimmed, including the blank before a final
// period. Button captions become words: two buttons are joined by "e", and three are listed with
// commas.
void TestParlato::istruzioni_data() {
    QTest::addColumn<QString>("istruzione");
    QTest::addColumn<QString>("detta");
    QTest::newRow("a number in a template's blanks") << "inserisci il numero  33 nell'abaco"
                                                     << "inserisci il numero 33 nell'abaco";
    QTest::newRow("two buttons joined by e") << "inserisci il numero  57 premendo i bottoni +da  e +u"
                                             << "inserisci il numero 57 premendo i bottoni più decine e più unità";
    QTest::newRow("a button ending the sentence") << "togli il numero  24 con i bottoni  -da  e -u. "
                                                  << "togli il numero 24 con i bottoni meno decine e meno unità.";
    QTest::newRow("a list of buttons")
        << " Inserisci il primo numero premendo sui bottoni +h  +da  +u"
        << "Inserisci il primo numero premendo sui bottoni più centinaia, più decine, più unità";
    QTest::newRow("the thousands rod") << "premi +k"
                                       << "premi più migliaia";
    QTest::newRow("no button, nothing changed") << "Esegui il cambio"
                                                << "Esegui il cambio";
    // A sign that is no button's caption stays as written.
    QTest::newRow("not a button") << "5 +x 3"
                                  << "5 +x 3";
}

void TestParlato::istruzioni() {
    QFETCH(QString, istruzione);
    QFETCH(QString, detta);
    QCOMPARE(IstruzioneDaDire(istruzione), detta);
}

// The input is lowercased and split at known number words. Letters between number words that form
// no number word stay together as one word.
void TestParlato::paroleScritte_data() {
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("detto");
    // Capitals may be spelt letter by letter: lower case, split at the number words.
    QTest::newRow("capitals, one word") << "QUATTROMILASETTECENTOTRENTASETTE"
                                        << "quattro mila settecento trenta sette";
    // VENTUNO is kept as one word, while VENTIUNO is split into venti and uno, so the child's
    // spelling is heard as typed.
    QTest::newRow("tens kept with their elided unit") << "VENTUNO"
                                                      << "ventuno";
    QTest::newRow("a child's spelling, read as typed") << "VENTIUNO"
                                                       << "venti uno";
    QTest::newRow("teens are one word") << "diciassette"
                                        << "diciassette";
    QTest::newRow("mille and its hundreds") << "MILLECENTO"
                                            << "mille cento";
    QTest::newRow("accent kept") << "ventitré"
                                 << "venti tré";
    QTest::newRow("blanks separate") << "  TRE   MILA "
                                     << "tre mila";
    QTest::newRow("letters that make no number stay a word") << "CIAOTRE"
                                                             << "ciao tre";
    // Digits go one by one: a number typed in digits never sounds like the right words.
    QTest::newRow("digits") << "42"
                            << "4 2";
    QTest::newRow("punctuation separates") << "CENTO,DUE"
                                           << "cento due";
    QTest::newRow("nothing typed") << ""
                                   << "";
}

void TestParlato::paroleScritte() {
    QFETCH(QString, scritto);
    QFETCH(QString, detto);
    QCOMPARE(ParoleDaDire(scritto), detto);
}

void TestParlato::frasi() {
    // Each sentence ends with a pause; the empty ones are left out.
    QCOMPARE(Frasi({QStringLiteral("17 più 25, 42"), QString(), QStringLiteral("inserisci il numero 8 nell'abaco")}),
             QStringLiteral("17 più 25, 42. inserisci il numero 8 nell'abaco"));
    // No period is added after a sentence that already ends in "!", only a blank. The last
    // sentence gets no period.
    QCOMPARE(Frasi({QStringLiteral("Bravo!"), QStringLiteral("33")}), QStringLiteral("Bravo! 33"));
    QCOMPARE(Frasi({QStringLiteral("33")}), QStringLiteral("33"));
}

QTEST_APPLESS_MAIN(TestParlato)
#include "test_parlato.moc"
