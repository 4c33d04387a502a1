// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/abacus/geometria.h"

// Beads 0 to 8 climb from perla0 by kPassoPerla. Bead 9 takes its own top. Beads 10 and up restart
// the climb at perleSinistra, so bead 12 sits 840 twips above perla0.
QRect BoxPerla(const GeometriaAsta& g, int perla) {
    const int larghezza = g.posto == Posto::U ? 435 : 540;
    const QPoint& p0 = g.perla0;
    if (perla < 9) return QRect(p0.x(), p0.y() - kPassoPerla * perla, larghezza, kDiametroPerla);
    if (perla == 9) return QRect(p0.x(), g.seconda.perla9Alto, larghezza, kDiametroPerla);
    return QRect(g.seconda.perleSinistra, p0.y() - kPassoPerla * (perla - 10), larghezza, kDiametroPerla);
}
