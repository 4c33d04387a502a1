// SPDX-License-Identifier: GPL-3.0-or-later
// Number words and the capital-letter key filter.

#include "core/numbers/parole.h"

#include <QRegularExpression>
#include <QTest>

// QTest runs each private slot as a test; a slot named X_data fills the table of rows that X then
// reads one row at a time with QFETCH.
class TestParole : public QObject {
    Q_OBJECT
private slots:
    void numeroInLettere_data();
    void numeroInLettere();
    void ogniNumeroUnaParola();
    void maiuscola_data();
    void maiuscola();
};

// Each row pairs a number with the capitals NumeroInLettere must give; the row name is the number
// itself, so a failure names its case.
void TestParole::numeroInLettere_data() {
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("parole");
    // The worked examples.
    QTest::newRow("0") << 0 << "ZERO";
    QTest::newRow("1") << 1 << "UNO";
    QTest::newRow("10") << 10 << "DIECI";
    QTest::newRow("17") << 17 << "DICIASSETTE";
    QTest::newRow("20") << 20 << "VENTI";
    QTest::newRow("21") << 21 << "VENTUNO";
    QTest::newRow("23") << 23 << "VENTITRE";
    QTest::newRow("28") << 28 << "VENTOTTO";
    QTest::newRow("31") << 31 << "TRENTUNO";
    QTest::newRow("88") << 88 << "OTTANTOTTO";
    QTest::newRow("99") << 99 << "NOVANTANOVE";
    QTest::newRow("100") << 100 << "CENTO";
    QTest::newRow("101") << 101 << "CENTOUNO";
    QTest::newRow("108") << 108 << "CENTOOTTO";
    QTest::newRow("110") << 110 << "CENTODIECI";
    QTest::newRow("120") << 120 << "CENTOVENTI";
    QTest::newRow("121") << 121 << "CENTOVENTUNO";
    QTest::newRow("180") << 180 << "CENTOOTTANTA";
    QTest::newRow("200") << 200 << "DUECENTO";
    QTest::newRow("888") << 888 << "OTTOCENTOOTTANTOTTO";
    QTest::newRow("999") << 999 << "NOVECENTONOVANTANOVE";
    // MILLE stands alone for one thousand, while larger counts take MILA after their own words:
    // 2000 gives DUE plus MILA, and 21000 gives VENTUNO plus MILA, keeping the tens' elision
    // inside the count.
    QTest::newRow("1000") << 1000 << "MILLE";
    QTest::newRow("1001") << 1001 << "MILLEUNO";
    QTest::newRow("1021") << 1021 << "MILLEVENTUNO";
    QTest::newRow("1100") << 1100 << "MILLECENTO";
    QTest::newRow("1180") << 1180 << "MILLECENTOOTTANTA";
    QTest::newRow("2000") << 2000 << "DUEMILA";
    QTest::newRow("2001") << 2001 << "DUEMILAUNO";
    QTest::newRow("9999") << 9999 << "NOVEMILANOVECENTONOVANTANOVE";
    QTest::newRow("10000") << 10000 << "DIECIMILA";
    QTest::newRow("21000") << 21000 << "VENTUNOMILA";
    // 32767 is the top of the signed 16-bit range; traced: 32 gives TRENTADUE, then MILA, 700
    // gives SETTECENTO and 67 gives SESSANTASETTE, all run together with no blanks.
    QTest::newRow("32767") << 32767 << "TRENTADUEMILASETTECENTOSESSANTASETTE";
    // Only UNO and OTTO elide the tens vowel; the hundred never elides.
    QTest::newRow("22") << 22 << "VENTIDUE";
    QTest::newRow("27") << 27 << "VENTISETTE";
    QTest::newRow("29") << 29 << "VENTINOVE";
    QTest::newRow("91") << 91 << "NOVANTUNO";
    QTest::newRow("98") << 98 << "NOVANTOTTO";
    QTest::newRow("188") << 188 << "CENTOOTTANTOTTO";
    QTest::newRow("1020") << 1020 << "MILLEVENTI";
    QTest::newRow("1999") << 1999 << "MILLENOVECENTONOVANTANOVE";
    QTest::newRow("28000") << 28000 << "VENTOTTOMILA";
    QTest::newRow("300") << 300 << "TRECENTO";
    QTest::newRow("400") << 400 << "QUATTROCENTO";
    QTest::newRow("500") << 500 << "CINQUECENTO";
    QTest::newRow("600") << 600 << "SEICENTO";
    QTest::newRow("700") << 700 << "SETTECENTO";
    QTest::newRow("800") << 800 << "OTTOCENTO";
    QTest::newRow("900") << 900 << "NOVECENTO";
    // No caller passes a negative number; should one come, no group is positive.
    QTest::newRow("-1") << -1 << "ZERO";
    // -32768 is the bottom of that same range, so both ends of it are covered.
    QTest::newRow("-32768") << -32768 << "ZERO";
}

// The table holds plain ints; the cast to Intero is the only conversion before the call.
void TestParole::numeroInLettere() {
    QFETCH(int, numero);
    QFETCH(QString, parole);
    QCOMPARE(NumeroInLettere(static_cast<Intero>(numero)), parole);
}

void TestParole::ogniNumeroUnaParola() {
    // Every positive number is one word of plain capitals: no blank, no accent, nothing left empty.
    const QRegularExpression parola(QStringLiteral("^[A-Z]+$"));
    // Walks every value from 1 to 32767; zero and the negatives are left to the table above.
    for (int n = 1; n <= 32767; ++n) {
        const QString p = NumeroInLettere(static_cast<Intero>(n));
        // The anchored pattern with + rejects an empty result as well as blanks or any other
        // character; QFAIL ends the test at the first bad number and prints it with its text.
        if (!parola.match(p).hasMatch()) QFAIL(qPrintable(QStringLiteral("%1 -> \"%2\"").arg(n).arg(p)));
    }
}

// Only the codes 97 to 122 are expected to change, each down by 32; the codes just outside that
// range, the capitals, digits, control keys, accented letters and the full-width letter must come
// back unchanged.
void TestParole::maiuscola_data() {
    QTest::addColumn<int>("codice");
    QTest::addColumn<int>("atteso");
    QTest::newRow("a") << 97 << 65;
    QTest::newRow("m") << 109 << 77;
    QTest::newRow("z") << 122 << 90;
    QTest::newRow("backquote, before a") << 96 << 96;
    QTest::newRow("brace, after z") << 123 << 123;
    QTest::newRow("A") << 65 << 65;
    QTest::newRow("0") << 48 << 48;
    QTest::newRow("blank") << 32 << 32;
    QTest::newRow("backspace") << 8 << 8;
    QTest::newRow("enter") << 13 << 13;
    QTest::newRow("a grave") << 224 << 224;
    QTest::newRow("e grave") << 232 << 232;
    QTest::newRow("full-width a") << 0xFF41 << 0xFF41;
}

void TestParole::maiuscola() {
    QFETCH(int, codice);
    QFETCH(int, atteso);
    // Maiuscola takes a char16_t, so the int column is narrowed first; 0xFF41 still fits in 16
    // bits, and the result is widened back to int for the comparison.
    QCOMPARE(static_cast<int>(Maiuscola(static_cast<char16_t>(codice))), atteso);
}

QTEST_GUILESS_MAIN(TestParole)
#include "test_parole.moc"
