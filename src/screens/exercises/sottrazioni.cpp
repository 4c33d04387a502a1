// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/sottrazioni.h"

#include "ui/schermi.h"

#include <QPushButton>

namespace {

const char* const kInserisciDecine = "inserisci il numero %1 premendo i bottoni +da  e +u";
const char* const kScriviRisultato = "scrivi il risultato";

// The tens screens share their instruction box and their two minus buttons.
const Istruzione kIstruzioneDecine = {
    .nome = "Label5", .twips = {6195, 2730, 3105, 1905}, .carattere = Arial(11.25), .bianca = false};
const std::vector<Meno> kMenoDecine = {
    {.nome = "Command1", .didascalia = "- da", .posto = Posto::Da, .twips = {1995, 5880, 975, 735}},
    {.nome = "Command2", .didascalia = "- u", .posto = Posto::U, .twips = {5355, 5880, 975, 735}},
};

// The tens screens lead in two steps with the chime; the hundreds screen follows the abacus alone.
const std::array<RigaSottrazione, 3> kRighe = {{
    {
        .aritmetica =
            {
                .nome = "Form99d1",
                .estrazione = Estrazione::SenzaCambio,
                .fasi = true,
                .risposta = {.twips = {3120, 120, 1455, 855}},
                .istruzione = kIstruzioneDecine,
                .conti = {.u = {5565, 5250, 375, 495}, .da = {2400, 5145, 375, 495}},
                .ricomincia = {6840, 4800, 1905, 855},
            },
        .meno = kMenoDecine,
        .carattereMeno = Arial(20.25),
        .testi =
            {
                .prima = kInserisciDecine,
                .dopoRicomincia = kInserisciDecine,
                .togli = "togli il numero %1 con i bottoni  -da  e -u. ",
                .risultato = kScriviRisultato,
            },
    },
    {
        .aritmetica =
            {
                .nome = "Form99d",
                .estrazione = Estrazione::Decine,
                .fasi = true,
                .risposta = {.twips = {3120, 120, 1455, 855}},
                .istruzione = kIstruzioneDecine,
                .conti = {.u = {5880, 5250, 375, 495}, .da = {2400, 5145, 375, 495}},
                .cambi = {.uDa = {2730, 3045, 1485, 960}},
                .ricomincia = {6720, 4800, 1905, 855},
            },
        .meno = kMenoDecine,
        .carattereMeno = Arial(20.25),
        .testi =
            {
                .prima = kInserisciDecine,
                .dopoRicomincia = kInserisciDecine,
                .togli = "togli il numero %1 con i bottoni  -da  e -u. Esegui il cambio se necessario",
                .risultato = kScriviRisultato,
            },
    },
    {
        .aritmetica =
            {
                .nome = "Form999d",
                .estrazione = Estrazione::Centinaia,
                .bipCambio = true,
                .risposta = {.twips = {3240, 120, 1455, 855}, .centrata = true},
                .istruzione = {.nome = "Label6", .twips = {4800, 120, 4575, 1065}, .carattere = Arial(12)},
                .conti = {.u = {6615, 5250, 375, 495}, .da = {4095, 5250, 375, 495}, .h = {1470, 5250, 375, 495}},
                .cambi = {.uDa = {4095, 2835, 1170, 960}, .daH = {1680, 2835, 1170, 960}},
                .ricomincia = {7560, 4560, 1905, 990},
            },
        .meno =
            {
                {.nome = "Command1", .didascalia = "- h", .posto = Posto::H, .twips = {1260, 5985, 765, 630}},
                {.nome = "Command2", .didascalia = "- da", .posto = Posto::Da, .twips = {3465, 5985, 765, 630}},
                {.nome = "Command3", .didascalia = "- u", .posto = Posto::U, .twips = {6195, 5985, 765, 630}},
            },
        .carattereMeno = Arial(15.75),
        .testi =
            {
                .prima = " Inserisci il primo numero premendo sui bottoni +h  +da  +u",
                .dopoRicomincia = " Inserisci il primo numero premendo sui bottoni di centinaia, decine ed unità.",
                .togli = " Togli le palline da eliminare cliccando sui bottoni -h  -da  -u."
                         "     Esegui se necessario il cambio.",
                .risultato = "Inserisci il risultato",
            },
    },
}};

}  // namespace

Sottrazione::Sottrazione(const RigaSottrazione& riga, Contesto& contesto)
    : SchermoAritmetico(riga.aritmetica, QStringLiteral(" - "), QStringLiteral(":/pictures/cambio_destra.svg"),
                        contesto),
      riga_(riga) {
    for (const Meno& m : riga.meno) {
        auto* b = creaBottone(QString::fromLatin1(m.nome), QString::fromLatin1(m.didascalia), m.twips,
                              riga.carattereMeno);
        // The one way beads come off, shared with a touched bead and an accessibility step.
        const Posto posto = m.posto;
        connect(b, &QPushButton::clicked, this, [this, posto] { abaco_->Muovi(posto, Mossa::Togli); });
    }
}

std::array<int, 3> Sottrazione::Scritta() const {
    return {operazione().totale, operazione().secondo, operazione().primo};
}

QString Sottrazione::PrimaIstruzione() const { return Componi(riga_.testi.prima, operazione().totale); }

// After a "+" click: on the hundreds screen only an addition can bring the instruction to take
// beads off, and never the answer box.
void Sottrazione::Controlla() {
    if (riga().fasi) {
        controllaFasi();
        return;
    }
    if (abaco_->ValoreAbaco() == operazione().totale) Istruisci(Componi(riga_.testi.togli, operazione().secondo));
}

void Sottrazione::ControllaDopoTolta() {
    if (riga().fasi) {
        controllaFasi();
        return;
    }
    // A rod at ten or more after a broken bead is not yet the difference written in digits.
    if (ComeCifre() && abaco_->ValoreAbaco() == operazione().primo) {
        Istruisci(QString::fromUtf8(riga_.testi.risultato));
        ApriRisposta();
    }
}

void Sottrazione::controllaFasi() {
    const int v = abaco_->ValoreAbaco();
    const Operazione& op = operazione();
    if (Fase() == 1 && v == op.totale) {
        ImpostaFase(2);
        SuonaFase();
        Istruisci(Componi(riga_.testi.togli, op.secondo));
    }
    // The value decides, not the button: adding back up to the difference counts too.
    if (Fase() == 2 && v == op.primo) {
        Istruisci(QString::fromUtf8(riga_.testi.risultato));
        SuonaFase();
        ApriRisposta();
    }
}

EsitoCambio Sottrazione::Cambia(Posto asta) { return abaco_->CambioVersoDestra(asta); }

// The answer box stays as it is: a child who has seen the difference may answer at once.
void Sottrazione::Ricomincia() { Istruisci(Componi(riga_.testi.dopoRicomincia, operazione().totale)); }

void RegistraSottrazioni(Schermi& schermi, Contesto& contesto) {
    for (const RigaSottrazione& riga : kRighe)
        schermi.aggiungi(QString::fromLatin1(riga.aritmetica.nome),
                          [&riga, &contesto] { return new Sottrazione(riga, contesto); });
}
