// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/sottrazioni.h"

#include <QPushButton>

namespace {

// The steps of the tens screens: the minuend put on, then the subtrahend taken off.
enum Fasi : Intero { Minuendo = kPrimaFase, Sottraendo };

}  // namespace

Sottrazione::Sottrazione(const Impianto& impianto, const RigaSottrazione& riga, Contesto& contesto)
    : SchermoAritmetico(impianto, riga.aritmetica, Segno::Meno, QStringLiteral(":/pictures/cambio_destra.svg"),
                        contesto),
      riga_(riga) {
    for (const Meno& m : riga.meno) {
        auto* b =
            creaBottone(QString::fromLatin1(m.nome), QString::fromLatin1(m.didascalia), m.twips, riga.carattereMeno);
        // The one way beads come off, shared with a touched bead and an accessibility step.
        const Posto posto = m.posto;
        connect(b, &QPushButton::clicked, this, [this, posto] { abaco_->muovi(posto, Mossa::Togli); });
    }
}

std::array<int, 3> Sottrazione::scritta() const {
    return {operazione().totale, operazione().secondo, operazione().primo};
}

QString Sottrazione::primaIstruzione() const { return componi(riga_.testi.prima, operazione().totale); }

// After a "+" click: on the hundreds screen only an addition can bring the instruction to take
// beads off, and never the answer box.
void Sottrazione::Controlla() {
    if (riga().fasi) {
        controllaFasi();
        return;
    }
    if (abaco_->ValoreAbaco() == operazione().totale) istruisci(componi(riga_.testi.togli, operazione().secondo));
}

void Sottrazione::controllaDopoTolta() {
    if (riga().fasi) {
        controllaFasi();
        return;
    }
    // A rod at ten or more after a broken bead is not yet the difference written in digits.
    if (comeCifre() && abaco_->ValoreAbaco() == operazione().primo) {
        istruisci(QString::fromUtf8(riga_.testi.risultato));
        apriRisposta();
    }
}

void Sottrazione::controllaFasi() {
    const int v = abaco_->ValoreAbaco();
    const Operazione& op = operazione();
    if (fase() == Minuendo && v == op.totale) {
        impostaFase(Sottraendo);
        suonaFase();
        istruisci(componi(riga_.testi.togli, op.secondo));
    }
    // The value decides, not the button: adding back up to the difference counts too.
    if (fase() == Sottraendo && v == op.primo) {
        // The chime first, so the voice knows to wait for it.
        suonaFase();
        istruisci(QString::fromUtf8(riga_.testi.risultato));
        apriRisposta();
    }
}

EsitoCambio Sottrazione::cambia(Posto asta) { return abaco_->cambioVersoDestra(asta); }

// The answer box stays as it is: a child who has seen the difference may answer at once.
void Sottrazione::dopoRicomincia() { istruisci(componi(riga_.testi.dopoRicomincia, operazione().totale)); }
