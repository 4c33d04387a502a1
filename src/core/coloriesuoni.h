// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Background colours and the answer sounds.

#include "core/piattaforma.h"

#include <QString>

#include <cstdint>

// Colours are 0x00BBGGRR: blue in the high byte, red in the low byte.
using ColoreBGR = std::uint32_t;

enum class TabellaColori { Comuni, Decine, Unita };

// Entry 1 to 18 of a table.
ColoreBGR VoceTabella(TabellaColori tabella, int indice);
// Draws an entry of the table with the program's generator.
ColoreBGR CaricaColori(TabellaColori tabella, Casuale& casuale);
// The shared routine of the screens that draw from the common table.
ColoreBGR ColoreCasuale(Casuale& casuale);

// The 16-colour base palette, index 0 to 15.
ColoreBGR TavolozzaBase(int indice);
// Start screen and menu: index 1 to 14 of the base palette, light grey replaced by olive.
ColoreBGR ColoreMenu(Casuale& casuale);

// Where the clips are: suoni/ beside the program (the build tree, a copy on a USB stick), else
// the installed data folder, given relative to the program's folder; beside the program when
// neither exists, so a missing clip gives the beep.
QString CartellaSuoni(const QString& cartellaProgramma, const QString& datiRelativi);

// The path of a clip in the clips' folder.
QString PercorsoSuono(const QString& cartellaSuoni, const QString& file);

// Each starts its clip and returns how long it plays.
std::chrono::milliseconds SuonoGiusto(Piattaforma& piattaforma);
std::chrono::milliseconds SuonoSbagliato(Piattaforma& piattaforma);
std::chrono::milliseconds suona(Piattaforma& piattaforma);
