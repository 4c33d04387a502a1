// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercises/operazione.h"

#include "core/estrazione.h"

namespace {

// A rule that keeps drawing until it likes what it drew gives up after this many tries and takes
// a fixed choice instead, so a generator stuck on one value can never hang the screen. With real
// draws the worst case needs a hundred misses in a row at one chance in two.
constexpr int kTentativi = 100;

// The total's digits a, b, then the first number's digits x < a and y < b (0 for a digit 0), so the
// two numbers add up place by place without reaching ten. Totals 1, 10 and 11 leave no first
// number of at least 1: another total is drawn for them.
Operazione SenzaCambio(Casuale& casuale) {
    int a = 9;
    int b = 9;
    for (int i = 0; i < kTentativi; ++i) {
        const int da = Estrai(casuale, 10);
        const int u = Estrai(casuale, 10);
        if (da > 1 || u > 1) {
            a = da;
            b = u;
            break;
        }
    }
    // Halves of the digits: at least 1 in a place where the total has 2 or more.
    int x = a / 2;
    int y = b / 2;
    for (int i = 0; i < kTentativi; ++i) {
        const int dx = Estrai(casuale, a);
        const int dy = Estrai(casuale, b);
        if (dx > 0 || dy > 0) {
            x = dx;
            y = dy;
            break;
        }
    }
    const int totale = 10 * a + b;
    const int primo = 10 * x + y;
    return {Intero(totale), Intero(primo), Intero(totale - primo)};
}

}  // namespace

Operazione EstraiOperazione(Estrazione estrazione, Casuale& casuale) {
    switch (estrazione) {
        case Estrazione::SenzaCambio: return SenzaCambio(casuale);
        case Estrazione::Decine: {
            const int totale = Estrai(casuale, 89) + 10;
            const int primo = Estrai(casuale, totale - 10) + 5;
            return {Intero(totale), Intero(primo), Intero(totale - primo)};
        }
        case Estrazione::Centinaia: {
            const int totale = Estrai(casuale, 999) + 1;
            const int primo = Estrai(casuale, totale);
            return {Intero(totale), Intero(primo), Intero(totale - primo)};
        }
    }
    return {};
}
