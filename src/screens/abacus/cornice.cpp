/*
 * Holds one fixed row per exercise screen, found by the screen's name. Each row gives the screen's
 * layout in twips, its face kind, the menu bar's order, the caption and place value behind the
 * maximum choice, and the largest number its rods show. It also names the colour table and two
 * step sets. The screen runs the first set when it opens and the second each time it is shown, so
 * an opening that only clears counters and rods can leave the new exercise to activation.
 */
#include "screens/abacus/cornice.h"

#include <array>

namespace {

using V = VoceMenu;
// The menu orders, left to right. kNumeriMassimo and kMassimoNumeri hold the same items; they
// differ only in whether "Numeri" or the maximum item comes first on the bar.
const std::vector<VoceMenu> kSemplice = {V::Azzera, V::Stampa, V::Informazioni, V::Esci};
const std::vector<VoceMenu> kMassimo = {V::Azzera, V::Massimo, V::Stampa, V::Informazioni, V::Esci};
const std::vector<VoceMenu> kNumeriMassimo = {V::Azzera, V::Numeri, V::Massimo, V::Stampa, V::Informazioni, V::Esci};
const std::vector<VoceMenu> kMassimoNumeri = {V::Azzera, V::Massimo, V::Numeri, V::Stampa, V::Informazioni, V::Esci};

// Captions for the maximum menu item. A row with nullptr and base 0 has no such item and no choice
// frame; the rows with base 1000 use kScegli.
const char* const kNumeroMassimo = "Numero massimo";
const char* const kScegli = "Scegli il numero massimo";

// One-letter aliases for the face kind, so each row stays short.
constexpr TipoFigure B = TipoFigure::Bottoni;
constexpr TipoFigure I = TipoFigure::Immagini;

// Opening and activation steps, as each screen runs them.
//                         registro avanti contatori parole abaco titolo massimo nuovo
const Passi kNiente{};
// Empties the log, sets up "avanti", zeroes the counters, empties the rods and starts an exercise.
// Its massimo of 0 leaves NumeroMassimo as it is.
const Passi kTutto{true, true, true, false, true, false, 0, true};
// Takes a copy of a step set and sets only its bound. With Con(kTutto, 99), opening also sets
// NumeroMassimo to the teacher's stored choice for the screen, or to 99 when none is stored.
Passi Con(Passi p, Intero massimo) {
    p.massimo = massimo;
    return p;
}
// Like kTutto, but it also stores the build-the-number heading as the log's title.
const Passi kForm4{true, true, true, false, true, true, 0, true};
// Counters and rods are left as they are, so the counts survive each return to the screen.
const Passi kNuovoGiro{true, true, false, false, false, false, 0, true};  // fresh log and exercise
// Used at opening only: counters and rods are cleared but no exercise starts. The activation set
// that follows starts it. The build variant also shows the number in words.
const Passi kPreparaLettura{false, false, true, false, true, false, 0, false};
const Passi kPreparaCostruisci{false, false, true, true, true, false, 0, false};

// The base sets the nine options as (i+1)·base + base−1. For base 10, option 0 is 19 and option 8
// is 99; for base 1000 they run from 1999 to 9999.
const std::array<RigaCornice, 18> kCornici = {{
    {"Form4", {10695, 7365}, {7320, 1560}, {8160, 1440}, {7320, 2280}, {8160, 2160}, B, {7875, 510},
     {7200, 4920, 1935, 975}, false, kSemplice, nullptr, 0, 9, TabellaColori::Unita, false, kForm4, kNiente},
    {"Form5", {10695, 7365}, {7440, 1200}, {8280, 1080}, {7440, 1920}, {8280, 1800}, B, {7755, 270},
     {6000, 3840, 1935, 975}, false, kSemplice, nullptr, 0, 9, TabellaColori::Unita, false, kNiente, kTutto},
    {"Form6", {10695, 7365}, {7440, 1200}, {8280, 1080}, {7440, 1920}, {8280, 1800}, B, {7755, 270},
     {7200, 3600, 1935, 975}, false, kSemplice, nullptr, 0, 9, TabellaColori::Unita, false, kNiente, kTutto},
    {"Form99a", {11430, 8640}, {6795, 1050}, {7635, 945}, {6840, 1680}, {7635, 1575}, B, {7110, 105},
     {6600, 6000, 1905, 975}, false, kNumeriMassimo, kNumeroMassimo, 10, 99, TabellaColori::Decine, false,
     Passi{true, true, true, true, true, false, 99, true}, kNiente},
    {"Form99b", {9510, 6525}, {6930, 1260}, {7770, 1155}, {6960, 1890}, {7770, 1785}, B, {7245, 315},
     {6120, 5040, 1905, 1095}, false, kMassimo, kNumeroMassimo, 10, 99, TabellaColori::Decine, false,
     Con(kPreparaLettura, 99), kNuovoGiro},
    {"Form99b1", {9510, 6525}, {6930, 1260}, {7770, 1155}, {6960, 1890}, {7770, 1785}, B, {7245, 315},
     {6480, 5040, 1905, 1095}, false, kMassimo, kNumeroMassimo, 10, 99, TabellaColori::Decine, false,
     Con(kPreparaLettura, 99), kNuovoGiro},
    {"Form99c", {9600, 7275}, {7035, 1410}, {7875, 1290}, {7080, 1920}, {7965, 1800}, I, {7200, 360},
     {6720, 5520, 1935, 975}, true, kSemplice, nullptr, 0, 99, TabellaColori::Comuni, false, Con(kTutto, 99),
     kNiente},
    {"Form99c1", {9600, 7275}, {7035, 1410}, {7875, 1290}, {7125, 2145}, {7965, 2025}, I, {7560, 240},
     {6600, 5520, 1935, 975}, true, kSemplice, nullptr, 0, 99, TabellaColori::Comuni, false, Con(kTutto, 99),
     kNiente},
    {"Form99d", {9510, 7785}, {6825, 1200}, {7665, 1080}, {6810, 1695}, {7650, 1575}, B, {7620, 210},
     {6720, 5880, 1905, 735}, false, kSemplice, nullptr, 0, 99, TabellaColori::Decine, false, kTutto, kNiente},
    {"Form99d1", {9510, 7785}, {6825, 1200}, {7665, 1080}, {6810, 1695}, {7650, 1575}, B, {7620, 210},
     {6840, 5760, 1905, 855}, false, kSemplice, nullptr, 0, 99, TabellaColori::Decine, false, kTutto, kNiente},
    {"Form999a", {10815, 9435}, {7320, 2100}, {8160, 1995}, {7320, 2640}, {8160, 2520}, I, {7560, 720},
     {7080, 5640, 1905, 975}, false, kNumeriMassimo, kNumeroMassimo, 100, 999, TabellaColori::Comuni, true,
     kPreparaCostruisci, Con(kNuovoGiro, 999)},
    {"Form999b", {9510, 6495}, {6615, 1650}, {7455, 1545}, {6600, 2280}, {7455, 2160}, I, {6960, 360},
     {6240, 4920, 1905, 1095}, false, kMassimo, kNumeroMassimo, 100, 999, TabellaColori::Comuni, false,
     Con(kPreparaLettura, 999), kNuovoGiro},
    {"Form999b1", {9510, 6495}, {6615, 1650}, {7455, 1545}, {6600, 2280}, {7455, 2175}, I, {6840, 480},
     {6600, 3840, 1665, 855}, false, kMassimo, kNumeroMassimo, 100, 999, TabellaColori::Comuni, false,
     Con(kPreparaLettura, 999), kNuovoGiro},
    {"Form999c", {10515, 8490}, {7440, 1260}, {8400, 1155}, {7455, 1890}, {8400, 1785}, I, {8040, 240},
     {7200, 5400, 1935, 975}, true, kSemplice, nullptr, 0, 999, TabellaColori::Comuni, false, Con(kTutto, 999),
     kNiente},
    {"Form999d", {10515, 8205}, {7560, 2880}, {8400, 2775}, {7560, 3510}, {8400, 3405}, I, {7920, 1680},
     {7560, 5760, 1935, 975}, true, kSemplice, nullptr, 0, 999, TabellaColori::Comuni, false, kTutto, kNiente},
    {"F9999a", {9975, 9150}, {7560, 1365}, {8400, 1260}, {7560, 1890}, {8400, 1785}, I, {7920, 240},
     {7320, 5520, 1905, 975}, false, kMassimoNumeri, kScegli, 1000, 9999, TabellaColori::Comuni, false,
     Con(kPreparaCostruisci, 9999), kNuovoGiro},
    {"F9999b", {10815, 8685}, {7140, 1260}, {7980, 1155}, {7140, 1785}, {8040, 1680}, I, {7680, 240},
     {5640, 5160, 1905, 975}, false, kMassimo, kScegli, 1000, 9999, TabellaColori::Comuni, false, kPreparaLettura,
     Con(kNuovoGiro, 9999)},
    {"F9999c", {10815, 8685}, {7140, 1260}, {7980, 1155}, {7140, 1785}, {8040, 1680}, I, {7440, 120},
     {6840, 4800, 1905, 975}, false, kMassimo, kScegli, 1000, 9999, TabellaColori::Comuni, false, kPreparaLettura,
     Con(kNuovoGiro, 9999)},
}};

}  // namespace

// A linear search comparing names. It returns a pointer into the static table, which lives as long
// as the program, or nullptr for a name not in the table.
const RigaCornice* CorniceDi(const QString& schermo) {
    for (const RigaCornice& r : kCornici)
        if (schermo == QLatin1String(r.nome)) return &r;
    return nullptr;
}
