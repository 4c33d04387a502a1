// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/exercises/scrivi.h"

#include "core/estrazione.h"
#include "core/numbers/lettura.h"
#include "core/numbers/parole.h"
#include "ui/schermi.h"

#include <QLabel>

#include <array>

namespace {

// The Italian thousands point typed on the thousands screen shows as a blank: 1.234 reads 1 234.
char16_t PuntoInSpazio(char16_t codice) { return codice == u'.' ? u' ' : codice; }

using Invio = CasellaRisposta::Invio;
constexpr Qt::Alignment kCentro = Qt::AlignHCenter | Qt::AlignTop;
constexpr Qt::Alignment kSinistra = Qt::AlignLeft | Qt::AlignTop;

const std::array<RigaScrivi, 8> kRighe = {{
    {
        .nome = "Form6",
        .scrittura = Scrittura::Cifre,
        .daUnoANove = true,
        .casella = {.nome = "Text1", .twips = {4440, 2760, 1815, 1335}, .carattere = Arial(48)},
        .istruzione = {.nome = "Label3",
                       .testo = "Scrivi il numero in cifre",
                       .twips = {3600, 4320, 2985, 270},
                       .carattere = Arial(12),
                       .allineamento = kCentro},
        .invio = Invio::Rilascio,
        .fuocoDopoNuovo = true,
    },
    {
        .nome = "Form99b",
        .scrittura = Scrittura::Cifre,
        .casella = {.nome = "TestoNumero", .twips = {1890, 5040, 3525, 1095}, .carattere = Arial(18)},
        .istruzione = {.nome = "Label3",
                       .testo = "scrivi il numero in cifre",
                       .twips = {360, 5160, 1335, 855},
                       .carattere = Arial(12),
                       .allineamento = kSinistra},
        .invio = Invio::Pressione,
    },
    {
        .nome = "Form999b",
        .scrittura = Scrittura::Cifre,
        .casella = {.nome = "TestoNumero", .twips = {2520, 5040, 2055, 1095}, .carattere = Arial(24)},
        .istruzione = {.nome = "Label3",
                       .testo = "scrivi il numero in cifre",
                       .twips = {240, 5145, 2175, 855},
                       .carattere = Arial(12),
                       .allineamento = kSinistra},
        .invio = Invio::Pressione,
        .fuocoDopoNuovo = true,
    },
    {
        .nome = "F9999b",
        .scrittura = Scrittura::Cifre,
        .casella = {.nome = "TestoNumero", .twips = {2520, 5040, 2055, 1095}, .carattere = Arial(18)},
        .istruzione = {.nome = "Label4",
                       .testo = "Scrivi il numero in cifre",
                       .twips = {2160, 6240, 2820, 375},
                       .carattere = Arial(11.25),
                       .allineamento = kSinistra},
        .invio = Invio::Rilascio,
        .filtro = PuntoInSpazio,
        .letto = Letto::SoloCifre,
    },
    {
        .nome = "Form5",
        .scrittura = Scrittura::Parole,
        .daUnoANove = true,
        .casella = {.nome = "Text1", .twips = {3150, 2640, 5895, 855}, .carattere = Arial(26.25)},
        .istruzione = {.nome = "Label3",
                       .testo = "Scrivi il numero in lettere ",
                       .twips = {3150, 2325, 2985, 270},
                       .carattere = Arial(12),
                       .allineamento = kCentro},
        .invio = Invio::Rilascio,
        .filtro = Maiuscola,
        .fuocoDopoNuovo = true,
    },
    {
        .nome = "Form99b1",
        .scrittura = Scrittura::Parole,
        .casella = {.nome = "TestoNumero", .twips = {1890, 5040, 3525, 1095}, .carattere = Arial(18)},
        .istruzione = {.nome = "Label3",
                       .testo = "scrivi il numero in lettere",
                       .twips = {120, 5160, 1455, 855},
                       .carattere = Arial(12),
                       .allineamento = kSinistra},
        .invio = Invio::Rilascio,
        .filtro = Maiuscola,
        .fuocoDopoNuovo = true,
    },
    {
        .nome = "Form999b1",
        .scrittura = Scrittura::Parole,
        .casella = {.nome = "TestoNumero", .twips = {240, 5040, 6990, 675}, .carattere = Arial(14.25)},
        .istruzione = {.nome = "Label3",
                       .testo = "scrivi il numero in lettere",
                       .twips = {1680, 5760, 4170, 375},
                       .carattere = Arial(12),
                       .allineamento = kSinistra},
        .invio = Invio::Rilascio,
        .filtro = Maiuscola,
        .fuocoDopoNuovo = true,
    },
    {
        .nome = "F9999c",
        .scrittura = Scrittura::Parole,
        .casella = {.nome = "Text1", .twips = {315, 5040, 6240, 525}, .carattere = Arial(11.25)},
        .istruzione = {.nome = "Label4",
                       .testo = "Scrivi il numero in lettere",
                       .twips = {1890, 5670, 3480, 435},
                       .carattere = Arial(11.25),
                       .allineamento = kSinistra},
        .invio = Invio::Rilascio,
        .filtro = Maiuscola,
    },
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

void RegistraScrivi(Schermi& schermi, Contesto& contesto) {
    for (const RigaScrivi& riga : kRighe)
        schermi.aggiungi(QString::fromLatin1(riga.nome), [&riga, &contesto] { return new Scrivi(riga, contesto); });
}
