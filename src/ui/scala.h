// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layout is written in twips (15 to a pixel at 96 dpi). One scale factor per screen turns it
// into real pixels, so a screen designed for 640x480 fills a 4K monitor and still fits a netbook.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <cstdint>

inline constexpr double kTwipsPerPixel = 15.0;

int TwipsInPixel(int twips, double scala);
QRect TwipsInPixel(const QRect& twips, double scala);

// The largest scale at which an area of the given twips fits the available pixels.
double ScalaPerArea(const QSize& areaTwips, const QSize& disponibile);

// A font as the layout names it: a family, a size in points and the weight.
struct Carattere {
    QString famiglia = QStringLiteral("MS Sans Serif");
    double punti = 8.25;
    bool grassetto = true;
};

// The layout's fonts by name, bold unless said otherwise, as nearly all its captions are.
inline Carattere Arial(double punti, bool grassetto = true) { return {QStringLiteral("Arial"), punti, grassetto}; }
inline Carattere MsSansSerif(double punti, bool grassetto = true) {
    return {QStringLiteral("MS Sans Serif"), punti, grassetto};
}
inline Carattere ComicSans(double punti, bool grassetto = true) {
    return {QStringLiteral("Comic Sans MS"), punti, grassetto};
}

// The font at a scale: sizes go through pixels so the layout is independent of the screen's dpi.
QFont FontScalato(const Carattere& carattere, double scala);

// The font of the menu bar, its menus and the dialogs at a scale.
QFont CarattereDiSistema(double scala);

// Maps the fonts the layout names to metric-compatible free fonts; call once at start-up.
void InstallaSostituzioniFont();

class QTranslator;
// Loads Qt's own Italian texts so the standard dialogs say "Sì" and "No"; false when they are missing.
bool InstallaTraduzioniItaliane(QTranslator& traduzioni);

// Colours of the tables are 0x00BBGGRR.
QColor ColoreVB(std::uint32_t bgr);

// Relative luminance of a colour as the web's accessibility guidelines define it: 0 black, 1 white.
double Luminanza(const QColor& colore);
// The contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double Contrasto(const QColor& a, const QColor& b);
// Black or white, whichever stands out more on the background: at least 4.58:1 on any colour.
QColor InchiostroSu(const QColor& sfondo);
