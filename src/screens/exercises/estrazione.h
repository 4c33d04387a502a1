// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one form of every random draw: Int(R × n), the floor of a value in [0, 1) scaled to n.

#include "core/piattaforma.h"

#include <algorithm>
#include <cmath>

// 0 to n − 1: the bound itself never comes up, whatever the generator returns. A draw is taken
// even when n leaves nothing to choose (then 0), so the sequence of draws never depends on it.
inline int Estrai(Casuale& casuale, int n) {
    const double r = casuale.Rnd();
    if (n <= 0) return 0;
    return std::clamp(static_cast<int>(std::floor(r * n)), 0, n - 1);
}
