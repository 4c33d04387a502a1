// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/scrivi.h"

#include "core/estrazione.h"
#include "core/numbers/lettura.h"
#include "core/numbers/parole.h"
#include "core/voice/parlato.h"

#include <QLabel>

namespace {

// Blanks around the word do not count; blanks inside it do.
QStringView SenzaSpaziEsterni(QStringView testo) {
    while (testo.startsWith(u' ')) testo = testo.mid(1);
    while (testo.endsWith(u' ')) testo.chop(1);
    return testo;
}

}  // namespace

// This maps only '.' to a blank and passes every other character through unchanged, as the
// CasellaRisposta filter expects.
char16_t PuntoInSpazio(char16_t codice) { return codice == u'.' ? u' ' : codice; }

// The instruction text serves both as the caption and, trimmed of its outer blanks, as the answer
// box's accessible name. Enter in the box leads to controlla.
Scrivi::Scrivi(const Impianto& impianto, const RigaScrivi& riga, Contesto& contesto)
    : SchermoEsercizio(impianto, contesto), riga_(riga) {
    const QString istruzione = QString::fromLatin1(riga.istruzione.testo);
    creaEtichetta(QString::fromLatin1(riga.istruzione.nome), istruzione, riga.istruzione.twips,
                  riga.istruzione.carattere, riga.istruzione.allineamento);
    casella_ = new CasellaRisposta(riga.filtro, riga.invio, tela());
    casella_->setObjectName(QString::fromLatin1(riga.casella.nome));
    casella_->setAlignment(Qt::AlignCenter);
    casella_->setAccessibleName(istruzione.trimmed());
    impostaCarattere(casella_, riga.casella.carattere);
    posiziona(casella_, riga.casella.twips);
    connect(casella_, &CasellaRisposta::invio, this, &Scrivi::controlla);
}

QWidget* Scrivi::controlloRisposta() const { return casella_; }

// The typed words are read back only when ParoleDaDire makes something of them; an empty reading
// falls back to the base screen's text.
QString Scrivi::daRipetere() const {
    if (riga_.scrittura == Scrittura::Parole) {
        const QString letto = ParoleDaDire(casella_->text());
        if (!letto.isEmpty()) return letto;
    }
    return SchermoEsercizio::daRipetere();
}

void Scrivi::NuovoEsercizio() {
    nuovoColore();
    Casuale& casuale = c_.piattaforma.casuale;
    // With daUnoANove the target is 1 to 9; otherwise it is 0 to massimo() − 1, so a screen's
    // maximum itself never comes up.
    impostaConsegna(static_cast<Intero>(riga_.daUnoANove ? Estrai(casuale, 9) + 1 : Estrai(casuale, massimo())));
    abaco_->MostraNumeroSuAbaco(numero());
    casella_->clear();
    if (riga_.fuocoDopoNuovo) daiFuoco(casella_);
}

bool Scrivi::giusta(const QString& testo) const {
    const int n = numero();
    // Words must match exactly once the outer blanks are gone, with no tolerance for case or inner
    // spacing. Digits go through NumeroLettoUguale, either on the whole text or on its digits
    // alone.
    if (riga_.scrittura == Scrittura::Parole) return SenzaSpaziEsterni(testo) == NumeroInLettere(n);
    if (riga_.letto == Letto::SoloCifre) return NumeroLettoUguale(SoloCifre(testo), n);
    return NumeroLettoUguale(testo, n);
}

void Scrivi::controlla() {
    const QString testo = casella_->text();
    // An Enter on an empty box does nothing and is not counted as a wrong answer.
    if (testo.isEmpty()) return;
    if (!giusta(testo)) {
        // The text stays for the child to correct.
        SegnaSbagliato();
        daiFuoco(casella_);
        return;
    }
    // On word screens the log keeps exactly what was typed; on digit screens it keeps the number's
    // text.
    registra(riga_.scrittura == Scrittura::Parole ? testo : testoNumero(numero()));
    SegnaGiusto();
    // Only when ProseguiDopoGiusto reports going on is the box emptied and focused for the next
    // number.
    if (ProseguiDopoGiusto()) {
        casella_->clear();
        daiFuoco(casella_);
    }
}
