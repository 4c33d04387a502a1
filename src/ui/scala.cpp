// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scala.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
#include <cmath>

// Rounds to the nearest pixel: 40 twips at scale 1 give 40 / 15 = 2.67, so 3; at scale 2 they give
// 5.33, so 5.
int TwipsInPixel(int twips, double scala) { return static_cast<int>(std::lround(twips * scala / kTwipsPerPixel)); }

QRect TwipsInPixel(const QRect& twips, double scala) {
    const int x = TwipsInPixel(twips.x(), scala);
    const int y = TwipsInPixel(twips.y(), scala);
    // Right and bottom edges are rounded too, so neighbours that touch in twips touch in pixels.
    const int r = TwipsInPixel(twips.x() + twips.width(), scala);
    const int b = TwipsInPixel(twips.y() + twips.height(), scala);
    // A rectangle too small to round to a pixel still gets one: x 7, width 15 at scale 1 gives x 0
    // and right 1, so width 1.
    return QRect(x, y, std::max(1, r - x), std::max(1, b - y));
}

double ScalaPerArea(const QSize& areaTwips, const QSize& disponibile) {
    if (areaTwips.isEmpty() || disponibile.isEmpty()) return 1.0;
    // For 9600 x 7200 twips (640 x 480) on 3840 x 2160 pixels, sx is 6 and sy 4.5; the smaller one
    // wins so both sides fit, and 0.1 is the floor.
    const double sx = disponibile.width() * kTwipsPerPixel / areaTwips.width();
    const double sy = disponibile.height() * kTwipsPerPixel / areaTwips.height();
    return std::max(0.1, std::min(sx, sy));
}

QFont FontScalato(const Carattere& carattere, double scala) {
    QFont f(carattere.famiglia);
    // 1 point is 20 twips; at 96 dpi that is 4/3 of a pixel.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(carattere.punti * 4.0 / 3.0 * scala))));
    f.setBold(carattere.grassetto);
    return f;
}

QFont CarattereDiSistema(double scala) { return FontScalato(MsSansSerif(8.25, false), scala); }

void InstallaSostituzioniFont() {
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial"), sans);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(
        QStringLiteral("Comic Sans MS"),
        {QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QColor ColoreVB(std::uint32_t bgr) {
    // The lowest byte is red, so 0x0000FF is pure red and 0xFF0000 pure blue.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

double Luminanza(const QColor& colore) {
    // Undoes the sRGB curve before weighting the channels.
    const auto lineare = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colore.toRgb();
    return 0.2126 * lineare(rgb.redF()) + 0.7152 * lineare(rgb.greenF()) + 0.0722 * lineare(rgb.blueF());
}

double Contrasto(const QColor& a, const QColor& b) {
    const double la = Luminanza(a);
    const double lb = Luminanza(b);
    // The 0.05 keeps black from dividing by zero: white on black is 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor InchiostroSu(const QColor& sfondo) {
    // On a tie black is chosen.
    return Contrasto(sfondo, Qt::black) >= Contrasto(sfondo, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

bool InstallaTraduzioniItaliane(QTranslator& traduzioni) {
    // When the file cannot be loaded nothing is installed and the result is false.
    if (!traduzioni.load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&traduzioni);
}
