// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/elenco.h"

#include "screens/catalogue/catalogo.h"

QList<EsercizioNoto> EserciziNoti() {
    QList<EsercizioNoto> noti;
    for (const Schermata& s : Catalogo()) {
        EsercizioNoto e{QString::fromLatin1(s.id), {}, 0};
        const SceltaMassimo& scelta = s.cornice.massimo;
        if (scelta.voce) {
            for (int i = 0; i < SceltaMassimo::kOpzioni; ++i) e.massimi << scelta.valore(i);
            // The maximum the screen sets itself, at opening or at each activation.
            e.massimo = s.cornice.apri.massimo ? s.cornice.apri.massimo : s.cornice.attiva.massimo;
        }
        noti << e;
    }
    return noti;
}

QString TestoElenco() {
    // The captions without the blanks some carry at their ends, which a list would only hide;
    // the blanks inside are kept as the menu shows them.
    QString testo;
    for (const Schermata& s : Catalogo())
        testo += QStringLiteral("%1\t%2\t%3\n")
                     .arg(QLatin1StringView(s.id), QString::fromUtf8(s.menu.didascalia).trimmed(), DidascaliaGruppo(s));
    return testo;
}
