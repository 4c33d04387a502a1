// SPDX-License-Identifier: GPL-3.0-or-later
// Background colours and answer sounds, with the random source scripted.

#include "core/coloriesuoni.h"
#include "scripted/scripted.h"
#include "ui/suoni.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// The largest value a generator of [0, 1) can return.
const double kQuasiUno = std::nextafter(1.0, 0.0);

// Bundles one of each scripted service with a Piattaforma whose program folder is /programma and
// whose sound folder is /programma/suoni, so a test can script the draws and read back which clips
// were played. The services are declared before piattaforma because members are constructed in
// declaration order, and piattaforma is initialised from them.
struct Scena {
    CasualeScriptato casuale;
    OrologioScriptato orologio;
    DialoghiScriptati dialoghi;
    SuoniScriptati suoni;
    StampanteScriptata stampante;
    Piattaforma piattaforma{casuale,
                            orologio,
                            dialoghi,
                            suoni,
                            stampante,
                            QStringLiteral("/programma"),
                            QStringLiteral("/programma/suoni")};
};

}  // namespace

class TestColoriESuoni : public QObject {
    Q_OBJECT
private slots:
    void coloreMenu_data();
    void coloreMenu();
    void caricaColori_data();
    void caricaColori();
    void coloriCheOgniTabellaEsclude();
    void suonoGiusto_data();
    void suonoGiusto();
    void suonoSbagliatoESuonaNonEstraggono();
    void suoniQtSenzaCartellaDannoIlBip();
    void cartellaSuoni_data();
    void cartellaSuoni();
};

void TestColoriESuoni::coloreMenu_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<uint>("colore");
    QTest::newRow("r 0: dark blue") << 0.0 << 0x800000u;
    QTest::newRow("1 dark blue") << 0.03 << 0x800000u;
    QTest::newRow("2 green") << 0.10 << 0x008000u;
    QTest::newRow("3 teal") << 0.17 << 0x808000u;
    QTest::newRow("4 dark red") << 0.25 << 0x000080u;
    QTest::newRow("5 purple") << 0.32 << 0x800080u;
    QTest::newRow("6 olive") << 0.39 << 0x008080u;
    // Entry 7 yields the same colour as entry 6, so light grey never appears as a menu colour.
    QTest::newRow("7 light grey becomes olive") << 0.46 << 0x008080u;
    QTest::newRow("8 grey") << 0.53 << 0x808080u;
    QTest::newRow("9 light blue") << 0.60 << 0xFF0000u;
    QTest::newRow("10 light green") << 0.67 << 0x00FF00u;
    QTest::newRow("11 light cyan") << 0.75 << 0xFFFF00u;
    QTest::newRow("12 light red") << 0.82 << 0x0000FFu;
    QTest::newRow("13 light magenta") << 0.89 << 0xFF00FFu;
    QTest::newRow("14 light yellow") << 0.96 << 0x00FFFFu;
    // The largest possible draw still lands on entry 14, so no fifteenth colour such as white can
    // be reached.
    QTest::newRow("r just below 1: light yellow, never white") << kQuasiUno << 0x00FFFFu;
}

// A single value is scripted. The draw count is checked as well, so that a routine drawing more
// than once would shift every later scripted number.
void TestColoriESuoni::coloreMenu() {
    QFETCH(double, r);
    QFETCH(uint, colore);
    CasualeScriptato casuale;
    casuale.script({r});
    QCOMPARE(ColoreMenu(casuale), colore);
    QCOMPARE(casuale.estratti(), 1);
}

void TestColoriESuoni::caricaColori_data() {
    QTest::addColumn<QString>("routine");
    QTest::addColumn<double>("r");
    QTest::addColumn<uint>("colore");
    // Rows 3, 7, 10 and 17 are where the tables differ.
    QTest::newRow("comuni 3") << "Comuni" << 0.14 << 0x0080FFu;
    QTest::newRow("comuni 7") << "Comuni" << 0.36 << 0x8080FFu;
    QTest::newRow("comuni 10") << "Comuni" << 0.53 << 0x0040C0u;
    QTest::newRow("comuni 17") << "Comuni" << 0.92 << 0xFFC0FFu;
    QTest::newRow("decine 3") << "Decine" << 0.14 << 0xC0FFFFu;
    QTest::newRow("decine 7") << "Decine" << 0.36 << 0x00FFFFu;
    QTest::newRow("decine 10") << "Decine" << 0.53 << 0x00C000u;
    QTest::newRow("decine 17") << "Decine" << 0.92 << 0x80FF80u;
    QTest::newRow("unita 3") << "Unita" << 0.14 << 0x0000FFu;
    QTest::newRow("unita 7") << "Unita" << 0.36 << 0x00FFFFu;
    QTest::newRow("unita 10") << "Unita" << 0.53 << 0x00C000u;
    QTest::newRow("unita 17") << "Unita" << 0.92 << 0xFFC0FFu;
    QTest::newRow("ColoreCasuale 3") << "ColoreCasuale" << 0.14 << 0x0080FFu;
    QTest::newRow("ColoreCasuale 7") << "ColoreCasuale" << 0.36 << 0x8080FFu;
    QTest::newRow("ColoreCasuale 10") << "ColoreCasuale" << 0.53 << 0x0040C0u;
    QTest::newRow("ColoreCasuale 17") << "ColoreCasuale" << 0.92 << 0xFFC0FFu;
    // The ends of the range: entry 1 and entry 18.
    QTest::newRow("r 0") << "Decine" << 0.0 << 0xC0C0FFu;
    QTest::newRow("r just below 1") << "Unita" << kQuasiUno << 0xFF00FFu;
    // A draw of exactly 1 would compute entry 19. The expected colour is entry 18's, so the index
    // must be held at the last entry.
    QTest::newRow("a generator returning 1 stays on entry 18") << "ColoreCasuale" << 1.0 << 0xFF00FFu;
}

void TestColoriESuoni::caricaColori() {
    QFETCH(QString, routine);
    QFETCH(double, r);
    QFETCH(uint, colore);
    CasualeScriptato casuale;
    casuale.script({r});
    // Any routine name other than the three named here falls through to the Unita table.
    const ColoreBGR c = routine == QLatin1String("ColoreCasuale") ? ColoreCasuale(casuale)
                        : routine == QLatin1String("Comuni")      ? CaricaColori(TabellaColori::Comuni, casuale)
                        : routine == QLatin1String("Decine")      ? CaricaColori(TabellaColori::Decine, casuale)
                                                                  : CaricaColori(TabellaColori::Unita, casuale);
    QCOMPARE(c, colore);
    QCOMPARE(casuale.estratti(), 1);
}

void TestColoriESuoni::coloriCheOgniTabellaEsclude() {
    // One draw from the middle of each of the 18 slices of [0, 1) reaches every entry.
    const auto colori = [](TabellaColori tabella) {
        CasualeScriptato casuale;
        QSet<ColoreBGR> visti;
        for (int i = 0; i < 18; ++i) {
            // The single-value script is reset on every pass. For i = 0 the draw is 0.5 / 18 ≈
            // 0.028, the middle of the first slice.
            casuale.script({(i + 0.5) / 18});
            visti.insert(CaricaColori(tabella, casuale));
        }
        return visti;
    };
    const QSet<ColoreBGR> comuni = colori(TabellaColori::Comuni);
    QVERIFY(!comuni.contains(0x00FFFF));  // yellow
    QVERIFY(!comuni.contains(0x0000FF));  // red
    QVERIFY(!comuni.contains(0x00C000));  // green
    // Only 13 distinct colours over 18 entries means some colours repeat within Comuni.
    QCOMPARE(comuni.size(), 13);
    const QSet<ColoreBGR> decine = colori(TabellaColori::Decine);
    QVERIFY(!decine.contains(0x0000FF));
    QCOMPARE(decine.size(), 15);
    QCOMPARE(colori(TabellaColori::Unita).size(), 16);
}

// The four right-answer clips split [0, 1) into quarters. The pairs 0.24 and 0.25, and 0.74 and
// 0.75, test each side of a boundary.
void TestColoriESuoni::suonoGiusto_data() {
    QTest::addColumn<double>("r");
    QTest::addColumn<QString>("percorso");
    QTest::newRow("0") << 0.0 << "/programma/suoni/si1.wav";
    QTest::newRow("0.24") << 0.24 << "/programma/suoni/si1.wav";
    QTest::newRow("0.25") << 0.25 << "/programma/suoni/si2.wav";
    QTest::newRow("0.5") << 0.5 << "/programma/suoni/si3.wav";
    QTest::newRow("0.74") << 0.74 << "/programma/suoni/si3.wav";
    QTest::newRow("0.75") << 0.75 << "/programma/suoni/si4.wav";
    QTest::newRow("just below 1") << kQuasiUno << "/programma/suoni/si4.wav";
}

void TestColoriESuoni::suonoGiusto() {
    QFETCH(double, r);
    QFETCH(QString, percorso);
    Scena s;
    s.casuale.script({r});
    SuonoGiusto(s.piattaforma);
    // The clip path is the platform's sound folder joined with siN.wav, where N is the quarter
    // drawn.
    QCOMPARE(s.suoni.riprodotti, QStringList{percorso});
    QCOMPARE(s.casuale.estratti(), 1);
}

void TestColoriESuoni::suonoSbagliatoESuonaNonEstraggono() {
    // They draw nothing, so a scripted sequence of numbers is not shifted by a wrong answer.
    Scena s;
    SuonoSbagliato(s.piattaforma);
    suona(s.piattaforma);
    // A wrong answer plays no.wav and suona plays si.wav, in the order they were called.
    QCOMPARE(s.suoni.riprodotti, (QStringList{"/programma/suoni/no.wav", "/programma/suoni/si.wav"}));
    QCOMPARE(s.casuale.estratti(), 0);
}

void TestColoriESuoni::suoniQtSenzaCartellaDannoIlBip() {
    // The real player with no suoni folder: every clip gives the system beep, and answering goes on.
    int bip = 0;
    const QString cartella = QStringLiteral("/cartella-che-non-esiste-abaco");
    // The player is given a folder that does not exist and a callback that counts beeps in place
    // of sounding one.
    SuoniQt suoni(cartella + QStringLiteral("/suoni"), [&bip] { ++bip; });
    Scena s;
    Piattaforma piattaforma{
        s.casuale, s.orologio, s.dialoghi, suoni, s.stampante, cartella, cartella + QStringLiteral("/suoni")};
    // SuonoGiusto draws one number, so a value must be scripted before it is called.
    s.casuale.script({0.5});
    SuonoGiusto(piattaforma);
    QCOMPARE(bip, 1);
    SuonoSbagliato(piattaforma);
    suona(piattaforma);
    // The wrong-answer clip and si.wav add one beep each.
    QCOMPARE(bip, 3);
    SuonoGiusto(piattaforma);  // and again on the next right answer
    QCOMPARE(bip, 4);
}

// Each entry is a path under the temporary root. A trailing "=file" makes an empty plain file at
// that path instead of a folder.
void TestColoriESuoni::cartellaSuoni_data() {
    QTest::addColumn<QStringList>("cartelle");  // made under a temporary root
    QTest::addColumn<QString>("attesa");
    QTest::newRow("build tree: beside the program") << QStringList{"bin/suoni"} << "bin/suoni";
    QTest::newRow("installed: the data folder") << QStringList{"bin", "share/abaco/suoni"} << "share/abaco/suoni";
    QTest::newRow("a copy beside the program wins over the installed one")
        << QStringList{"bin/suoni", "share/abaco/suoni"} << "bin/suoni";
    QTest::newRow("a file named suoni is no folder")
        << QStringList{"bin", "share/abaco/suoni", "bin/suoni=file"} << "share/abaco/suoni";
    QTest::newRow("none: beside the program, and every clip beeps") << QStringList{"bin", "share/abaco"} << "bin/suoni";
}

// CartellaSuoni gets the program folder bin and the relative path ../share/abaco/suoni. The rows
// expect bin/suoni when it is a folder, then the installed folder if that exists, and otherwise
// bin/suoni again.
void TestColoriESuoni::cartellaSuoni() {
    QFETCH(QStringList, cartelle);
    QFETCH(QString, attesa);
    QTemporaryDir radice;
    QVERIFY(radice.isValid());
    const QDir r(radice.path());
    for (const QString& c : cartelle) {
        if (c.endsWith(QLatin1String("=file"))) {
            // chopped(5) drops the five characters of "=file". Opening for writing creates the
            // empty file.
            QFile f(r.filePath(c.chopped(5)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(r.mkpath(c));
        }
    }
    // The comparison is on exact strings, so the returned path must have its ".." already
    // resolved. A result like root/bin/../share/abaco/suoni would fail.
    QCOMPARE(CartellaSuoni(r.filePath(QStringLiteral("bin")), QStringLiteral("../share/abaco/suoni")),
             r.filePath(attesa));
}

QTEST_MAIN(TestColoriESuoni)
#include "test_coloriesuoni.moc"
