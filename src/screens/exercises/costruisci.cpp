// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/costruisci.h"

#include "core/estrazione.h"
#include "core/numbers/parole.h"
#include "ui/schermi.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include <array>

namespace {

const std::array<RigaCostruisci, 4> kRighe = {{
    {
        .nome = "Form4",
        .numero = {360, 120, 6135, 615},
        .carattereNumero = MsSansSerif(18),
        .conferma = {7200, 3840, 1905, 990},
        .ricomincia = {7245, 2760, 1905, 990},
        .daZero = true,
        .numeri = MenuNumeri::Nessuno,
    },
    {
        .nome = "Form99a",
        .numero = {240, 240, 6135, 615},
        .carattereNumero = MsSansSerif(18),
        .conferma = {6600, 4200, 1905, 975},
        .ricomincia = {6600, 3000, 1905, 990},
        .suggerimento = {240, 7080, 6015, 255},
        .numeri = MenuNumeri::SenzaSpunta,
    },
    {
        .nome = "Form999a",
        .numero = {210, 210, 6870, 615},
        .carattereNumero = Arial(14.25),
        .conferma = {7080, 4440, 1905, 975},
        .ricomincia = {7080, 3240, 1905, 975},
        .suggerimento = {360, 6600, 6015, 255},
        .numeri = MenuNumeri::ConSpunta,
    },
    {
        .nome = "F9999a",
        .numero = {120, 240, 6975, 615},
        .carattereNumero = Arial(12),
        .conferma = {7320, 4200, 1905, 975},
        .ricomincia = {7350, 2880, 1905, 975},
        .suggerimento = {360, 6720, 6015, 255},
        .numeri = MenuNumeri::ConSpunta,
        .cifreRaggruppate = true,
    },
}};

}  // namespace

Costruisci::Costruisci(const RigaCostruisci& riga, Contesto& contesto)
    : SchermoEsercizio(*CorniceDi(QString::fromLatin1(riga.nome)), contesto), riga_(riga) {
    const Carattere bottoni = Arial(14.25);
    numero_ = creaEtichetta(QStringLiteral("EtichettaNumero"), QStringLiteral("Forma il numero"), riga.numero,
                            riga.carattereNumero);
    numero_->setWordWrap(false);
    conferma_ = creaBottoneFigura(QStringLiteral("BottoneConferma"), QStringLiteral("Conferma"),
                                  QStringLiteral(":/pictures/conferma.svg"), riga.conferma, bottoni);
    connect(conferma_, &QToolButton::clicked, this, &Costruisci::conferma);
    auto* ricomincia = creaBottoneFigura(QStringLiteral("Bot_ricomincia"), QStringLiteral("Ricomincia"),
                                         QStringLiteral(":/pictures/cestino.svg"), riga.ricomincia, bottoni);
    // Only the beads go: the number, the counters and the buttons stay.
    connect(ricomincia, &QToolButton::clicked, this, [this] {
        abaco_->SvuotaAbaco();
        FuocoSullAbaco();
    });
    if (!riga.suggerimento.isEmpty())
        creaEtichetta(QStringLiteral("LabelSuggerimento"), kSuggerimentoAste, riga.suggerimento,
                      MsSansSerif(8.25));
    if (menuParole_) {
        const bool spunte = riga.numeri == MenuNumeri::ConSpunta;
        menuParole_->setCheckable(spunte);
        menuCifre_->setCheckable(spunte);
        aggiornaSpunte();
    }
}

QWidget* Costruisci::controlloRisposta() const { return conferma_; }

void Costruisci::Attiva() {
    SchermoEsercizio::Attiva();
    // Back from behind the menu: the number on show is this screen's, whatever others drew since.
    c_.sessione.NumeroCorrente = corrente_;
}

void Costruisci::Passo(const Passi& passi) {
    if (!passi.parole) return;
    mostraInCifre_ = false;
    aggiornaSpunte();
}

void Costruisci::aggiornaSpunte() {
    if (!menuParole_ || riga_.numeri != MenuNumeri::ConSpunta) return;
    menuParole_->setChecked(!mostraInCifre_);
    menuCifre_->setChecked(mostraInCifre_);
}

void Costruisci::SceltaNumeri(bool inCifre) {
    if (riga_.numeri == MenuNumeri::ConSpunta && inCifre == mostraInCifre_) {
        aggiornaSpunte();  // choosing the checked item changes nothing
        return;
    }
    mostraInCifre_ = inCifre;
    aggiornaSpunte();
    IniziaEsercizio();
}

QString Costruisci::inCifre(int n) const {
    const QString quattro(4, QLatin1Char(' '));
    if (!riga_.cifreRaggruppate) return quattro + TestoNumero(n);
    QString cifre = QString::number(n);
    const QString separatore = c_.piattaforma.orologio.locale().groupSeparator();
    for (int i = cifre.size() - 3; i > 0; i -= 3) cifre.insert(i, separatore);
    return quattro + cifre;
}

void Costruisci::NuovoEsercizio() {
    NuovoColore();
    abaco_->SvuotaAbaco();
    corrente_ = static_cast<Intero>(riga_.daZero ? Estrai(c_.piattaforma.casuale, 10)
                                                 : Estrai(c_.piattaforma.casuale, Massimo()) + 1);
    c_.sessione.NumeroCorrente = corrente_;
    numero_->setText(mostraInCifre_ ? inCifre(corrente_) : NumeroInLettere(corrente_));
}

void Costruisci::conferma() {
    if (abaco_->ValoreAbaco() != corrente_) {
        SegnaSbagliato();
        return;
    }
    Registra(TestoNumero(corrente_));
    SegnaGiusto();
    ProseguiDopoGiusto();
}

void RegistraCostruisci(Schermi& schermi, Contesto& contesto) {
    for (const RigaCostruisci& riga : kRighe)
        schermi.aggiungi(QString::fromLatin1(riga.nome), [&riga, &contesto] { return new Costruisci(riga, contesto); });
}
