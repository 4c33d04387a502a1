// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's integer: every count, bead count and exercise number is a signed 16-bit value.

#include <cstdint>

using Intero = std::int16_t;

// Counters saturate rather than wrap: a child never sees a negative count.
inline void Incrementa(Intero& contatore) {
    if (contatore < INT16_MAX) ++contatore;
}
