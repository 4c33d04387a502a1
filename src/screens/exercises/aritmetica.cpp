// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/aritmetica.h"

#include "core/numbers/lettura.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace {

// The system's window colour and its text: what the count labels and the white instruction
// box stand on, whatever the screen's background.
void SuColoreFinestra(QLabel* l) {
    const QPalette sistema = QGuiApplication::palette();
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sistema.color(QPalette::Base));
    p.setColor(QPalette::WindowText, sistema.color(QPalette::Text));
    l->setPalette(p);
    // Base and Text are the system's text-field colours, set here as the label's Window and
    // WindowText; without autoFillBackground the label would not paint its Window colour at all,
    // and its parent would show through.
    l->setAutoFillBackground(true);
}

}  // namespace

SchermoAritmetico::SchermoAritmetico(const Impianto& impianto, const RigaAritmetica& riga, Segno segno,
                                     const QString& figuraCambio, Contesto& contesto)
    : SchermoEsercizio(impianto, contesto), riga_(riga), segno_(segno) {
    numero_ = creaEtichetta(QStringLiteral("EtichettaNumero"), QString(), QRect(240, 240, 3495, 615), MsSansSerif(18));
    // The operation stays on one line: a long operation is not broken across two.
    numero_->setWordWrap(false);

    // The box has no key filter, sends its answer when Enter is released, and stays hidden until
    // apriRisposta shows it.
    risposta_ = new CasellaRisposta(nullptr, CasellaRisposta::Invio::Rilascio, tela());
    risposta_->setObjectName(QStringLiteral("Text1"));
    risposta_->setAccessibleName(QStringLiteral("Risultato"));
    if (riga.risposta.centrata) risposta_->setAlignment(Qt::AlignCenter);
    impostaCarattere(risposta_, Arial(18));
    posiziona(risposta_, riga.risposta.twips);
    risposta_->hide();
    connect(risposta_, &CasellaRisposta::invio, this, &SchermoAritmetico::invio);

    // Without a named instruction box, istruzione_ stays null: istruisci then does nothing, and
    // NuovoEsercizio announces the operation instead.
    if (riga.istruzione.nome) {
        istruzione_ = creaEtichetta(QString::fromLatin1(riga.istruzione.nome), QString(), riga.istruzione.twips,
                                    riga.istruzione.carattere);
        istruzione_->setFrameStyle(QFrame::Box | QFrame::Plain);
        if (riga.istruzione.bianca) SuColoreFinestra(istruzione_);
    }

    const Carattere conto = Arial(12);
    const std::array<std::pair<const char*, QRect>, 3> conti = {
        {{"Label3", riga.conti.u}, {"Label4", riga.conti.da}, {"Label5", riga.conti.h}}};
    // conti_ keeps the units, tens, hundreds order that aggiornaConti reads by index; an empty
    // rectangle leaves its slot null, so a two-rod screen has no Label5.
    for (std::size_t i = 0; i < conti.size(); ++i) {
        if (conti[i].second.isEmpty()) continue;
        conti_[i] = creaEtichetta(QString::fromLatin1(conti[i].first), QString(), conti[i].second, conto);
        conti_[i]->setWordWrap(false);
        SuColoreFinestra(conti_[i]);
    }

    const Carattere piccolo = MsSansSerif(8.25);
    if (!riga.cambi.uDa.isEmpty()) {
        cambio_ = creaBottoneFigura(QStringLiteral("BottoneCambio"), QStringLiteral("Cambio"), figuraCambio,
                                    riga.cambi.uDa, piccolo);
        // Each button is named by the lower rod of its pair: BottoneCambio by Posto::U,
        // BottoneCambio2 by Posto::Da.
        connect(cambio_, &QToolButton::clicked, this, [this] { cambio(Posto::U, cambio_); });
    }
    if (!riga.cambi.daH.isEmpty()) {
        cambio2_ = creaBottoneFigura(QStringLiteral("BottoneCambio2"), QStringLiteral("Cambio"), figuraCambio,
                                     riga.cambi.daH, piccolo);
        connect(cambio2_, &QToolButton::clicked, this, [this] { cambio(Posto::Da, cambio2_); });
    }

    auto* ricomincia = creaBottoneFigura(QStringLiteral("Bot_ricomincia"), QStringLiteral("Ricomincia"),
                                         QStringLiteral(":/pictures/cestino.svg"), riga.ricomincia, Arial(14.25));
    connect(ricomincia, &QToolButton::clicked, this, &SchermoAritmetico::ricomincia);

    // Every bead move refreshes the counts; a bead put on runs Controlla, and one taken off runs
    // controllaDopoTolta, which by default is the same check.
    connect(abaco_, &VistaAbaco::cambiato, this, [this](Posto, Mossa mossa) {
        aggiornaConti();
        if (mossa == Mossa::Aggiungi)
            Controlla();
        else
            controllaDopoTolta();
    });
}

QWidget* SchermoAritmetico::controlloRisposta() const { return risposta_; }

QLineEdit* SchermoAritmetico::risposta() const { return risposta_; }

void SchermoAritmetico::NuovoEsercizio() {
    // A new exercise always starts with the box enabled and hidden and "avanti" waiting.
    risposta_->setEnabled(true);
    risposta_->hide();
    fase_ = kPrimaFase;
    avanti_->setEnabled(false);
    nuovoColore();
    abaco_->SvuotaAbaco();
    // The operation must be drawn before testoOperazione and scritta read it. The buttons disabled
    // by the last exercise's exchanges are enabled again.
    impostaConsegna(EstraiOperazione(riga_.estrazione, c_.piattaforma.casuale));
    abilitaCambi();
    numero_->setText(testoOperazione());
    aggiornaConti();
    // Said at every exercise, even when the words are those of the last one.
    if (istruzione_) istruzione_->clear();
    istruisci(primaIstruzione());
    // Without an instruction box, the operation to work is what there is to hear.
    if (!istruzione_) {
        const auto s = scritta();
        annuncia(OperazioneDaDire(s[0], segno_, s[1]));
    }
}

QString SchermoAritmetico::testoOperazione() const {
    const auto s = scritta();
    // With scritta {17, 25, 42} and Segno::Piu, this gives "17 + 25 = ". The result is left out;
    // invio appends it only when it logs a right answer.
    const QString segno = segno_ == Segno::Piu ? QStringLiteral(" + ") : QStringLiteral(" - ");
    return testoNumero(s[0]) + segno + testoNumero(s[1]) + QStringLiteral(" = ");
}

QString SchermoAritmetico::giustoDaDire() const {
    const auto s = scritta();
    return RisultatoDaDire(s[0], segno_, s[1], s[2]);
}

const Operazione& SchermoAritmetico::operazione() const {
    static const Operazione nessuna;
    // std::get_if gives null when the task holds no Operazione; a static default then stands in,
    // so callers always get a reference that stays valid.
    const Operazione* op = std::get_if<Operazione>(&consegna());
    return op ? *op : nessuna;
}

void SchermoAritmetico::abilitaCambi() {
    for (QToolButton* b : {cambio_, cambio2_})
        if (b) b->setEnabled(true);
}

void SchermoAritmetico::aggiornaConti() {
    const std::array<Posto, 3> posti = {Posto::U, Posto::Da, Posto::H};
    for (std::size_t i = 0; i < posti.size(); ++i)
        if (conti_[i]) conti_[i]->setText(testoNumero(abaco_->conteggio(posti[i])));
}

void SchermoAritmetico::istruisci(const QString& testo) {
    // A text equal to the shown one is neither set nor spoken again, which is why NuovoEsercizio
    // clears the box before the first instruction.
    if (!istruzione_ || testo == istruzione_->text()) return;
    istruzione_->setText(testo);
    annuncia(IstruzioneDaDire(testo));
}

void SchermoAritmetico::suonaFase() { clipAvviato(suona(c_.piattaforma)); }

void SchermoAritmetico::apriRisposta() {
    risposta_->clear();
    risposta_->show();
    daiFuoco(risposta_);
}

bool SchermoAritmetico::comeCifre() const {
    const auto& aste = abaco_->modello().aste();
    // For example, 7 + 5 leaves 12 beads on the units rod: this is false until the exchange leaves
    // 2 units and 1 ten.
    return std::all_of(aste.begin(), aste.end(), [](const Asta& a) { return a.conteggio() <= 9; });
}

QString SchermoAritmetico::componi(const char* modello, int n) {
    const QString testo = QString::fromUtf8(modello);
    // A template with no %1 is returned as it is, so arg is only called when there is a
    // placeholder to fill.
    return testo.contains(QLatin1String("%1")) ? testo.arg(testoNumero(n)) : testo;
}

void SchermoAritmetico::cambio(Posto asta, QToolButton* bottone) {
    // Only a Fatto result disables the button and refreshes the counts; dopoCambio then lets each
    // kind check the new state of its steps.
    if (cambia(asta) != EsitoCambio::Fatto) {
        // Too few beads to exchange, or no room for the result: a wrong try that changes nothing.
        SegnaSbagliato(riga_.bipCambio ? AvvisoErrore::Bip : AvvisoErrore::Suono);
        return;
    }
    bottone->setEnabled(false);  // one exchange per button and exercise
    aggiornaConti();
    dopoCambio();
}

void SchermoAritmetico::ricomincia() {
    // The step and the abacus start again, but the drawn operation stays, so the child works the
    // same one. Each kind resets its own answer box in dopoRicomincia, and the focus goes back to
    // the abacus last.
    fase_ = kPrimaFase;
    abaco_->SvuotaAbaco();
    aggiornaConti();
    abilitaCambi();
    dopoRicomincia();
    fuocoSullAbaco();
}

void SchermoAritmetico::invio() {
    const QString testo = risposta_->text();
    // An empty box is ignored and counts as no wrong answer.
    if (testo.isEmpty()) return;
    const auto s = scritta();
    // The typed text is read as a number and compared with the drawn result, s[2]. A right answer
    // logs the whole line, such as "17 + 25 = 42", before it is marked right and the screen moves
    // on.
    if (!NumeroLettoUguale(testo, s[2])) {
        SegnaSbagliato();  // the text stays for the child to correct
        return;
    }
    registra(testoOperazione() + testoNumero(s[2]));
    SegnaGiusto();
    ProseguiDopoGiusto();
}
