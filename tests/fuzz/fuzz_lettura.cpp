// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the numeric reading rule: any text, any length, any code unit.
// Besides crashes and sanitizer reports it checks three properties the screens rely on.

#include "core/numbers/lettura.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Verifica(bool condizione) {
    if (!condizione) std::abort();
}

bool Identici(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    // The bytes as UTF-16 code units: every character reachable, lone surrogates included.
    QString testo(static_cast<qsizetype>(dimensione / 2), Qt::Uninitialized);
    std::memcpy(testo.data(), dati, dimensione / 2 * 2);

    const double letto = LeggiNumero(testo);
    Verifica(!std::isnan(letto));

    // Whatever the judge calls right reads as exactly that number.
    const int k = std::isfinite(letto) && std::abs(letto) < 2e9 ? static_cast<int>(std::trunc(letto)) : 0;
    const bool uguale = NumeroLettoUguale(testo, k);
    if (uguale) Verifica(letto == k);

    // Blanks, tabs and line feeds anywhere change nothing.
    QString spaziato;
    spaziato.reserve(testo.size() * 2 + 1);
    static const char16_t kSpazi[] = {u' ', u'\t', u'\n'};
    for (qsizetype i = 0; i < testo.size(); ++i) spaziato.append(QChar(kSpazi[i % 3])).append(testo[i]);
    Verifica(Identici(LeggiNumero(spaziato), letto));
    Verifica(NumeroLettoUguale(spaziato, k) == uguale);

    // The thousands screen's digits are ASCII digits and read as a number without a sign or fraction.
    const QString cifre = SoloCifre(testo);
    for (const QChar c : cifre) Verifica(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    Verifica(LeggiNumero(cifre) >= 0.0);
    return 0;
}
