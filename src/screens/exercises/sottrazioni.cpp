#include "screens/exercises/sottrazioni.h"

#include "ui/registro.h"

#include <QPushButton>

namespace {

using P = Posto;

const char* const kInserisciDecine = "inserisci il numero %1 premendo i bottoni +da  e +u";
const char* const kScriviRisultato = "scrivi il risultato";

// The tens screens lead in two steps with the chime; the hundreds screen follows the abacus alone.
const std::array<RigaSottrazione, 3> kRighe = {{
    {{"Form99d1", Estrazione::SenzaCambio, true, {3120, 120, 1455, 855}, false,
      {"Label5", {6195, 2730, 3105, 1905}, {QStringLiteral("Arial"), 11.25, true}, false}, {5565, 5250, 375, 495},
      {2400, 5145, 375, 495}, {}, {}, {}, false, {6840, 4800, 1905, 855}},
     {{"Command1", "- da", P::Da, {1995, 5880, 975, 735}}, {"Command2", "- u", P::U, {5355, 5880, 975, 735}}},
     20.25,
     kInserisciDecine,
     kInserisciDecine,
     "togli il numero %1 con i bottoni  -da  e -u. ",
     kScriviRisultato},
    {{"Form99d", Estrazione::Decine, true, {3120, 120, 1455, 855}, false,
      {"Label5", {6195, 2730, 3105, 1905}, {QStringLiteral("Arial"), 11.25, true}, false}, {5880, 5250, 375, 495},
      {2400, 5145, 375, 495}, {}, {2730, 3045, 1485, 960}, {}, false, {6720, 4800, 1905, 855}},
     {{"Command1", "- da", P::Da, {1995, 5880, 975, 735}}, {"Command2", "- u", P::U, {5355, 5880, 975, 735}}},
     20.25,
     kInserisciDecine,
     kInserisciDecine,
     "togli il numero %1 con i bottoni  -da  e -u. Esegui il cambio se necessario",
     kScriviRisultato},
    {{"Form999d", Estrazione::Centinaia, false, {3240, 120, 1455, 855}, true,
      {"Label6", {4800, 120, 4575, 1065}, {QStringLiteral("Arial"), 12, true}, true}, {6615, 5250, 375, 495},
      {4095, 5250, 375, 495}, {1470, 5250, 375, 495}, {4095, 2835, 1170, 960}, {1680, 2835, 1170, 960}, true,
      {7560, 4560, 1905, 990}},
     {{"Command1", "- h", P::H, {1260, 5985, 765, 630}},
      {"Command2", "- da", P::Da, {3465, 5985, 765, 630}},
      {"Command3", "- u", P::U, {6195, 5985, 765, 630}}},
     15.75,
     " Inserisci il primo numero premendo sui bottoni +h  +da  +u",
     " Inserisci il primo numero premendo sui bottoni di centinaia, decine ed unità.",
     " Togli le palline da eliminare cliccando sui bottoni -h  -da  -u.     Esegui se necessario il cambio.",
     "Inserisci il risultato"},
}};

}  // namespace

Sottrazione::Sottrazione(const RigaSottrazione& riga, Contesto& contesto)
    : SchermoAritmetico(riga.aritmetica, QStringLiteral(" - "), QStringLiteral(":/pictures/cambio_destra.svg"),
                        contesto),
      riga_(riga) {
    for (const Meno& m : riga.meno) {
        auto* b = creaBottone(QString::fromLatin1(m.nome), QString::fromLatin1(m.didascalia), m.twips,
                              {QStringLiteral("Arial"), riga.puntiMeno, true});
        const Posto posto = m.posto;
        connect(b, &QPushButton::clicked, this, [this, posto] { togli(posto); });
    }
}

std::array<int, 3> Sottrazione::Scritta() const {
    return {operazione().totale, operazione().secondo, operazione().primo};
}

QString Sottrazione::PrimaIstruzione() const { return Componi(riga_.prima, operazione().totale); }

// After a "+" click: on the hundreds screen only an addition can bring the instruction to take
// beads off, and never the answer box.
void Sottrazione::Controlla() {
    if (riga().fasi) {
        controllaFasi();
        return;
    }
    if (abaco_->ValoreAbaco() == operazione().totale) Istruisci(Componi(riga_.togli, operazione().secondo));
}

void Sottrazione::togli(Posto asta) {
    if (!abaco_->TogliPallina(asta)) return;
    AggiornaConti();
    if (riga().fasi) {
        controllaFasi();
        return;
    }
    // A rod at ten or more after a broken bead is not yet the difference written in digits.
    if (ComeCifre() && abaco_->ValoreAbaco() == operazione().primo) {
        Istruisci(QString::fromUtf8(riga_.risultato));
        ApriRisposta();
    }
}

void Sottrazione::controllaFasi() {
    const int v = abaco_->ValoreAbaco();
    const Operazione& op = operazione();
    if (Fase() == 1 && v == op.totale) {
        ImpostaFase(2);
        SuonaFase();
        Istruisci(Componi(riga_.togli, op.secondo));
    }
    // The value decides, not the button: adding back up to the difference counts too.
    if (Fase() == 2 && v == op.primo) {
        Istruisci(QString::fromUtf8(riga_.risultato));
        SuonaFase();
        ApriRisposta();
    }
}

EsitoCambio Sottrazione::Cambia(Posto asta) { return abaco_->CambioVersoDestra(asta); }

// The answer box stays as it is: a child who has seen the difference may answer at once.
void Sottrazione::Ricomincia() { Istruisci(Componi(riga_.dopoRicomincia, operazione().totale)); }

void RegistraSottrazioni(RegistroSchermi& registro, Contesto& contesto) {
    for (const RigaSottrazione& riga : kRighe)
        registro.registra(QString::fromLatin1(riga.aritmetica.nome),
                          [&riga, &contesto] { return new Sottrazione(riga, contesto); });
}
