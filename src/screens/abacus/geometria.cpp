// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/abacus/geometria.h"

#include <QHash>

namespace {

using P = Posto;
constexpr Legame Np = Legame::Nessuno;
constexpr Legame Pr = Legame::Pressione;
constexpr Legame Cl = Legame::Clic;

QHash<QString, GeometriaAbaco> Tabella() {
    QHash<QString, GeometriaAbaco> t;
    t["Form4"] = {.aste = {
        {.posto = P::U, .linea = {.x = 3285, .y1 = 720, .y2 = 5160}, .perla0 = {3060, 4770},
         .bottone = {.didascalia = "u", .twips = {2760, 5280, 975, 735}, .punti = 24, .legame = Pr}},
    }};
    // The units reading screens: a slanted rod over a name plate.
    const GeometriaAbaco lettura1 = {.aste = {
        {.posto = P::U, .linea = {.x = 2205, .y1 = 105, .y2 = 3960, .xBasso = 2220}, .perla0 = {1995, 3570},
         .bottone = {.didascalia = "u", .twips = {1695, 4080, 975, 735}, .punti = 24, .legame = Np}},
    }};
    t["Form5"] = lettura1;
    t["Form6"] = lettura1;
    t["Form99a"] = {.aste = {
        {.posto = P::Da, .linea = {.x = 2565, .y1 = 1575, .y2 = 6015}, .perla0 = {2295, 5670},
         .bottone = {.didascalia = "da", .twips = {2100, 6195, 975, 735}, .punti = 24, .legame = Pr}},
        {.posto = P::U, .linea = {.x = 4305, .y1 = 1680, .y2 = 6120}, .perla0 = {4080, 5730},
         .bottone = {.didascalia = "u", .twips = {3780, 6195, 975, 735}, .punti = 24, .legame = Pr}},
    }};
    const GeometriaAbaco lettura2 = {.aste = {
        {.posto = P::Da, .linea = {.x = 2685, .y1 = 315, .y2 = 4755}, .perla0 = {2415, 4410}},
        {.posto = P::U, .linea = {.x = 4425, .y1 = 315, .y2 = 4755}, .perla0 = {4200, 4365}},
    }};
    t["Form99b"] = lettura2;
    t["Form99b1"] = lettura2;
    const GeometriaAsta da99c = {
        .posto = P::Da, .linea = {.x = 1950, .y1 = 1260, .y2 = 5700}, .perla0 = {1680, 5355},
        .bottone = {.didascalia = "+ da", .twips = {1470, 5760, 975, 735}, .punti = 18, .legame = Pr}};
    t["Form99c"] = {.aste = {
        da99c,
        {.posto = P::U, .linea = {.x = 5475, .y1 = 1260, .y2 = 5700}, .perla0 = {5250, 5310},
         .seconda = {.x = 5055, .perla9Alto = 1470, .perleSinistra = 4830},
         .bottone = {.didascalia = "+ u", .twips = {4800, 5760, 975, 735}, .punti = 18, .legame = Pr}},
    }};
    t["Form99c1"] = {.aste = {
        da99c,
        {.posto = P::U, .linea = {.x = 5265, .y1 = 1260, .y2 = 5700}, .perla0 = {5040, 5310},
         .bottone = {.didascalia = "+ u", .twips = {4800, 5760, 975, 735}, .punti = 18, .legame = Pr}},
    }};
    const GeometriaAsta da99d = {
        .posto = P::Da, .linea = {.x = 1950, .y1 = 1365, .y2 = 5805}, .perla0 = {1680, 5460},
        .bottone = {.didascalia = "+ da", .twips = {945, 5880, 975, 735}, .punti = 20.25, .legame = Cl}};
    t["Form99d"] = {.aste = {
        da99d,
        {.posto = P::U, .linea = {.x = 5475, .y1 = 1365, .y2 = 5805}, .perla0 = {5250, 5415},
         .seconda = {.x = 5055, .perla9Alto = 1680, .perleSinistra = 4830},
         .bottone = {.didascalia = "+ u", .twips = {4200, 5880, 975, 735}, .punti = 20.25, .legame = Cl}},
    }};
    t["Form99d1"] = {.aste = {
        da99d,
        {.posto = P::U, .linea = {.x = 5265, .y1 = 1365, .y2 = 5805}, .perla0 = {5040, 5415},
         .bottone = {.didascalia = "+ u", .twips = {4200, 5880, 975, 735}, .punti = 20.25, .legame = Cl}},
    }};
    t["Form999a"] = {.aste = {
        {.posto = P::H, .linea = {.x = 1425, .y1 = 1260, .y2 = 5700}, .perla0 = {1155, 5355},
         .bottone = {.didascalia = "h", .twips = {960, 5760, 975, 735}, .punti = 24, .legame = Pr}},
        {.posto = P::Da, .linea = {.x = 3105, .y1 = 1260, .y2 = 5700}, .perla0 = {2835, 5355},
         .bottone = {.didascalia = "da", .twips = {2625, 5760, 975, 735}, .punti = 24, .legame = Pr}},
        {.posto = P::U, .linea = {.x = 4845, .y1 = 1260, .y2 = 5700}, .perla0 = {4620, 5310},
         .bottone = {.didascalia = "u", .twips = {4320, 5760, 975, 735}, .punti = 24, .legame = Pr}},
    }};
    const GeometriaAbaco lettura3 = {.aste = {
        {.posto = P::H, .linea = {.x = 2055, .y1 = 210, .y2 = 4650}, .perla0 = {1785, 4305}},
        {.posto = P::Da, .linea = {.x = 3735, .y1 = 210, .y2 = 4650}, .perla0 = {3465, 4305}},
        {.posto = P::U, .linea = {.x = 5475, .y1 = 210, .y2 = 4650}, .perla0 = {5250, 4260}},
    }};
    t["Form999b"] = lettura3;
    t["Form999b1"] = lettura3;
    t["Form999c"] = {.aste = {
        {.posto = P::H, .linea = {.x = 1215, .y1 = 1155, .y2 = 5595}, .perla0 = {945, 5250},
         .bottone = {.didascalia = "h", .twips = {480, 5655, 975, 840}, .punti = 24, .legame = Pr}},
        {.posto = P::Da, .linea = {.x = 3735, .y1 = 1155, .y2 = 5595}, .perla0 = {3465, 5250},
         .seconda = {.x = 3210, .perla9Alto = 1470, .perleSinistra = 2940},
         .bottone = {.didascalia = "da", .twips = {3000, 5760, 975, 735}, .punti = 24, .legame = Pr}},
        {.posto = P::U, .linea = {.x = 6315, .y1 = 1125, .y2 = 5565}, .perla0 = {6090, 5175},
         .seconda = {.x = 5895, .perla9Alto = 1365, .perleSinistra = 5670},
         .bottone = {.didascalia = "u", .twips = {5640, 5655, 975, 840}, .punti = 24, .legame = Pr}},
    }};
    t["Form999d"] = {.aste = {
        {.posto = P::H, .linea = {.x = 1215, .y1 = 1395, .y2 = 5835}, .perla0 = {945, 5490},
         .bottone = {.didascalia = "+ h", .twips = {420, 5985, 765, 630}, .punti = 15.75, .legame = Cl}},
        {.posto = P::Da, .linea = {.x = 3735, .y1 = 1395, .y2 = 5835}, .perla0 = {3465, 5490},
         .seconda = {.x = 3210, .perla9Alto = 1710, .perleSinistra = 2940},
         .bottone = {.didascalia = "+ da", .twips = {2625, 5985, 765, 630}, .punti = 15.75, .legame = Cl}},
        {.posto = P::U, .linea = {.x = 6315, .y1 = 1365, .y2 = 5805}, .perla0 = {6090, 5415},
         .seconda = {.x = 5895, .perla9Alto = 1605, .perleSinistra = 5670},
         .bottone = {.didascalia = "+ u", .twips = {5250, 5985, 765, 630}, .punti = 15.75, .legame = Cl}},
    }};
    t["F9999a"] = {
        .aste = {
            {.posto = P::K, .linea = {.x = 1005, .y1 = 1260, .y2 = 5700}, .perla0 = {735, 5355},
             .bottone = {.didascalia = "k", .twips = {480, 5760, 975, 735}, .punti = 24, .legame = Pr}},
            {.posto = P::H, .linea = {.x = 2895, .y1 = 1260, .y2 = 5700}, .perla0 = {2625, 5355},
             .bottone = {.didascalia = "h", .twips = {2400, 5760, 975, 735}, .punti = 24, .legame = Pr}},
            {.posto = P::Da, .linea = {.x = 4575, .y1 = 1260, .y2 = 5700}, .perla0 = {4305, 5355},
             .bottone = {.didascalia = "da", .twips = {4080, 5760, 975, 735}, .punti = 24, .legame = Pr}},
            {.posto = P::U, .linea = {.x = 6315, .y1 = 1260, .y2 = 5700}, .perla0 = {6090, 5310},
             .bottone = {.didascalia = "u", .twips = {5760, 5760, 975, 735}, .punti = 24, .legame = Pr}},
        },
        .puntoMigliaia = {1800, 5400, 255, 1095},
    };
    const GeometriaAbaco lettura4 = {
        .aste = {
            {.posto = P::K, .linea = {.x = 1005, .y1 = 315, .y2 = 4755}, .perla0 = {735, 4410}},
            {.posto = P::H, .linea = {.x = 2895, .y1 = 315, .y2 = 4755}, .perla0 = {2625, 4410}},
            {.posto = P::Da, .linea = {.x = 4575, .y1 = 315, .y2 = 4755}, .perla0 = {4305, 4410}},
            {.posto = P::U, .linea = {.x = 6315, .y1 = 315, .y2 = 4755}, .perla0 = {6090, 4365}},
        },
        .puntoMigliaia = {1800, 3885, 255, 1095},
    };
    t["F9999b"] = lettura4;
    t["F9999c"] = lettura4;
    return t;
}

}  // namespace

const GeometriaAbaco& GeometriaDi(const QString& schermo) {
    static const QHash<QString, GeometriaAbaco> tabella = Tabella();
    static const GeometriaAbaco vuota;
    const auto it = tabella.constFind(schermo);
    return it == tabella.cend() ? vuota : *it;
}

QRect BoxPerla(const GeometriaAsta& g, int perla) {
    const int larghezza = g.posto == Posto::U ? 435 : 540;
    const QPoint& p0 = g.perla0;
    if (perla < 9) return QRect(p0.x(), p0.y() - kPassoPerla * perla, larghezza, kDiametroPerla);
    if (perla == 9) return QRect(p0.x(), g.seconda.perla9Alto, larghezza, kDiametroPerla);
    return QRect(g.seconda.perleSinistra, p0.y() - kPassoPerla * (perla - 10), larghezza, kDiametroPerla);
}
