// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one form of every random draw of the program: Int(R × n), the floor of a value R of the
// generator, in [0, 1), scaled to n. A draw that starts from k adds k to it.

#include "core/piattaforma.h"

#include <algorithm>
#include <cmath>

// 0 to n − 1: the bound itself never comes up, whatever the generator returns. One value is taken
// from the generator even when n leaves nothing to choose (then 0), so the sequence of draws
// never depends on the bound.
inline int Estrai(Casuale& casuale, int n) {
    const double r = casuale.Rnd();
    if (n <= 0) return 0;
    return std::clamp(static_cast<int>(std::floor(r * n)), 0, n - 1);
}
