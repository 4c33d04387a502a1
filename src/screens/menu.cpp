// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu.h"

#include "core/coloriesuoni.h"
#include "core/informazioni.h"
#include "core/titoli.h"
#include "screens/nomi.h"
#include "ui/schermi.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <array>

namespace {

// Every button is 3000 × 495 twips; the place is its top left.
const std::array<FormMenu::Voce, 18> kVoci = {{
    {.bottone = "Command14", .didascalia = "inserisci le palline ",       .posto = {120, 915},
     .schermo = "Form4"},
    {.bottone = "Command15", .didascalia = "scrivi il numero in lettere", .posto = {120, 1545},
     .schermo = "Form5",     .titolo = &kTitoloLettere},
    {.bottone = "Command16", .didascalia = "scrivi il numero in cifre",   .posto = {120, 2175},
     .schermo = "Form6",     .titolo = &kTitoloCifre},
    {.bottone = "Command6",  .didascalia = "inserisci le palline ",       .posto = {105, 3255},
     .schermo = "Form99a",   .titolo = &kTitoloPalline},
    {.bottone = "Command5",  .didascalia = "scrivi il numero in lettere", .posto = {120, 3885},
     .schermo = "Form99b1",  .titolo = &kTitoloLettere},
    {.bottone = "Command35", .didascalia = "scrivi il numero in cifre",   .posto = {105, 4515},
     .schermo = "Form99b",   .titolo = &kTitoloCifre},
    {.bottone = "Command8",  .didascalia = "addizioni  senza cambio",     .posto = {105, 5145},
     .schermo = "Form99c1",  .titolo = &kTitoloAddizioni},
    {.bottone = "Command20", .didascalia = "addizioni  con il cambio",    .posto = {3345, 255},
     .schermo = "Form99c",   .titolo = &kTitoloAddizioni},
    {.bottone = "Command9",  .didascalia = "sottrazioni  senza cambio",   .posto = {3345, 885},
     .schermo = "Form99d1",  .titolo = &kTitoloSottrazioni},
    {.bottone = "Command25", .didascalia = "sottrazioni   con il cambio", .posto = {3345, 1515},
     .schermo = "Form99d",   .titolo = &kTitoloSottrazioni},
    {.bottone = "Command2",  .didascalia = "inserisci le palline ",       .posto = {3255, 2655},
     .schermo = "Form999a",  .titolo = &kTitoloPalline},
    {.bottone = "Command3",  .didascalia = "scrivi il numero in lettere", .posto = {3255, 3285},
     .schermo = "Form999b1", .titolo = &kTitoloLettere},
    {.bottone = "Command10", .didascalia = "scrivi il numero in cifre",   .posto = {3255, 3915},
     .schermo = "Form999b",  .titolo = &kTitoloCifre},
    {.bottone = "Command4",  .didascalia = "addizioni  con il cambio",    .posto = {3255, 4545},
     .schermo = "Form999c",  .titolo = &kTitoloAddizioni},
    {.bottone = "Command7",  .didascalia = "sottrazioni   con il cambio", .posto = {3255, 5175},
     .schermo = "Form999d",  .titolo = &kTitoloSottrazioni},
    {.bottone = "Command13", .didascalia = "inserisci le palline ",       .posto = {6405, 735},
     .schermo = "F9999a",    .titolo = &kTitoloPalline},
    {.bottone = "Command12", .didascalia = "scrivi il numero in parola",  .posto = {6405, 1365},
     .schermo = "F9999c",    .titolo = &kTitoloLettere},
    {.bottone = "Command11", .didascalia = "scrivi il numero in cifre",   .posto = {6405, 1995},
     .schermo = "F9999b",    .titolo = &kTitoloCifre},
}};

}  // namespace

// The menu is laid out in twips: four group captions, one button per kVoci entry, the two options
// for going on after a right answer, and Esci. Each button is enabled only if the screen list
// knows its target screen.
FormMenu::FormMenu(Contesto& contesto) : Schermo(kSchermoMenu, QSize(10545, 7830)), c_(contesto) {
    const Carattere etichette = MsSansSerif(9.75);
    creaEtichetta(QStringLiteral("Label4"), QStringLiteral("unità"), QRect(240, 360, 2895, 285), etichette);
    creaEtichetta(QStringLiteral("Label1"), QStringLiteral("decine e unità"), QRect(240, 3000, 2895, 285), etichette);
    creaEtichetta(QStringLiteral("Label2"), QStringLiteral("centinaia decine e unità"), QRect(3360, 2340, 2895, 405),
                  etichette);
    creaEtichetta(QStringLiteral("Label3"), QStringLiteral("migliaia centinaia decine e unità"),
                  QRect(6510, 210, 2895, 615), etichette);

    const Carattere bottoni = Arial(9.75);
    for (const Voce& voce : kVoci) {
        auto* b = creaBottone(QString::fromLatin1(voce.bottone), QString::fromUtf8(voce.didascalia),
                              QRect(voce.posto, QSize(3000, 495)), bottoni);
        // A screen that is not part of this build cannot be opened.
        b->setEnabled(c_.schermi.conosce(QString::fromLatin1(voce.schermo)));
        // Capturing voce by reference is sound because it refers into kVoci, which lives for the
        // whole program.
        connect(b, &QPushButton::clicked, this, [this, &voce] { apri(voce); });
    }

    // The Qt object names keep the option indices: Option1(1) waits for the button, and Option1(0)
    // goes on automatically.
    attende_ = creaOpzione(QStringLiteral("Option1(1)"), QStringLiteral("attende la pressione del bottone per proseguire"),
                           QRect(6480, 3720, 2895, 975), bottoni);
    automatico_ = creaOpzione(QStringLiteral("Option1(0)"), QStringLiteral("prosegue automaticamente  negli esercizi"),
                              QRect(6480, 4920, 2895, 975), bottoni);
    // Background autofill lets the Window colour set in Carica paint behind each option.
    for (auto* o : {attende_, automatico_}) o->setAutoFillBackground(true);
    // Selecting an option from code has the same effect as a click.
    connect(automatico_, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto) c_.sessione.ProsegueAutomatico = true;
    });
    connect(attende_, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto) c_.sessione.ProsegueAutomatico = false;
    });

    auto* esci = creaBottone(QStringLiteral("Command1"), QStringLiteral("Esci"), QRect(6480, 6240, 2895, 735),
                             Arial(18));
    connect(esci, &QPushButton::clicked, this, &FormMenu::ChiediUscita);
}

// Each visit empties the exercise log and draws a fresh random colour for the background and both
// options.
void FormMenu::Carica() {
    c_.sessione.AzzeraEsercizi();
    const QColor colore = ColoreVB(ColoreMenu(c_.piattaforma.casuale));
    (c_.sessione.ProsegueAutomatico ? automatico_ : attende_)->setChecked(true);
    impostaSfondo(colore);
    // Both the Window and Button roles get the colour, so the options blend with the new
    // background.
    for (auto* o : {attende_, automatico_}) {
        QPalette p = o->palette();
        p.setColor(QPalette::Window, colore);
        p.setColor(QPalette::Button, colore);
        o->setPalette(p);
    }
}

// The default is the first button in kVoci. The most recent screen that has a menu entry wins, and
// recent screens without one are skipped. If the chosen button is disabled, the focus is left
// where it was; it does not fall back to another button.
void FormMenu::Attiva() {
    QWidget* fuoco = findChild<QWidget*>(QString::fromLatin1(kVoci.front().bottone));
    for (const QString& schermo : c_.schermi.recenti()) {
        const auto voce = std::find_if(kVoci.begin(), kVoci.end(),
                                       [&schermo](const Voce& v) { return schermo == QLatin1String(v.schermo); });
        if (voce == kVoci.end()) continue;
        fuoco = findChild<QWidget*>(QString::fromLatin1(voce->bottone));
        break;
    }
    if (fuoco && fuoco->isEnabled()) fuoco->setFocus(Qt::OtherFocusReason);
}

// The log heading is stored before the screen is shown, so it changes even if showing fails; an
// entry with no titolo leaves the heading as it was. The menu closes only when the target screen
// was shown.
void FormMenu::apri(const Voce& voce) {
    if (voce.titolo) c_.sessione.TitoloEsercizi = *voce.titolo;
    if (!c_.schermi.mostra(QString::fromLatin1(voce.schermo))) return;
    c_.schermi.chiudi(objectName());
}

// The :: prefix reaches the free function, which this member's own name would otherwise hide.
void FormMenu::ChiediUscita() { ::ChiediUscita(c_); }

// The question goes through the platform's dialogs; only a Yes ends the program, through the
// context.
bool ChiediUscita(Contesto& contesto) {
    if (!contesto.piattaforma.dialoghi.domanda(QStringLiteral("Vuoi uscire dal programma?"), kTitoloProgramma))
        return false;
    contesto.termina();
    return true;
}
