// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/informazioni.h"

#include <QRegularExpression>

namespace {

// Not empty, and not in a domain that the internet keeps for examples and tests.
bool Vero(const QString& indirizzo) {
    static const QRegularExpression segnaposto(
        QStringLiteral(R"((^|[@./])(example\.(org|com|net)|[^@./]+\.(example|invalid|test|localhost))(/|$))"),
        QRegularExpression::CaseInsensitiveOption);
    // Both the emptiness test and the match use the trimmed text.
    return !indirizzo.trimmed().isEmpty() && !segnaposto.match(indirizzo.trimmed()).hasMatch();
}

}  // namespace

QString TestoInformazioni(const QString& sito, const QString& mail) {
    // Two lines: the name followed by two blanks, then a blank, 23 dashes and a blank.
    QString testo =
        QStringLiteral("Progetto Abaco  \r\n") + QLatin1Char(' ') + QString(23, QLatin1Char('-')) + QLatin1Char(' ');
    if (Vero(sito)) testo += QStringLiteral("\r\n") + sito.trimmed();
    if (Vero(mail)) testo += QStringLiteral("\r\nmail: ") + mail.trimmed();
    return testo;
}

QString TestoInformazioni() { return TestoInformazioni(QStringLiteral(ABACO_SITO), QStringLiteral(ABACO_MAIL)); }

void MostraInformazioni(Dialoghi& dialoghi) { dialoghi.informa(TestoInformazioni(), kTitoloProgramma); }
