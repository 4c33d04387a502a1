// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/addizioni.h"

#include <QLabel>

namespace {

const char* const kInserisci = "inserisci il numero %1 nell'abaco";
const char* const kAggiungi = "aggiungi il numero %1 nell'abaco";
const QString kEseguiCambio = QStringLiteral("Esegui il cambio");
const QString kScriviRisultato = QStringLiteral("Scrivi il risultato");

enum Fasi : Intero { Primo = 1, Secondo, Cambio, Risultato };

}  // namespace

Addizione::Addizione(const Impianto& impianto, const RigaAddizione& riga, Contesto& contesto)
    : SchermoAritmetico(impianto, riga.aritmetica, QStringLiteral(" + "),
                        QStringLiteral(":/pictures/cambio_sinistra.svg"), contesto) {
    creaEtichetta(QStringLiteral("Label6"), kSuggerimentoAste, riga.suggerimento,
                  MsSansSerif(8.25));
}

std::array<int, 3> Addizione::Scritta() const {
    return {operazione().primo, operazione().secondo, operazione().totale};
}

QString Addizione::PrimaIstruzione() const {
    return riga().fasi ? Componi(kInserisci, operazione().primo) : QString();
}

void Addizione::Controlla() {
    const int v = abaco_->ValoreAbaco();
    const Operazione& op = operazione();
    if (!riga().fasi) {
        // A rod at ten or more still waits for its exchange, whatever the abacus reads.
        if (ComeCifre() && v == op.totale) ApriRisposta();
        return;
    }
    // Each test sees the step the one before left, so one press may pass several steps.
    if (Fase() == Primo && v == op.primo) {
        ImpostaFase(Secondo);
        SuonaFase();
        Istruisci(Componi(kAggiungi, op.secondo));
    }
    if (Fase() == Secondo && v == op.totale) {
        ImpostaFase(Cambio);
        SuonaFase();
        Istruisci(kEseguiCambio);
    }
    if (Fase() == Cambio && abaco_->Conteggio(Posto::U) < 10) {
        ImpostaFase(Risultato);
        SuonaFase();
        Istruisci(kScriviRisultato);
    }
    if (Fase() == Risultato && v == op.totale) ApriRisposta();
}

EsitoCambio Addizione::Cambia(Posto asta) { return abaco_->CambioVersoSinistra(asta); }

// The value is the same after an exchange, but the rods now read as digits.
void Addizione::DopoCambio() { Controlla(); }

void Addizione::Ricomincia() {
    risposta()->setEnabled(true);
    risposta()->clear();
    risposta()->hide();
    Istruisci(PrimaIstruzione());
}
