// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/addizioni.h"

#include "ui/schermi.h"

#include <QLabel>

namespace {

// The tens screens lead step by step; the hundreds screen only opens the box on the sum.
const std::array<RigaAddizione, 3> kRighe = {{
    {
        .aritmetica =
            {
                .nome = "Form99c1",
                .estrazione = Estrazione::SenzaCambio,
                .fasi = true,
                .risposta = {.twips = {3600, 120, 1455, 855}},
                .istruzione = {.nome = "Label5", .twips = {6300, 2640, 2640, 1275}, .carattere = MsSansSerif(12)},
                .conti = {.u = {5760, 6000, 375, 495}, .da = {2400, 6000, 375, 495}},
                .ricomincia = {6600, 4080, 1905, 975},
            },
        .suggerimento = {360, 6600, 6015, 255},
    },
    {
        .aritmetica =
            {
                .nome = "Form99c",
                .estrazione = Estrazione::Decine,
                .fasi = true,
                .risposta = {.twips = {3600, 120, 1455, 855}},
                .istruzione = {.nome = "Label5", .twips = {6300, 2400, 2640, 1275}, .carattere = MsSansSerif(12)},
                .conti = {.u = {5760, 6000, 375, 495}, .da = {2400, 6000, 375, 495}},
                .cambi = {.uDa = {2835, 3150, 1485, 960}},
                .ricomincia = {6720, 4080, 1905, 1095},
            },
        .suggerimento = {480, 6600, 6015, 255},
    },
    {
        .aritmetica =
            {
                .nome = "Form999c",
                .estrazione = Estrazione::Centinaia,
                .bipCambio = true,
                .risposta = {.twips = {3600, 120, 1455, 735}},
                .conti = {.u = {6600, 6000, 375, 495}, .da = {3960, 6000, 375, 495}, .h = {1440, 6000, 375, 495}},
                .cambi = {.uDa = {4305, 2940, 1170, 960}, .daH = {1680, 2940, 1170, 960}},
                .ricomincia = {7200, 3960, 1905, 1095},
            },
        .suggerimento = {600, 6600, 6015, 255},
    },
}};

const char* const kInserisci = "inserisci il numero %1 nell'abaco";
const char* const kAggiungi = "aggiungi il numero %1 nell'abaco";
const QString kEseguiCambio = QStringLiteral("Esegui il cambio");
const QString kScriviRisultato = QStringLiteral("Scrivi il risultato");

enum Fasi : Intero { Primo = 1, Secondo, Cambio, Risultato };

}  // namespace

Addizione::Addizione(const RigaAddizione& riga, Contesto& contesto)
    : SchermoAritmetico(riga.aritmetica, QStringLiteral(" + "), QStringLiteral(":/pictures/cambio_sinistra.svg"),
                        contesto) {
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

void RegistraAddizioni(Schermi& schermi, Contesto& contesto) {
    for (const RigaAddizione& riga : kRighe)
        schermi.aggiungi(QString::fromLatin1(riga.aritmetica.nome),
                          [&riga, &contesto] { return new Addizione(riga, contesto); });
}
