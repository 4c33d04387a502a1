// SPDX-License-Identifier: GPL-3.0-or-later
// The start screen, the menu and the about box, driven through the real widgets on the scripted platform.

#include "core/informazioni.h"
#include "core/titoli.h"
#include "screens/catalogue/catalogo.h"
#include "screens/menu/menu.h"
#include "scripted/ambiente.h"

#include <QStackedWidget>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>

namespace {

// Drives the start screen, the menu and the about box through real widgets, over Ambiente, which
// scripts random draws, dialog answers, sounds and settings and records the dialogs shown. Most
// tests run app.Main(), click "Avvio" through VaiAlMenu, then inspect the session and the named
// controls of whichever screen is active. RicaricaMenu closes and reopens FormMenu, to check what
// the menu does each time it loads. MenuSolo skips Main and builds a menu on its own stack,
// knowing only the screens a test registers, so a button's effect can be seen without any real
// exercise screen. Data-driven tests list one row per button, caption, settings case or
// information text.
Schermo* Attivo(Ambiente& a) { return a.schermi().attivo(); }

template <typename T>
T* Controllo(Ambiente& a, const QString& nome) {
    // The lookup is by object name among all children of the active screen, not only its direct
    // children.
    T* c = Attivo(a)->findChild<T*>(nome);
    // qFatal stops the whole run, naming the control and the screen, instead of letting a later
    // call go through a null pointer.
    if (!c) qFatal("no control %s on %s", qPrintable(nome), qPrintable(Attivo(a)->objectName()));
    return c;
}

// With no position given, QTest clicks at the widget's centre.
void Clic(Ambiente& a, const QString& nome) { QTest::mouseClick(Controllo<QAbstractButton>(a, nome), Qt::LeftButton); }

// Start-up and "Avvio": the menu on view.
void VaiAlMenu(Ambiente& a) {
    a.app.Main();
    Clic(a, QStringLiteral("BottoneAvvio"));
}

// The menu is loaded afresh whenever the user comes back to it.
void RicaricaMenu(Ambiente& a) {
    a.schermi().chiudi(QStringLiteral("FormMenu"));
    a.schermi().mostra(QStringLiteral("FormMenu"));
}

bool Scelta(Ambiente& a, const char* opzione) {
    // True when the option control with that name is checked; options are read by their object
    // names, such as "Option1(0)".
    return Controllo<QAbstractButton>(a, QString::fromLatin1(opzione))->isChecked();
}

// A menu that knows only the screens a test gives it.
struct MenuSolo {
    // Members are built in declaration order. The stack comes before the Schermi built on it, and
    // schermi and impostazioni come before contesto, which refers to them.
    QStackedWidget pila;
    Schermi schermi{pila};
    Impostazioni impostazioni;
    Contesto contesto;
    explicit MenuSolo(Ambiente& a) : contesto{a.sessione(), a.piattaforma, schermi, [] {}, impostazioni} {
        // The factory captures this, so screens it creates use this object's contesto; the menu
        // must not outlive the MenuSolo.
        schermi.aggiungi(QStringLiteral("FormMenu"), [this] { return new FormMenu(contesto); });
    }
    // Unlike Controllo, a missing button gives a null pointer here rather than stopping the run.
    QAbstractButton* bottone(const QString& nome) { return schermi.attivo()->findChild<QAbstractButton*>(nome); }
};

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT
private slots:
    void avvio();
    void caricaMenuSvuotaRegistro();
    void sceltaProseguimentoRicordata();
    void esci();
    void didascalie_data();
    void didascalie();
    void bottoneEsercizio_data();
    void bottoneEsercizio();
    void informazioni_data();
    void informazioni();
    void chiediAlunno_data();
    void chiediAlunno();
    void eserciziOfferti();
    void inizioInEsercizio_data();
    void inizioInEsercizio();
};

// Checks the session defaults right after Main: maximum 99, waiting for "avanti", an empty log and
// no title. Then "Avvio" replaces the start screen with the menu.
void TestMenu::avvio() {
    Ambiente a;
    a.casuale.script({0.03, 0.46});  // start screen: dark blue; menu: light grey, drawn as olive
    a.app.Main();
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormAvvio"));
    QCOMPARE(a.sessione().NumeroMassimo, Intero(99));
    QCOMPARE(a.sessione().ProsegueAutomatico, false);
    QCOMPARE(a.sessione().NumeroEsercizi, Intero(0));
    QVERIFY(a.sessione().TitoloEsercizi.isEmpty());
    QCOMPARE(Attivo(a)->sfondo(), QColor(0x00, 0x00, 0x80));

    Clic(a, QStringLiteral("BottoneAvvio"));
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
    QVERIFY(!a.schermi().aperto(QStringLiteral("FormAvvio")));
    const QColor oliva(0x80, 0x80, 0x00);
    QCOMPARE(Attivo(a)->sfondo(), oliva);
    // Both option controls take the menu's window colour, not their own default.
    for (const char* opzione : {"Option1(0)", "Option1(1)"})
        QCOMPARE(Controllo<QWidget>(a, QString::fromLatin1(opzione))->palette().color(QPalette::Window), oliva);
    // A fresh run waits for "avanti".
    QVERIFY(Scelta(a, "Option1(1)"));
    QVERIFY(!Scelta(a, "Option1(0)"));
}

// Reloading the menu empties the log of exercises done but keeps the heading and the mode. The
// option shown on reload follows the kept mode.
void TestMenu::caricaMenuSvuotaRegistro() {
    Ambiente a;
    VaiAlMenu(a);
    Sessione& s = a.sessione();
    s.TitoloEsercizi = QStringLiteral("     Ho eseguito le addizioni");
    s.ProsegueAutomatico = true;
    for (const char* voce : {" 12 + 30 = 42", " 5 + 4 = 9"}) s.AggiungiEsercizio(QString::fromLatin1(voce));

    RicaricaMenu(a);
    QCOMPARE(s.NumeroEsercizi, Intero(0));
    QCOMPARE(s.TitoloEsercizi, QStringLiteral("     Ho eseguito le addizioni"));
    QCOMPARE(s.ProsegueAutomatico, true);
    QVERIFY(Scelta(a, "Option1(0)"));
}

void TestMenu::sceltaProseguimentoRicordata() {
    Ambiente a;
    VaiAlMenu(a);
    // A click on the first line of the wrapped caption chooses the option, not only one in the middle.
    auto* automatico = Controllo<QAbstractButton>(a, QStringLiteral("Option1(0)"));
    // The click lands 3 pixels below the top edge, on the first line of the caption.
    QTest::mouseClick(automatico, Qt::LeftButton, {}, QPoint(automatico->width() / 2, 3));
    QCOMPARE(a.sessione().ProsegueAutomatico, true);
    RicaricaMenu(a);
    QVERIFY(Scelta(a, "Option1(0)"));
    QVERIFY(!Scelta(a, "Option1(1)"));
    QCOMPARE(a.sessione().ProsegueAutomatico, true);

    auto* attende = Controllo<QAbstractButton>(a, QStringLiteral("Option1(1)"));
    // The second option is clicked near its bottom-right corner, again away from the centre.
    QTest::mouseClick(attende, Qt::LeftButton, {}, QPoint(attende->width() - 3, attende->height() - 3));
    QCOMPARE(a.sessione().ProsegueAutomatico, false);
    RicaricaMenu(a);
    QVERIFY(Scelta(a, "Option1(1)"));
    QCOMPARE(a.sessione().ProsegueAutomatico, false);
}

void TestMenu::esci() {
    Ambiente a;
    VaiAlMenu(a);
    // Answers are used in order: the first question gets "no", the second "yes".
    a.dialoghi.risposte = {false, true};

    Clic(a, QStringLiteral("Command1"));
    QCOMPARE(a.dialoghi.chiamate.size(), 1);
    QCOMPARE(a.dialoghi.chiamate[0].tipo, QStringLiteral("domanda"));
    QCOMPARE(a.dialoghi.chiamate[0].testo, QStringLiteral("Vuoi uscire dal programma?"));
    QCOMPARE(a.dialoghi.chiamate[0].titolo, QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti"));
    // No: the menu stays as it was.
    QVERIFY(!a.terminato);
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));

    Clic(a, QStringLiteral("Command1"));
    // Each click on "Esci" asks again; only the "yes" answer ends the program.
    QCOMPARE(a.dialoghi.chiamate.size(), 2);
    QVERIFY(a.terminato);
}

void TestMenu::didascalie_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("didascalia");
    // Double and trailing blanks are part of the captions.
    QTest::newRow("Label4") << "Label4"
                            << "unità";
    QTest::newRow("Label1") << "Label1"
                            << "decine e unità";
    QTest::newRow("Label2") << "Label2"
                            << "centinaia decine e unità";
    QTest::newRow("Label3") << "Label3"
                            << "migliaia centinaia decine e unità";
    QTest::newRow("Command14") << "Command14"
                               << "inserisci le palline ";
    QTest::newRow("Command15") << "Command15"
                               << "scrivi il numero in lettere";
    QTest::newRow("Command16") << "Command16"
                               << "scrivi il numero in cifre";
    QTest::newRow("Command6") << "Command6"
                              << "inserisci le palline ";
    QTest::newRow("Command5") << "Command5"
                              << "scrivi il numero in lettere";
    QTest::newRow("Command35") << "Command35"
                               << "scrivi il numero in cifre";
    QTest::newRow("Command8") << "Command8"
                              << "addizioni  senza cambio";
    QTest::newRow("Command20") << "Command20"
                               << "addizioni  con il cambio";
    QTest::newRow("Command9") << "Command9"
                              << "sottrazioni  senza cambio";
    QTest::newRow("Command25") << "Command25"
                               << "sottrazioni   con il cambio";
    QTest::newRow("Command2") << "Command2"
                              << "inserisci le palline ";
    QTest::newRow("Command3") << "Command3"
                              << "scrivi il numero in lettere";
    QTest::newRow("Command10") << "Command10"
                               << "scrivi il numero in cifre";
    QTest::newRow("Command4") << "Command4"
                              << "addizioni  con il cambio";
    QTest::newRow("Command7") << "Command7"
                              << "sottrazioni   con il cambio";
    QTest::newRow("Command13") << "Command13"
                               << "inserisci le palline ";
    QTest::newRow("Command12") << "Command12"
                               << "scrivi il numero in parola";
    QTest::newRow("Command11") << "Command11"
                               << "scrivi il numero in cifre";
    QTest::newRow("Option1(1)") << "Option1(1)"
                                << "attende la pressione del bottone per proseguire";
    QTest::newRow("Option1(0)") << "Option1(0)"
                                << "prosegue automaticamente  negli esercizi";
    QTest::newRow("Command1") << "Command1"
                              << "Esci";
}

// Each control in the list is either a label or a button; its visible text must equal the caption
// exactly.
void TestMenu::didascalie() {
    QFETCH(QString, nome);
    QFETCH(QString, didascalia);
    Ambiente a;
    VaiAlMenu(a);
    QWidget* c = Controllo<QWidget>(a, nome);
    const auto* etichetta = qobject_cast<QLabel*>(c);
    const auto* bottone = qobject_cast<QAbstractButton*>(c);
    // Any other widget type fails the row here, before its text is read.
    QVERIFY(etichetta || bottone);
    QCOMPARE(etichetta ? etichetta->text() : bottone->text(), didascalia);
}

// Each button must open the named screen and store the given heading in the session.
void TestMenu::bottoneEsercizio_data() {
    QTest::addColumn<QString>("bottone");
    QTest::addColumn<QString>("schermo");
    // An empty titolo is the Command14 row, whose screen stores its own heading, so the menu
    // leaves the session's heading untouched.
    QTest::addColumn<QString>("titolo");  // "" when the button stores none
    const QString cifre = QStringLiteral("     Ho scritto i numeri in cifre");
    const QString lettere = QStringLiteral("     Ho scritto i numeri in lettere");
    const QString palline = QStringLiteral("  Inserendo le palline nell'abaco ho formato i numeri...");
    const QString addizioni = QStringLiteral("     Ho eseguito le addizioni");
    const QString sottrazioni = QStringLiteral("     Ho eseguito le sottrazioni");
    QTest::newRow("Command14") << "Command14"
                               << "Form4"
                               << "";
    QTest::newRow("Command15") << "Command15"
                               << "Form5" << lettere;
    QTest::newRow("Command16") << "Command16"
                               << "Form6" << cifre;
    QTest::newRow("Command6") << "Command6"
                              << "Form99a" << palline;
    QTest::newRow("Command5") << "Command5"
                              << "Form99b1" << lettere;
    QTest::newRow("Command35") << "Command35"
                               << "Form99b" << cifre;
    QTest::newRow("Command8") << "Command8"
                              << "Form99c1" << addizioni;
    QTest::newRow("Command20") << "Command20"
                               << "Form99c" << addizioni;
    QTest::newRow("Command9") << "Command9"
                              << "Form99d1" << sottrazioni;
    QTest::newRow("Command25") << "Command25"
                               << "Form99d" << sottrazioni;
    QTest::newRow("Command2") << "Command2"
                              << "Form999a" << palline;
    QTest::newRow("Command3") << "Command3"
                              << "Form999b1" << lettere;
    QTest::newRow("Command10") << "Command10"
                               << "Form999b" << cifre;
    QTest::newRow("Command4") << "Command4"
                              << "Form999c" << addizioni;
    QTest::newRow("Command7") << "Command7"
                              << "Form999d" << sottrazioni;
    QTest::newRow("Command13") << "Command13"
                               << "F9999a" << palline;
    QTest::newRow("Command12") << "Command12"
                               << "F9999c" << lettere;
    QTest::newRow("Command11") << "Command11"
                               << "F9999b" << cifre;
}

void TestMenu::bottoneEsercizio() {
    QFETCH(QString, bottone);
    QFETCH(QString, schermo);
    QFETCH(QString, titolo);
    Ambiente a;
    // A stand-in for the exercise screen: what the button does is the menu's alone.
    MenuSolo m(a);
    // The screen registered under the expected name is a plain Schermo, so opening it runs none of
    // the exercise's own start-up.
    m.schermi.aggiungi(schermo, [schermo] { return new Schermo(schermo, QSize(1000, 1000)); });
    m.schermi.mostra(QStringLiteral("FormMenu"));

    // A distinct heading is set first, so a button that stores none is seen leaving it unchanged.
    const QString precedente = QStringLiteral("titolo precedente");
    a.sessione().TitoloEsercizi = precedente;
    QTest::mouseClick(m.bottone(bottone), Qt::LeftButton);
    QCOMPARE(m.schermi.attivo()->objectName(), schermo);
    // Opening an exercise closes the menu rather than keeping it underneath.
    QVERIFY(!m.schermi.aperto(QStringLiteral("FormMenu")));
    QCOMPARE(a.sessione().TitoloEsercizi, titolo.isEmpty() ? precedente : titolo);
}

// TestoInformazioni joins its lines with CRLF. The program name and a rule always come first; the
// site line and the "mail: " line follow only for values it accepts. The last three rows expect
// just the first two lines, the same as passing nothing.
void TestMenu::informazioni_data() {
    QTest::addColumn<QString>("sito");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QStringList>("righe");
    const QString nome = QStringLiteral("Progetto Abaco  ");
    const QString riga = QStringLiteral(" ----------------------- ");
    const QString sito = QStringLiteral("https://abaco.scuola.it");
    const QString mail = QStringLiteral("abaco@scuola.it");
    QTest::newRow("both") << sito << mail << QStringList{nome, riga, sito, QStringLiteral("mail: abaco@scuola.it")};
    QTest::newRow("none") << QString() << QString() << QStringList{nome, riga};
    QTest::newRow("site only") << sito << QString() << QStringList{nome, riga, sito};
    QTest::newRow("mail only") << QString() << mail << QStringList{nome, riga, QStringLiteral("mail: abaco@scuola.it")};
    QTest::newRow("placeholders") << QStringLiteral("https://abaco.example.org") << QStringLiteral("abaco@example.org")
                                  << QStringList{nome, riga};
    QTest::newRow("reserved names") << QStringLiteral("http://abaco.test/") << QStringLiteral("io@scuola.invalid")
                                    << QStringList{nome, riga};
    QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral(" ") << QStringList{nome, riga};
}

void TestMenu::informazioni() {
    QFETCH(QString, sito);
    QFETCH(QString, mail);
    QFETCH(QStringList, righe);
    // The site and mail are passed explicitly here; the dialog check below uses the no-argument
    // form.
    QCOMPARE(TestoInformazioni(sito, mail).split(QStringLiteral("\r\n")), righe);

    // The box shows the program's own, with its icon and title.
    DialoghiScriptati dialoghi;
    // The about box is one "informa" dialog carrying the text TestoInformazioni gives with no
    // arguments, under the program's title.
    MostraInformazioni(dialoghi);
    QCOMPARE(dialoghi.chiamate.size(), 1);
    QCOMPARE(dialoghi.chiamate[0].tipo, QStringLiteral("informa"));
    QCOMPARE(dialoghi.chiamate[0].testo, TestoInformazioni());
    QCOMPARE(dialoghi.chiamate[0].titolo, QStringLiteral("Utilizzo dell'abaco con stampa esercizi eseguiti"));
}

// chiedi says whether the name is asked. An empty scritto list makes the dialog return what it
// offered, and the empty string empties the field. The typed row expects tabs to become a single
// space, the control character to be dropped and outer blanks trimmed.
void TestMenu::chiediAlunno_data() {
    QTest::addColumn<bool>("chiedi");
    QTest::addColumn<QString>("impostato");    // the name the settings give
    QTest::addColumn<QStringList>("scritto");  // what the field holds at OK; none: as offered
    QTest::addColumn<QString>("alunno");
    QTest::newRow("not asked unless set") << false << "Anna" << QStringList() << "Anna";
    QTest::newRow("typed, tidied") << true << "" << QStringList{"  Marco\tRossi\u0007 "} << "Marco Rossi";
    QTest::newRow("the name set is offered") << true << "Anna" << QStringList() << "Anna";
    QTest::newRow("emptied: no name") << true << "Anna" << QStringList{""} << "";
}

void TestMenu::chiediAlunno() {
    QFETCH(bool, chiedi);
    QFETCH(QString, impostato);
    QFETCH(QStringList, scritto);
    QFETCH(QString, alunno);
    Impostazioni impostazioni;
    impostazioni.chiediAlunno.valore = chiedi;
    impostazioni.alunno.valore = impostato;
    Ambiente a(impostazioni);
    // Queued texts answer the text dialogs in order; with none queued the dialog keeps the offered
    // value.
    a.dialoghi.testi.assign(scritto.begin(), scritto.end());
    QString sotto;
    // Runs while a dialog is open, recording which screen is active underneath it.
    a.dialoghi.durante = [&] { sotto = Attivo(a)->objectName(); };
    a.app.Main();
    QVERIFY(a.dialoghi.chiamate.isEmpty());
    // Main asks nothing yet; the session already holds the name from the settings.
    QCOMPARE(a.sessione().Alunno, impostato);

    Clic(a, QStringLiteral("BottoneAvvio"));
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
    QCOMPARE(a.sessione().Alunno, alunno);
    // With asking off, the name stays the one set and no dialog ever appears.
    if (!chiedi) {
        QVERIFY(a.dialoghi.chiamate.isEmpty());
        return;
    }
    QCOMPARE(a.dialoghi.chiamate.size(), 1);
    QCOMPARE(a.dialoghi.chiamate[0].tipo, QStringLiteral("testo"));
    QCOMPARE(a.dialoghi.chiamate[0].testo, QStringLiteral("Come ti chiami?"));
    QCOMPARE(a.dialoghi.chiamate[0].titolo, kTitoloProgramma);
    // Asked over the start screen, before the menu.
    QCOMPARE(sotto, QStringLiteral("FormAvvio"));
}

void TestMenu::eserciziOfferti() {
    // Two exercises offered, the menu going on by itself: the other buttons disabled in their
    // places, the focus on the first one offered, and the mode set though the start screen loads.
    Impostazioni impostazioni;
    impostazioni.esercizi.valore = {QStringLiteral("addizioni-cambio-hdau"), QStringLiteral("cifre-dau")};
    impostazioni.prosegui.valore = true;
    Ambiente a(impostazioni);
    VaiAlMenu(a);
    // A second environment with default settings gives each button's normal geometry, so disabled
    // buttons are checked to keep their places.
    Ambiente tutti;
    VaiAlMenu(tutti);
    for (const Schermata& s : Catalogo()) {
        const QString nome = QString::fromLatin1(s.menu.nome);
        auto* b = Controllo<QAbstractButton>(a, nome);
        // A button is enabled exactly when its catalogue id is in the offered list; all of them
        // stay visible.
        QCOMPARE(b->isEnabled(), impostazioni.esercizi.valore.contains(QLatin1String(s.id)));
        QCOMPARE(b->geometry(), Controllo<QAbstractButton>(tutti, nome)->geometry());
        QVERIFY(b->isVisible());
    }
    QCOMPARE(Attivo(a)->focusWidget(), Controllo<QWidget>(a, QStringLiteral("Command35")));  // cifre-dau
    QVERIFY(Scelta(a, "Option1(0)"));
    QCOMPARE(a.sessione().ProsegueAutomatico, true);

    // A disabled button opens nothing; an offered one opens its exercise.
    Clic(a, QStringLiteral("Command14"));
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
    Clic(a, QStringLiteral("Command4"));
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("Form999c"));
}

// With an exercise id in the settings, Main opens that exercise directly, with no start screen or
// menu. massimo 0 leaves the maximum unset, and the palline-dau row then expects the default 99.
void TestMenu::inizioInEsercizio_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("massimo");  // the one set; 0: none
    QTest::addColumn<QString>("schermo");
    QTest::addColumn<QString>("titolo");  // the log heading, as the menu's button would store it
    QTest::addColumn<int>("numeroMassimo");
    QTest::newRow("a screen that stores its own heading") << "palline-dau" << 0 << "Form99a" << kTitoloPalline << 99;
    QTest::newRow("the menu's heading, the maximum set at opening")
        << "cifre-dau" << 59 << "Form99b" << kTitoloCifre << 59;
    QTest::newRow("the maximum set at each activation")
        << "lettere-khdau" << 3999 << "F9999c" << kTitoloLettere << 3999;
}

void TestMenu::inizioInEsercizio() {
    QFETCH(QString, id);
    QFETCH(int, massimo);
    QFETCH(QString, schermo);
    QFETCH(QString, titolo);
    QFETCH(int, numeroMassimo);
    Impostazioni impostazioni;
    impostazioni.esercizio.valore = id;
    // The maximum is keyed by the same exercise id.
    if (massimo) impostazioni.massimi[id].valore = massimo;
    impostazioni.chiediAlunno.valore = true;
    Ambiente a(impostazioni);
    a.dialoghi.testi = {QStringLiteral("Luca")};
    a.app.Main();
    QCOMPARE(Attivo(a)->objectName(), schermo);
    // The start screen never stays open when an exercise is set to start directly.
    QVERIFY(!a.schermi().aperto(QStringLiteral("FormAvvio")));
    QCOMPARE(a.sessione().TitoloEsercizi, titolo);
    QCOMPARE(a.sessione().NumeroMassimo, Intero(numeroMassimo));
    // The name is asked over the exercise.
    QCOMPARE(a.dialoghi.chiamate.size(), 1);
    QCOMPARE(a.dialoghi.chiamate[0].testo, QStringLiteral("Come ti chiami?"));
    QCOMPARE(a.sessione().Alunno, QStringLiteral("Luca"));

    // "Esci" leads to the menu, where every exercise is offered.
    a.dialoghi.risposte = {true};
    // "Esci" from inside the exercise is a menu action; answering "yes" leads back to the menu,
    // not out of the program.
    Controllo<QAction>(a, QStringLiteral("mnuEsci"))->trigger();
    QCOMPARE(Attivo(a)->objectName(), QStringLiteral("FormMenu"));
    // Command14 is enabled, so returning from a directly opened exercise leaves no buttons
    // disabled.
    QVERIFY(Controllo<QAbstractButton>(a, QStringLiteral("Command14"))->isEnabled());
}

QTEST_MAIN(TestMenu)
#include "test_menu.moc"
