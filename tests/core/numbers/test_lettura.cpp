// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of typed numbers, and the judge every digits, addition and subtraction screen uses.

#include "core/numbers/lettura.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <limits>

// Tests three functions that turn typed text into numbers. LeggiNumero reads text as a double,
// NumeroLettoUguale judges whether text is exactly a given int, and SoloCifre keeps only the ASCII
// digits. Each row of lettura_data checks both the reading and the judgement, and each row of
// soloCifre_data checks the digits kept. testiCasuali then feeds many texts from a seeded
// generator and compares the reading with a regular expression and QLocale::c conversion wherever
// these give one clear value.
class TestLettura : public QObject {
    Q_OBJECT
private slots:
    void lettura_data();
    void lettura();
    void soloCifre_data();
    void soloCifre();
    void testiCasuali();
};

namespace {

// Expected reading of rows whose value overflows a double, such as "1e99999" or 5000 nines.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Builds the long inputs of the last rows; Ripeti("9", 3) gives "999".
QString Ripeti(const char* pezzo, int volte) { return QString::fromUtf8(pezzo).repeated(volte); }

}  // namespace

// The expected int may differ from the reading, since some rows only check that the judge refuses
// a near value such as 48 for "4.8".
void TestLettura::lettura_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<double>("valore");  // what LeggiNumero gives
    QTest::addColumn<int>("atteso");
    QTest::addColumn<bool>("uguale");  // what NumeroLettoUguale(testo, atteso) gives

    QTest::newRow("48") << "48" << 48.0 << 48 << true;
    QTest::newRow("leading zero") << "048" << 48.0 << 48 << true;
    QTest::newRow("blank inside") << "4 8" << 48.0 << 48 << true;
    QTest::newRow("tab and line feeds") << "\t4\n8\n" << 48.0 << 48 << true;
    // Blanks are skipped anywhere, even between sign, digits, point and exponent: the text reads
    // as -12.5e1, which is -125.
    QTest::newRow("blanks everywhere") << " - 1 2 . 5 e + 1 " << -125.0 << -125 << true;
    QTest::newRow("letters stop") << "48abc" << 48.0 << 48 << true;
    QTest::newRow("comma stops") << "48,5" << 48.0 << 48 << true;
    QTest::newRow("48.0") << "48.0" << 48.0 << 48 << true;
    // Same digits as 48, but the value is not whole, so the judge refuses.
    QTest::newRow("4.8") << "4.8" << 4.8 << 48 << false;
    QTest::newRow("84") << "84" << 84.0 << 48 << false;
    QTest::newRow("words") << "quarantotto" << 0.0 << 48 << false;
    QTest::newRow("point is decimal") << "1.000" << 1.0 << 1 << true;
    QTest::newRow("negative") << "-1234" << -1234.0 << -1234 << true;
    QTest::newRow("negative is not positive") << "-1234" << -1234.0 << 1234 << false;
    QTest::newRow("plus") << "+7" << 7.0 << 7 << true;
    QTest::newRow("minus zero") << "-0" << 0.0 << 0 << true;
    // The second sign ends the reading before any digit, which leaves 0.
    QTest::newRow("two signs") << "--5" << 0.0 << 0 << true;
    QTest::newRow("empty") << "" << 0.0 << 0 << true;
    QTest::newRow("only blanks") << " \t\n" << 0.0 << 0 << true;
    QTest::newRow("abc") << "abc" << 0.0 << 0 << true;
    QTest::newRow("lone point") << "." << 0.0 << 0 << true;
    QTest::newRow("lone sign") << "-" << 0.0 << 0 << true;
    QTest::newRow("1e3") << "1e3" << 1000.0 << 1000 << true;
    QTest::newRow("1E+2") << "1E+2" << 100.0 << 100 << true;
    QTest::newRow("exponent makes whole") << "4.8e1" << 48.0 << 48 << true;
    QTest::newRow("negative exponent") << "480e-1" << 48.0 << 48 << true;
    QTest::newRow("fraction left") << "2.5e-1" << 0.25 << 0 << false;
    // An exponent letter with no digits after it is ignored, and the mantissa 1 stands.
    QTest::newRow("E without digits") << "1e" << 1.0 << 1 << true;
    QTest::newRow("E and sign without digits") << "1E+" << 1.0 << 1 << true;
    QTest::newRow("E alone") << "e5" << 0.0 << 0 << true;
    QTest::newRow("point then exponent") << "7.e2" << 700.0 << 700 << true;
    QTest::newRow("7.") << "7." << 7.0 << 7 << true;
    // Reads 0.5, which is not whole, so even 0 is refused.
    QTest::newRow(".5") << ".5" << 0.5 << 0 << false;
    QTest::newRow("second point stops") << "1.2.3" << 1.2 << 1 << false;
    // The ampersand cannot start a number: a radix prefix reads as 0.
    QTest::newRow("&H30") << "&H30" << 0.0 << 48 << false;
    // The same text is judged equal to 0, its reading.
    QTest::newRow("&H30 is 0") << "&H30" << 0.0 << 0 << true;
    QTest::newRow("&O60") << "&O60" << 0.0 << 48 << false;
    // Only ASCII digits are digits.
    QTest::newRow("full-width digits") << "\uFF14\uFF18" << 0.0 << 48 << false;
    QTest::newRow("full-width digits are 0") << "\uFF14\uFF18" << 0.0 << 0 << true;
    QTest::newRow("full-width stops") << "4\uFF18" << 4.0 << 4 << true;
    QTest::newRow("Arabic-Indic digits") << "\u0664\u0668" << 0.0 << 48 << false;
    QTest::newRow("no-break space stops") << "4\u00A08" << 4.0 << 4 << true;
    // A lone surrogate first stops the reading before the digits, so the value is 0.
    QTest::newRow("lone surrogate stops") << QString(QChar(0xD800)) + QStringLiteral("48") << 0.0 << 0 << true;
    // Values no double or int holds exactly are never right by rounding or wrap-around.
    QTest::newRow("tiny fraction rounds in a double") << "48.0000000000000000000001" << 48.0 << 48 << false;
    // The double is exactly 48, yet the judge refuses, so it must look at the text and not only at
    // the rounded double.
    QTest::newRow("fraction below half an ulp") << "48.000000000000001" << 48.0 << 48 << false;
    // 4294967344 minus 2^32 is 48, so a 32-bit wrap would give 48; the judge refuses it.
    QTest::newRow("2^32 + 48") << "4294967344" << 4294967344.0 << 48 << false;
    QTest::newRow("2^16 + 48") << "65584" << 65584.0 << 48 << false;
    // 10000000000 minus twice 4294967296 is 1410065408, the int a wrap of 1e10 gives.
    QTest::newRow("1e10 wrapped") << "1e10" << 1e10 << 1410065408 << false;
    QTest::newRow("int max") << "2147483647" << 2147483647.0 << 2147483647 << true;
    QTest::newRow("int min") << "-2147483648" << -2147483648.0 << std::numeric_limits<int>::min() << true;
    // The exponent overflows, so the reading is infinity and no int matches.
    QTest::newRow("huge exponent") << "1e99999" << kInf << 1 << false;
    QTest::newRow("huge negative exponent") << "-1e99999" << -kInf << -1 << false;
    // Underflows to 0.0 in a double, yet 0 is refused because the text is not zero.
    QTest::newRow("tiny value is not 0") << "1e-99999" << 0.0 << 0 << false;
    QTest::newRow("zero with huge exponent") << "0e99999" << 0.0 << 0 << true;
    QTest::newRow("exponent of 10000 digits") << "1e" + Ripeti("9", 10000) << kInf << 1 << false;
    QTest::newRow("5000 nines") << Ripeti("9", 5000) << kInf << 0 << false;
    QTest::newRow("5000 digits then 48") << Ripeti("1", 4998) + "48" << kInf << 48 << false;
    QTest::newRow("5000 zeros then 48") << Ripeti("0", 5000) + "48" << 48.0 << 48 << true;
    QTest::newRow("48 then 5000 zeros") << "48." + Ripeti("0", 5000) << 48.0 << 48 << true;
    QTest::newRow("48 then 5000 zeros and a 1") << "48." + Ripeti("0", 5000) + "1" << 48.0 << 48 << false;
    // The mantissa 10^5000 times 10^-4999 is exactly 10, so the judge accepts despite 5001 digits.
    QTest::newRow("1 then 5000 zeros, scaled back") << "1" + Ripeti("0", 5000) + "e-4999" << 10.0 << 10 << true;
    // The value is 10 + 10^-4999, which is 10 in a double but is refused.
    QTest::newRow("1, 4999 zeros, 1, scaled back") << "1" + Ripeti("0", 4999) + "1e-4999" << 10.0 << 10 << false;
    // 32000 blanks, 48 and 31998 letters, 64000 characters in all; the letters end the number.
    QTest::newRow("64000 characters") << Ripeti(" ", 32000) + "48" + Ripeti("x", 31998) << 48.0 << 48 << true;
    QTest::newRow("64000 digits") << Ripeti("12345678", 8000) << kInf << 0 << false;
}

void TestLettura::lettura() {
    QFETCH(QString, testo);
    QFETCH(double, valore);
    QFETCH(int, atteso);
    QFETCH(bool, uguale);
    // Checks the reading first, then the judgement of the same text.
    QCOMPARE(LeggiNumero(testo), valore);
    QCOMPARE(NumeroLettoUguale(testo, atteso), uguale);
}

// Only ASCII digits stay; signs, separators, letters and other scripts' digits all go.
void TestLettura::soloCifre_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("cifre");
    QTest::newRow("thousands point became a blank") << "1 234"
                                                    << "1234";
    QTest::newRow("comma") << "1,234"
                           << "1234";
    QTest::newRow("blank in the middle") << "12 34"
                                         << "1234";
    QTest::newRow("letters between") << "1a2b3c4"
                                     << "1234";
    QTest::newRow("sign dropped") << "-1234"
                                  << "1234";
    // The exponent letter goes but its digits stay, so "1e3" keeps "13".
    QTest::newRow("exponent letter dropped") << "1e3"
                                             << "13";
    QTest::newRow("no digit") << "abc"
                              << "";
    QTest::newRow("other scripts' digits") << "\uFF11\u0662"
                                           << "";
}

void TestLettura::soloCifre() {
    QFETCH(QString, testo);
    QFETCH(QString, cifre);
    QCOMPARE(SoloCifre(testo), cifre);
}

// Random texts of digits, signs, points, exponents, blanks, letters and other scripts. Where a
// plain regular expression and Qt's own conversion give an unambiguous value (few digits, small
// exponent), the reading must agree with them; everywhere else it must not crash, and whatever the
// judge calls right must also read as exactly that number.
void TestLettura::testiCasuali() {
    // Digits 0, 4, 8 and 9 appear twice to make numbers likelier; halves of a surrogate pair, NUL
    // and U+FFFF test odd UTF-16.
    static const char16_t kAlfabeto[] = {u'0',
                                         u'1',
                                         u'2',
                                         u'3',
                                         u'4',
                                         u'5',
                                         u'6',
                                         u'7',
                                         u'8',
                                         u'9',
                                         u'0',
                                         u'4',
                                         u'8',
                                         u'9',  // digits, more often
                                         u'.',
                                         u'.',
                                         u'+',
                                         u'-',
                                         u'e',
                                         u'E',
                                         u' ',
                                         u'\t',
                                         u'\n',
                                         u'\r',
                                         u',',
                                         u'&',
                                         u'H',
                                         u'O',
                                         u'x',
                                         u'\u00E8',
                                         u'\u00A0',
                                         u'\uFF14',
                                         u'\u0664',
                                         u'\u0966',
                                         char16_t(0xD83D),
                                         char16_t(0xDE00),
                                         u'\0',
                                         u'\uFFFF'};
    // 38 characters, duplicates included.
    constexpr int kLettere = sizeof kAlfabeto / sizeof kAlfabeto[0];
    // Anchored only at the start: an optional sign, digits with an optional point and fraction or
    // a point with digits, then an optional exponent that needs at least one digit.
    const QRegularExpression numero(QStringLiteral("^[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?"));
    const QRegularExpression cifra(QStringLiteral("[0-9]"));
    const QLocale c = QLocale::c();
    // A fixed seed makes every run draw the same texts.
    QRandomGenerator casuale(20261216);
    int confrontati = 0;

    for (int giro = 0; giro < 200000; ++giro) {
        // Round 0 and every 997th round after it use 3000 characters; the others use 0 to 23.
        const int lunghezza = giro % 997 == 0 ? 3000 : casuale.bounded(0, 24);
        QString testo(lunghezza, Qt::Uninitialized);
        for (int i = 0; i < lunghezza; ++i) testo[i] = QChar(kAlfabeto[casuale.bounded(kLettere)]);

        const double letto = LeggiNumero(testo);
        // No text may read as NaN.
        QVERIFY(!std::isnan(letto));
        (void)SoloCifre(testo);
        // The judge never calls right what does not read as exactly that number.
        if (std::isfinite(letto) && std::abs(letto) < 2e9) {
            // Truncates toward zero, so 4.8 gives 4 and -4.8 gives -4; the 2e9 bound keeps the
            // cast inside int.
            const int k = static_cast<int>(std::trunc(letto));
            // A judge that accepts k must have read exactly k.
            if (NumeroLettoUguale(testo, k)) QCOMPARE(letto, static_cast<double>(k));
        }

        // Only space, tab and line feed are dropped; a carriage return stays and ends the regex
        // match.
        QString senzaSpazi = testo;
        senzaSpazi.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n'));
        // The regular expression wants valid UTF-16; a lone surrogate fits no number either way.
        for (QChar& ch : senzaSpazi)
            if (ch.isSurrogate()) ch = QLatin1Char('#');
        // No match means no number starts the text.
        const QRegularExpressionMatch m = numero.match(senzaSpazi);
        if (!m.hasMatch()) {
            // Text with no number reads as 0 and is judged equal to 0.
            QVERIFY2(letto == 0.0 && NumeroLettoUguale(testo, 0), qPrintable(testo));
            continue;
        }
        const QString parte = m.captured();
        // Splits at the exponent letter so the mantissa digits can be counted.
        const qsizetype e = parte.indexOf(QRegularExpression(QStringLiteral("[eE]")));
        const QString mantissa = e < 0 ? parte : parte.left(e);
        bool esponenteBreve = true;
        // toInt fails on exponents too long for an int, and any exponent above 20 in size is
        // skipped too: "1e+25" is not compared.
        if (e >= 0) esponenteBreve = std::abs(parte.mid(e + 1).toInt(&esponenteBreve)) <= 20 && esponenteBreve;
        // Over 15 mantissa digits a double may not hold the value exactly, so the two conversions
        // could disagree.
        if (mantissa.count(cifra) > 15 || !esponenteBreve) continue;  // not unambiguous

        bool ok = false;
        // QLocale::c reads a point as the decimal sign, like the reader.
        const double riferimento = c.toDouble(parte, &ok);
        QVERIFY2(ok, qPrintable(parte));
        QVERIFY2(letto == riferimento, qPrintable(testo));
        // A whole reference must be accepted as k and refused as k+1; for "480e-1", 48 is accepted
        // and 49 refused.
        if (riferimento == std::trunc(riferimento) && std::abs(riferimento) < 2e9) {
            const int k = static_cast<int>(riferimento);
            QVERIFY2(NumeroLettoUguale(testo, k), qPrintable(testo));
            QVERIFY2(!NumeroLettoUguale(testo, k + 1), qPrintable(testo));
        } else if (std::abs(riferimento) < 2e9) {
            QVERIFY2(!NumeroLettoUguale(testo, static_cast<int>(std::floor(riferimento))), qPrintable(testo));
        }
        ++confrontati;
    }
    // The texts must actually exercise the comparison, not only the no-crash path.
    QVERIFY(confrontati > 50000);
}

QTEST_GUILESS_MAIN(TestLettura)
#include "test_lettura.moc"
