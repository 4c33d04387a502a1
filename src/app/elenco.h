// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercises as the settings and the command line name them.

#include "core/settings/impostazioni.h"

#include <QList>
#include <QString>

// Every exercise of the catalogue, in the menu's order, with the maxima its frame offers.
QList<EsercizioNoto> EserciziNoti();

// The list of --elenco: one line per exercise in the menu's order, its id, a tab, its menu
// button's caption, a tab, the caption of its level on the menu.
QString TestoElenco();
