// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the screens that are not exercises: the object name of each, and the name the
// program shows it by. The exercise screens are named by their declarations in the catalogue.

#include <QString>

inline const QString kSchermoAvvio = QStringLiteral("FormAvvio");
inline const QString kSchermoMenu = QStringLiteral("FormMenu");
inline const QString kSchermoScheda = QStringLiteral("formStampa");
