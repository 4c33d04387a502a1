// SPDX-License-Identifier: GPL-3.0-or-later
// The program's window: closing it from outside asks first, from any screen; and what Qt draws
// for it (menus, option circles, the focus ring, message boxes, Save-As) grows with the screens.

#include "guida.h"

#include "core/informazioni.h"
#include "ui/fuoco.h"
#include "ui/qtpiattaforma.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

using namespace guida;

namespace {

// Where each screen is reached from a fresh start.
void VaiA(Ambiente& a, const QString& schermo) {
    // The random source is scripted before Main() runs, so the draws the program makes from here
    // on come from this list and each run reaches the same screens.
    a.casuale.script({0.5, 0.5});
    a.app.Main();
    // Each return stops at the requested screen, and each later step assumes the one before it:
    // the menu needs the start button, the exercise needs the menu.
    if (schermo == QLatin1String("FormAvvio")) return;
    Bottone(Attivo(a), QStringLiteral("BottoneAvvio"))->click();
    if (schermo == QLatin1String("FormMenu")) return;
    // Command6 leads to Form99a, the exercise the close tests use; the sheet is then reached from
    // this screen's own menu.
    auto* s = Apri(a, QStringLiteral("Command6"));
    // Something to lose: a right answer in the counts and the log, a wrong one too.
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // The right answer is keyed digit by digit from the current number: for 47, Bot_u is pressed
    // with 7 and Bot_da with 4, then confirmed.
    Premi(s, QStringLiteral("Bot_u"), a.sessione().NumeroCorrente % 10);
    Premi(s, QStringLiteral("Bot_da"), a.sessione().NumeroCorrente / 10);
    Bottone(s, QStringLiteral("BottoneConferma"))->click();
    // Only the sheet goes one step further, after both answers are in the counts and the log.
    if (schermo == QLatin1String("formStampa")) Voce(s, QStringLiteral("mnuStampa"))->trigger();
}

// Gathers everything a refused close must leave alone into one string: the active screen, whether
// the window is shown, both counts, the exercises logged and whether the program ended. Comparing
// it before and after shows nothing moved.
QString Stato(Ambiente& a) {
    const Sessione& s = a.sessione();
    return QStringLiteral("%1 visibile %2 esatti %3 errati %4 registro %5 fine %6")
        .arg(Attivo(a)->objectName())
        .arg(a.app.finestra.isVisible())
        .arg(s.ContaEsatti)
        .arg(s.ContaErrati)
        .arg(s.NumeroEsercizi)
        .arg(a.terminato);
}

// Counts only the recorded calls of type "domanda", so messages of other kinds do not add to the
// number of questions asked.
int Domande(const Ambiente& a) {
    int n = 0;
    for (const auto& c : a.dialoghi.chiamate) n += c.tipo == QLatin1String("domanda");
    return n;
}

// Types into the open question's field and closes the box with the given key, once it is up.
void RispondiAllaDomanda(const QString& testo, Qt::Key chiudi) {
    // Queued with zero delay, so it runs from the event loop of the modal box itself, once the box
    // is shown. It must be queued before the call that shows the box, since that call waits until
    // the box is closed.
    QTimer::singleShot(0, [testo, chiudi] {
        auto* box = QApplication::activeModalWidget();
        QVERIFY(box);
        auto* campo = box->findChild<QLineEdit*>(QStringLiteral("testo"));
        QVERIFY(campo);
        // The field must open with the offered answer, which domandaConCampo passes as "Anna".
        QCOMPARE(campo->text(), QStringLiteral("Anna"));
        // What is offered is selected: typing replaces it.
        if (!testo.isNull()) QTest::keyClicks(campo, testo);
        // The closing key decides the outcome: Return or Enter accepts, and the Esc row checks
        // that what was typed is still returned.
        QTest::keyClick(campo, chiudi);
    });
}

// A size relative to the window's height, at 4K over at 1024 x 768: 1 when it grows with it.
struct Misura {
    // Names the measure in failure messages and keys its small-screen value in the table.
    const char* cosa;
    // Called with the environment and free to change it, by moving the focus or switching screens.
    std::function<double(Ambiente&)> misura;  // in pixels
};

}  // namespace

class TestFinestra : public QObject {
    Q_OBJECT
private slots:
    void chiudiEDireNo_data();
    void chiudiEDireNo();
    void chiudiEDireSi();
    void unaDomandaAllaVolta();
    void nonSopraUnAltroMessaggio();
    void tuttoCresceConLoSchermo();
    void cerchiGrandiComeLeDidascalie();
    void fuocoNonRidipingeIlControllo();
    void messaggiNitidiESuUnaRiga_data();
    void messaggiNitidiESuUnaRiga();
    void salvaConTutteLeColonne_data();
    void salvaConTutteLeColonne();
    void domandaConCampo_data();
    void domandaConCampo();
};

// The four stops of VaiA: start, menu, an exercise and the sheet, so the question is checked on
// each kind of screen.
void TestFinestra::chiudiEDireNo_data() {
    QTest::addColumn<QString>("schermo");
    for (const char* s : {"FormAvvio", "FormMenu", "Form99a", "formStampa"}) QTest::newRow(s) << s;
}

void TestFinestra::chiudiEDireNo() {
    QFETCH(QString, schermo);
    Ambiente a;
    VaiA(a, schermo);
    QCOMPARE(Attivo(a)->objectName(), schermo);
    const QString prima = Stato(a);
    // The scripted answer to the next question is no.
    a.dialoghi.risposte = {false};
    // close() returns false when the window ignores its close event, as it must after a no.
    QVERIFY(!a.app.finestra.close());
    QCOMPARE(a.dialoghi.chiamate.last().tipo, QStringLiteral("domanda"));
    QCOMPARE(a.dialoghi.chiamate.last().testo, QStringLiteral("Vuoi uscire dal programma?"));
    QCOMPARE(a.dialoghi.chiamate.last().titolo, kTitoloProgramma);
    // The same string as before: counts, log and screen untouched.
    QCOMPARE(Stato(a), prima);
}

void TestFinestra::chiudiEDireSi() {
    Ambiente a;
    VaiA(a, QStringLiteral("Form99a"));
    a.dialoghi.risposte = {true};
    // A yes lets the close through and marks the program ended, after exactly one question.
    QVERIFY(a.app.finestra.close());
    QVERIFY(a.terminato);
    QCOMPARE(Domande(a), 1);
}

void TestFinestra::unaDomandaAllaVolta() {
    // A second request to close while the question is open is refused, and never answers it.
    Ambiente a;
    VaiA(a, QStringLiteral("FormMenu"));
    bool secondaChiusa = true;
    // Runs while the question is open; it clears itself first so it fires only once, not again
    // inside the second close nor at the later close.
    a.dialoghi.durante = [&] {
        a.dialoghi.durante = nullptr;
        QCloseEvent seconda;
        // sendEvent delivers the event at once, so its accepted flag is read straight after.
        QCoreApplication::sendEvent(&a.app.finestra, &seconda);
        secondaChiusa = seconda.isAccepted();
    };
    a.dialoghi.risposte = {false};
    QVERIFY(!a.app.finestra.close());
    QVERIFY(!secondaChiusa);
    // Two close requests but a single question: the nested one is refused without asking.
    QCOMPARE(Domande(a), 1);
    QVERIFY(!a.terminato);
    QVERIFY(a.app.finestra.isVisible());
    // Answered, the next close asks again.
    a.dialoghi.risposte = {true};
    QVERIFY(a.app.finestra.close());
    QVERIFY(a.terminato);
}

void TestFinestra::nonSopraUnAltroMessaggio() {
    // A real message box waiting for its answer, as the exercise's "Esci" leaves one: a close
    // then neither asks nor ends anything.
    Ambiente a;
    VaiA(a, QStringLiteral("Form99a"));
    // A modal box is left open, standing for the one the exercise's "Esci" shows.
    auto box = NuovoMessaggio(&a.app.finestra, QMessageBox::Question, QStringLiteral("Vuoi tornare al menù?"),
                              kTitoloProgramma, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    box->show();
    QCOMPARE(QApplication::activeModalWidget(), box.get());
    const QString prima = Stato(a);
    // With another modal box up, the close is refused before any question is recorded.
    QVERIFY(!a.app.finestra.close());
    QCOMPARE(Domande(a), 0);
    QCOMPARE(Stato(a), prima);
    // Once that box is answered, the next close asks again.
    box->done(QMessageBox::No);
    a.dialoghi.risposte = {false};
    QVERIFY(!a.app.finestra.close());
    QCOMPARE(Domande(a), 1);
}

void TestFinestra::tuttoCresceConLoSchermo() {
    // Every measure reads the active exercise screen, so all must run while it is active; only the
    // last leaves it.
    const auto schermo = [](Ambiente& a) { return qobject_cast<SchermoEsercizio*>(Attivo(a)); };
    const Misura misure[] = {
        {"menu bar height", [&](Ambiente& a) { return double(schermo(a)->findChild<QMenuBar*>()->height()); }},
        {"menu letters", [&](Ambiente& a) { return double(schermo(a)->findChild<QMenuBar*>()->font().pixelSize()); }},
        {"open menu letters",
         [&](Ambiente& a) {
             return double(schermo(a)->findChild<QMenu*>(QStringLiteral("MenuNumero"))->font().pixelSize());
         }},
        {"open menu height",
         [&](Ambiente& a) {
             return double(schermo(a)->findChild<QMenu*>(QStringLiteral("MenuNumero"))->sizeHint().height());
         }},
        {"option circle",
         [&](Ambiente& a) {
             return double(Trova<Opzione>(schermo(a), QStringLiteral("OpzioneNumeroMassimo(0)"))->latoCerchio());
         }},
        {"focus ring",
         [&](Ambiente& a) {
             // The ring is measured round a control, so a focused one is needed first.
             Bottone(schermo(a), QStringLiteral("BottoneConferma"))->setFocus();
             return double(schermo(a)->anello()->spessore());
         }},
        {"message box letters",
         [](Ambiente& a) {
             auto box =
                 NuovoMessaggio(&a.app.finestra, QMessageBox::Question, QStringLiteral("Vuoi uscire dal programma?"),
                                kTitoloProgramma, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
             return double(box->findChild<QPushButton*>()->font().pixelSize());
         }},
        {"message box icon",
         [](Ambiente& a) {
             auto box = NuovoMessaggio(&a.app.finestra, QMessageBox::Warning, QStringLiteral("Errore nel salvataggio."),
                                       kNomeProgramma, QMessageBox::Ok, QMessageBox::Ok);
             // The icon label carries this object name inside Qt's message box.
             return double(box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))->pixmap().height());
         }},
        {"message box button",
         [](Ambiente& a) {
             auto box =
                 NuovoMessaggio(&a.app.finestra, QMessageBox::Question, QStringLiteral("Vuoi uscire dal programma?"),
                                kTitoloProgramma, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
             return double(box->findChild<QPushButton*>()->sizeHint().height());
         }},
        {"name question letters",
         [](Ambiente& a) {
             // The field's limit of 40 matches the name question the program asks.
             auto d = NuovaDomandaTesto(&a.app.finestra, QStringLiteral("Come ti chiami?"), kTitoloProgramma, {}, 40);
             return double(d->findChild<QLineEdit*>()->font().pixelSize());
         }},
        {"name question field",
         [](Ambiente& a) {
             auto d = NuovaDomandaTesto(&a.app.finestra, QStringLiteral("Come ti chiami?"), kTitoloProgramma, {}, 40);
             return double(d->findChild<QLineEdit*>()->minimumWidth());
         }},
        {"Save-As letters",
         [](Ambiente& a) {
             auto d = NuovoDialogoSalva(&a.app.finestra, QDir::tempPath(), QStringLiteral("esercizieseguiti"),
                                        QStringLiteral("Text Files (*.TXT)|*.TXT"));
             return double(d->findChild<QLineEdit*>()->font().pixelSize());
         }},
        {"Save-As height",
         [](Ambiente& a) {
             auto d = NuovoDialogoSalva(&a.app.finestra, QDir::tempPath(), QStringLiteral("esercizieseguiti"),
                                        QStringLiteral("Text Files (*.TXT)|*.TXT"));
             return double(d->height());
         }},
        {"Save-As combo arrow",
         [](Ambiente& a) {
             auto d = NuovoDialogoSalva(&a.app.finestra, QDir::tempPath(), QStringLiteral("esercizieseguiti"),
                                        QStringLiteral("Text Files (*.TXT)|*.TXT"));
             // The type combo inside Qt's own Save-As dialog carries this object name.
             auto* combo = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
             QStyleOptionComboBox opt;
             opt.initFrom(combo);
             return double(
                 combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo).width());
         }},
        // Last, as it leaves the exercise for the sheet.
        {"sheet scroll bar",
         [&](Ambiente& a) {
             Voce(schermo(a), QStringLiteral("mnuStampa"))->trigger();
             return double(Trova<QAbstractScrollArea>(Attivo(a), QStringLiteral("txtCD"))
                               ->verticalScrollBar()
                               ->sizeHint()
                               .width());
         }},
    };
    // Filled on the 1024 x 768 pass and read on the 4K one, so the sizes must stay in this order.
    QHash<QString, double> piccolo;
    for (const QSize dimensione : {QSize(1024, 768), QSize(3840, 2160)}) {
        Ambiente a(dimensione);
        // The window is made active so focus-dependent drawing, such as the ring, appears as it
        // does in use.
        QApplication::setActiveWindow(&a.app.finestra);
        QVERIFY(QTest::qWaitForWindowActive(&a.app.finestra));
        AlMenu(a);
        // The maximum frame is opened so its option circles exist to be measured.
        Voce(Apri(a, QStringLiteral("Command2")), QStringLiteral("mnuMassimo"))->trigger();  // Form999a
        for (const Misura& m : misure) {
            // Divides by the height, making each measure a share of the screen.
            const double relativa = m.misura(a) / dimensione.height();
            if (dimensione.height() == 768) {
                piccolo.insert(QString::fromLatin1(m.cosa), relativa);
                continue;
            }
            // For example, a 24 px bar at 768 is 0.03125 of the height; at 2160 that share is 67.5
            // px, and the bounds accept from 54 to 81 px.
            const double rapporto = relativa / piccolo.value(QString::fromLatin1(m.cosa));
            QVERIFY2(rapporto > 0.8 && rapporto < 1.2, qPrintable(QStringLiteral("%1: %2").arg(m.cosa).arg(rapporto)));
        }
        // Whatever the scaling, the ring never thins below 2 pixels.
        QVERIFY(a.schermi().aperto(QStringLiteral("Form999a"))->anello()->spessore() >= 2);
    }
}

// The focus ring leaving a control repaints where the ring was, not the whole control under it:
// the sheet's box, half a 4K screen, costs half a frame to paint.
void TestFinestra::fuocoNonRidipingeIlControllo() {
    class Dipinti : public QObject {
    public:
        QRegion zona;
        // Collects every painted region and returns false, so painting still happens.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) zona += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    };
    Ambiente a(QSize(1920, 1080));
    VaiA(a, QStringLiteral("formStampa"));
    auto* casella = Trova<QAbstractScrollArea>(Attivo(a), QStringLiteral("txtCD"));
    casella->setFocus();
    // Waiting for exposure and a short pause lets the first paints finish before the filters go
    // on, so only the focus change is counted.
    QVERIFY(QTest::qWaitForWindowExposed(&a.app.finestra));
    QTest::qWait(50);
    Dipinti dentro, anello;
    casella->viewport()->installEventFilter(&dentro);
    // anello() gives a const pointer, and installing a filter needs a non-const one.
    const_cast<AnelloFuoco*>(Attivo(a)->anello())->installEventFilter(&anello);
    // Moving the focus to the exit button takes the ring off the box.
    Bottone(Attivo(a), QStringLiteral("BottoneEsci"))->setFocus();
    // The ring repainting shows the change went through; the extra wait catches any late paint of
    // the box.
    QTRY_VERIFY(!anello.zona.isEmpty());
    QTest::qWait(50);
    // At most the text cursor, which goes with the focus.
    const QRect tutta = casella->viewport()->rect();
    // Under a twentieth of the viewport: on an 800 x 500 viewport, less than 20000 square pixels,
    // room for a text cursor but not for the whole box.
    QVERIFY2(
        dentro.zona.boundingRect().width() * dentro.zona.boundingRect().height() < tutta.width() * tutta.height() / 20,
        qPrintable(
            QStringLiteral("%1x%2").arg(dentro.zona.boundingRect().width()).arg(dentro.zona.boundingRect().height())));
}

// At 1920 x 1080 the 20-point options of the maximum frame and the sheet's "grande" keep a circle
// as tall as their capitals; the small captions keep the style's circle.
void TestFinestra::cerchiGrandiComeLeDidascalie() {
    Ambiente a(QSize(1920, 1080));
    AlMenu(a);
    auto* s = Apri(a, QStringLiteral("Command2"));  // Form999a
    Voce(s, QStringLiteral("mnuMassimo"))->trigger();
    std::vector<Opzione*> opzioni;
    // The nine options of the maximum frame; the loop stops at 9, their count.
    for (int i = 0; i < 9; ++i) opzioni.push_back(Trova<Opzione>(s, QStringLiteral("OpzioneNumeroMassimo(%1)").arg(i)));
    // The sheet's large option joins them; the frame's options are collected before the sheet
    // replaces the exercise on view.
    Voce(s, QStringLiteral("mnuStampa"))->trigger();
    opzioni.push_back(Trova<Opzione>(Attivo(a), QStringLiteral("OptionCarattere(2)")));
    for (Opzione* o : opzioni) {
        QStyleOptionButton opt;
        opt.initFrom(o);
        const int stile = o->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, o).height();
        // The circle must reach the capitals' height, exceed the style's own indicator, and still
        // fit inside the control.
        QVERIFY2(o->latoCerchio() >= o->fontMetrics().capHeight(), qPrintable(o->objectName()));
        QVERIFY2(o->latoCerchio() > stile, qPrintable(o->objectName()));
        QVERIFY2(o->latoCerchio() <= o->height(), qPrintable(o->objectName()));
    }
    // The small caption keeps exactly the style's indicator height.
    auto* piccolo = Trova<Opzione>(Attivo(a), QStringLiteral("OptionCarattere(0)"));
    QStyleOptionButton opt;
    opt.initFrom(piccolo);
    QCOMPARE(piccolo->latoCerchio(),
             piccolo->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, piccolo).height());
}

void TestFinestra::messaggiNitidiESuUnaRiga_data() {
    QTest::addColumn<int>("icona");
    QTest::addColumn<QString>("testo");
    QTest::addColumn<int>("bottoni");
    QTest::newRow("question") << int(QMessageBox::Question) << QStringLiteral("Vuoi uscire dal programma?")
                              << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("overwrite") << int(QMessageBox::Critical) << QStringLiteral("Sovrascrivo la scheda esistente?")
                               << int(QMessageBox::Yes | QMessageBox::No);
    QTest::newRow("warning") << int(QMessageBox::Warning)
                             << QStringLiteral("Errore nel salvataggio. Per favore riprova.") << int(QMessageBox::Ok);
    // The about text may span several lines, which the line count below allows for.
    QTest::newRow("about") << int(QMessageBox::Information) << TestoInformazioni() << int(QMessageBox::Ok);
}

// On a small screen and on a 4K one: every line of the text on one line of the box, the icon a
// drawing at the box's size (its edges one or two pixels soft, not a stretched bitmap's blur), and
// the focus mark on the default button at least 2 pixels, growing with the screen.
void TestFinestra::messaggiNitidiESuUnaRiga() {
    QFETCH(int, icona);
    QFETCH(QString, testo);
    QFETCH(int, bottoni);
    int spessorePiccolo = 0;
    for (const QSize dimensione : {QSize(1024, 768), QSize(3840, 2160)}) {
        Ambiente a(dimensione);
        AlMenu(a);
        auto box = NuovoMessaggio(&a.app.finestra, QMessageBox::Icon(icona), testo, kTitoloProgramma,
                                  QMessageBox::StandardButtons(bottoni), QMessageBox::NoButton);
        box->show();
        // Activating the box gives it a focus widget, the default button read below.
        QApplication::setActiveWindow(box.get());
        QVERIFY(QTest::qWaitForWindowActive(box.get()));
        const auto* etichetta = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        // Lines are the newlines plus one: a text with one newline has 2.
        const int righe = int(testo.count(QLatin1Char('\n'))) + 1;
        // Below one line more than the text has: with 2 lines at 20 px spacing, under 60 px, so a
        // wrapped line would fail.
        QVERIFY2(etichetta->height() < (righe + 1) * etichetta->fontMetrics().lineSpacing(),
                 qPrintable(QStringLiteral("%1 px for %2 lines").arg(etichetta->height()).arg(righe)));
        QVERIFY(box->width() <= dimensione.width());

        const QImage figura = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))->pixmap().toImage();
        // The icon is drawn at the style's message box icon size, not scaled afterwards.
        QCOMPARE(figura.height(), box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get()));
        int sfumati = 0;
        for (int x = 0; x < figura.width(); ++x) {
            // Only the middle row is read; alpha between 17 and 239 counts as a soft edge pixel.
            const int alfa = qAlpha(figura.pixel(x, figura.height() / 2));
            sfumati += alfa > 16 && alfa < 240;
        }
        // A drawn shape crossed by the row leaves a few soft pixels at each edge, 6 in all at
        // most.
        QVERIFY2(sfumati <= 6, qPrintable(QString::number(sfumati)));

        // The focus mark: the run of the highlight colour from the button's left edge inwards.
        auto* bottone = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(bottone && box->isAncestorOf(bottone));
        const QImage immagine = bottone->grab().toImage();
        const QRgb evidenza = bottone->palette().color(QPalette::Highlight).rgb();
        int spessore = 0;
        // Walks from the left edge to the middle along the middle row, counting pixels exactly the
        // highlight colour; pixels before the first such one are skipped, and the count stops at
        // the first other pixel after it. Background, H, H, H, background gives 3.
        for (int x = 0, visto = 0; x < immagine.width() / 2; ++x) {
            const bool segno = immagine.pixel(x, immagine.height() / 2) == evidenza;
            if (segno) ++spessore;
            if (segno)
                visto = 1;
            else if (visto)
                break;
        }
        // The small size runs first, so the 4K pass compares against its stored value.
        if (dimensione.width() == 1024) {
            QVERIFY2(spessore >= 2, qPrintable(QString::number(spessore)));
            spessorePiccolo = spessore;
        } else {
            // At 4K the mark must be at least twice the small one.
            QVERIFY2(spessore >= 2 * spessorePiccolo,
                     qPrintable(QStringLiteral("%1 at 4K, %2 small").arg(spessore).arg(spessorePiccolo)));
        }
    }
}

void TestFinestra::salvaConTutteLeColonne_data() {
    QTest::addColumn<QSize>("dimensione");
    for (const QSize d : {QSize(1024, 768), QSize(1280, 800), QSize(1366, 768), QSize(1920, 1080), QSize(3840, 2160)})
        QTest::addRow("%dx%d", d.width(), d.height()) << d;
}

// Over the sheet, the Save-As list shows its name, size, type and date columns whole, side by side
// inside the dialog, and the dialog stays inside the window.
void TestFinestra::salvaConTutteLeColonne() {
    QFETCH(QSize, dimensione);
    QTemporaryDir cartella;
    QVERIFY(cartella.isValid());
    // One file and one folder make the two rows the list must show, and the file has a size, type
    // and date to fill each column.
    QFile scheda(cartella.filePath(QStringLiteral("esercizi-mercoledi.TXT")));
    QVERIFY(scheda.open(QIODevice::WriteOnly));
    // A non-empty file, so the size column has a real value to fit.
    scheda.write(QByteArray(1500, 'x'));
    scheda.close();
    QVERIFY(QDir(cartella.path()).mkdir(QStringLiteral("Classe seconda")));

    Ambiente a(dimensione);
    VaiA(a, QStringLiteral("formStampa"));
    auto d = NuovoDialogoSalva(&a.app.finestra, cartella.path(), QStringLiteral("esercizieseguiti"),
                               QStringLiteral("Text Files (*.TXT)|*.TXT"));
    d->show();
    QVERIFY(d->width() <= dimensione.width());
    auto* elenco = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    // The list fills in asynchronously, so the test waits for both rows.
    QTRY_COMPARE(elenco->model()->rowCount(elenco->rootIndex()), 2);
    QHeaderView* colonne = elenco->header();
    // sizeHintForColumn is protected in QTreeView but public in QAbstractItemView, hence the call
    // through the base.
    const QAbstractItemView* vista = elenco;  // the width its items ask for, column by column
    // Columns 1 to 3 must fit whole; the name column in 0 need only give room for 16 average
    // characters.
    for (int i = 1; i < 4; ++i)
        QVERIFY2(vista->sizeHintForColumn(i) <= colonne->sectionSize(i),
                 qPrintable(QStringLiteral("column %1: %2 in %3")
                                .arg(i)
                                .arg(vista->sizeHintForColumn(i))
                                .arg(colonne->sectionSize(i))));
    QVERIFY(colonne->sectionSize(0) >= elenco->fontMetrics().averageCharWidth() * 16);
    // The date column's right edge must lie inside the viewport, so no horizontal scrolling is
    // needed.
    QVERIFY2(colonne->sectionViewportPosition(3) + colonne->sectionSize(3) <= elenco->viewport()->width(),
             qPrintable(QStringLiteral("%1 + %2 > %3")
                            .arg(colonne->sectionViewportPosition(3))
                            .arg(colonne->sectionSize(3))
                            .arg(elenco->viewport()->width())));
}

void TestFinestra::domandaConCampo_data() {
    QTest::addColumn<QString>("scritto");  // null: nothing typed
    QTest::addColumn<int>("tasto");
    QTest::addColumn<QString>("risposta");
    QTest::newRow("typed, Enter") << "Marco" << int(Qt::Key_Return) << "Marco";
    QTest::newRow("offered, Enter") << QString() << int(Qt::Key_Return) << "Anna";
    QTest::newRow("typed, Esc: nothing typed is lost") << "Marco" << int(Qt::Key_Escape) << "Marco";
    // Typing 45 characters keeps 40, and the keypad Enter accepts as Return does.
    QTest::newRow("the field takes 40 characters")
        << QString(45, QLatin1Char('x')) << int(Qt::Key_Enter) << QString(40, QLatin1Char('x'));
}

void TestFinestra::domandaConCampo() {
    // The real box, as the program shows it over its window.
    QFETCH(QString, scritto);
    QFETCH(int, tasto);
    QFETCH(QString, risposta);
    Ambiente a;
    // The real dialogs over the window, not the scripted ones the other tests answer through the
    // environment.
    DialoghiQt dialoghi(&a.app.finestra);
    // Queued before the blocking call below, which only returns once the box is closed.
    RispondiAllaDomanda(scritto, Qt::Key(tasto));
    QCOMPARE(dialoghi.chiediTesto(QStringLiteral("Come ti chiami?"), kTitoloProgramma, QStringLiteral("Anna"), 40),
             risposta);
}

QTEST_MAIN(TestFinestra)
#include "test_finestra.moc"
