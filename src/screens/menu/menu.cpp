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
#include <array>
#include <utility>

// The captions come from kGruppiMenu and the buttons from the catalogue, in catalogue order. A
// button is enabled only when the settings offer its screen's id.
FormMenu::FormMenu(Contesto& contesto) : Schermo(kSchermoMenu, QSize(10545, 7830)), c_(contesto) {
    const Carattere etichette = MsSansSerif(9.75);
    // The captions over the four groups of buttons, from the units to the thousands.
    const std::array<std::pair<const char*, QRect>, std::size(kGruppiMenu)> gruppi = {{
        {"Label4", QRect(240, 360, 2895, 285)},
        {"Label1", QRect(240, 3000, 2895, 285)},
        {"Label2", QRect(3360, 2340, 2895, 405)},
        {"Label3", QRect(6510, 210, 2895, 615)},
    }};
    for (std::size_t i = 0; i < gruppi.size(); ++i)
        creaEtichetta(QString::fromLatin1(gruppi[i].first), QString::fromUtf8(kGruppiMenu[i].didascalia),
                      gruppi[i].second, etichette);

    const Carattere bottoni = Arial(9.75);
    for (const Schermata& schermata : Catalogo()) {
        const BottoneMenu& voce = schermata.menu;
        auto* b = creaBottone(QString::fromLatin1(voce.nome), QString::fromUtf8(voce.didascalia),
                              QRect(voce.posto, QSize(3000, 495)), bottoni);
        // Enablement is looked up by the screen's id, while opening and focus use its nome.
        b->setEnabled(c_.impostazioni.offerto(QString::fromLatin1(schermata.id)));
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
    // Esci calls the free ChiediUscita directly; there is no member of that name here to hide it.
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

// The most recent screen found in the catalogue is tried first. If none is found, or its button is
// disabled, the loop below takes the first enabled button in catalogue order. When no button is
// enabled, the last one examined stays disabled and no focus is set.
void FormMenu::attiva() {
    const std::span<const Schermata> catalogo = Catalogo();
    const auto bottone = [this](const Schermata& s) { return findChild<QWidget*>(QString::fromLatin1(s.menu.nome)); };
    QWidget* fuoco = nullptr;
    for (const QString& schermo : c_.schermi.recenti()) {
        const auto voce = std::find_if(catalogo.begin(), catalogo.end(),
                                       [&schermo](const Schermata& s) { return schermo == QLatin1String(s.nome); });
        if (voce == catalogo.end()) continue;
        fuoco = bottone(*voce);
        break;
    }
    for (auto s = catalogo.begin(); s != catalogo.end() && !(fuoco && fuoco->isEnabled()); ++s) fuoco = bottone(*s);
    if (fuoco && fuoco->isEnabled()) fuoco->setFocus(Qt::OtherFocusReason);
}

void FormMenu::apri(const Schermata& schermata) {
    // The menu closes only when ApriEsercizio reports that the exercise screen was shown.
    if (ApriEsercizio(c_, schermata)) c_.schermi.chiudi(objectName());
}

bool ApriEsercizio(Contesto& contesto, const Schermata& schermata) {
    // The log heading is stored before showing the screen, so it changes even if showing then
    // fails; a screen with no titolo leaves it as it was.
    if (schermata.titolo) contesto.sessione.TitoloEsercizi = *schermata.titolo;
    return contesto.schermi.mostra(QString::fromLatin1(schermata.nome));
}

// On No nothing changes and false is returned; on Yes the context ends the program and true is
// returned.
bool ChiediUscita(Contesto& contesto) {
    if (!contesto.piattaforma.dialoghi.domanda(QStringLiteral("Vuoi uscire dal programma?"), kTitoloProgramma))
        return false;
    contesto.termina();
    return true;
}
