// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet as text: composing, line breaking, the saved bytes and saving through the file system.

#include "disco.h"
#include "testata.h"

#include "core/sheet/scheda.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Builds a log with the shared title and one entry per string, added in order; kTitolo, kDataOra
// and kTestata come from testata.h.
Sessione Registro(const QStringList& voci) {
    Sessione s;
    s.TitoloEsercizi = kTitolo;
    for (const QString& v : voci) s.AggiungiEsercizio(v);
    return s;
}

}  // namespace

class TestScheda : public QObject {
    Q_OBJECT
private slots:
    void testoScheda_data();
    void testoScheda();
    void testoSchedaIgnoraVociVecchie();
    void testoSchedaRegistroPieno();
    void testoSchedaConAlunno();
    void nomeScheda_data();
    void nomeScheda();
    void dataOra_data();
    void dataOra();
    void spezzaRighe_data();
    void spezzaRighe();
    void spezzaRigheParolaSenzaFine();
    void spezzaRigheQuattroColonneDiParole();
    void contenuto_data();
    void contenuto();
    void salvaSostituisce();
    void salvaFallisce_data();
    void salvaFallisce();
    void cartellaSalvataggio_data();
    void cartellaSalvataggio();
};

// Each cell is eight blanks and then the entry, which starts with its own blank; an empty cell is
// the eight blanks alone. With interlinea each row is followed by an empty line, and every line
// ends in CR LF.
void TestScheda::testoScheda_data() {
    QTest::addColumn<QStringList>("voci");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<bool>("interlinea");
    QTest::addColumn<QString>("corpo");  // what follows the six header lines

    const QStringList cinque = {" 12", " 7", " 30", " 45", " 8"};
    // Five entries in three columns give two rows; the second ends with an empty cell, so it ends
    // in eight blanks.
    QTest::newRow("worked example: 3 columns, Sì") << cinque << 3 << true
                                                   << QStringLiteral(
                                                          "         12         7         30\r\n"
                                                          "\r\n"
                                                          "         45         8        \r\n"
                                                          "\r\n");
    QTest::newRow("same five, 3 columns, No") << cinque << 3 << false
                                              << QStringLiteral(
                                                     "         12         7         30\r\n"
                                                     "         45         8        \r\n");
    QTest::newRow("one column, No") << QStringList{" 12", " 7"} << 1 << false
                                    << QStringLiteral(
                                           "         12\r\n"
                                           "         7\r\n");
    // An empty log gives the header alone, with no empty line added even though interlinea is on.
    QTest::newRow("empty log: header only") << QStringList{} << 3 << true << QString();
    const QStringList sei = {" 1", " 2", " 3", " 4", " 5", " 6"};
    QTest::newRow("six in three: two rows") << sei << 3 << false
                                            << QStringLiteral(
                                                   "         1         2         3\r\n"
                                                   "         4         5         6\r\n");
    // The two missing cells still appear, as sixteen blanks after the 7.
    QTest::newRow("seven in three: third row of one and two empty cells") << (sei + QStringList{" 7"}) << 3 << false
                                                                          << QStringLiteral(
                                                                                 "         1         2         3\r\n"
                                                                                 "         4         5         6\r\n"
                                                                                 "         7                \r\n");
    // Cells are not widened to a common width, so " 1234" pushes the rest of its row right and the
    // columns do not line up; the last row ends with three empty cells, 24 blanks.
    QTest::newRow("four columns, cells not padded") << QStringList{" 3", " 1234", " 56", " 7", " 8"} << 4 << true
                                                    << QStringLiteral(
                                                           "         3         1234         56         7\r\n"
                                                           "\r\n"
                                                           "         8                        \r\n"
                                                           "\r\n");
}

void TestScheda::testoScheda() {
    QFETCH(QStringList, voci);
    QFETCH(int, colonne);
    QFETCH(bool, interlinea);
    QFETCH(QString, corpo);
    // The expected text is the fixed header followed by the row's body.
    QCOMPARE(TestoScheda(Registro(voci), kDataOra, colonne, interlinea), kTestata + corpo);
}

void TestScheda::testoSchedaIgnoraVociVecchie() {
    // Ten answers on one screen, back to the menu, three on another: the old slots 4 to 10 keep
    // their text but are no part of the log.
    Sessione s = Registro({" 91", " 92", " 93", " 94", " 95", " 96", " 97", " 98", " 99", " 90"});
    // After AzzeraEsercizi only the entries added later count; with four columns the three new
    // ones leave one empty cell.
    s.AzzeraEsercizi();
    for (const char* v : {" 1", " 2", " 3"}) s.AggiungiEsercizio(QString::fromLatin1(v));
    QCOMPARE(TestoScheda(s, kDataOra, 4, false),
             kTestata + QStringLiteral("         1         2         3        \r\n"));
    s.AzzeraEsercizi();
    // After a second reset the log is empty, and only the header is written.
    QCOMPARE(TestoScheda(s, kDataOra, 2, true), kTestata);
}

// A non-empty Alunno adds an "Alunno:" line right after the date line, so the header grows to
// seven lines.
void TestScheda::testoSchedaConAlunno() {
    Sessione s = Registro({" 12", " 7"});
    s.Alunno = QStringLiteral("Zoë Rossi");
    QCOMPARE(TestoScheda(s, kDataOra, 2, false),
             QStringLiteral("\r\n"
                            " Esercizi eseguiti il 16/12/2026 22:10:38\r\n"
                            "Alunno: Zoë Rossi\r\n"
                            "\r\n"
                            "\r\n"
                            "  Inserendo le palline nell'abaco ho formato i numeri...\r\n"
                            "\r\n"
                            "         12         7\r\n"));
}

void TestScheda::nomeScheda_data() {
    QTest::addColumn<QString>("alunno");
    QTest::addColumn<QString>("nome");
    QTest::newRow("no name") << ""
                             << "esercizieseguiti";
    QTest::newRow("a name, blanks and accents kept") << "Zoë Nicolò"
                                                     << "esercizieseguiti-Zoë Nicolò";
    QTest::newRow("what no file name on a stick may hold") << R"(a/b\c:d*e?f"g<h>i|j)"
                                                           << "esercizieseguiti-a_b_c_d_e_f_g_h_i_j";
    // Turning the slash into '_' leaves ".._.." as a single name inside the folder.
    QTest::newRow("no way out of the folder") << "../.."
                                              << "esercizieseguiti-.._..";
}

void TestScheda::nomeScheda() {
    QFETCH(QString, alunno);
    QFETCH(QString, nome);
    QCOMPARE(NomeScheda(alunno), nome);
}

void TestScheda::testoSchedaRegistroPieno() {
    Sessione s;
    s.TitoloEsercizi = kTitolo;
    // Fills 500 entries, then overwrites slot 500, so slot k holds the k-th entry: the last row
    // must end with "ultimo" in place of 500.
    for (int k = 1; k <= 500; ++k) s.AggiungiEsercizio(QStringLiteral(" %1").arg(k));
    s.EserciziEseguiti[500] = QStringLiteral(" ultimo");
    const QStringList righe = TestoScheda(s, kDataOra, 4, true).split(QStringLiteral("\r\n"));
    // 6 header lines, 125 rows each with its empty line, and the empty piece after the last CR LF.
    QCOMPARE(righe.size(), 6 + 250 + 1);
    QCOMPARE(righe.at(6), QStringLiteral("         1         2         3         4"));
    QCOMPARE(righe.at(7), QString());
    QCOMPARE(righe.at(254), QStringLiteral("         497         498         499         ultimo"));
    QCOMPARE(righe.at(255), QString());
}

// The date follows the locale's order and separator, and every field keeps its leading zero.
void TestScheda::dataOra_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDateTime>("istante");
    QTest::addColumn<QString>("atteso");
    const QDateTime sera(QDate(2026, 12, 16), QTime(22, 10, 38));
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << sera << "16/12/2026 22:10:38";
    QTest::newRow("Italian, morning, leading zeros")
        << QLocale(QLocale::Italian, QLocale::Italy) << QDateTime(QDate(2027, 1, 5), QTime(8, 4, 9))
        << "05/01/2027 08:04:09";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << sera << "16.12.2026 22:10:38";
}

void TestScheda::dataOra() {
    QFETCH(QLocale, locale);
    QFETCH(QDateTime, istante);
    QFETCH(QString, atteso);
    QCOMPARE(DataOraScheda(istante, locale), atteso);
}

// A width of w lets a line hold w + 1 characters; breaks fall after a blank, which stays at the
// line's end, and each expected result ends in CR LF.
void TestScheda::spezzaRighe_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("larghezza");
    QTest::addColumn<QString>("atteso");

    const QString x11(11, QLatin1Char('x'));
    QTest::newRow("fits") << "abc def" << 10 << "abc def\r\n";
    QTest::newRow("blanks trimmed at both ends only") << "   abc  def   " << 10 << "abc  def\r\n";
    QTest::newRow("empty") << "" << 10 << "\r\n";
    QTest::newRow("break after a blank, the blank stays") << "aaaa bbbb cccc" << 10 << "aaaa bbbb \r\ncccc\r\n";
    QTest::newRow("exactly width + 1 fits") << "aaaaa bbbbb" << 10 << "aaaaa bbbbb\r\n";
    QTest::newRow("one more breaks") << "aaaaa bbbbbb" << 10 << "aaaaa \r\nbbbbbb\r\n";
    QTest::newRow("line ends pass through") << "ab\r\ncd" << 10 << "ab\r\ncd\r\n";
    QTest::newRow("the LF counts on the next line")
        << "abcdefghij\r\nk lmnopqrstu" << 10 << "abcdefghij\r\nk \r\nlmnopqrstu\r\n";
    QTest::newRow("a CR too far for the pending line") << "aaaa bbbb cc\r\ndd" << 10 << "aaaa bbbb \r\ncc\r\ndd\r\n";
    // A word longer than a line first sends out the pending line, then is cut into pieces of width
    // + 1: 25 x give 11, 11 and 3, and " ef" follows the last piece.
    QTest::newRow("long word: pending line first, then the pieces")
        << QStringLiteral("ab cd %1 ef").arg(QString(25, QLatin1Char('x'))) << 10
        << QStringLiteral("ab cd \r\n%1\r\n%1\r\nxxx ef\r\n").arg(x11);
    QTest::newRow("long last word: pending line first, then the pieces")
        << QStringLiteral("ab %1").arg(QString(25, QLatin1Char('x'))) << 10
        << QStringLiteral("ab \r\n%1\r\n%1\r\nxxx\r\n").arg(x11);
    // 15 x give 11 and 4, and the CR LF after them is kept as it is.
    QTest::newRow("long word before a line end") << QStringLiteral("%1\r\nab").arg(QString(15, QLatin1Char('x'))) << 10
                                                 << QStringLiteral("%1\r\nxxxx\r\nab\r\n").arg(x11);

    // A character beyond the 16-bit range is a surrogate pair: it counts once and is never split.
    const QString e = QStringLiteral("\U0001F600");
    const auto volte = [](const QString& s, int n) { return s.repeated(n); };
    // 60 emoji are 120 UTF-16 units but 60 characters; with " a" the line has 62, well within 101.
    QTest::newRow("60 emoji and a word: one line")
        << volte(e, 60) + QStringLiteral(" a") << 100 << volte(e, 60) + QStringLiteral(" a\r\n");
    // Six characters and five emoji make 11, exactly width + 1.
    QTest::newRow("emoji as the 11th character fits")
        << QStringLiteral("aaaaa ") + volte(e, 5) << 10
        << QStringLiteral("aaaaa ") + volte(e, 5) + QStringLiteral("\r\n");
    // Seven characters and five emoji make 12, so the line breaks after the blank.
    QTest::newRow("emoji as the 12th character goes on")
        << QStringLiteral("aaaaa b") + volte(e, 5) << 10
        << QStringLiteral("aaaaa \r\nb") + volte(e, 5) + QStringLiteral("\r\n");
    // Ten x and three emoji make 13 characters; the first piece takes 11, the first emoji whole,
    // and the other two follow.
    QTest::newRow("long word cut after its 11th character, a pair")
        << QStringLiteral("xxxxxxxxxx") + volte(e, 3) << 10
        << x11.left(10) + e + QStringLiteral("\r\n") + volte(e, 2) + QStringLiteral("\r\n");
    // 23 characters give pieces of 11, 11 and 1.
    QTest::newRow("long word of pairs cut by characters")
        << volte(e, 23) << 10
        << volte(e, 11) + QStringLiteral("\r\n") + volte(e, 11) + QStringLiteral("\r\n") + e + QStringLiteral("\r\n");
    // The lone surrogate, nine x and the blank make 11; the y would be the 12th, so it moves to
    // the next line.
    QTest::newRow("a lone surrogate counts as one")
        << QString(QChar(0xD800)) + QString(9, QLatin1Char('x')) + QStringLiteral(" y") << 10
        << QString(QChar(0xD800)) + QString(9, QLatin1Char('x')) + QStringLiteral(" \r\ny\r\n");
}

void TestScheda::spezzaRighe() {
    QFETCH(QString, testo);
    QFETCH(int, larghezza);
    QFETCH(QString, atteso);
    QCOMPARE(SpezzaRighe(testo, larghezza), atteso);
}

// 64000 = 633 × 101 + 67: 633 full pieces, one of 67, then the empty piece after the final CR LF,
// 635 in all.
void TestScheda::spezzaRigheParolaSenzaFine() {
    const QString parola(64000, QLatin1Char('m'));
    const QStringList righe = SpezzaRighe(parola, 100).split(QStringLiteral("\r\n"));
    // 633 lines of 101, one of 67, and the empty piece after the last CR LF.
    QCOMPARE(righe.size(), 635);
    QCOMPARE(righe.first(), QString(101, QLatin1Char('m')));
    QCOMPARE(righe.at(632), QString(101, QLatin1Char('m')));
    QCOMPARE(righe.at(633), QString(67, QLatin1Char('m')));
    QCOMPARE(righe.last(), QString());
}

void TestScheda::spezzaRigheQuattroColonneDiParole() {
    // Rows of four 30-letter numbers are 156 characters: on paper they are broken at blanks.
    Sessione s;
    s.TitoloEsercizi = QStringLiteral("     Ho scritto i numeri in lettere");
    for (int k = 0; k < 9; ++k) s.AggiungiEsercizio(QStringLiteral(" TREMILASETTECENTOSETTANTASETT%1").arg(k));
    const QString scheda = TestoScheda(s, kDataOra, 4, false);
    const QString stampa = SpezzaRighe(scheda, 100);
    const QStringList righe = stampa.split(QStringLiteral("\r\n"));
    // Each cell is 39 characters; two cells and the nine blanks that start the third make 87, and
    // its 30 letters would pass 101, so the break comes after those blanks.
    QCOMPARE(righe.at(6),
             QStringLiteral("         TREMILASETTECENTOSETTANTASETT0         TREMILASETTECENTOSETTANTASETT1         "));
    // The rest of the row, 30 + 9 + 30 = 69 characters, fits on the next line.
    QCOMPARE(righe.at(7), QStringLiteral("TREMILASETTECENTOSETTANTASETT2         TREMILASETTECENTOSETTANTASETT3"));
    for (const QString& r : righe) QVERIFY2(r.size() <= 101, qPrintable(r));
    // Only line ends were added: the words and blanks are all there, in order.
    QString senzaA = stampa;
    // Removing every CR LF from both texts leaves the same string, since the sheet's own line ends
    // are removed as well.
    senzaA.remove(QStringLiteral("\r\n"));
    QString originale = scheda;
    QCOMPARE(senzaA, originale.remove(QStringLiteral("\r\n")));
}

// The saved bytes are the text between double quotes, then CR LF, in a single-byte code page.
void TestScheda::contenuto_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QByteArray>("byte");
    QTest::newRow("quotes around, CR LF after") << "\r\n Esercizi\r\n" << QByteArray("\"\r\n Esercizi\r\n\"\r\n");
    QTest::newRow("Latin-1 letters keep their byte")
        << QStringLiteral("però è così") << QByteArray("\"per\xF2 \xE8 cos\xEC\"\r\n");
    QTest::newRow("the euro and the typographic quotes of the code page") << QStringLiteral("€ “a” – Ÿ")
                                                                          << QByteArray(
                                                                                 "\"\x80 \x93"
                                                                                 "a\x94 \x96 \x9F\"\r\n");
    // Each character the code page cannot hold becomes one '?', the emoji's surrogate pair
    // included.
    QTest::newRow("what it cannot hold: one ? each") << QStringLiteral("α✓\u0081😀.") << QByteArray("\"????.\"\r\n");
    // A lone LF and a lone CR each become CR LF; an existing CR LF stays a single one.
    QTest::newRow("every line end becomes CR LF")
        << QStringLiteral("a\nb\rc\r\n") << QByteArray("\"a\r\nb\r\nc\r\n\"\r\n");
    // Even empty text gives the two quotes and CR LF.
    QTest::newRow("empty") << QString() << QByteArray("\"\"\r\n");
}

void TestScheda::contenuto() {
    QFETCH(QString, testo);
    QFETCH(QByteArray, byte);
    QCOMPARE(ContenutoScheda(testo), byte);
}

void TestScheda::salvaSostituisce() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QString percorso = cartella.filePath(QStringLiteral("esercizieseguiti"));
    QVERIFY(ScriviFile(percorso, QByteArray(5000, 'z')));
    // The new sheet is far shorter than the 5000 bytes already there, so equal bytes mean the old
    // file was replaced whole; the listing then shows no file left beside it.
    QVERIFY(SalvaScheda(percorso, QStringLiteral("\r\n 12 €\r\n")));
    QCOMPARE(LeggiFile(percorso), QByteArray("\"\r\n 12 \x80\r\n\"\r\n"));
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("esercizieseguiti")});
}

// In every case the save must fail and leave the folder as it was.
void TestScheda::salvaFallisce_data() {
    QTest::addColumn<QString>("caso");
    QTest::newRow("path is a folder") << "cartella";
    QTest::newRow("parent is a regular file") << "sotto un file";
    QTest::newRow("folder nobody may write, root included") << "proc";
    QTest::newRow("a named pipe is not replaced") << "pipe";
    QTest::newRow("the disk refuses the bytes") << "limite";
    QTest::newRow("empty path") << "vuoto";
}

void TestScheda::salvaFallisce() {
    QFETCH(QString, caso);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    const QDir dir(cartella.path());
    const QString esistente = dir.filePath(QStringLiteral("scheda.txt"));
    const QByteArray prima("\"\r\n earlier sheet\r\n\"\r\n");
    QVERIFY(ScriviFile(esistente, prima));
    QVERIFY(dir.mkdir(QStringLiteral("sottocartella")));

    // "vuoto" matches none of the cases below, so its path stays empty.
    QString percorso;
    if (caso == QLatin1String("cartella")) percorso = dir.filePath(QStringLiteral("sottocartella"));
    if (caso == QLatin1String("sotto un file")) percorso = esistente + QStringLiteral("/scheda");
    if (caso == QLatin1String("proc")) percorso = QStringLiteral("/proc/esercizieseguiti");
    if (caso == QLatin1String("pipe")) {
        percorso = dir.filePath(QStringLiteral("tubo"));
        QCOMPARE(mkfifo(QFile::encodeName(percorso).constData(), 0600), 0);
    }
    // "limite" targets the existing sheet itself, so a failed write must still leave its earlier
    // bytes.
    if (caso == QLatin1String("limite")) percorso = esistente;
    // The listing is taken after the pipe is made, so the pipe is part of what must still be there
    // afterwards.
    const QStringList voci = dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

    bool salvato = true;
    if (caso == QLatin1String("limite")) {
        // Files of this process may grow to 8 bytes: the write fails as on a full disk.
        const DiscoPieno pieno(8);
        QVERIFY(pieno.attivo());
        // The new text is longer than eight bytes, so it cannot fit under the limit; pieno lives
        // only until the end of this block.
        salvato = SalvaScheda(percorso, QStringLiteral("\r\n a new sheet, longer than eight bytes\r\n"));
    } else {
        salvato = SalvaScheda(percorso, QStringLiteral("\r\n a new sheet\r\n"));
    }
    QVERIFY(!salvato);
    // The earlier sheet keeps its bytes in every case, including the one where it is the target.
    QCOMPARE(LeggiFile(esistente), prima);
    // No temporary file left behind, and the folder and the pipe are still what they were.
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), voci);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sottocartella"))).isDir());
}

// The chosen folder is the program's when it is writable, else the documents folder when it
// exists, else the third argument.
void TestScheda::cartellaSalvataggio_data() {
    QTest::addColumn<QString>("programma");  // "<tmp>/..." lies under a temporary folder
    QTest::addColumn<bool>("documenti");     // whether <tmp>/Documenti exists
    QTest::addColumn<QString>("attesa");
    QTest::newRow("writable program folder, as on a USB stick") << "<tmp>/abaco" << true << "<tmp>/abaco";
    QTest::newRow("read-only program folder, root included") << "/proc" << true << "<tmp>/Documenti";
    QTest::newRow("read-only program folder, no documents folder") << "/proc" << false << "<tmp>";
    QTest::newRow("program folder gone") << "<tmp>/sparita" << true << "<tmp>/Documenti";
}

void TestScheda::cartellaSalvataggio() {
    QFETCH(QString, programma);
    QFETCH(bool, documenti);
    QFETCH(QString, attesa);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QDir casa(tmp.path());
    QVERIFY(casa.mkdir(QStringLiteral("abaco")));
    if (documenti) QVERIFY(casa.mkdir(QStringLiteral("Documenti")));
    programma.replace(QStringLiteral("<tmp>"), tmp.path());
    attesa.replace(QStringLiteral("<tmp>"), tmp.path());

    // The temporary folder doubles as the last fallback; the documents path is passed whether it
    // exists or not.
    QCOMPARE(CartellaSalvataggio(programma, casa.filePath(QStringLiteral("Documenti")), tmp.path()), attesa);
    // Trying the program's folder leaves nothing in it.
    QCOMPARE(
        QDir(casa.filePath(QStringLiteral("abaco"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList());
}

QTEST_GUILESS_MAIN(TestScheda)
#include "test_scheda.moc"
