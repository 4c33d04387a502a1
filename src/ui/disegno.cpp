// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/disegno.h"

#include "ui/cache.h"

#include <QImage>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>

namespace {

// Qt keeps the letters it draws as pictures only up to 64 pixels; larger ones, the captions of a
// 4K screen, it fills from their outlines at every paint: half the start screen's opening there,
// a good part of every other's. Such text is drawn once on a clear picture and kept: the outlines
// fall on the same fractions of a pixel (the picture is moved by whole pixels only) and a solid
// colour blended on a clear picture, then the picture on the screen, gives the same pixels as
// blending it straight.
constexpr int kLetteraTenuta = 64;

struct Scritta {
    QPixmap figura;
    QPoint scarto;  // from the box's corner to the picture's
};

QCache<QString, Scritta>& Scritte() {
    static QCache<QString, Scritta>& scritte = NuovaCache<Scritta>(16 * 1024 * 1024);
    return scritte;
}

// The smallest box holding every pixel of the picture that is not clear.
QRect Inchiostro(const QImage& figura) {
    const int largo = figura.width();
    const int alto = figura.height();
    const auto vuota = [&](int y) {
        const auto* riga = reinterpret_cast<const QRgb*>(figura.constScanLine(y));
        return std::all_of(riga, riga + largo, [](QRgb p) { return qAlpha(p) == 0; });
    };
    int primo = 0;
    while (primo < alto && vuota(primo)) ++primo;
    if (primo == alto) return {};
    int ultimo = alto - 1;
    while (vuota(ultimo)) --ultimo;
    int sinistra = largo;
    int destra = -1;
    for (int y = primo; y <= ultimo; ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(figura.constScanLine(y));
        int x = 0;
        while (x < sinistra && qAlpha(riga[x]) == 0) ++x;
        sinistra = std::min(sinistra, x);
        int d = largo - 1;
        while (d > destra && qAlpha(riga[d]) == 0) --d;
        destra = std::max(destra, d);
    }
    return QRect(QPoint(sinistra, primo), QPoint(destra, ultimo));
}

// Whether text drawn now would be filled from outlines, and drawing it from a picture would give
// the same pixels: a raster device moved by whole pixels, a solid pen, nothing blended else.
bool ScrittaDaTenere(const QPainter* p) {
    if (!p->paintEngine() || p->paintEngine()->type() != QPaintEngine::Raster) return false;
    const QTransform& t = p->deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
        return false;
    if (p->opacity() != 1.0 || p->compositionMode() != QPainter::CompositionMode_SourceOver) return false;
    if (p->pen().style() != Qt::SolidLine || p->pen().brush().style() != Qt::SolidPattern) return false;
    return p->font().pixelSize() > kLetteraTenuta;
}

}  // namespace

int InAnticipo::quanti_ = 0;

bool DaTenere(QSet<QString>& viste, const QString& chiave) {
    if (InAnticipo::attivo() || viste.contains(chiave)) return true;
    if (viste.size() > 4096) viste.clear();
    viste.insert(chiave);
    return false;
}

void Incolla(QPainter* pittore, const QPoint& dove, const QPixmap& figura) {
    const CopiaDiretta diretta(pittore, figura);
    pittore->drawPixmap(dove, figura);
}

void DisegnaScritta(QPainter* pittore, const QRect& box, int allineamento, const QString& testo) {
    if (!ScrittaDaTenere(pittore)) {
        pittore->drawText(box, allineamento, testo);
        return;
    }
    const QFont& font = pittore->font();
    const QString chiave = QStringLiteral("%1|%2|%3|%4x%5|%6|%7|")
                               .arg(font.toString())
                               .arg(pittore->pen().color().rgba(), 0, 16)
                               .arg(allineamento)
                               .arg(box.width())
                               .arg(box.height())
                               .arg(uint(pittore->renderHints()))
                               .arg(int(pittore->layoutDirection())) +
                           testo;
    const Scritta* scritta = Scritte().object(chiave);
    // Kept from its second drawing on: text drawn once (a number being asked, a count) would cost
    // the picture's making and copy on top of its drawing.
    static QSet<QString> viste;
    if (!scritta && !DaTenere(viste, chiave)) {
        pittore->drawText(box, allineamento, testo);
        return;
    }
    if (!scritta) {
        // The letters laid out in the box, with room round them for what the shapes of letters
        // may draw past their advance and their line; then kept cut to what they drew.
        const QRect riga = pittore->fontMetrics().boundingRect(box, allineamento, testo);
        const int margine = font.pixelSize() / 2 + 2;
        const QRect zona = riga.adjusted(-margine, -margine, margine, margine);
        QImage figura(zona.size(), QImage::Format_ARGB32_Premultiplied);
        figura.fill(Qt::transparent);
        QPainter p(&figura);
        p.setRenderHints(p.renderHints(), false);
        p.setRenderHints(pittore->renderHints());
        p.setLayoutDirection(pittore->layoutDirection());
        p.setFont(font);
        p.setPen(pittore->pen());
        p.drawText(box.translated(-zona.topLeft()), allineamento, testo);
        p.end();
        const QRect inchiostro = Inchiostro(figura);
        // Blanks only: nothing to draw.
        auto* nuova = new Scritta{inchiostro.isEmpty() ? QPixmap() : QPixmap::fromImage(figura.copy(inchiostro)),
                                  zona.topLeft() + inchiostro.topLeft() - box.topLeft()};
        const qsizetype byte = qsizetype(inchiostro.width()) * inchiostro.height() * 4 + 64;
        if (!Scritte().insert(chiave, nuova, byte)) {
            pittore->drawText(box, allineamento, testo);
            return;
        }
        scritta = nuova;
    }
    if (!scritta->figura.isNull()) Incolla(pittore, box.topLeft() + scritta->scarto, scritta->figura);
}
