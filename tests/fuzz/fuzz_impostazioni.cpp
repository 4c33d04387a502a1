// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the settings reader: any bytes as a settings file, then as the value of
// every option. Besides crashes and sanitizer reports it checks what --impostazioni and the
// screens rely on.

#include "core/settings/impostazioni.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Verifica(bool condizione) {
    if (!condizione) std::abort();
}

// A few exercises of every shape: without a maximum frame, with one of each size.
const EsercizioNoto kEsercizi[] = {
    {QStringLiteral("palline-u"), {}, 0},
    {QStringLiteral("cifre-dau"), {19, 29, 39, 49, 59, 69, 79, 89, 99}, 99},
    {QStringLiteral("lettere-khdau"), {1999, 2999, 3999, 4999, 5999, 6999, 7999, 8999, 9999}, 9999},
};

const QString kFile = QStringLiteral("/etc/xdg/abaco/abaco.conf");

int Righe(const QByteArray& dati) { return static_cast<int>(dati.count('\n')) + 1; }

void VerificaImpostazioni(const Impostazioni& i) {
    for (const QString& id : i.esercizi.valore) Verifica(!id.isEmpty());
    Verifica(i.esercizio.valore.isEmpty() || i.offerto(i.esercizio.valore));
    Verifica(i.alunno.valore == PulisciNome(i.alunno.valore));
    for (auto m = i.massimi.cbegin(); m != i.massimi.cend(); ++m) {
        bool offerto = false;
        for (const EsercizioNoto& e : kEsercizi)
            offerto = offerto || (e.id == m.key() && e.massimi.contains(m->valore));
        Verifica(offerto);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    const QByteArray contenuto(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));

    QList<ErroreImpostazione> errori;
    const QList<Assegnazione> assegnazioni = LeggiFileImpostazioni(contenuto, kFile, errori);
    const LetturaImpostazioni lettura = ComponiImpostazioni(assegnazioni, kEsercizi);
    errori += lettura.errori;
    // Every complaint names a line of the file.
    for (const ErroreImpostazione& e : errori) {
        Verifica(e.origine.file == kFile && e.origine.riga >= 1 && e.origine.riga <= Righe(contenuto));
        Verifica(DescriviErrore(e).startsWith(kFile));
    }
    VerificaImpostazioni(lettura.impostazioni);

    // The report reads back as a file, without a complaint, to the same settings.
    const QByteArray rapporto = DescriviImpostazioni(lettura.impostazioni, kEsercizi).toUtf8();
    QList<ErroreImpostazione> erroriRiletti;
    const LetturaImpostazioni riletta =
        ComponiImpostazioni(LeggiFileImpostazioni(rapporto, kFile, erroriRiletti), kEsercizi);
    Verifica(erroriRiletti.isEmpty() && riletta.errori.isEmpty());
    const Impostazioni& a = lettura.impostazioni;
    const Impostazioni& b = riletta.impostazioni;
    Verifica(a.esercizi.valore == b.esercizi.valore && a.esercizio.valore == b.esercizio.valore &&
             a.prosegui.valore == b.prosegui.valore && a.alunno.valore == b.alunno.valore &&
             a.chiediAlunno.valore == b.chiediAlunno.valore && a.voce.valore == b.voce.valore);
    for (const EsercizioNoto& e : kEsercizi) Verifica(a.massimo(e.id, e.massimo) == b.massimo(e.id, e.massimo));

    // The same bytes as every option's value: told by the option's name, never by a line.
    const QString valore = QString::fromUtf8(contenuto);
    QList<Assegnazione> opzioni;
    for (const char* chiave :
         {"esercizi", "esercizio", "prosegui", "alunno", "chiedi_alunno", "voce", "massimo.cifre-dau"})
        opzioni.append({QString::fromLatin1(chiave), valore, Origine::daOpzione(QStringLiteral("--x"))});
    const LetturaImpostazioni daOpzioni = ComponiImpostazioni(opzioni, kEsercizi);
    for (const ErroreImpostazione& e : daOpzioni.errori) Verifica(e.origine.tipo == Origine::Tipo::RigaDiComando);
    VerificaImpostazioni(daOpzioni.impostazioni);
    return 0;
}
