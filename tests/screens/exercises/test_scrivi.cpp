// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the abacus: the eight screens that show a number and take it typed in digits or words,
// driven through real key events so the key filters run.

#include "guida.h"
#include "prova.h"

#include "ui/scala.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>

using namespace guida;

namespace {

// Pairs a screen with the means to reach and answer it: the menu button that opens it and the
// object name of its answer box.
struct Schermata {
    const char* bottone;  // on the menu
    const char* casella;
};

// The table is keyed by the screen's object name. apri uses it to find the button and check which
// screen opens; casella uses it to find the box.
const QHash<QString, Schermata> kSchermi = {
    {"Form6", {"Command16", "Text1"}},          {"Form99b", {"Command35", "TestoNumero"}},
    {"Form999b", {"Command10", "TestoNumero"}}, {"F9999b", {"Command11", "TestoNumero"}},
    {"Form5", {"Command15", "Text1"}},          {"Form99b1", {"Command5", "TestoNumero"}},
    {"Form999b1", {"Command3", "TestoNumero"}}, {"F9999c", {"Command12", "Text1"}},
};

// The draw that makes Int(R × n) give k.
double Per(int k, int n) { return (k + 0.5) / n; }

// How well the text of a box reads as drawn: its fill (the colour most pixels inside its frame
// have) against the pixel of the text that stands out most from it.
double ContrastoDisegnato(QWidget* box) {
    // The box is drawn into an image as it appears on screen, in whatever state it is in, locked
    // included.
    const QImage img = box->grab().toImage();
    QHash<QRgb, int> quanti;
    // Three pixels are skipped on every side so the frame does not count as fill.
    for (int y = 3; y < img.height() - 3; ++y)
        for (int x = 3; x < img.width() - 3; ++x) ++quanti[img.pixel(x, y)];
    QRgb fondo = 0;
    // The most frequent colour becomes the fill; between colours of equal count, the first one met
    // in hash order stays.
    for (auto it = quanti.cbegin(); it != quanti.cend(); ++it)
        if (it.value() > quanti.value(fondo)) fondo = it.key();
    // Starting at 1 keeps the result at least 1, even when the box is a single colour.
    double massimo = 1;
    for (auto it = quanti.cbegin(); it != quanti.cend(); ++it)
        massimo = std::max(massimo, Contrasto(QColor(it.key()), QColor(fondo)));
    return massimo;
}

}  // namespace

// Each slot opens a reading screen through apri, types into its box with key events, and checks
// the counters, the log and the sounds. The data functions choose which of the eight screens each
// slot runs on.
class TestScrivi : public ProvaSulProgramma {
    Q_OBJECT
private slots:
    void giudizio_data();
    void giudizio();
    void invio_data();
    void invio();
    void passoPasso_data();
    void passoPasso();
    void automatico_data();
    void automatico();
    void estrazione_data();
    void estrazione();
    void guardiaDelLivello_data();
    void guardiaDelLivello();
    void incolla_data();
    void incolla();

private:
    // Opens the screen from the menu with the random source scripted for its first exercise.
    SchermoEsercizio* apri(const QString& schermo, std::initializer_list<double> estrazioni) {
        // The colour takes the first value and the target the second; the screen draws its first
        // exercise from these as it opens.
        a->casuale.script(estrazioni);
        auto* s = Apri(*a, QString::fromLatin1(kSchermi[schermo].bottone));
        // A menu button that opens a different screen yields null, so each test's QVERIFY(s) stops
        // it at once.
        return s && s->objectName() == schermo ? s : nullptr;
    }
    QLineEdit* casella(QWidget* s) {
        // The box's object name depends on the screen: Text1 on some, TestoNumero on others.
        return Trova<QLineEdit>(s, QString::fromLatin1(kSchermi[s->objectName()].casella));
    }
    void rendiAttiva() {
        // Focus is reported only inside the active window, so the focus checks depend on this
        // running first.
        QApplication::setActiveWindow(&a->app.finestra);
        QVERIFY(QTest::qWaitForWindowActive(&a->app.finestra));
    }
    // Shared as data by invio, passoPasso and automatico.
    static void schermi_data();
};

void TestScrivi::giudizio_data() {
    // Digits and words screens draw Int(R × 99), Int(R × 999) or Int(R × 9999), while units
    // screens add 1 to Int(R × 9). The rows compare the text the key filter let through and the
    // log entry that a right answer writes.
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("digitato");
    QTest::addColumn<QString>("mostrato");  // what the key filter let into the box
    QTest::addColumn<QString>("voce");      // the log entry; empty: a wrong answer

    // Per(48, 99) is 48.5 / 99; times 99 that is 48.5, integer 48.
    const double r48 = Per(48, 99), r1234 = Per(1234, 9999), r23 = Per(23, 99);
    // A digits answer is logged as the number with a leading blank, not as it was typed.
    QTest::newRow("tens 48") << "Form99b" << r48 << 48 << "48"
                             << "48"
                             << " 48";
    // The digits reading ignores a leading zero, inner blanks and trailing letters.
    QTest::newRow("tens leading zero") << "Form99b" << r48 << 48 << "048"
                                       << "048"
                                       << " 48";
    QTest::newRow("tens inner blank") << "Form99b" << r48 << 48 << "4 8"
                                      << "4 8"
                                      << " 48";
    QTest::newRow("tens trailing letters") << "Form99b" << r48 << 48 << "48abc"
                                           << "48abc"
                                           << " 48";
    QTest::newRow("tens 48.0") << "Form99b" << r48 << 48 << "48.0"
                               << "48.0"
                               << " 48";
    // The point reads as a decimal point: 4.8 is not 48, while 48.0 is.
    QTest::newRow("tens 4.8") << "Form99b" << r48 << 48 << "4.8"
                              << "4.8"
                              << "";
    QTest::newRow("tens 84") << "Form99b" << r48 << 48 << "84"
                             << "84"
                             << "";
    QTest::newRow("tens in words") << "Form99b" << r48 << 48 << "quarantotto"
                                   << "quarantotto"
                                   << "";
    QTest::newRow("tens 0 as 00") << "Form99b" << 0.0 << 0 << "00"
                                  << "00"
                                  << " 0";
    QTest::newRow("tens 0 between blanks") << "Form99b" << 0.0 << 0 << " 0 "
                                           << " 0 "
                                           << " 0";
    // On the hundreds screen, 1.000 reads as one, so it is right only when the number asked is 1.
    QTest::newRow("hundreds 1.000 is one") << "Form999b" << Per(1, 999) << 1 << "1.000"
                                           << "1.000"
                                           << " 1";
    QTest::newRow("hundreds 1.000 is not 1000") << "Form999b" << Per(100, 999) << 100 << "1.000"
                                                << "1.000"
                                                << "";
    // 6.5 / 9 × 9 is 6.5, integer 6, plus 1: the units screen asks 7.
    QTest::newRow("units 007") << "Form6" << 6.5 / 9 << 7 << "007"
                               << "007"
                               << " 7";
    QTest::newRow("units 7.5") << "Form6" << 6.5 / 9 << 7 << "7.5"
                               << "7.5"
                               << "";
    // The thousands box turns a typed point into a blank, so 1.234 is read as 1234.
    QTest::newRow("thousands point becomes blank") << "F9999b" << r1234 << 1234 << "1.234"
                                                   << "1 234"
                                                   << " 1234";
    // A comma is not turned into a blank; it is skipped like a letter.
    QTest::newRow("thousands comma") << "F9999b" << r1234 << 1234 << "1,234"
                                     << "1,234"
                                     << " 1234";
    QTest::newRow("thousands blank") << "F9999b" << r1234 << 1234 << "12 34"
                                     << "12 34"
                                     << " 1234";
    QTest::newRow("thousands letters between") << "F9999b" << r1234 << 1234 << "1a2b3c4"
                                               << "1a2b3c4"
                                               << " 1234";
    QTest::newRow("thousands sign dropped") << "F9999b" << r1234 << 1234 << "-1234"
                                            << "-1234"
                                            << " 1234";
    // The point, once turned blank, joins 1 and 2345 into 12345.
    QTest::newRow("thousands 1.2345") << "F9999b" << r1234 << 1234 << "1.2345"
                                      << "1 2345"
                                      << "";
    // With no digit at all, the answer reads as 0.
    QTest::newRow("thousands no digit is 0") << "F9999b" << 0.0 << 0 << "abc"
                                             << "abc"
                                             << " 0";

    // Words screens turn small letters into capitals as they are typed, and log the text in
    // capitals.
    QTest::newRow("small letters") << "Form99b1" << r23 << 23 << "ventitre"
                                   << "VENTITRE"
                                   << "VENTITRE";
    QTest::newRow("capital first") << "Form99b1" << r23 << 23 << "Ventitre"
                                   << "VENTITRE"
                                   << "VENTITRE";
    // Outer blanks pass the judgement and stay in the log entry.
    QTest::newRow("outer blanks logged") << "Form99b1" << r23 << 23 << "  VENTITRE "
                                         << "  VENTITRE "
                                         << "  VENTITRE ";
    QTest::newRow("inner blank") << "Form99b1" << r23 << 23 << "VENTI TRE"
                                 << "VENTI TRE"
                                 << "";
    QTest::newRow("capital accent") << "Form99b1" << r23 << 23 << "VENTITRÉ"
                                    << "VENTITRÉ"
                                    << "";
    // Only unaccented letters are raised, so é stays small; an accented ending is wrong either
    // way.
    QTest::newRow("small accent stays small") << "Form99b1" << r23 << 23 << "ventitré"
                                              << "VENTITRé"
                                              << "";
    QTest::newRow("hyphen") << "Form99b1" << r23 << 23 << "VENTI-TRE"
                            << "VENTI-TRE"
                            << "";
    QTest::newRow("digits on a words screen") << "Form99b1" << r23 << 23 << "23"
                                              << "23"
                                              << "";
    // For 21 and 28 only the elided spelling is right, while for 101 and 180 only the full one is.
    QTest::newRow("21 elides") << "Form99b1" << Per(21, 99) << 21 << "ventuno"
                               << "VENTUNO"
                               << "VENTUNO";
    QTest::newRow("21 not elided") << "Form99b1" << Per(21, 99) << 21 << "ventiuno"
                                   << "VENTIUNO"
                                   << "";
    QTest::newRow("28 elides") << "Form99b1" << Per(28, 99) << 28 << "VENTOTTO"
                               << "VENTOTTO"
                               << "VENTOTTO";
    QTest::newRow("28 not elided") << "Form99b1" << Per(28, 99) << 28 << "VENTIOTTO"
                                   << "VENTIOTTO"
                                   << "";
    QTest::newRow("tens zero") << "Form99b1" << 0.0 << 0 << "zero"
                               << "ZERO"
                               << "ZERO";
    QTest::newRow("101 keeps") << "Form999b1" << Per(101, 999) << 101 << "CENTOUNO"
                               << "CENTOUNO"
                               << "CENTOUNO";
    QTest::newRow("101 elided") << "Form999b1" << Per(101, 999) << 101 << "CENTUNO"
                                << "CENTUNO"
                                << "";
    QTest::newRow("180 keeps") << "Form999b1" << Per(180, 999) << 180 << "centoottanta"
                               << "CENTOOTTANTA"
                               << "CENTOOTTANTA";
    QTest::newRow("180 elided") << "Form999b1" << Per(180, 999) << 180 << "CENTOTTANTA"
                                << "CENTOTTANTA"
                                << "";
    // One thousand is MILLE alone; UNMILLE is wrong.
    QTest::newRow("1000") << "F9999c" << Per(1000, 9999) << 1000 << "mille"
                          << "MILLE"
                          << "MILLE";
    QTest::newRow("1000 with UN") << "F9999c" << Per(1000, 9999) << 1000 << "UNMILLE"
                                  << "UNMILLE"
                                  << "";
    QTest::newRow("2000") << "F9999c" << Per(2000, 9999) << 2000 << "duemila"
                          << "DUEMILA"
                          << "DUEMILA";
    QTest::newRow("1001") << "F9999c" << Per(1001, 9999) << 1001 << "milleuno"
                          << "MILLEUNO"
                          << "MILLEUNO";
    QTest::newRow("thousands zero") << "F9999c" << 0.0 << 0 << "ZERO"
                                    << "ZERO"
                                    << "ZERO";
    // F9999c takes words only, so a 0 in digits is wrong even though the number is zero.
    QTest::newRow("zero as a digit") << "F9999c" << 0.0 << 0 << "0"
                                     << "0"
                                     << "";
    QTest::newRow("units") << "Form5" << 8.5 / 9 << 9 << "nove"
                           << "NOVE"
                           << "NOVE";
}

void TestScrivi::giudizio() {
    QFETCH(QString, schermo);
    QFETCH(double, r);
    QFETCH(int, numero);
    QFETCH(QString, digitato);
    QFETCH(QString, mostrato);
    QFETCH(QString, voce);
    // The first value goes to the colour and r to the target.
    auto* s = apri(schermo, {0.5, r});
    QVERIFY(s);
    QCOMPARE(int(a->sessione().NumeroCorrente), numero);
    // The abacus shows the same drawn number that the answer is judged against.
    QCOMPARE(int(s->findChild<VistaAbaco*>()->ValoreAbaco()), numero);
    QLineEdit* c = casella(s);
    // Typed through key events, so the box's key filter shapes what it shows.
    Digita(c, digitato);
    QCOMPARE(c->text(), mostrato);
    QTest::keyClick(c, Qt::Key_Return);
    // An empty log column marks a wrong answer.
    const bool giusta = !voce.isEmpty();
    QCOMPARE(s->esatti(), giusta ? 1 : 0);
    QCOMPARE(s->errati(), giusta ? 0 : 1);
    QCOMPARE(int(a->sessione().NumeroEsercizi), giusta ? 1 : 0);
    if (giusta) {
        QCOMPARE(a->sessione().EserciziEseguiti[1], voce);
        QVERIFY(a->suoni.riprodotti.last().contains(QStringLiteral("suoni/si")));
    } else {
        QVERIFY(a->suoni.riprodotti.last().endsWith(QStringLiteral("suoni/no.wav")));
        QCOMPARE(c->text(), mostrato);  // left for the child to correct
    }
}

// Every screen with the answer that is right for its first draw of 0.5, and its own rules.
void TestScrivi::schermi_data() {
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("giusta");
    QTest::addColumn<bool>("suRilascio");  // Enter judges on its release (else on its press)
    QTest::addColumn<bool>("fuoco");       // a new exercise puts the focus in the box
    QTest::addColumn<int>("dopo");         // the number a draw of 0.25 makes next
    // A draw of 0.5 gives 5 on units screens (Int(4.5) is 4, plus 1) and 49, 499 or 4999 on the
    // others. A draw of 0.25 gives 3 (Int(2.25) plus 1), 24, 249 or 2499.
    QTest::newRow("Form6") << "Form6"
                           << "5" << true << true << 3;
    QTest::newRow("Form99b") << "Form99b"
                             << "49" << false << false << 24;
    QTest::newRow("Form999b") << "Form999b"
                              << "499" << false << true << 249;
    // 4.999 is typed; the filter shows it as 4 999 and it reads as 4999.
    QTest::newRow("F9999b") << "F9999b"
                            << "4.999" << true << false << 2499;
    QTest::newRow("Form5") << "Form5"
                           << "cinque" << true << true << 3;
    QTest::newRow("Form99b1") << "Form99b1"
                              << "quarantanove" << true << true << 24;
    QTest::newRow("Form999b1") << "Form999b1"
                               << "quattrocentonovantanove" << true << true << 249;
    QTest::newRow("F9999c") << "F9999c"
                            << "quattromilanovecentonovantanove" << true << false << 2499;
}

void TestScrivi::invio_data() { schermi_data(); }

void TestScrivi::invio() {
    QFETCH(QString, schermo);
    QFETCH(bool, suRilascio);
    auto* s = apri(schermo, {0.5, 0.5});
    QVERIFY(s);
    QLineEdit* c = casella(s);

    QTest::keyClick(c, Qt::Key_Return);  // an empty box: nothing at all
    QCOMPARE(s->errati(), 0);
    QCOMPARE(s->esatti(), 0);
    QVERIFY(a->suoni.riprodotti.isEmpty());

    // x is wrong on every screen, so each judged Enter adds one error.
    Digita(c, QStringLiteral("x"));
    QTest::keyPress(c, Qt::Key_Return);
    // Screens that judge on the press count the error already; the others wait for the release.
    QCOMPARE(s->errati(), suRilascio ? 0 : 1);
    QTest::keyRelease(c, Qt::Key_Return);
    QCOMPARE(s->errati(), 1);

    // The keypad's Enter, held down: its repeated presses are one answer.
    QTest::keyPress(c, Qt::Key_Enter, Qt::KeypadModifier);
    for (int i = 0; i < 3; ++i) {
        // Each repeated release and press is flagged as autorepeat by the last argument, and must
        // not judge again.
        QKeyEvent rilascio(QEvent::KeyRelease, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), true);
        QCoreApplication::sendEvent(c, &rilascio);
        QKeyEvent ripetuta(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), true);
        QCoreApplication::sendEvent(c, &ripetuta);
    }
    QTest::keyRelease(c, Qt::Key_Enter, Qt::KeypadModifier);
    // The whole hold, from press through repeats to release, adds exactly one error.
    QCOMPARE(s->errati(), 2);

    // A release whose press went elsewhere (the Enter that closed a message box) is no answer.
    QTest::keyRelease(c, Qt::Key_Return);
    // Screens that judge on the press see no press here either, so on both kinds the count stays
    // at 2.
    QCOMPARE(s->errati(), 2);
    QCOMPARE(s->esatti(), 0);
}

void TestScrivi::passoPasso_data() { schermi_data(); }

void TestScrivi::passoPasso() {
    QFETCH(QString, schermo);
    QFETCH(QString, giusta);
    QFETCH(bool, fuoco);
    // Without an active window, hasFocus would be false whatever the screen did.
    rendiAttiva();
    auto* s = apri(schermo, {0.5, 0.5});
    QVERIFY(s);
    QLineEdit* c = casella(s);
    auto* avanti = Bottone(s, QStringLiteral("BottoneAvanti"));
    // Only screens flagged fuoco put the focus in the box when an exercise starts.
    if (fuoco) QVERIFY(c->hasFocus());

    // A wrong answer keeps the text and brings the focus back to the box.
    Digita(c, QStringLiteral("9"));
    // Focus is taken away so that the check after the answer proves the wrong answer itself
    // restores it, on every screen.
    c->clearFocus();
    QVERIFY(!c->hasFocus());
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(s->errati(), 1);
    QCOMPARE(c->text(), QStringLiteral("9"));
    QVERIFY(c->hasFocus());

    c->clear();
    Digita(c, giusta);
    // Kept to show that locking leaves the right answer in the box as it was shown.
    const QString mostrato = c->text();
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(s->esatti(), 1);
    // In step-by-step mode, a right answer locks the box until Avanti.
    QVERIFY(!c->isEnabled());
    QCOMPARE(c->text(), mostrato);
    // Locked, the right answer still reads well.
    QVERIFY2(ContrastoDisegnato(c) >= 4.5, qPrintable(QString::number(ContrastoDisegnato(c))));
    QVERIFY(avanti->isEnabled());
    QCOMPARE(a->sessione().NumeroEsercizi, 1);

    // A colour, then 0.25 for the next target, which is nonzero on every screen, as the dopo
    // column shows.
    a->casuale.script({0.5, 0.25});
    avanti->click();
    QVERIFY(c->isEnabled());
    // The new exercise starts with an empty, unlocked box.
    QVERIFY(c->text().isEmpty());
    QVERIFY(!avanti->isEnabled());
    QVERIFY(a->sessione().NumeroCorrente != 0);
    if (fuoco) QVERIFY(c->hasFocus());
}

void TestScrivi::automatico_data() { schermi_data(); }

void TestScrivi::automatico() {
    QFETCH(QString, schermo);
    QFETCH(QString, giusta);
    QFETCH(int, dopo);
    rendiAttiva();
    // On the menu, Option1(0) turns on auto-advance before the screen opens.
    Bottone(Attivo(*a), QStringLiteral("Option1(0)"))->click();
    auto* s = apri(schermo, {0.5, 0.5});
    QVERIFY(s);
    QLineEdit* c = casella(s);
    QVERIFY(!Bottone(s, QStringLiteral("BottoneAvanti"))->isVisible());
    Digita(c, giusta);
    // Focus is cleared so the check below shows that the next exercise focuses the box, even on
    // screens that do not in step-by-step mode.
    c->clearFocus();
    // The right answer takes the sound value; the next exercise then takes a colour and 0.25 for
    // its target.
    a->casuale.script({0.5 /* sound */, 0.5 /* colour */, 0.25});
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(s->esatti(), 1);
    // There is no Avanti step: the right answer moves straight to the number 0.25 draws.
    QCOMPARE(int(a->sessione().NumeroCorrente), dopo);
    QVERIFY(c->isEnabled());
    QVERIFY(c->text().isEmpty());
    QVERIFY(c->hasFocus());
    // The verdict icon of the answer stays up on the new exercise.
    QVERIFY(Trova(s, QStringLiteral("ComandoIconaSi"))->isVisible());
}

void TestScrivi::estrazione_data() {
    // The lowest and highest draws per level: units run from 1 to 9, while the others start at 0
    // and stop below their bound, 0.999999 × 99 being 98.9999, integer 98.
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("numero");
    QTest::newRow("units lowest") << "Form5" << 0.0 << 1;
    QTest::newRow("units highest") << "Form6" << 0.999999 << 9;
    QTest::newRow("tens zero") << "Form99b1" << 0.0 << 0;
    QTest::newRow("tens below 99") << "Form99b" << 0.999999 << 98;
    QTest::newRow("hundreds below 999") << "Form999b1" << 0.999999 << 998;
    QTest::newRow("thousands below 9999") << "F9999b" << 0.999999 << 9998;
    QTest::newRow("thousands zero") << "F9999c" << 0.0 << 0;
}

void TestScrivi::estrazione() {
    QFETCH(QString, schermo);
    QFETCH(double, r);
    QFETCH(int, numero);
    auto* s = apri(schermo, {0.5, r});
    QVERIFY(s);
    QCOMPARE(int(a->sessione().NumeroCorrente), numero);
    // The abacus shows the drawn number as well.
    QCOMPARE(int(s->findChild<VistaAbaco*>()->ValoreAbaco()), numero);
}

void TestScrivi::guardiaDelLivello_data() {
    // Tens and hundreds screens, reading in digits or in words, each keep their own ceiling.
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<int>("numero");  // drawn with 0.999999 after another screen set 9999
    QTest::newRow("Form99b") << "Form99b" << 98;
    QTest::newRow("Form99b1") << "Form99b1" << 98;
    QTest::newRow("Form999b") << "Form999b" << 998;
    QTest::newRow("Form999b1") << "Form999b1" << 998;
}

void TestScrivi::guardiaDelLivello() {
    // The screen stays open behind the menu, as the sheet leaves it; another raises the maximum.
    QFETCH(QString, schermo);
    QFETCH(int, numero);
    // The first exercise is opened with middle values; only the draw made on return matters.
    auto* s = apri(schermo, {0.5, 0.5});
    QVERIFY(s);
    a->casuale.script({0.5});  // the menu's colour
    a->schermi().mostra(QStringLiteral("FormMenu"));
    // The session maximum is raised while the screen waits behind the menu.
    a->sessione().NumeroMassimo = 9999;
    // Reopening gives back the same screen, which draws a new number from colour 0.5 and target
    // 0.999999.
    QCOMPARE(apri(schermo, {0.5, 0.999999}), s);
    QCOMPARE(int(a->sessione().NumeroMassimo), 9999);
    // The screen leaves the session maximum as it found it, yet draws within its own level: on
    // tens, 0.999999 × 99 gives 98.
    QCOMPARE(int(a->sessione().NumeroCorrente), numero);
}

void TestScrivi::incolla_data() {
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("incollato");
    QTest::addColumn<QString>("mostrato");
    // The words filter raises the letters of a paste and keeps its inner blank.
    QTest::newRow("words") << "Form999b1"
                           << "Cento uno"
                           << "CENTO UNO";
    QTest::newRow("thousands point") << "F9999b"
                                     << "1.234"
                                     << "1 234";
    // Form99b's box filters nothing, so the paste shows exactly as given.
    QTest::newRow("no filter") << "Form99b"
                               << "4.8a"
                               << "4.8a";
}

void TestScrivi::incolla() {
    // Pasted text meets the same filter as typed keys, and the cursor stays after it.
    QFETCH(QString, schermo);
    QFETCH(QString, incollato);
    QFETCH(QString, mostrato);
    auto* s = apri(schermo, {0.5, 0.5});
    QVERIFY(s);
    QLineEdit* c = casella(s);
    // Brackets around the cursor show where the paste lands and that nothing else changes.
    Digita(c, QStringLiteral("[]"));
    // The cursor moves back between the brackets.
    QTest::keyClick(c, Qt::Key_Left);
    QApplication::clipboard()->setText(incollato);
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c->text(), QStringLiteral("[") + mostrato + QStringLiteral("]"));
    // The cursor ends right after the pasted text: for CENTO UNO, 1 + 9 = 10.
    QCOMPARE(c->cursorPosition(), 1 + mostrato.size());
}

// QTEST_MAIN builds the application and runs every private slot with each of its data rows.
QTEST_MAIN(TestScrivi)
#include "test_scrivi.moc"
