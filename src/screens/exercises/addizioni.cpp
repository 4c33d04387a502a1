// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/addizioni.h"

#include <QLabel>

namespace {

const char* const kInserisci = "inserisci il numero %1 nell'abaco";
const char* const kAggiungi = "aggiungi il numero %1 nell'abaco";
const QString kEseguiCambio = QStringLiteral("Esegui il cambio");
const QString kScriviRisultato = QStringLiteral("Scrivi il risultato");

// The steps of the tens screens: the first addend on, the second, the exchange, the sum typed.
enum Fasi : Intero { Primo = kPrimaFase, Secondo, Cambio, Risultato };

}  // namespace

Addizione::Addizione(const Impianto& impianto, const RigaAddizione& riga, Contesto& contesto)
    : SchermoAritmetico(impianto, riga.aritmetica, Segno::Piu, QStringLiteral(":/pictures/cambio_sinistra.svg"),
                        contesto) {
    creaEtichetta(QStringLiteral("Label6"), kSuggerimentoAste, riga.suggerimento, MsSansSerif(8.25));
}

std::array<int, 3> Addizione::scritta() const {
    return {operazione().primo, operazione().secondo, operazione().totale};
}

QString Addizione::primaIstruzione() const { return riga().fasi ? componi(kInserisci, operazione().primo) : QString(); }

void Addizione::Controlla() {
    const int v = abaco_->ValoreAbaco();
    const Operazione& op = operazione();
    if (!riga().fasi) {
        // A rod at ten or more still waits for its exchange, whatever the abacus reads.
        if (comeCifre() && v == op.totale) apriRisposta();
        return;
    }
    // Each test sees the step the one before left, so one press may pass several steps.
    if (fase() == Primo && v == op.primo) {
        impostaFase(Secondo);
        suonaFase();
        istruisci(componi(kAggiungi, op.secondo));
    }
    if (fase() == Secondo && v == op.totale) {
        impostaFase(Cambio);
        suonaFase();
        istruisci(kEseguiCambio);
    }
    if (fase() == Cambio && abaco_->conteggio(Posto::U) < 10) {
        impostaFase(Risultato);
        suonaFase();
        istruisci(kScriviRisultato);
    }
    if (fase() == Risultato && v == op.totale) apriRisposta();
}

EsitoCambio Addizione::cambia(Posto asta) { return abaco_->cambioVersoSinistra(asta); }

// The value is the same after an exchange, but the rods now read as digits.
void Addizione::dopoCambio() { Controlla(); }

void Addizione::dopoRicomincia() {
    risposta()->setEnabled(true);
    risposta()->clear();
    risposta()->hide();
    istruisci(primaIstruzione());
}
