#include "screens/exercises/scrivi.h"

#include "screens/exercises/estrazione.h"
#include "core/numbers/lettura.h"
#include "core/numbers/parole.h"
#include "ui/registro.h"

#include <QLabel>

#include <array>

namespace {

// The Italian thousands point typed on the thousands screen shows as a blank: 1.234 reads 1 234.
char16_t PuntoInSpazio(char16_t codice) { return codice == u'.' ? u' ' : codice; }

QString Arial() { return QStringLiteral("Arial"); }

using I = CasellaRisposta::Invio;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignTop;

const std::array<RigaScrivi, 8> kRighe = {{
    {"Form6", Scrittura::Cifre, true, "Text1", {4440, 2760, 1815, 1335}, {Arial(), 48, true}, "Label3",
     "Scrivi il numero in cifre", {3600, 4320, 2985, 270}, {Arial(), 12, true}, kCentro, I::Rilascio, nullptr,
     Letto::Tutto, true},
    {"Form99b", Scrittura::Cifre, false, "TestoNumero", {1890, 5040, 3525, 1095}, {Arial(), 18, true}, "Label3",
     "scrivi il numero in cifre", {360, 5160, 1335, 855}, {Arial(), 12, true}, kSinistra, I::Pressione, nullptr,
     Letto::Tutto, false},
    {"Form999b", Scrittura::Cifre, false, "TestoNumero", {2520, 5040, 2055, 1095}, {Arial(), 24, true}, "Label3",
     "scrivi il numero in cifre", {240, 5145, 2175, 855}, {Arial(), 12, true}, kSinistra, I::Pressione, nullptr,
     Letto::Tutto, true},
    {"F9999b", Scrittura::Cifre, false, "TestoNumero", {2520, 5040, 2055, 1095}, {Arial(), 18, true}, "Label4",
     "Scrivi il numero in cifre", {2160, 6240, 2820, 375}, {Arial(), 11.25, true}, kSinistra, I::Rilascio,
     PuntoInSpazio, Letto::SoloCifre, false},
    {"Form5", Scrittura::Parole, true, "Text1", {3150, 2640, 5895, 855}, {Arial(), 26.25, true}, "Label3",
     "Scrivi il numero in lettere ", {3150, 2325, 2985, 270}, {Arial(), 12, true}, kCentro, I::Rilascio, Maiuscola,
     Letto::Tutto, true},
    {"Form99b1", Scrittura::Parole, false, "TestoNumero", {1890, 5040, 3525, 1095}, {Arial(), 18, true}, "Label3",
     "scrivi il numero in lettere", {120, 5160, 1455, 855}, {Arial(), 12, true}, kSinistra, I::Rilascio, Maiuscola,
     Letto::Tutto, true},
    {"Form999b1", Scrittura::Parole, false, "TestoNumero", {240, 5040, 6990, 675}, {Arial(), 14.25, true}, "Label3",
     "scrivi il numero in lettere", {1680, 5760, 4170, 375}, {Arial(), 12, true}, kSinistra, I::Rilascio, Maiuscola,
     Letto::Tutto, true},
    {"F9999c", Scrittura::Parole, false, "Text1", {315, 5040, 6240, 525}, {Arial(), 11.25, true}, "Label4",
     "Scrivi il numero in lettere", {1890, 5670, 3480, 435}, {Arial(), 11.25, true}, kSinistra, I::Rilascio,
     Maiuscola, Letto::Tutto, false},
}};

// Blanks around the word do not count; blanks inside it do.
QStringView SenzaSpaziEsterni(QStringView testo) {
    while (testo.startsWith(u' ')) testo = testo.mid(1);
    while (testo.endsWith(u' ')) testo.chop(1);
    return testo;
}

}  // namespace

Scrivi::Scrivi(const RigaScrivi& riga, Contesto& contesto)
    : SchermoEsercizio(*CorniceDi(QString::fromLatin1(riga.nome)), contesto), riga_(riga) {
    const QString istruzione = QString::fromLatin1(riga.testoIstruzione);
    creaEtichetta(QString::fromLatin1(riga.istruzione), istruzione, riga.istruzioneTwips, riga.carattereIstruzione,
                  riga.allineamento);
    casella_ = new CasellaRisposta(riga.filtro, riga.invio, tela());
    casella_->setObjectName(QString::fromLatin1(riga.casella));
    casella_->setAlignment(Qt::AlignCenter);
    casella_->setAccessibleName(istruzione.trimmed());
    impostaCarattere(casella_, riga.carattereCasella);
    posiziona(casella_, riga.casellaTwips);
    connect(casella_, &CasellaRisposta::invio, this, &Scrivi::controlla);
}

QWidget* Scrivi::controlloRisposta() const { return casella_; }

void Scrivi::NuovoEsercizio() {
    NuovoColore();
    Sessione& s = c_.sessione;
    Casuale& casuale = c_.piattaforma.casuale;
    s.NumeroCorrente = static_cast<Intero>(riga_.daUnoANove ? Estrai(casuale, 9) + 1 : Estrai(casuale, Massimo()));
    abaco_->MostraNumeroSuAbaco(s.NumeroCorrente);
    casella_->clear();
    if (riga_.fuocoDopoNuovo) DaiFuoco(casella_);
}

bool Scrivi::giusta(const QString& testo) const {
    const int numero = c_.sessione.NumeroCorrente;
    if (riga_.scrittura == Scrittura::Parole) return SenzaSpaziEsterni(testo) == NumeroInLettere(numero);
    if (riga_.letto == Letto::SoloCifre) return NumeroLettoUguale(SoloCifre(testo), numero);
    return NumeroLettoUguale(testo, numero);
}

void Scrivi::controlla() {
    const QString testo = casella_->text();
    if (testo.isEmpty()) return;
    if (!giusta(testo)) {
        // The text stays for the child to correct.
        SegnaSbagliato();
        DaiFuoco(casella_);
        return;
    }
    Registra(riga_.scrittura == Scrittura::Parole ? testo : TestoNumero(c_.sessione.NumeroCorrente));
    SegnaGiusto();
    if (ProseguiDopoGiusto()) {
        casella_->clear();
        DaiFuoco(casella_);
    }
}

void RegistraScrivi(RegistroSchermi& registro, Contesto& contesto) {
    for (const RigaScrivi& riga : kRighe)
        registro.registra(QString::fromLatin1(riga.nome), [&riga, &contesto] { return new Scrivi(riga, contesto); });
}
