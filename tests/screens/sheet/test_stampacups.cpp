// SPDX-License-Identifier: GPL-3.0-or-later
// The sheet printed from its screen through the real printer, on a private CUPS started by
// tests/support/servercups.sh: what reaches the queue, and what the screen says when nothing does.

#include "screens/sheet/casellascheda.h"
#include "scripted/ambiente.h"
#include "ui/scala.h"
#include "ui/schermi.h"
#include "ui/stampante.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <cups/cups.h>

namespace {

const QString kNessuna = QStringLiteral("Nessuna stampante disponibile: il foglio non è stato stampato.");
const QString kFallita = QStringLiteral("La stampa non è riuscita: controllare la stampante e riprovare.");
const QString kTitoloProgramma = QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti");

// Where the queues' printers put their paper.
QString Cartella() { return qEnvironmentVariable("ABACO_CUPS_CARTA"); }

QString Esegui(const QString& programma, const QStringList& argomenti, bool* riuscito = nullptr) {
    QProcess p;
    p.start(programma, argomenti);
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (riuscito) *riuscito = ok;
    if (!ok) qWarning().noquote() << programma << argomenti << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool Comando(const QString& programma, const QStringList& argomenti) {
    bool ok = false;
    Esegui(programma, argomenti, &ok);
    return ok;
}

// A queue that writes what it receives to a file named after it.
bool NuovaCoda(const QString& nome, const QString& ppd = {}) {
    QStringList argomenti{QStringLiteral("-p"), nome, QStringLiteral("-E"), QStringLiteral("-v"),
                          QStringLiteral("abacofile:%1/%2.pdf").arg(Cartella(), nome)};
    if (!ppd.isEmpty()) argomenti << QStringLiteral("-P") << ppd;
    return Comando(QStringLiteral("lpadmin"), argomenti);
}

// An A4 printer that cannot print within 25 mm of the paper's left edge and 20 mm of the others,
// and takes PDF as it comes.
const char kPpdMargini[] = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ABACOMRG.PPD"
*Manufacturer: "Abaco"
*Product: "(Margini)"
*ModelName: "Abaco Margini"
*ShortNickName: "Abaco Margini"
*NickName: "Abaco Margini"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595.276 841.89]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595.276 841.89]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "70.866 56.693 538.583 785.197"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595.276 841.89"
)ppd";

struct Parola {
    QString testo;
    double sinistra;  // mm from the paper's left edge
    double destra;
};

// The words of the first page of a PDF with their places, as pdftotext -bbox gives them.
QList<Parola> Parole(const QString& pdf, double* larghezzaPagina) {
    const QString html = Esegui(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-l"),
                                                              QStringLiteral("1"), pdf, QStringLiteral("-")});
    constexpr double kMmPerPunto = 25.4 / 72;
    const QRegularExpressionMatch pagina = QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(html);
    *larghezzaPagina = pagina.hasMatch() ? pagina.captured(1).toDouble() * kMmPerPunto : 0;
    QList<Parola> parole;
    static const QRegularExpression parola(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto it = parola.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        parole.append({m.captured(3), m.captured(1).toDouble() * kMmPerPunto, m.captured(2).toDouble() * kMmPerPunto});
    }
    return parole;
}

// The titles of the jobs the queue has held.
QStringList TitoliLavori(const QString& coda) {
    cups_job_t* lavori = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &lavori, coda.toLocal8Bit().constData(), 0, CUPS_WHICHJOBS_ALL);
    QStringList titoli;
    for (int i = 0; i < n; ++i) titoli << QString::fromUtf8(lavori[i].title);
    cupsFreeJobs(n, lavori);
    return titoli;
}

QStringList Chiamate(const DialoghiScriptati& d) {
    QStringList r;
    for (const auto& c : d.chiamate) r << c.tipo + QLatin1Char('|') + c.testo + QLatin1Char('|') + c.titolo;
    return r;
}

// The program on the scripted platform, printing on the real printer, with the sheet open.
struct Scheda {
    StampanteQt stampante;
    Ambiente a{stampante};
    QWidget* schermo = nullptr;

    Scheda() {
        a.sessione().TitoloEsercizi = QStringLiteral("     Ho scritto i numeri in lettere");
        for (int k = 0; k < 9; ++k)
            a.sessione().AggiungiEsercizio(QStringLiteral(" TREMILASETTECENTOSETTANTASETT%1").arg(k));
        schermo = a.schermi().mostra(QStringLiteral("formStampa"));
    }
    void clic(const char* nome) const { schermo->findChild<QAbstractButton*>(QString::fromLatin1(nome))->click(); }
    CasellaScheda* testo() const { return schermo->findChild<CasellaScheda*>(QStringLiteral("txtCD")); }
};

}  // namespace

class TestStampaCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void stampa_data();
    void stampa();
    void esiti_data();
    void esiti();
};

void TestStampaCups::initTestCase() {
    if (Cartella().isEmpty()) QSKIP("run through tests/support/servercups.sh");
    InstallaSostituzioniFont();
}

void TestStampaCups::cleanup() {
    // Back to a running scheduler with no printers.
    if (!Comando(QStringLiteral("lpstat"), {QStringLiteral("-r")}))
        QVERIFY(Comando(qEnvironmentVariable("ABACO_SERVER_CUPS"), {QStringLiteral("--avvia")}));
    const QString code = Esegui(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    for (const QString& coda : code.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        QVERIFY(Comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), coda}));
    QDir cartella(Cartella());
    for (const QString& file : cartella.entryList({QStringLiteral("*.pdf"), QStringLiteral("*.titolo")}, QDir::Files))
        QVERIFY(cartella.remove(file));
}

void TestStampaCups::stampa_data() {
    QTest::addColumn<bool>("conMargini");  // the printer's own margins, or none
    QTest::addColumn<double>("sinistra");  // the page's margins, mm
    QTest::addColumn<double>("destra");
    QTest::newRow("15 mm where the printer can print to the edge") << false << 15.0 << 15.0;
    QTest::newRow("the printer's own 25 and 20 mm, larger") << true << 25.0 << 20.0;
}

void TestStampaCups::stampa() {
    QFETCH(bool, conMargini);
    QFETCH(double, sinistra);
    QFETCH(double, destra);
    QString ppd;
    if (conMargini) {
        ppd = Cartella() + QStringLiteral("/margini.ppd");
        QFile f(ppd);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kPpdMargini);
    }
    QVERIFY(NuovaCoda(QStringLiteral("aula"), ppd));
    QVERIFY(Comando(QStringLiteral("lpadmin"), {QStringLiteral("-d"), QStringLiteral("aula")}));

    Scheda s;
    // Four columns of long words in the large font: lines wider than the paper, broken at its margin.
    s.clic("OptionColonne(4)");
    s.clic("OptionCarattere(2)");
    // A line of the user's own that starts at the left margin.
    s.testo()->impostaTesto(s.testo()->testo() + QStringLiteral("MARGINE\r\n"));
    const QString testo = s.testo()->testo();
    s.clic("btnCD");
    QCOMPARE(Chiamate(s.a.dialoghi), QStringList());

    const QString pdf = Cartella() + QStringLiteral("/aula.pdf");
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), 30000);
    const QStringList titoli = TitoliLavori(QStringLiteral("aula"));
    QVERIFY(!titoli.isEmpty());
    for (const QString& t : titoli) QCOMPARE(t, QStringLiteral("Esercizi eseguiti"));
    QFile titolo(pdf + QStringLiteral(".titolo"));
    QVERIFY(titolo.open(QIODevice::ReadOnly));
    QCOMPARE(titolo.readAll(), QByteArray("Esercizi eseguiti\n"));

    // Every word of the sheet on paper, in order.
    const QString letto = Esegui(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    const QRegularExpression spazi(QStringLiteral("\\s+"));
    QCOMPARE(letto.split(spazi, Qt::SkipEmptyParts), testo.split(spazi, Qt::SkipEmptyParts));

    double larghezza = 0;
    const QList<Parola> parole = Parole(pdf, &larghezza);
    QVERIFY(larghezza > 200);
    const auto margine =
        std::find_if(parole.begin(), parole.end(), [](const Parola& p) { return p.testo == QLatin1String("MARGINE"); });
    QVERIFY(margine != parole.end());
    QVERIFY2(std::abs(margine->sinistra - sinistra) < 0.5, qPrintable(QString::number(margine->sinistra)));
    for (const Parola& p : parole) {
        QVERIFY2(p.sinistra > sinistra - 0.5, qPrintable(p.testo));
        QVERIFY2(
            p.destra < larghezza - destra + 0.5,
            qPrintable(QStringLiteral("%1 ends %2 mm from the right edge").arg(p.testo).arg(larghezza - p.destra)));
    }
}

void TestStampaCups::esiti_data() {
    QTest::addColumn<QStringList>("code");    // queues made, the first one the default when marked *
    QTest::addColumn<QString>("dopo");        // then: "rifiuta" (refuses jobs), "ferma" (CUPS stopped)
    QTest::addColumn<QString>("messaggio");   // the warning shown, or none
    QTest::addColumn<QString>("stampataSu");  // the queue whose file the sheet reaches, or none
    QTest::newRow("no printer") << QStringList{} << QString() << kNessuna << QString();
    QTest::newRow("two printers, neither the default")
        << QStringList{"aula", "segreteria"} << QString() << kNessuna << QString();
    QTest::newRow("the only printer, not the default") << QStringList{"aula"} << QString() << QString() << "aula";
    QTest::newRow("the default printer") << QStringList{"segreteria", "*aula"} << QString() << QString() << "aula";
    QTest::newRow("a queue that refuses jobs") << QStringList{"*aula"} << "rifiuta" << kFallita << QString();
    QTest::newRow("CUPS stopped") << QStringList{"*aula"} << "ferma" << kNessuna << QString();
}

void TestStampaCups::esiti() {
    QFETCH(QStringList, code);
    QFETCH(QString, dopo);
    QFETCH(QString, messaggio);
    QFETCH(QString, stampataSu);
    for (QString coda : code) {
        const bool predefinita = coda.startsWith(QLatin1Char('*'));
        coda.remove(QLatin1Char('*'));
        QVERIFY(NuovaCoda(coda));
        if (predefinita) QVERIFY(Comando(QStringLiteral("lpadmin"), {QStringLiteral("-d"), coda}));
    }
    if (dopo == QLatin1String("rifiuta")) QVERIFY(Comando(QStringLiteral("cupsreject"), {QStringLiteral("aula")}));
    if (dopo == QLatin1String("ferma"))
        QVERIFY(Comando(qEnvironmentVariable("ABACO_SERVER_CUPS"), {QStringLiteral("--ferma")}));

    Scheda s;
    s.clic("btnCD");
    const QStringList attese =
        messaggio.isEmpty() ? QStringList()
                            : QStringList{QStringLiteral("avvisa|") + messaggio + QLatin1Char('|') + kTitoloProgramma};
    QCOMPARE(Chiamate(s.a.dialoghi), attese);
    // The sheet stays as it was.
    QVERIFY(s.testo()->testo().contains(QStringLiteral("TREMILASETTECENTOSETTANTASETT8")));
    if (!stampataSu.isEmpty())
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(Cartella() + QLatin1Char('/') + stampataSu + QStringLiteral(".pdf")),
                                 30000);
}

QTEST_MAIN(TestStampaCups)
#include "test_stampacups.moc"
