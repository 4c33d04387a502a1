#pragma once
// The one form of every random draw: Int(R × n), the floor of a value in [0, 1) scaled to n.

#include "ui/piattaforma.h"

#include <algorithm>
#include <cmath>

// 0 to n − 1: the bound itself never comes up, whatever the generator returns.
inline int Estrai(Casuale& casuale, int n) {
    const int v = static_cast<int>(std::floor(casuale.Rnd() * n));
    return std::clamp(v, 0, n - 1);
}
