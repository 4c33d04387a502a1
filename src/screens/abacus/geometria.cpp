#include "screens/abacus/geometria.h"

#include <QHash>

namespace {

using P = Posto;
constexpr Legame Np = Legame::Nessuno;
constexpr Legame Pr = Legame::Pressione;
constexpr Legame Cl = Legame::Clic;

GeometriaAsta Singola(P posto, int x, int y1, int y2, int sx, int sy, const char* cap = nullptr, QRect b = {},
                      double pt = 24, Legame l = Np) {
    return {posto, 9, x, x, y1, y2, 0, sx, sy, 0, 0, cap, b, pt, l};
}

GeometriaAsta Doppia(P posto, int x, int x2, int y1, int y2, int sx, int sy, int y9, int sx2, const char* cap,
                     QRect b, double pt, Legame l) {
    return {posto, 19, x, x, y1, y2, x2, sx, sy, y9, sx2, cap, b, pt, l};
}

QHash<QString, GeometriaAbaco> Tabella() {
    QHash<QString, GeometriaAbaco> t;
    t["Form4"] = {{Singola(P::U, 3285, 720, 5160, 3060, 4770, "u", {2760, 5280, 975, 735}, 24, Pr)}, {}};
    GeometriaAsta lettura1 = Singola(P::U, 2205, 105, 3960, 1995, 3570, "u", {1695, 4080, 975, 735}, 24, Np);
    lettura1.lineaXBasso = 2220;
    t["Form5"] = {{lettura1}, {}};
    t["Form6"] = {{lettura1}, {}};
    t["Form99a"] = {{Singola(P::Da, 2565, 1575, 6015, 2295, 5670, "da", {2100, 6195, 975, 735}, 24, Pr),
                     Singola(P::U, 4305, 1680, 6120, 4080, 5730, "u", {3780, 6195, 975, 735}, 24, Pr)},
                    {}};
    const GeometriaAbaco lettura2{
        {Singola(P::Da, 2685, 315, 4755, 2415, 4410), Singola(P::U, 4425, 315, 4755, 4200, 4365)}, {}};
    t["Form99b"] = lettura2;
    t["Form99b1"] = lettura2;
    const GeometriaAsta da99c = Singola(P::Da, 1950, 1260, 5700, 1680, 5355, "+ da", {1470, 5760, 975, 735}, 18, Pr);
    t["Form99c"] = {{da99c, Doppia(P::U, 5475, 5055, 1260, 5700, 5250, 5310, 1470, 4830, "+ u",
                                   {4800, 5760, 975, 735}, 18, Pr)},
                    {}};
    t["Form99c1"] = {{da99c, Singola(P::U, 5265, 1260, 5700, 5040, 5310, "+ u", {4800, 5760, 975, 735}, 18, Pr)},
                     {}};
    const GeometriaAsta da99d =
        Singola(P::Da, 1950, 1365, 5805, 1680, 5460, "+ da", {945, 5880, 975, 735}, 20.25, Cl);
    t["Form99d"] = {{da99d, Doppia(P::U, 5475, 5055, 1365, 5805, 5250, 5415, 1680, 4830, "+ u",
                                   {4200, 5880, 975, 735}, 20.25, Cl)},
                    {}};
    t["Form99d1"] = {
        {da99d, Singola(P::U, 5265, 1365, 5805, 5040, 5415, "+ u", {4200, 5880, 975, 735}, 20.25, Cl)}, {}};
    t["Form999a"] = {{Singola(P::H, 1425, 1260, 5700, 1155, 5355, "h", {960, 5760, 975, 735}, 24, Pr),
                      Singola(P::Da, 3105, 1260, 5700, 2835, 5355, "da", {2625, 5760, 975, 735}, 24, Pr),
                      Singola(P::U, 4845, 1260, 5700, 4620, 5310, "u", {4320, 5760, 975, 735}, 24, Pr)},
                     {}};
    const GeometriaAbaco lettura3{{Singola(P::H, 2055, 210, 4650, 1785, 4305),
                                   Singola(P::Da, 3735, 210, 4650, 3465, 4305),
                                   Singola(P::U, 5475, 210, 4650, 5250, 4260)},
                                  {}};
    t["Form999b"] = lettura3;
    t["Form999b1"] = lettura3;
    t["Form999c"] = {{Singola(P::H, 1215, 1155, 5595, 945, 5250, "h", {480, 5655, 975, 840}, 24, Pr),
                      Doppia(P::Da, 3735, 3210, 1155, 5595, 3465, 5250, 1470, 2940, "da", {3000, 5760, 975, 735},
                             24, Pr),
                      Doppia(P::U, 6315, 5895, 1125, 5565, 6090, 5175, 1365, 5670, "u", {5640, 5655, 975, 840}, 24,
                             Pr)},
                     {}};
    t["Form999d"] = {{Singola(P::H, 1215, 1395, 5835, 945, 5490, "+ h", {420, 5985, 765, 630}, 15.75, Cl),
                      Doppia(P::Da, 3735, 3210, 1395, 5835, 3465, 5490, 1710, 2940, "+ da", {2625, 5985, 765, 630},
                             15.75, Cl),
                      Doppia(P::U, 6315, 5895, 1365, 5805, 6090, 5415, 1605, 5670, "+ u", {5250, 5985, 765, 630},
                             15.75, Cl)},
                     {}};
    t["F9999a"] = {{Singola(P::K, 1005, 1260, 5700, 735, 5355, "k", {480, 5760, 975, 735}, 24, Pr),
                    Singola(P::H, 2895, 1260, 5700, 2625, 5355, "h", {2400, 5760, 975, 735}, 24, Pr),
                    Singola(P::Da, 4575, 1260, 5700, 4305, 5355, "da", {4080, 5760, 975, 735}, 24, Pr),
                    Singola(P::U, 6315, 1260, 5700, 6090, 5310, "u", {5760, 5760, 975, 735}, 24, Pr)},
                   {1800, 5400, 255, 1095}};
    const GeometriaAbaco lettura4{{Singola(P::K, 1005, 315, 4755, 735, 4410),
                                   Singola(P::H, 2895, 315, 4755, 2625, 4410),
                                   Singola(P::Da, 4575, 315, 4755, 4305, 4410),
                                   Singola(P::U, 6315, 315, 4755, 6090, 4365)},
                                  {1800, 3885, 255, 1095}};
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
    if (perla < 9) return QRect(g.perlaSinistra, g.perlaAlto - kPassoPerla * perla, larghezza, kDiametroPerla);
    if (perla == 9) return QRect(g.perlaSinistra, g.perla9Alto, larghezza, kDiametroPerla);
    return QRect(g.secondaSinistra, g.perlaAlto - kPassoPerla * (perla - 10), larghezza, kDiametroPerla);
}
