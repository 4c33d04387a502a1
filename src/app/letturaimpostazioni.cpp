// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/letturaimpostazioni.h"

#include "ui/sintesi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString kFile = QStringLiteral("abaco/abaco.conf");

}  // namespace

QStringList FileImpostazioni() {
    QStringList file;
    // Qt lists the user's folder first, then XDG_CONFIG_DIRS from the most important.
    const QStringList cartelle = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (auto c = cartelle.crbegin(); c != cartelle.crend(); ++c) {
        if (!QDir::isAbsolutePath(*c)) continue;
        const QString percorso = QDir::cleanPath(QDir(*c).filePath(kFile));
        // A folder named twice is read once, where it counts most.
        file.removeAll(percorso);
        file.append(percorso);
    }
    return file;
}

LetturaImpostazioni LeggiImpostazioni(const QList<Assegnazione>& opzioni, std::span<const EsercizioNoto> esercizi) {
    QList<ErroreImpostazione> errori;
    QList<Assegnazione> assegnazioni;
    for (const QString& percorso : FileImpostazioni()) {
        const QFileInfo info(percorso);
        if (!info.exists()) continue;
        QFile file(percorso);
        if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
            const QString motivo = info.isDir() ? QStringLiteral("è una cartella") : file.errorString();
            errori.append({Origine::daFile(percorso, 0),
                           {},
                           QStringLiteral("impossibile leggere il file (%1): file ignorato").arg(motivo)});
            continue;
        }
        assegnazioni += LeggiFileImpostazioni(file.readAll(), percorso, errori);
    }
    LetturaImpostazioni lettura = ComponiImpostazioni(assegnazioni + opzioni, esercizi);
    lettura.errori = errori + lettura.errori;
    return lettura;
}

QString RapportoImpostazioni(const Impostazioni& impostazioni, std::span<const EsercizioNoto> esercizi) {
    QString testo = QStringLiteral("; File delle impostazioni, nell'ordine in cui sono letti (l'ultimo prevale):\n");
    for (const QString& percorso : FileImpostazioni()) {
        const QFileInfo info(percorso);
        const QString stato = !info.exists()                       ? QStringLiteral("non c'è")
                              : info.isFile() && info.isReadable() ? QStringLiteral("letto")
                                                                   : QStringLiteral("illeggibile");
        testo += QStringLiteral(";   %1 (%2)\n").arg(percorso, stato);
    }
    testo += QStringLiteral("; Le impostazioni in vigore, ciascuna con la sua provenienza:\n");
    testo += DescriviImpostazioni(impostazioni, esercizi);
    // Whether the voice could speak here, on or off: what is installed and running, found at once
    // (the engine, which takes seconds to start, is not started to find out).
    const QString motivo = MotivoSenzaVoce();
    testo += motivo.isEmpty() ? QStringLiteral("; voce su questa macchina: disponibile\n")
                              : QStringLiteral("; voce su questa macchina: non disponibile (%1)\n").arg(motivo);
    return testo;
}
