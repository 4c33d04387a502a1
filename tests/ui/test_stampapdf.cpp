// SPDX-License-Identifier: GPL-3.0-or-later
// The real printing path, into a PDF file read back with pdftotext: what reaches the paper.

#include "core/sheet/scheda.h"
#include "ui/scala.h"
#include "ui/stampante.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The words of the printed sheet in reading order, as pdftotext gives them back.
const QStringList kTestata = {"Esercizi", "eseguiti", "il",     "16/12/2026", "22:10:38", "Ho",
                              "scritto",  "i",        "numeri", "in",         "lettere"};
// Nine 30-letter words that differ only in the last character, so a word printed twice, dropped or
// out of order changes the word list compared at the end.
const QStringList kParole = {
    "TREMILASETTECENTOSETTANTASETT0", "TREMILASETTECENTOSETTANTASETT1", "TREMILASETTECENTOSETTANTASETT2",
    "TREMILASETTECENTOSETTANTASETT3", "TREMILASETTECENTOSETTANTASETT4", "TREMILASETTECENTOSETTANTASETT5",
    "TREMILASETTECENTOSETTANTASETT6", "TREMILASETTECENTOSETTANTASETT7", "TREMILASETTECENTOSETTANTASETT8"};

// Returns the program's standard output as UTF-8, or an empty string if it runs past 60 s, crashes
// or exits non-zero; callers treat empty as failure.
QString Esegui(const QString& programma, const QStringList& argomenti) {
    QProcess p;
    p.start(programma, argomenti);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestStampaPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallaSostituzioniFont(); }
    void stampa_data();
    void stampa();
};

void TestStampaPdf::stampa_data() {
    QTest::addColumn<int>("colonne");
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("punti");
    // Columns, entries and point size: four columns of nine entries at three sizes, then one
    // column of 500 entries that must run over many pages.
    QTest::newRow("four columns of 30-letter words, piccolo") << 4 << 9 << 10;
    QTest::newRow("four columns of 30-letter words, medio") << 4 << 9 << 12;
    QTest::newRow("four columns of 30-letter words, grande") << 4 << 9 << 14;
    QTest::newRow("a full log over many pages") << 1 << 500 << 14;
}

void TestStampaPdf::stampa() {
    QFETCH(int, colonne);
    QFETCH(int, voci);
    QFETCH(int, punti);
    Sessione s;
    s.TitoloEsercizi = QStringLiteral("     Ho scritto i numeri in lettere");
    QStringList attese = kTestata;
    // Entries cycle through the nine words: with 500 entries, entry 10 gets the word ending in 1;
    // the expected list is the header words followed by each entry's word.
    for (int k = 0; k < voci; ++k) {
        const QString parola = kParole.at(k % kParole.size());
        s.AggiungiEsercizio(QLatin1Char(' ') + parola);
        attese << parola;
    }
    // Sheet lines are split at 100 characters; the later width check on what pdftotext returns
    // allows 101.
    const QString testo =
        SpezzaRighe(TestoScheda(s, QStringLiteral("16/12/2026 22:10:38"), colonne, true), 100) + QStringLiteral("\r\n");

    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString pdf = cartella.filePath(QStringLiteral("scheda.pdf"));
    {
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setOutputFormat(QPrinter::PdfFormat);
        stampante.setOutputFileName(pdf);
        QVERIFY(StampaSu(stampante, testo, QStringLiteral("MS Sans Serif"), punti));
    }

    // -layout keeps the page's arrangement of words, and "-" sends the text to standard output.
    const QString letto = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    QVERIFY2(!letto.isEmpty(), "pdftotext (poppler-utils) could not read the printed file");
    const QStringList righe = letto.split(QLatin1Char('\n'));
    for (const QString& r : righe) QVERIFY2(r.size() <= 101, qPrintable(r));
    // Every word on paper, whole and in order: nothing ran off the right edge or got lost at a page end.
    QCOMPARE(letto.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts), attese);
    // pdftotext ends each page with a form feed, so 500 entries must produce at least ten of them.
    if (voci == 500) QVERIFY2(letto.count(QLatin1Char('\f')) >= 10, "a page break for every page");

    // "MS Sans Serif" reached the paper as its free stand-in.
    QVERIFY(Esegui(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("LiberationSans")));
}

QTEST_MAIN(TestStampaPdf)
#include "test_stampapdf.moc"
