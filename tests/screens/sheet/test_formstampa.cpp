// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet screen through its real widgets, on the scripted platform.

#include "disco.h"
#include "testata.h"

#include "screens/sheet/casellascheda.h"
#include "screens/sheet/formstampa.h"
#include "scripted/ambiente.h"
#include "ui/scala.h"
#include "ui/schermi.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Tests the exercise sheet screen through its real widgets on the scripted platform: its controls
// and captions, the defaults it opens with, how columns and line spacing recompose the text, font
// sizes, printing, saving to a text file, the length limit of the box, and leaving for the menu.
// Most tests build a fresh Scheda, which fills the session log before the screen is shown, so the
// box already holds the composed sheet. Clicks go to the widgets by object name. The scripted
// dialogs record each call's kind, text and title and answer from preset values, and the scripted
// printer keeps one record per print, so the tests check both the screen and the platform calls.
const QString kTitoloProgramma = QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti");
const QString kErrore = QStringLiteral("Errore nel salvataggio. Per favore riprova.");
// One entry per line, each followed by a blank line, as with one column and line spacing on.
const QString kUnaColonna = kTestata + QStringLiteral(
                                           "         12\r\n\r\n         7\r\n\r\n         30\r\n\r\n"
                                           "         45\r\n\r\n         8\r\n\r\n");
// Three entries to a row. The second row has only two, so it ends in the blanks of the empty third
// cell.
const QString kTreColonne = kTestata + QStringLiteral(
                                           "         12         7         30\r\n"
                                           "\r\n"
                                           "         45         8        \r\n"
                                           "\r\n");
// The same rows with line spacing off, so no blank line follows each row.
const QString kTreColonneNo = kTestata + QStringLiteral(
                                             "         12         7         30\r\n"
                                             "         45         8        \r\n");

// A stand-in for the exercise screen the sheet is opened from.
class SchermoEsercizio : public Schermo {
public:
    SchermoEsercizio() : Schermo(QStringLiteral("FormProva"), QSize(9480, 6795)) {}
};

// The program on the scripted platform with the worked example in the log and the sheet open.
struct Scheda {
    // Owns the scripted platform and the session whose log the sheet is composed from.
    Ambiente a;
    formStampa* schermo = nullptr;
    // Stays null if the screen did not open or has no box named "txtCD"; apertura checks it before
    // anything else relies on it.
    CasellaScheda* testo = nullptr;

    // The default entries make the worked example. The title and log are filled before the screen
    // is shown, because the screen composes the text when it opens.
    explicit Scheda(const QStringList& voci = {" 12", " 7", " 30", " 45", " 8"}) {
        a.sessione().TitoloEsercizi = kTitolo;
        for (const QString& v : voci) a.sessione().AggiungiEsercizio(v);
        schermo = qobject_cast<formStampa*>(a.schermi().mostra(QStringLiteral("formStampa")));
        if (schermo) testo = schermo->findChild<CasellaScheda*>(QStringLiteral("txtCD"));
    }
    // Looks a child widget up by object name and returns null when none matches; clic uses the
    // result without checking.
    template <typename T = QAbstractButton>
    T* controllo(const QString& nome) const {
        return schermo->findChild<T*>(nome);
    }
    void clic(const QString& nome) const { controllo(nome)->click(); }
    // Types at the end of the box, as the user would, a key for each character.
    void scriviInFondo(const QString& t) const {
        testo->moveCursor(QTextCursor::End);
        // Each character goes as a key event carrying text, so it passes through the box's own key
        // handling, including its length limit, and is not inserted directly.
        for (const QChar ch : t) QTest::sendKeyEvent(QTest::Click, testo, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
};

// Lists the kinds of dialog calls in the order they were made, so a test can compare the whole
// sequence at once.
QStringList Chiamate(const DialoghiScriptati& d) {
    QStringList r;
    for (const auto& c : d.chiamate) r << c.tipo;
    return r;
}

}  // namespace

// Each slot is a Qt Test function; a slot ending in _data supplies the rows for the function of
// the same name.
class TestFormStampa : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, before the first test function.
    void initTestCase() { InstallaSostituzioniFont(); }
    void controlli_data();
    void controlli();
    void apertura();
    void colonneEInterlinea_data();
    void colonneEInterlinea();
    void ricomposizionePerdeLeModifiche();
    void carattereTieneLeModifiche();
    void dataOraDellOrologio();
    void stampa();
    void esitoDellaStampa_data();
    void esitoDellaStampa();
    void salvaNuovoFile();
    void salvaConAlunno();
    void salvaAnnullato();
    void spazioInseparabile();
    void salvaSovrascrive_data();
    void salvaSovrascrive();
    void salvaFallisce_data();
    void salvaFallisce();
    void limiteDelTesto();
    void esciTornaAlMenu();
};

// Each row gives a widget's object name, the object name of its parent and the caption a screen
// reader should announce.
void TestFormStampa::controlli_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("genitore");
    QTest::addColumn<QString>("didascalia");
    QTest::newRow("sheet text box") << "txtCD"
                                    << "tela"
                                    << "Esercizi eseguiti";
    QTest::newRow("frame Carattere") << "CorniceCarattere"
                                     << "tela"
                                     << "Carattere";
    QTest::newRow("piccolo") << "OptionCarattere(0)"
                             << "CorniceCarattere"
                             << "piccolo";
    QTest::newRow("medio") << "OptionCarattere(1)"
                           << "CorniceCarattere"
                           << "medio";
    QTest::newRow("grande") << "OptionCarattere(2)"
                            << "CorniceCarattere"
                            << "grande";
    QTest::newRow("frame Colonne") << "CorniceColonne"
                                   << "tela"
                                   << "Colonne";
    // Adds one row for each column button, 1 to 4, whose caption is its own number.
    for (int k = 1; k <= 4; ++k)
        QTest::newRow(qPrintable(QStringLiteral("column %1").arg(k)))
            << QStringLiteral("OptionColonne(%1)").arg(k) << "CorniceColonne" << QString::number(k);
    QTest::newRow("frame Interlinea") << "CorniceInterlinea"
                                      << "tela"
                                      << "Interlinea";
    QTest::newRow("Sì") << "Option1(0)"
                        << "CorniceInterlinea"
                        << "Sì";
    QTest::newRow("No") << "Option1(1)"
                        << "CorniceInterlinea"
                        << "No";
    QTest::newRow("save") << "Command1"
                          << "tela"
                          << "Salva su file di testo gli esercizi eseguiti";
    QTest::newRow("print") << "btnCD"
                           << "tela"
                           << "Stampa gli esercizi eseguiti";
    QTest::newRow("exit") << "BottoneEsci"
                          << "tela"
                          << "Esci";
}

void TestFormStampa::controlli() {
    QFETCH(QString, nome);
    QFETCH(QString, genitore);
    QFETCH(QString, didascalia);
    Scheda s;
    QWidget* w = s.schermo->findChild<QWidget*>(nome);
    QVERIFY2(w, qPrintable(nome));
    // The parent is compared by name, so a control placed in the wrong frame fails even if it is
    // visible.
    QCOMPARE(w->parentWidget()->objectName(), genitore);
    QVERIFY(w->isVisible());
    // What a screen reader says is the caption, on one line even where the button shows two.
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(w);
    QVERIFY(accessibile);
    QCOMPARE(accessibile->text(QAccessible::Name), didascalia);
    // The accessible description carries the object name.
    QCOMPARE(accessibile->text(QAccessible::Description), nome);
}

void TestFormStampa::apertura() {
    Scheda s;
    QVERIFY(s.testo);
    QCOMPARE(s.a.schermi().attivo(), s.schermo);
    // The screen opens yellow, with one column, size 12 (medio) and line spacing Sì; the loop
    // below checks that the matching buttons are checked.
    QCOMPARE(s.schermo->sfondo(), QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(s.schermo->numeroColonne(), 1);
    QCOMPARE(s.schermo->dimensioneCarattere(), 12);
    for (const char* scelta : {"OptionColonne(1)", "OptionCarattere(1)", "Option1(0)"})
        QVERIFY2(s.controllo(QString::fromLatin1(scelta))->isChecked(), scelta);
    QCOMPARE(s.testo->testo(), kUnaColonna);
    // No wrapping, both scroll bars always shown, and the box stays editable, so long rows scroll
    // sideways and the user can add to the sheet.
    QCOMPARE(s.testo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(s.testo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(s.testo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!s.testo->isReadOnly());
}

void TestFormStampa::colonneEInterlinea_data() {
    QTest::addColumn<QStringList>("clic");
    QTest::addColumn<int>("colonne");
    QTest::addColumn<QString>("atteso");
    // Each row's clicks are applied in order to a fresh sheet, then the column count and the whole
    // text are compared.
    QTest::newRow("worked example: 3 columns") << QStringList{"OptionColonne(3)"} << 3 << kTreColonne;
    QTest::newRow("3 columns, then No") << QStringList{"OptionColonne(3)", "Option1(1)"} << 3 << kTreColonneNo;
    // The same result in either order: the text depends only on the final columns and spacing, not
    // on the path taken to them.
    QTest::newRow("No, then 3 columns") << QStringList{"Option1(1)", "OptionColonne(3)"} << 3 << kTreColonneNo;
    // Going to four columns and back to one returns exactly the text the screen opened with.
    QTest::newRow("back to one column") << QStringList{"OptionColonne(4)", "OptionColonne(1)"} << 1 << kUnaColonna;
}

void TestFormStampa::colonneEInterlinea() {
    QFETCH(QStringList, clic);
    QFETCH(int, colonne);
    QFETCH(QString, atteso);
    Scheda s;
    for (const QString& nome : clic) s.clic(nome);
    QCOMPARE(s.schermo->numeroColonne(), colonne);
    QCOMPARE(s.testo->testo(), atteso);
}

void TestFormStampa::ricomposizionePerdeLeModifiche() {
    Scheda s;
    // Typed text is kept until the layout changes; choosing columns or spacing rebuilds the text
    // from the log and drops it, both times.
    s.scriviInFondo(QStringLiteral("BRAVO"));
    QCOMPARE(s.testo->testo(), kUnaColonna + QStringLiteral("BRAVO"));
    s.clic(QStringLiteral("OptionColonne(3)"));
    QCOMPARE(s.testo->testo(), kTreColonne);
    s.scriviInFondo(QStringLiteral("BRAVO"));
    s.clic(QStringLiteral("Option1(1)"));
    QCOMPARE(s.testo->testo(), kTreColonneNo);
}

void TestFormStampa::carattereTieneLeModifiche() {
    Scheda s;
    // Unlike columns and spacing, a size change keeps the typed text, and the box's pixel size
    // follows 10, 12 or 14.
    s.scriviInFondo(QStringLiteral("BRAVO"));
    const int medio = s.testo->font().pixelSize();
    s.clic(QStringLiteral("OptionCarattere(2)"));
    QCOMPARE(s.schermo->dimensioneCarattere(), 14);
    const int grande = s.testo->font().pixelSize();
    s.clic(QStringLiteral("OptionCarattere(0)"));
    QCOMPARE(s.schermo->dimensioneCarattere(), 10);
    const int piccolo = s.testo->font().pixelSize();
    QCOMPARE(s.testo->testo(), kUnaColonna + QStringLiteral("BRAVO"));
    // The box's font follows the size, scaled with the screen: 10 : 12 : 14.
    QVERIFY2(piccolo < medio && medio < grande,
             qPrintable(QStringLiteral("%1 %2 %3").arg(piccolo).arg(medio).arg(grande)));
    // The big size must be within about one pixel of medio × 14 / 12. With medio 16, a grande of
    // 19 gives |228 − 224| = 4 and passes, while 20 gives 16 and fails. The next check does the
    // same for 10 / 12.
    QVERIFY(qAbs(grande * 12 - medio * 14) <= 14);
    QVERIFY(qAbs(piccolo * 12 - medio * 10) <= 12);
}

void TestFormStampa::dataOraDellOrologio() {
    Ambiente a;
    // The scripted clock fixes the instant that goes into the heading.
    a.orologio.istante = QDateTime(QDate(2027, 1, 5), QTime(8, 4, 9));
    a.sessione().TitoloEsercizi = QStringLiteral("     Ho eseguito le addizioni");
    auto* schermo = a.schermi().mostra(QStringLiteral("formStampa"));
    // The heading shows day, month, four-digit year, then the 24-hour time with seconds, each part
    // zero-padded. With an empty log, the title is followed by one blank line and nothing else.
    QCOMPARE(schermo->findChild<CasellaScheda*>(QStringLiteral("txtCD"))->testo(),
             QStringLiteral(
                 "\r\n Esercizi eseguiti il 05/01/2027 08:04:09\r\n\r\n\r\n     Ho eseguito le addizioni\r\n\r\n"));
}

void TestFormStampa::stampa() {
    // Four 30-letter numbers in one row: 156 characters, broken at blanks on paper only.
    const QStringList parole = {" TREMILASETTECENTOSETTANTASETT0", " TREMILASETTECENTOSETTANTASETT1",
                                " TREMILASETTECENTOSETTANTASETT2", " TREMILASETTECENTOSETTANTASETT3"};
    // Four columns with spacing off put all four entries in one 156-character row in the box.
    Scheda s(parole);
    s.clic(QStringLiteral("OptionColonne(4)"));
    s.clic(QStringLiteral("Option1(1)"));
    const QString riga = QStringLiteral(
        "         TREMILASETTECENTOSETTANTASETT0         TREMILASETTECENTOSETTANTASETT1"
        "         TREMILASETTECENTOSETTANTASETT2         TREMILASETTECENTOSETTANTASETT3\r\n");
    QCOMPARE(s.testo->testo(), kTestata + riga);

    // Two prints, with the small size chosen between them, so each record carries the size in
    // force at its click.
    s.clic(QStringLiteral("btnCD"));
    s.clic(QStringLiteral("OptionCarattere(0)"));
    s.clic(QStringLiteral("btnCD"));
    const auto& stampe = s.a.stampante.stampe;
    QCOMPARE(stampe.size(), 2);
    const QString atteso =
        kTestata + QStringLiteral(
                       "         TREMILASETTECENTOSETTANTASETT0         TREMILASETTECENTOSETTANTASETT1         \r\n"
                       "TREMILASETTECENTOSETTANTASETT2         TREMILASETTECENTOSETTANTASETT3\r\n"
                       "\r\n"
                       "\r\n");
    // The printed text breaks the long row at blanks and ends with two extra line ends, while the
    // box keeps the row whole.
    QCOMPARE(stampe[0].testo, atteso);
    QCOMPARE(stampe[0].famiglia, QStringLiteral("MS Sans Serif"));
    QCOMPARE(stampe[0].lavoro, QStringLiteral("Esercizi eseguiti"));
    // The point size follows the chosen size: 12 for medio, then 10 for piccolo.
    QCOMPARE(stampe[0].punti, 12);
    QCOMPARE(stampe[1].punti, 10);
    // The box keeps the unbroken line.
    QCOMPARE(s.testo->testo(), kTestata + riga);
    // A print that succeeds opens no dialog.
    QVERIFY(s.a.dialoghi.chiamate.isEmpty());
}

void TestFormStampa::esitoDellaStampa_data() {
    QTest::addColumn<EsitoStampa>("esito");
    QTest::addColumn<QString>("avviso");  // the warning, or none
    QTest::newRow("printed") << EsitoStampa::Stampato << QString();
    QTest::newRow("no printer") << EsitoStampa::NessunaStampante
                                << "Nessuna stampante disponibile: il foglio non è stato stampato.";
    QTest::newRow("failed") << EsitoStampa::NonRiuscita
                            << "La stampa non è riuscita: controllare la stampante e riprovare.";
}

void TestFormStampa::esitoDellaStampa() {
    // A sheet that did not reach the printer is said so, once per try; the sheet stays as it was.
    QFETCH(EsitoStampa, esito);
    QFETCH(QString, avviso);
    Scheda s;
    // The scripted printer reports this outcome for every print that follows.
    s.a.stampante.esito = esito;
    s.scriviInFondo(QStringLiteral("nota"));
    const QString prima = s.testo->testo();
    for (int volta = 1; volta <= 2; ++volta) {
        s.clic(QStringLiteral("btnCD"));
        // A print record is kept for every try, whatever the outcome, and a warning is added only
        // for a failed one, one per click.
        QCOMPARE(s.a.stampante.stampe.size(), volta);
        QCOMPARE(Chiamate(s.a.dialoghi),
                 avviso.isEmpty() ? QStringList() : QStringList(volta, QStringLiteral("avvisa")));
    }
    for (const auto& c : s.a.dialoghi.chiamate) {
        QCOMPARE(c.testo, avviso);
        QCOMPARE(c.titolo, kTitoloProgramma);
    }
    // Neither outcome touches the text, typed note included, and the sheet stays the active
    // screen.
    QCOMPARE(s.testo->testo(), prima);
    QCOMPARE(s.a.schermi().attivo()->objectName(), QStringLiteral("formStampa"));
}

void TestFormStampa::salvaNuovoFile() {
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    Scheda s;
    // The program folder is what the save dialog proposes as its starting folder.
    s.a.piattaforma.cartellaProgramma = cartella.path();
    s.a.dialoghi.percorso = cartella.filePath(QStringLiteral("esercizieseguiti"));
    s.clic(QStringLiteral("OptionColonne(3)"));
    s.scriviInFondo(QStringLiteral("€✓"));
    s.clic(QStringLiteral("Command1"));

    QCOMPARE(Chiamate(s.a.dialoghi), QStringList{QStringLiteral("salva")});
    // The recorded dialog text is the starting folder and the proposed file name joined by '|';
    // the title slot carries the file-type filter.
    QCOMPARE(s.a.dialoghi.chiamate[0].testo, cartella.path() + QStringLiteral("|esercizieseguiti"));
    QCOMPARE(s.a.dialoghi.chiamate[0].titolo, QStringLiteral("Text Files (*.TXT)|*.TXT"));
    // Exactly one file appears, under the name the dialog returned, with no extension added to it.
    QCOMPARE(QDir(cartella.path()).entryList(QDir::Files), QStringList{QStringLiteral("esercizieseguiti")});
    // The file holds the box's text wrapped in double quotes, closed by a line end. It is written
    // in Windows-1252, so the euro sign becomes 0x80 and the check mark, which the code page
    // lacks, becomes '?'.
    QCOMPARE(LeggiFile(cartella.filePath(QStringLiteral("esercizieseguiti"))),
             QByteArray("\"\r\n"
                        " Esercizi eseguiti il 16/12/2026 22:10:38\r\n"
                        "\r\n"
                        "\r\n"
                        "  Inserendo le palline nell'abaco ho formato i numeri...\r\n"
                        "\r\n"
                        "         12         7         30\r\n"
                        "\r\n"
                        "         45         8        \r\n"
                        "\r\n"
                        "\x80?\"\r\n"));
}

void TestFormStampa::salvaConAlunno() {
    // The name the settings give: on the line after the date, in Windows-1252 ('?' for what it
    // cannot hold), and in the name proposed, with what no file name on a USB stick may hold as '_'.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    Impostazioni impostazioni;
    impostazioni.alunno.valore = QStringLiteral("Zoë Łukasz 3ª/B");
    Ambiente a(impostazioni);
    // Unlike Scheda, this runs the program's start-up before the log is filled and the sheet is
    // shown.
    a.app.Main();
    a.piattaforma.cartellaProgramma = cartella.path();
    a.sessione().TitoloEsercizi = kTitolo;
    a.sessione().AggiungiEsercizio(QStringLiteral(" 12"));
    a.schermi().mostra(QStringLiteral("formStampa"));
    a.dialoghi.percorso = cartella.filePath(QStringLiteral("scheda"));
    a.schermi().attivo()->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();

    QCOMPARE(Chiamate(a.dialoghi), QStringList{QStringLiteral("salva")});
    // The proposed name adds a hyphen and the student's name, with '/' replaced by '_'.
    QCOMPARE(a.dialoghi.chiamate[0].testo, cartella.path() + QStringLiteral("|esercizieseguiti-Zoë Łukasz 3ª_B"));
    QCOMPARE(LeggiFile(cartella.filePath(QStringLiteral("scheda"))),
             QByteArray("\"\r\n"
                        " Esercizi eseguiti il 16/12/2026 22:10:38\r\n"
                        "Alunno: Zo\xEB ?ukasz 3\xAA/B\r\n"
                        "\r\n"
                        "\r\n"
                        "  Inserendo le palline nell'abaco ho formato i numeri...\r\n"
                        "\r\n"
                        "         12\r\n"
                        "\r\n"
                        "\"\r\n"));
}

void TestFormStampa::spazioInseparabile() {
    // A no-break space is a character of the code page: the file keeps it as 0xA0, and on paper
    // it holds its two words together.
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    Scheda s;
    s.a.dialoghi.percorso = cartella.filePath(QStringLiteral("scheda.txt"));
    s.scriviInFondo(QStringLiteral("1\u00A0000"));
    s.clic(QStringLiteral("Command1"));
    QCOMPARE(LeggiFile(cartella.filePath(QStringLiteral("scheda.txt"))),
             "\"" + kUnaColonna.toLatin1() + QByteArray("1\xA0") + "000\"\r\n");
    s.clic(QStringLiteral("btnCD"));
    QCOMPARE(s.a.stampante.stampe.size(), 1);
    // On paper, the typed line ends with its no-break space intact, followed by the trailing blank
    // lines of a print.
    QVERIFY(s.a.stampante.stampe[0].testo.endsWith(QStringLiteral("\r\n1\u00A0000\r\n\r\n")));
}

void TestFormStampa::salvaAnnullato() {
    Scheda s;
    // With no path, the scripted save dialog returns nothing, as when the user cancels. The dialog
    // is still recorded, and the text is left as it was.
    s.a.dialoghi.percorso.reset();
    s.clic(QStringLiteral("Command1"));
    QCOMPARE(Chiamate(s.a.dialoghi), QStringList{QStringLiteral("salva")});
    QCOMPARE(s.testo->testo(), kUnaColonna);
}

void TestFormStampa::salvaSovrascrive_data() {
    QTest::addColumn<bool>("si");
    QTest::addColumn<QByteArray>("dopo");
    // The file that Yes must leave: the new sheet alone, quoted, with nothing left over from the
    // old bytes.
    const QByteArray nuova = "\"" + kTreColonneNo.toLatin1() + "\"\r\n";
    QTest::newRow("Yes replaces the whole file") << true << nuova;
    QTest::newRow("No leaves it byte for byte") << false << QByteArray("\"\r\n an earlier, longer sheet\r\n\"\r\n");
}

void TestFormStampa::salvaSovrascrive() {
    QFETCH(bool, si);
    QFETCH(QByteArray, dopo);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("scheda.TXT"));
    QVERIFY(ScriviFile(percorso, "\"\r\n an earlier, longer sheet\r\n\"\r\n"));
    Scheda s;
    s.clic(QStringLiteral("OptionColonne(3)"));
    s.clic(QStringLiteral("Option1(1)"));
    s.a.dialoghi.percorso = percorso;
    // The single answer given to the overwrite question.
    s.a.dialoghi.risposte = {si};
    s.clic(QStringLiteral("Command1"));
    // The overwrite question comes only after the save dialog, and only because the chosen file
    // already exists.
    QCOMPARE(Chiamate(s.a.dialoghi), (QStringList{QStringLiteral("salva"), QStringLiteral("stop")}));
    QCOMPARE(s.a.dialoghi.chiamate[1].testo, QStringLiteral("Sovrascrivo la scheda esistente?"));
    QCOMPARE(s.a.dialoghi.chiamate[1].titolo, kTitoloProgramma);
    // With No, the old file must be unchanged byte for byte.
    QCOMPARE(LeggiFile(percorso), dopo);
}

void TestFormStampa::salvaFallisce_data() {
    QTest::addColumn<QString>("caso");
    QTest::addColumn<QStringList>("chiamate");
    const QStringList diretto = {QStringLiteral("salva"), QStringLiteral("avvisa")};
    QTest::newRow("a folder: no question, the message") << "cartella" << diretto;
    QTest::newRow("parent is a regular file") << "sotto un file" << diretto;
    QTest::newRow("a folder nobody may write") << "proc" << diretto;
    QTest::newRow("Yes, then the disk refuses the bytes")
        << "limite" << QStringList{QStringLiteral("salva"), QStringLiteral("stop"), QStringLiteral("avvisa")};
}

void TestFormStampa::salvaFallisce() {
    QFETCH(QString, caso);
    QFETCH(QStringList, chiamate);
    QTemporaryDir cartella;
    const QDir dir(cartella.path());
    const QString esistente = dir.filePath(QStringLiteral("scheda.txt"));
    const QByteArray prima("\"\r\n earlier sheet\r\n\"\r\n");
    QVERIFY(ScriviFile(esistente, prima));

    Scheda s;
    auto& d = s.a.dialoghi;
    // Each case aims the save at a target that cannot be written: a folder, a path under a regular
    // file, a system folder nobody may write, or the existing file while the disk is limited.
    if (caso == QLatin1String("cartella")) d.percorso = cartella.path();
    if (caso == QLatin1String("sotto un file")) d.percorso = esistente + QStringLiteral("/scheda.txt");
    if (caso == QLatin1String("proc")) d.percorso = QStringLiteral("/proc/esercizieseguiti");
    if (caso == QLatin1String("limite")) d.percorso = esistente;
    // Every case answers Yes, but the answer is used only where a question is asked, that is,
    // where the target exists as a file.
    d.risposte = {true};

    if (caso == QLatin1String("limite")) {
        // Limited to this branch, so only the click happens while it exists.
        const DiscoPieno pieno(8);
        QVERIFY(pieno.attivo());
        s.clic(QStringLiteral("Command1"));
    } else {
        s.clic(QStringLiteral("Command1"));
    }
    QCOMPARE(Chiamate(d), chiamate);
    QCOMPARE(d.chiamate.last().testo, kErrore);
    // The error carries the title "Abaco", not the program's full title that the other dialogs
    // use.
    QCOMPARE(d.chiamate.last().titolo, QStringLiteral("Abaco"));
    // A failed save, overwrite included, must leave the existing file as it was and no other entry
    // in the folder.
    QCOMPARE(LeggiFile(esistente), prima);
    QCOMPARE(dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("scheda.txt")});
    // The text stays in the box for another try.
    QCOMPARE(s.testo->testo(), kUnaColonna);
}

void TestFormStampa::limiteDelTesto() {
    // 500 entries of 200 characters would make a sheet of about 106,000 characters.
    QStringList lunghe;
    // Letters cycle from a to z, so the first entry is all 'a' and the sheet's start can be
    // checked.
    for (int k = 0; k < 500; ++k) lunghe << QString(200, QLatin1Char('a' + k % 26));
    Scheda s(lunghe);
    // The composed sheet is cut to 64000 characters, and the box's own count agrees with the
    // string length here.
    QCOMPARE(s.testo->lunghezza(), 64000);
    QCOMPARE(s.testo->testo().size(), 64000);
    QVERIFY(s.testo->testo().startsWith(kTestata + QStringLiteral("        aaaa")));

    // A full box takes no key, no tab, no line end, no paste.
    const QString pieno = s.testo->testo();
    s.scriviInFondo(QStringLiteral("x\t"));
    QTest::keyClick(s.testo, Qt::Key_Return);
    QTest::keyClick(s.testo, Qt::Key_Return, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("yz"));
    s.testo->paste();
    // A full box takes no typed character, tab, line end (with or without Shift) or paste.
    QCOMPARE(s.testo->testo(), pieno);

    // Typing over a selection replaces it, within the limit.
    QTextCursor c = s.testo->textCursor();
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    s.testo->setTextCursor(c);
    QTest::keyClicks(s.testo, QStringLiteral("XYZW"));
    // Three selected characters are replaced by X, Y and Z. The length stays at 64000, so the W
    // finds no room and is dropped.
    QCOMPARE(s.testo->testo(), pieno.chopped(3) + QStringLiteral("XYZ"));

    // A paste is cut where the room ends, a line end counting two.
    s.testo->impostaTesto(QString(63995, QLatin1Char('p')));
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\r\ncdefgh"));
    s.testo->moveCursor(QTextCursor::End);
    s.testo->paste();
    // 63995 characters leave room for 5: 'a', 'b', the line end counted as two, and 'c'; "defgh"
    // is cut.
    QCOMPARE(s.testo->lunghezza(), 64000);
    QVERIFY(s.testo->testo().endsWith(QStringLiteral("pab\r\nc")));
    // Shift+Enter makes an ordinary line end.
    s.testo->impostaTesto(QStringLiteral("ab"));
    s.testo->moveCursor(QTextCursor::End);
    QTest::keyClick(s.testo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(s.testo, QStringLiteral("c"));
    QCOMPARE(s.testo->testo(), QStringLiteral("ab\r\nc"));
    // "ab", a line end and "c" count 5, which shows the line end is stored as "\r\n" and counted
    // as two.
    QCOMPARE(s.testo->lunghezza(), 5);
}

void TestFormStampa::esciTornaAlMenu() {
    Ambiente a;
    // Registers the exercise screen under the name it sets for itself, so the sheet is opened from
    // a screen that is not the menu.
    a.schermi().aggiungi(QStringLiteral("FormProva"), [] { return new SchermoEsercizio; });
    a.schermi().mostra(QStringLiteral("FormProva"));
    a.sessione().AggiungiEsercizio(QStringLiteral(" 12"));
    QPointer<Schermo> scheda = a.schermi().mostra(QStringLiteral("formStampa"));
    QVERIFY(scheda);
    scheda->findChild<QAbstractButton*>(QStringLiteral("BottoneEsci"))->click();
    // Runs the pending deleteLater requests, so the closed sheet is actually destroyed and the
    // QPointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(scheda.isNull());
    QVERIFY(!a.schermi().aperto(QStringLiteral("formStampa")));
    // Leaving the sheet opens the menu and leaves the exercise screen open behind it.
    QCOMPARE(a.schermi().attivo()->objectName(), QStringLiteral("FormMenu"));
    QVERIFY(a.schermi().aperto(QStringLiteral("FormProva")));
    // The menu's loading empties the log.
    QCOMPARE(a.sessione().NumeroEsercizi, 0);
}

QTEST_MAIN(TestFormStampa)
#include "test_formstampa.moc"
