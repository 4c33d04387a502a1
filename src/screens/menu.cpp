#include "screens/menu.h"

#include "core/coloriesuoni.h"
#include "core/informazioni.h"
#include "core/titoli.h"
#include "ui/registro.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace {

const std::array<FormMenu::Voce, 18> kVoci = {{
    {"Command14", "inserisci le palline ", 120, 915, "Form4", nullptr},
    {"Command15", "scrivi il numero in lettere", 120, 1545, "Form5", &kTitoloLettere},
    {"Command16", "scrivi il numero in cifre", 120, 2175, "Form6", &kTitoloCifre},
    {"Command6", "inserisci le palline ", 105, 3255, "Form99a", &kTitoloPalline},
    {"Command5", "scrivi il numero in lettere", 120, 3885, "Form99b1", &kTitoloLettere},
    {"Command35", "scrivi il numero in cifre", 105, 4515, "Form99b", &kTitoloCifre},
    {"Command8", "addizioni  senza cambio", 105, 5145, "Form99c1", &kTitoloAddizioni},
    {"Command20", "addizioni  con il cambio", 3345, 255, "Form99c", &kTitoloAddizioni},
    {"Command9", "sottrazioni  senza cambio", 3345, 885, "Form99d1", &kTitoloSottrazioni},
    {"Command25", "sottrazioni   con il cambio", 3345, 1515, "Form99d", &kTitoloSottrazioni},
    {"Command2", "inserisci le palline ", 3255, 2655, "Form999a", &kTitoloPalline},
    {"Command3", "scrivi il numero in lettere", 3255, 3285, "Form999b1", &kTitoloLettere},
    {"Command10", "scrivi il numero in cifre", 3255, 3915, "Form999b", &kTitoloCifre},
    {"Command4", "addizioni  con il cambio", 3255, 4545, "Form999c", &kTitoloAddizioni},
    {"Command7", "sottrazioni   con il cambio", 3255, 5175, "Form999d", &kTitoloSottrazioni},
    {"Command13", "inserisci le palline ", 6405, 735, "F9999a", &kTitoloPalline},
    {"Command12", "scrivi il numero in parola", 6405, 1365, "F9999c", &kTitoloLettere},
    {"Command11", "scrivi il numero in cifre", 6405, 1995, "F9999b", &kTitoloCifre},
}};

}  // namespace

FormMenu::FormMenu(Contesto& contesto) : Schermo(QStringLiteral("FormMenu"), QSize(10545, 7830)), c_(contesto) {
    const Carattere etichette{QStringLiteral("MS Sans Serif"), 9.75, true};
    creaEtichetta(QStringLiteral("Label4"), QStringLiteral("unità"), QRect(240, 360, 2895, 285), etichette);
    creaEtichetta(QStringLiteral("Label1"), QStringLiteral("decine e unità"), QRect(240, 3000, 2895, 285), etichette);
    creaEtichetta(QStringLiteral("Label2"), QStringLiteral("centinaia decine e unità"), QRect(3360, 2340, 2895, 405),
                  etichette);
    creaEtichetta(QStringLiteral("Label3"), QStringLiteral("migliaia centinaia decine e unità"),
                  QRect(6510, 210, 2895, 615), etichette);

    const Carattere bottoni{QStringLiteral("Arial"), 9.75, true};
    for (const Voce& voce : kVoci) {
        auto* b = creaBottone(QString::fromLatin1(voce.bottone), QString::fromUtf8(voce.didascalia),
                              QRect(voce.sinistra, voce.alto, 3000, 495), bottoni);
        // A screen that is not part of this build cannot be opened.
        b->setEnabled(c_.registro.registrato(QString::fromLatin1(voce.schermo)));
        connect(b, &QPushButton::clicked, this, [this, &voce] { apri(voce); });
    }

    attende_ = creaOpzione(QStringLiteral("Option1(1)"), QStringLiteral("attende la pressione del bottone per proseguire"),
                           QRect(6480, 3720, 2895, 975), bottoni);
    automatico_ = creaOpzione(QStringLiteral("Option1(0)"), QStringLiteral("prosegue automaticamente  negli esercizi"),
                              QRect(6480, 4920, 2895, 975), bottoni);
    for (auto* o : {attende_, automatico_}) o->setAutoFillBackground(true);
    // Selecting an option from code has the same effect as a click.
    connect(automatico_, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto) c_.sessione.ProsegueAutomatico = true;
    });
    connect(attende_, &QRadioButton::toggled, this, [this](bool scelto) {
        if (scelto) c_.sessione.ProsegueAutomatico = false;
    });

    auto* esci = creaBottone(QStringLiteral("Command1"), QStringLiteral("Esci"), QRect(6480, 6240, 2895, 735),
                             {QStringLiteral("Arial"), 18, true});
    connect(esci, &QPushButton::clicked, this, &FormMenu::ChiediUscita);
}

void FormMenu::Carica() {
    c_.sessione.AzzeraEsercizi();
    const QColor colore = ColoreVB(ColoreMenu(c_.piattaforma.casuale));
    (c_.sessione.ProsegueAutomatico ? automatico_ : attende_)->setChecked(true);
    impostaSfondo(colore);
    for (auto* o : {attende_, automatico_}) {
        QPalette p = o->palette();
        p.setColor(QPalette::Window, colore);
        p.setColor(QPalette::Button, colore);
        o->setPalette(p);
    }
}

void FormMenu::apri(const Voce& voce) {
    if (voce.titolo) c_.sessione.TitoloEsercizi = *voce.titolo;
    if (!c_.registro.Mostra(QString::fromLatin1(voce.schermo))) return;
    c_.registro.Chiudi(objectName());
}

void FormMenu::ChiediUscita() {
    if (c_.piattaforma.dialoghi.domanda(QStringLiteral("Vuoi uscire dal programma?"), kTitoloProgramma))
        c_.termina();
}
