// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/parole.h"

#include <array>
#include <cstdint>

namespace {

// Index k + 1 holds the word of k for 0 to 20; index t + 19 the word of the tens digit t (2 to 9).
constexpr std::array<const char*, 29> kParole = {
    "",          "",         "UNO",         "DUE",      "TRE",        "QUATTRO", "CINQUE",  "SEI",
    "SETTE",     "OTTO",     "NOVE",        "DIECI",    "UNDICI",     "DODICI",  "TREDICI", "QUATTORDICI",
    "QUINDICI",  "SEDICI",   "DICIASSETTE", "DICIOTTO", "DICIANNOVE", "VENTI",   "TRENTA",  "QUARANTA",
    "CINQUANTA", "SESSANTA", "SETTANTA",    "OTTANTA",  "NOVANTA"};

QLatin1String Parola(std::int64_t indice) { return QLatin1String(kParole.at(static_cast<std::size_t>(indice))); }

// The name of one group of three digits (1 to 999), written as it stands before its group word.
void ScriviGruppo(QString& risultato, std::int64_t g) {
    if (g > 99) {
        const std::int64_t h = g / 100;
        g -= 100 * h;
        if (h != 1) risultato += Parola(h + 1);  // "one hundred" carries no UNO
        risultato += QLatin1String("CENTO");
    }
    if (g > 20) {
        const std::int64_t t = g / 10;
        risultato += Parola(t + 19);
        g -= 10 * t;
        // VENTUNO, VENTOTTO: only a following UNO or OTTO drops the tens vowel.
        if (g == 1 || g == 8) risultato.chop(1);
    }
    risultato += Parola(g + 1);
}

// Billions, millions, thousands and the last group, from the highest down. Beyond 32767 only the
// thousands and last groups occur, but the million and billion words follow the same pattern.
struct Gruppo {
    std::int64_t potenza;
    const char* uno;    // the group word for a count of one, which replaces its UNO
    const char* molti;  // the group word after any other count
};

constexpr std::array<Gruppo, 4> kGruppi = {{
    {1'000'000'000, "UNMILIARDO", "MILIARDI"},
    {1'000'000, "UNMILIONE", "MILIONI"},
    {1'000, "MILLE", "MILA"},
    {1, nullptr, nullptr},
}};

}  // namespace

QString NumeroInLettere(Intero numero) {
    QString risultato;
    std::int64_t resto = numero;
    for (const Gruppo& gruppo : kGruppi) {
        const std::int64_t v = resto / gruppo.potenza;
        if (v <= 0) continue;
        ScriviGruppo(risultato, v);
        if (gruppo.uno) {
            if (v == 1) risultato.chop(3);  // MILLE, not UNOMILLE: drop the UNO just written
            risultato += QLatin1String(v == 1 ? gruppo.uno : gruppo.molti);
        }
        resto -= v * gruppo.potenza;
    }
    if (risultato.isEmpty()) return QStringLiteral("ZERO");
    return risultato;
}

char16_t Maiuscola(char16_t codice) {
    if (codice >= u'a' && codice <= u'z') return static_cast<char16_t>(codice - 32);
    return codice;
}
