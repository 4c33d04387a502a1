// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/menu/menu.h"

#include "core/coloriesuoni.h"
#include "core/informazioni.h"
#include "screens/catalogue/catalogo.h"
#include "screens/nomi.h"
#include "ui/schermi.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

FormMenu::FormMenu(Contesto& contesto) : Schermo(kSchermoMenu, QSize(10545, 7830)), c_(contesto) {
    const Carattere etichette = MsSansSerif(9.75);
    creaEtichetta(QStringLiteral("Label4"), QStringLiteral("unità"), QRect(240, 360, 2895, 285), etichette);
    creaEtichetta(QStringLiteral("Label1"), QStringLiteral("decine e unità"), QRect(240, 3000, 2895, 285), etichette);
    creaEtichetta(QStringLiteral("Label2"), QStringLiteral("centinaia decine e unità"), QRect(3360, 2340, 2895, 405),
                  etichette);
    creaEtichetta(QStringLiteral("Label3"), QStringLiteral("migliaia centinaia decine e unità"),
                  QRect(6510, 210, 2895, 615), etichette);

    const Carattere bottoni = Arial(9.75);
    for (const Schermata& schermata : Catalogo()) {
        const BottoneMenu& voce = schermata.menu;
        auto* b = creaBottone(QString::fromLatin1(voce.nome), QString::fromUtf8(voce.didascalia),
                              QRect(voce.posto, QSize(3000, 495)), bottoni);
        connect(b, &QPushButton::clicked, this, [this, &schermata] { apri(schermata); });
    }

    attende_ =
        creaOpzione(QStringLiteral("Option1(1)"), QStringLiteral("attende la pressione del bottone per proseguire"),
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

    auto* esci =
        creaBottone(QStringLiteral("Command1"), QStringLiteral("Esci"), QRect(6480, 6240, 2895, 735), Arial(18));
    connect(esci, &QPushButton::clicked, this, [this] { ChiediUscita(c_); });
}

void FormMenu::carica() {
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

void FormMenu::attiva() {
    const std::span<const Schermata> catalogo = Catalogo();
    QWidget* fuoco = findChild<QWidget*>(QString::fromLatin1(catalogo.front().menu.nome));
    for (const QString& schermo : c_.schermi.recenti()) {
        const auto voce = std::find_if(catalogo.begin(), catalogo.end(),
                                       [&schermo](const Schermata& s) { return schermo == QLatin1String(s.nome); });
        if (voce == catalogo.end()) continue;
        fuoco = findChild<QWidget*>(QString::fromLatin1(voce->menu.nome));
        break;
    }
    if (fuoco && fuoco->isEnabled()) fuoco->setFocus(Qt::OtherFocusReason);
}

void FormMenu::apri(const Schermata& schermata) {
    if (schermata.titolo) c_.sessione.TitoloEsercizi = *schermata.titolo;
    if (!c_.schermi.mostra(QString::fromLatin1(schermata.nome))) return;
    c_.schermi.chiudi(objectName());
}

bool ChiediUscita(Contesto& contesto) {
    if (!contesto.piattaforma.dialoghi.domanda(QStringLiteral("Vuoi uscire dal programma?"), kTitoloProgramma))
        return false;
    contesto.termina();
    return true;
}
