// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Kept drawings (pictures, button panels, beads): made once at each size and drawn again from here.

#include <QCache>
#include <QCoreApplication>
#include <QString>

// A cache that holds up to the given bytes, the least recently used going first. It goes with
// the application, so no pixmap in it outlives the application that drew it.
template <class T>
QCache<QString, T>& NuovaCache(qsizetype byte) {
    auto* cache = new QCache<QString, T>(byte);
    QObject::connect(qApp, &QObject::destroyed, [cache] { delete cache; });
    return *cache;
}
