// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/coloriesuoni.h"

#include "core/estrazione.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace {

// Each of the three tables holds 18 entries and is read only through VoceTabella, whose index runs
// from 1 to 18.
constexpr std::array<ColoreBGR, 18> kComuni = {0xC0C0FF, 0x8080FF, 0x0080FF, 0x80C0FF, 0x0080FF, 0xC0FFFF,
                                               0x8080FF, 0x0040C0, 0x80FF80, 0x0040C0, 0xFFFFC0, 0xFFFF00,
                                               0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF};
constexpr std::array<ColoreBGR, 18> kDecine = {0xC0C0FF, 0x8080FF, 0xC0FFFF, 0x80C0FF, 0x0080FF, 0xC0FFFF,
                                               0x00FFFF, 0x0040C0, 0x80FF80, 0x00C000, 0xFFFFC0, 0xFFFF00,
                                               0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0x80FF80, 0xFF00FF};
constexpr std::array<ColoreBGR, 18> kUnita = {0xC0C0FF, 0x8080FF, 0x0000FF, 0x80C0FF, 0x0080FF, 0xC0FFFF,
                                              0x00FFFF, 0x0040C0, 0x80FF80, 0x00C000, 0xFFFFC0, 0xFFFF00,
                                              0xFFC0C0, 0xFFC0FF, 0xFFC0FF, 0xE0E0E0, 0xFFC0FF, 0xFF00FF};

constexpr std::array<ColoreBGR, 16> kTavolozza = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                  0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                  0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

}  // namespace

// Any table other than Comuni or Decine reads kUnita. at() throws std::out_of_range outside 1 to
// 18; an index of 0 becomes a huge size_t after the subtraction and throws too.
ColoreBGR VoceTabella(TabellaColori tabella, int indice) {
    const auto& t = tabella == TabellaColori::Comuni ? kComuni : tabella == TabellaColori::Decine ? kDecine : kUnita;
    return t.at(static_cast<std::size_t>(indice - 1));
}

ColoreBGR CaricaColori(TabellaColori tabella, Casuale& casuale) {
    // Estrai gives 0 to 17, so the entry is always 1 to 18 and one generator value is taken per
    // call.
    return VoceTabella(tabella, Estrai(casuale, 18) + 1);
}

ColoreBGR ColoreCasuale(Casuale& casuale) { return CaricaColori(TabellaColori::Comuni, casuale); }

// at() throws std::out_of_range for any index outside 0 to 15.
ColoreBGR TavolozzaBase(int indice) { return kTavolozza.at(static_cast<std::size_t>(indice)); }

ColoreBGR ColoreMenu(Casuale& casuale) {
    // Estrai gives 0 to 13, so i runs from 1 to 14; since 7 is turned into 6, index 6 comes up two
    // times in fourteen and index 7 never.
    int i = Estrai(casuale, 14) + 1;
    if (i == 7) i = 6;  // light grey would hide the transparent captions
    return TavolozzaBase(i);
}

QString CartellaSuoni(const QString& cartellaProgramma, const QString& datiRelativi) {
    const QDir programma(cartellaProgramma);
    const QString accanto = programma.filePath(QStringLiteral("suoni"));
    if (QFileInfo(accanto).isDir()) return accanto;
    // cleanPath folds away ".." steps: a program folder /usr/bin with "../share/abaco/suoni" gives
    // /usr/share/abaco/suoni.
    const QString installata = QDir::cleanPath(programma.filePath(datiRelativi));
    return QFileInfo(installata).isDir() ? installata : accanto;
}

QString PercorsoSuono(const QString& cartellaSuoni, const QString& file) { return QDir(cartellaSuoni).filePath(file); }

std::chrono::milliseconds SuonoGiusto(Piattaforma& piattaforma) {
    // One generator value per call, giving 1 to 4, so the clip is si1.wav to si4.wav.
    const int i = Estrai(piattaforma.casuale, 4) + 1;
    return piattaforma.suoni.riproduci(PercorsoSuono(piattaforma.cartellaSuoni, QStringLiteral("si%1.wav").arg(i)));
}

std::chrono::milliseconds SuonoSbagliato(Piattaforma& piattaforma) {
    return piattaforma.suoni.riproduci(PercorsoSuono(piattaforma.cartellaSuoni, QStringLiteral("no.wav")));
}

std::chrono::milliseconds suona(Piattaforma& piattaforma) {
    // Unlike SuonoGiusto, this takes no draw from the generator and always plays the same clip.
    return piattaforma.suoni.riproduci(PercorsoSuono(piattaforma.cartellaSuoni, QStringLiteral("si.wav")));
}
