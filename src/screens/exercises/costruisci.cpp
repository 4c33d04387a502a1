// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/costruisci.h"

#include "core/estrazione.h"
#include "core/numbers/parole.h"
#include "core/voice/parlato.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

// The number label, Conferma and Ricomincia are placed by the row's twips; the hint label is made
// only when the row gives it a rectangle. The words/digits menu items are set up only when the
// base screen has made them.
Costruisci::Costruisci(const Impianto& impianto, const RigaCostruisci& riga, Contesto& contesto)
    : SchermoEsercizio(impianto, contesto), riga_(riga) {
    const Carattere bottoni = Arial(14.25);
    numero_ = creaEtichetta(QStringLiteral("EtichettaNumero"), QStringLiteral("Forma il numero"), riga.numero,
                            riga.carattereNumero);
    // Word wrap is off, so the number stays on one line and a long grouped number is not split
    // across lines.
    numero_->setWordWrap(false);
    conferma_ = creaBottoneFigura(QStringLiteral("BottoneConferma"), QStringLiteral("Conferma"),
                                  QStringLiteral(":/pictures/conferma.svg"), riga.conferma, bottoni);
    connect(conferma_, &QToolButton::clicked, this, &Costruisci::conferma);
    auto* ricomincia = creaBottoneFigura(QStringLiteral("Bot_ricomincia"), QStringLiteral("Ricomincia"),
                                         QStringLiteral(":/pictures/cestino.svg"), riga.ricomincia, bottoni);
    // Only the beads go: the number, the counters and the buttons stay.
    connect(ricomincia, &QToolButton::clicked, this, [this] {
        // Emptying the abacus does not draw a new number, so the same number stays to be built,
        // and the keys go back to the abacus.
        abaco_->SvuotaAbaco();
        fuocoSullAbaco();
    });
    if (!riga.suggerimento.isEmpty())
        creaEtichetta(QStringLiteral("LabelSuggerimento"), kSuggerimentoAste, riga.suggerimento, MsSansSerif(8.25));
    if (menuParole_) {
        // Only ConSpunta makes the two items checkable; with SenzaSpunta they stay plain commands
        // and aggiornaSpunte leaves them alone.
        const bool spunte = riga.numeri == MenuNumeri::ConSpunta;
        menuParole_->setCheckable(spunte);
        menuCifre_->setCheckable(spunte);
        aggiornaSpunte();
    }
}

QWidget* Costruisci::controlloRisposta() const { return conferma_; }

// Only a step that sets parole acts: it switches the display back to words and updates the marks,
// but it draws no new number.
void Costruisci::passo(const Passi& passi) {
    if (!passi.parole) return;
    mostraInCifre_ = false;
    aggiornaSpunte();
}

void Costruisci::aggiornaSpunte() {
    if (!menuParole_ || riga_.numeri != MenuNumeri::ConSpunta) return;
    menuParole_->setChecked(!mostraInCifre_);
    menuCifre_->setChecked(mostraInCifre_);
}

void Costruisci::sceltaNumeri(bool inCifre) {
    // On a ConSpunta screen, choosing the item already checked only restores its mark. Any other
    // choice, and every choice on a SenzaSpunta screen, restarts the exercise with a new number.
    if (riga_.numeri == MenuNumeri::ConSpunta && inCifre == mostraInCifre_) {
        aggiornaSpunte();  // choosing the checked item changes nothing
        return;
    }
    mostraInCifre_ = inCifre;
    aggiornaSpunte();
    iniziaEsercizio();
}

// Both forms start with four blanks. Separators are inserted from the right end leftwards, so
// earlier indices stay valid: 1234567 inserts at 4 ("1234 567"), then at 1, giving "1 234 567"
// with the locale's separator in place of each blank.
QString Costruisci::inCifre(int n) const {
    const QString quattro(4, QLatin1Char(' '));
    if (!riga_.cifreRaggruppate) return quattro + testoNumero(n);
    QString cifre = QString::number(n);
    const QString separatore = c_.piattaforma.orologio.locale().groupSeparator();
    for (int i = cifre.size() - 3; i > 0; i -= 3) cifre.insert(i, separatore);
    return quattro + cifre;
}

void Costruisci::NuovoEsercizio() {
    nuovoColore();
    abaco_->SvuotaAbaco();
    // With daZero, Estrai(10) gives 0 to 9. Otherwise, Estrai(massimo()) + 1 gives 1 to massimo().
    impostaConsegna(static_cast<Intero>(riga_.daZero ? Estrai(c_.piattaforma.casuale, 10)
                                                     : Estrai(c_.piattaforma.casuale, massimo()) + 1));
    numero_->setText(mostraInCifre_ ? inCifre(numero()) : NumeroInLettere(numero()));
    // Said the same, in words or in digits: the child builds what is heard.
    annuncia(NumeroDaDire(numero()));
}

void Costruisci::conferma() {
    // A wrong total only marks the answer wrong; the beads stay as they are, for the child to
    // correct.
    if (abaco_->ValoreAbaco() != numero()) {
        SegnaSbagliato();
        return;
    }
    // The log gets the number's text, not the beads' arrangement.
    registra(testoNumero(numero()));
    SegnaGiusto();
    ProseguiDopoGiusto();
}
