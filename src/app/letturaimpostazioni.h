// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings files on this machine, read with the options into the settings in effect.

#include "core/settings/impostazioni.h"

#include <QStringList>

#include <span>

// Every abaco/abaco.conf the program looks for, in the order it reads them, a later one
// overriding an earlier one: the folders of XDG_CONFIG_DIRS from the last to the first (the lab's,
// /etc/xdg when unset), then XDG_CONFIG_HOME (the user's, ~/.config when unset). Relative folders
// are no configuration folder and are passed over.
QStringList FileImpostazioni();

// Reads each of those files that is there, then the options: the settings in effect and what was
// left out. A file that is there but cannot be read is told and passed over.
LetturaImpostazioni LeggiImpostazioni(const QList<Assegnazione>& opzioni, std::span<const EsercizioNoto> esercizi);

// The report of --impostazioni: the files looked for and whether each was read, then every
// setting in effect with where it came from, then whether the voice could speak on this machine
// and, if not, why.
QString RapportoImpostazioni(const Impostazioni& impostazioni, std::span<const EsercizioNoto> esercizi);
