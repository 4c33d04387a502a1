#include "screens/exercises/addizioni.h"

#include "ui/registro.h"

#include <QLabel>

namespace {

const Carattere kIstruzione{QStringLiteral("MS Sans Serif"), 12, true};

// The tens screens lead step by step; the hundreds screen only opens the box on the sum.
const std::array<RigaAddizione, 3> kRighe = {{
    {{"Form99c1", Estrazione::SenzaCambio, true, {3600, 120, 1455, 855}, false,
      {"Label5", {6300, 2640, 2640, 1275}, kIstruzione, true}, {5760, 6000, 375, 495}, {2400, 6000, 375, 495}, {},
      {}, {}, false, {6600, 4080, 1905, 975}},
     {360, 6600, 6015, 255}},
    {{"Form99c", Estrazione::Decine, true, {3600, 120, 1455, 855}, false,
      {"Label5", {6300, 2400, 2640, 1275}, kIstruzione, true}, {5760, 6000, 375, 495}, {2400, 6000, 375, 495}, {},
      {2835, 3150, 1485, 960}, {}, false, {6720, 4080, 1905, 1095}},
     {480, 6600, 6015, 255}},
    {{"Form999c", Estrazione::Centinaia, false, {3600, 120, 1455, 735}, false, {}, {6600, 6000, 375, 495},
      {3960, 6000, 375, 495}, {1440, 6000, 375, 495}, {4305, 2940, 1170, 960}, {1680, 2940, 1170, 960}, true,
      {7200, 3960, 1905, 1095}},
     {600, 6600, 6015, 255}},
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
                  {QStringLiteral("MS Sans Serif"), 8.25, true});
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

void RegistraAddizioni(RegistroSchermi& registro, Contesto& contesto) {
    for (const RigaAddizione& riga : kRighe)
        registro.registra(QString::fromLatin1(riga.aritmetica.nome),
                          [&riga, &contesto] { return new Addizione(riga, contesto); });
}
