// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stile.h"

#include "ui/cache.h"
#include "ui/disegno.h"
#include "ui/scala.h"
#include "ui/schermo.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSemaphore>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QStyleOptionMenuItem>
#include <QStyleOptionSlider>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Everything of a dialog, a menu or the menu bar grows; on a screen, whose controls are placed
// and sized by the layout already, only the option and check indicators and the scroll bars do.
bool TuttoScalato(const QWidget* w) {
    if (!w) return false;
    const QWidget* finestra = w->window();
    return qobject_cast<const QDialog*>(finestra) || qobject_cast<const QMenu*>(finestra) ||
           qobject_cast<const QMenuBar*>(w);
}

bool Indicatore(QStyle::PixelMetric m) {
    switch (m) {
        case QStyle::PM_ExclusiveIndicatorWidth:
        case QStyle::PM_ExclusiveIndicatorHeight:
        case QStyle::PM_IndicatorWidth:
        case QStyle::PM_IndicatorHeight:
        case QStyle::PM_RadioButtonLabelSpacing:
        case QStyle::PM_CheckBoxLabelSpacing:
        case QStyle::PM_ScrollBarExtent:
        case QStyle::PM_ScrollBarSliderMin: return true;
        default: return false;
    }
}

int Per(int valore, double scala) { return static_cast<int>(std::lround(valore * scala)); }

// Qt's style keeps the panels it draws, but by the identity of the widget's palette, which is
// new for every control of every screen: at each opening every button was drawn afresh, which
// on a 4K screen takes longer than a frame. Here the key is what the panel looks like.
QCache<QString, QPixmap>& Pannelli() {
    static QCache<QString, QPixmap>& pannelli = NuovaCache<QPixmap>(16 * 1024 * 1024);
    return pannelli;
}

QString ChiavePannello(const QStyleOption& o, qreal dpr) {
    QString chiave = QStringLiteral("%1 %2 %3x%4 %5")
                         .arg(uint(o.state))
                         .arg(int(o.direction))
                         .arg(o.rect.width())
                         .arg(o.rect.height())
                         .arg(dpr);
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(&o))
        chiave += QStringLiteral(" b%1").arg(uint(b->features));
    for (int ruolo = 0; ruolo < QPalette::NColorRoles; ++ruolo)
        chiave += QLatin1Char(' ') + QString::number(o.palette.color(QPalette::ColorRole(ruolo)).rgba(), 16);
    return chiave;
}

// A button's panel drawn by the underlying style on a picture of the option's size.
QImage DisegnaPannello(const QProxyStyle* stile, const QStyleOption& opzione, const QWidget* widget, qreal dpr) {
    QImage pannello(opzione.rect.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    pannello.setDevicePixelRatio(dpr);
    pannello.fill(Qt::transparent);
    QPainter p(&pannello);
    // The same option, moved to the picture's corner.
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(&opzione)) {
        QStyleOptionButton copia = *b;
        copia.rect.moveTo(0, 0);
        stile->baseStyle()->drawPrimitive(QStyle::PE_PanelButtonCommand, &copia, &p, widget);
    } else {
        QStyleOption copia = opzione;
        copia.rect.moveTo(0, 0);
        stile->baseStyle()->drawPrimitive(QStyle::PE_PanelButtonCommand, &copia, &p, widget);
    }
    p.end();
    return pannello;
}

// The panel drawn on a thread of Qt's pool while this one waits for it. Drawn here, every fill
// and outline taller than about a hundred lines is split by Qt over that pool, a thread woken and
// waited for each piece, a dozen for one panel; on a busy machine each wake-up costs more than
// the drawing. From a thread of the pool the pieces run in that thread: one wake-up in all. This
// thread does nothing meanwhile, so nothing the style reads changes under it.
QImage DisegnaPannelloAParte(const QProxyStyle* stile, const QStyleOption& opzione, const QWidget* widget, qreal dpr) {
    // The style keeps what it draws as pixmaps, which a platform may allow only on the thread
    // that paints: there it is drawn here.
    static std::atomic<bool> pixmapAltrove{true};
    QThreadPool* pool = QThreadPool::globalInstance();
    QImage pannello;
    QSemaphore fatto;
    const bool affidato = pixmapAltrove && !pool->contains(QThread::currentThread()) && pool->tryStart([&] {
        if (QPixmap(1, 1).isNull())
            pixmapAltrove = false;
        else
            pannello = DisegnaPannello(stile, opzione, widget, dpr);
        fatto.release();
    });
    if (affidato) fatto.acquire();
    return pannello.isNull() ? DisegnaPannello(stile, opzione, widget, dpr) : pannello;
}

// A button's panel is the same all along its width but for its rounded ends: shaded from top to
// bottom, its outlines straight. A wide one is made from a narrow strip of the same look and
// height, drawn by the style, whose middle column is repeated: the same pixels, without drawing
// the panel at full size. That matters because a panel's outline takes the colour of the screen
// behind it, which changes from one opening to the next, so a panel is seldom found kept.
constexpr int kEstremoStriscia = 12;  // pixels at each end that may differ from the middle
constexpr int kLargoStriscia = 2 * kEstremoStriscia + 1;

// At a fractional device pixel ratio the ends of a narrow and of a wide panel round differently.
bool PannelloDaStriscia(int largo, qreal dpr) { return dpr == std::floor(dpr) && largo > 2 * kLargoStriscia; }

QImage Striscia(const QProxyStyle* stile, const QStyleOption& opzione, const QWidget* widget, qreal dpr) {
    QStyleOptionButton bottone;
    const auto* b = qstyleoption_cast<const QStyleOptionButton*>(&opzione);
    if (b) bottone = *b;
    QStyleOption stretta = opzione;
    stretta.rect.setWidth(kLargoStriscia);
    bottone.rect = stretta.rect;
    const QStyleOption& forma = b ? static_cast<const QStyleOption&>(bottone) : stretta;
    const QString chiave = ChiavePannello(forma, dpr);
    if (const QPixmap* striscia = Pannelli().object(chiave)) return striscia->toImage();
    const QImage striscia = DisegnaPannelloAParte(stile, forma, widget, dpr);
    Pannelli().insert(chiave, new QPixmap(QPixmap::fromImage(striscia)), striscia.sizeInBytes());
    return striscia;
}

// The strip widened to a panel `largo` pixels wide: its ends copied, its middle column repeated.
QPixmap Allarga(const QImage& striscia, int largo, qreal dpr) {
    const QImage s = striscia.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int estremo = static_cast<int>(kEstremoStriscia * dpr);
    const int medio = estremo;             // the column repeated, device pixels
    const int fine = s.width() - estremo;  // where the right end starts in the strip
    QImage pannello(static_cast<int>(largo * dpr), s.height(), QImage::Format_ARGB32_Premultiplied);
    const int destra = pannello.width() - estremo;
    for (int y = 0; y < s.height(); ++y) {
        const auto* da = reinterpret_cast<const QRgb*>(s.constScanLine(y));
        auto* a = reinterpret_cast<QRgb*>(pannello.scanLine(y));
        std::copy(da, da + estremo, a);
        std::fill(a + estremo, a + destra, da[medio]);
        std::copy(da + fine, da + s.width(), a + destra);
    }
    QPixmap risultato = QPixmap::fromImage(std::move(pannello));
    risultato.setDevicePixelRatio(dpr);
    return risultato;
}

// The same panel drawn straight from the strip at one device pixel per pixel: its ends copied,
// its middle column copied between them, a tile of it at a time. Nothing is made or kept for the
// wide panel, whose look changes with the screen's colour at almost every opening. Each piece is
// a whole picture: Qt blends a whole picture at its own size in one pass on this thread, but a
// part of one, or a picture laid as tiles, span by span over its thread pool, a thread woken for
// each batch, which a busy machine makes wait.
void DisegnaDaStriscia(QPainter* pittore, const QRect& box, const QImage& striscia) {
    const QImage s = striscia.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int alto = s.height();
    const int fine = box.right() + 1 - kEstremoStriscia;
    const int medio = fine - box.left() - kEstremoStriscia;
    constexpr int kTessera = 64;
    // The middle is opaque but for unusual looks: then its tile is copied, not blended.
    bool opaca = true;
    for (int y = 0; y < alto; ++y)
        opaca = opaca && qAlpha(reinterpret_cast<const QRgb*>(s.constScanLine(y))[kEstremoStriscia]) == 255;
    QImage tessera(std::min(kTessera, medio), alto, opaca ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < alto; ++y) {
        auto* riga = reinterpret_cast<QRgb*>(tessera.scanLine(y));
        std::fill(riga, riga + tessera.width(), reinterpret_cast<const QRgb*>(s.constScanLine(y))[kEstremoStriscia]);
    }
    const bool liscia = pittore->testRenderHint(QPainter::SmoothPixmapTransform);
    pittore->setRenderHint(QPainter::SmoothPixmapTransform, false);
    pittore->drawImage(box.topLeft(), s.copy(0, 0, kEstremoStriscia, alto));
    int x = box.left() + kEstremoStriscia;
    for (; x + tessera.width() <= fine; x += tessera.width()) pittore->drawImage(QPoint(x, box.top()), tessera);
    if (x < fine) pittore->drawImage(QPoint(x, box.top()), tessera.copy(0, 0, fine - x, alto));
    pittore->drawImage(QPoint(fine, box.top()), s.copy(s.width() - kEstremoStriscia, 0, kEstremoStriscia, alto));
    pittore->setRenderHint(QPainter::SmoothPixmapTransform, liscia);
}

// The thickness of the focus mark in a dialog: 2 pixels on a small screen, growing with it.
int SpessoreFuoco(double scala) { return std::max(2, Per(2, scala * 0.75)); }

// The mark round the control with the focus: a ring in the palette's highlight, inside the box.
void SegnoFuoco(QPainter* p, const QRect& box, const QPalette& palette, double scala) {
    const int spessore = SpessoreFuoco(scala);
    const qreal meta = spessore / 2.0;
    p->save();
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(QPen(palette.color(QPalette::Highlight), spessore, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(box).adjusted(meta, meta, -meta, -meta));
    p->restore();
}

// A filled arrow head in a box, as large as the style's at 96 dpi times the scale (14 x 8
// pixels), never larger than the box: Qt's own stays 14 pixels whatever the screen.
void Freccia(QPainter* p, Qt::ArrowType verso, const QRect& box, const QColor& colore, double scala) {
    const bool piatta = verso == Qt::UpArrow || verso == Qt::DownArrow;
    const double largo = std::min({14.0 * scala, 0.7 * (piatta ? box.width() : box.height()),
                                   0.7 * 14.0 / 8.0 * (piatta ? box.height() : box.width())});
    const double alto = largo * 8.0 / 14.0;
    const QPointF c = QRectF(box).center();
    QPolygonF punta;
    switch (verso) {
        case Qt::UpArrow:
            punta << QPointF(c.x() - largo / 2, c.y() + alto / 2) << QPointF(c.x() + largo / 2, c.y() + alto / 2)
                  << QPointF(c.x(), c.y() - alto / 2);
            break;
        case Qt::LeftArrow:
            punta << QPointF(c.x() + alto / 2, c.y() - largo / 2) << QPointF(c.x() + alto / 2, c.y() + largo / 2)
                  << QPointF(c.x() - alto / 2, c.y());
            break;
        case Qt::RightArrow:
            punta << QPointF(c.x() - alto / 2, c.y() - largo / 2) << QPointF(c.x() - alto / 2, c.y() + largo / 2)
                  << QPointF(c.x() + alto / 2, c.y());
            break;
        default:
            punta << QPointF(c.x() - largo / 2, c.y() - alto / 2) << QPointF(c.x() + largo / 2, c.y() - alto / 2)
                  << QPointF(c.x(), c.y() + alto / 2);
            break;
    }
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(colore);
    p->drawPolygon(punta);
    p->restore();
}

QColor ColoreFreccia(const QPalette& palette) {
    QColor c = palette.color(QPalette::ButtonText);
    c.setAlpha(160);
    return c;
}

// A scroll bar drawn at its scaled thickness, with arrows as large as its buttons allow: the
// style draws a 14-pixel arrow in a button of any size, and lines one pixel thin.
void Barra(const QStyle* stile, const QStyleOptionSlider& o, QPainter* p, const QWidget* w, double scala) {
    const bool orizzontale = o.orientation == Qt::Horizontal;
    const QPalette& pal = o.palette;
    const QColor fondo = pal.color(QPalette::Button);
    const QColor bordo = pal.color(QPalette::Window).darker(140);
    const int linea = std::max(1, Per(1, scala * 0.75));
    const auto sfumato = [&](const QRect& r, const QColor& colore) {
        QLinearGradient g =
            orizzontale ? QLinearGradient(0, r.top(), 0, r.bottom()) : QLinearGradient(r.left(), 0, r.right(), 0);
        g.setColorAt(0, colore.lighter(108));
        g.setColorAt(1, colore);
        return g;
    };
    p->save();
    p->fillRect(o.rect, fondo.darker(105));
    const auto pezzo = [&](QStyle::SubControl parte) {
        const QRect r = stile->subControlRect(QStyle::CC_ScrollBar, &o, parte, w);
        const bool attivo = o.activeSubControls & parte;
        const QColor colore = attivo && (o.state & QStyle::State_Sunken) ? fondo.darker(115)
                              : attivo                                   ? fondo.lighter(104)
                                                                         : fondo;
        p->fillRect(r, sfumato(r, colore));
        p->setPen(QPen(bordo, linea));
        p->setBrush(Qt::NoBrush);
        p->drawRect(QRectF(r).adjusted(linea / 2.0, linea / 2.0, -linea / 2.0, -linea / 2.0));
        return r;
    };
    if (o.subControls & QStyle::SC_ScrollBarSlider && o.maximum > o.minimum) pezzo(QStyle::SC_ScrollBarSlider);
    const QColor freccia = ColoreFreccia(pal);
    if (o.subControls & QStyle::SC_ScrollBarSubLine)
        Freccia(p, orizzontale ? Qt::LeftArrow : Qt::UpArrow, pezzo(QStyle::SC_ScrollBarSubLine), freccia, scala);
    if (o.subControls & QStyle::SC_ScrollBarAddLine)
        Freccia(p, orizzontale ? Qt::RightArrow : Qt::DownArrow, pezzo(QStyle::SC_ScrollBarAddLine), freccia, scala);
    // The edge that meets the content.
    p->setPen(QPen(bordo, linea));
    if (orizzontale)
        p->drawLine(QPointF(o.rect.left(), o.rect.top() + linea / 2.0),
                    QPointF(o.rect.right() + 1, o.rect.top() + linea / 2.0));
    else
        p->drawLine(QPointF(o.rect.left() + linea / 2.0, o.rect.top()),
                    QPointF(o.rect.left() + linea / 2.0, o.rect.bottom() + 1));
    p->restore();
}

}  // namespace

int StileScalato::pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metrica, opzione, widget);
    if (base <= 0 || !widget) return base;
    if (!TuttoScalato(widget) && !Indicatore(metrica)) return base;
    return Per(base, ScalaDi(widget));
}

QSize StileScalato::sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                                     const QWidget* widget) const {
    const QSize base = QProxyStyle::sizeFromContents(tipo, opzione, contenuto, widget);
    if (tipo == CT_PushButton && TuttoScalato(widget)) {
        // Its padding comes from the scaled metrics; the least width a style gives a button does not.
        const int minimo =
            Per(baseStyle()->sizeFromContents(tipo, opzione, QSize(0, 0), nullptr).width(), ScalaDi(widget));
        return QSize(std::max(base.width(), minimo), base.height());
    }
    // Elsewhere the style pads with the scaled metrics already; around menu items with fixed pixels.
    if ((tipo != CT_MenuBarItem && tipo != CT_MenuItem) || !contenuto.isValid()) return base;
    // The text inside has grown with the font already: only what the style adds around it grows.
    const double s = ScalaDi(widget);
    return contenuto + QSize(Per(base.width() - contenuto.width(), s), Per(base.height() - contenuto.height(), s));
}

int StileScalato::layoutSpacing(QSizePolicy::ControlType a, QSizePolicy::ControlType b, Qt::Orientation verso,
                                const QStyleOption* opzione, const QWidget* widget) const {
    const int base = QProxyStyle::layoutSpacing(a, b, verso, opzione, widget);
    return base > 0 && TuttoScalato(widget) ? Per(base, ScalaDi(widget)) : base;
}

void StileScalato::drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* painter,
                               const QWidget* widget) const {
    const bool attiva = opzione && (opzione->state & State_Selected) && !(opzione->state & State_Sunken);
    if (elemento == CE_MenuBarItem && attiva) {
        if (const auto* voce = qstyleoption_cast<const QStyleOptionMenuItem*>(opzione)) {
            QStyleOptionMenuItem attiva = *voce;
            attiva.state |= State_Sunken;
            QProxyStyle::drawControl(elemento, &attiva, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(elemento, opzione, painter, widget);
}

void StileScalato::drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                                 const QWidget* widget) const {
    if (TuttoScalato(widget)) {
        const double s = ScalaDi(widget);
        switch (elemento) {
            case PE_FrameFocusRect:
                // Shown whenever a control of a dialog has the focus, as on the screens, not only
                // after a key has moved it there.
                SegnoFuoco(pittore, opzione->rect, opzione->palette, s);
                return;
            case PE_FrameLineEdit:
                QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
                if (opzione->state & State_HasFocus) SegnoFuoco(pittore, opzione->rect, opzione->palette, s);
                return;
            case PE_IndicatorArrowUp:
            case PE_IndicatorArrowDown:
            case PE_IndicatorArrowLeft:
            case PE_IndicatorArrowRight: {
                const Qt::ArrowType verso = elemento == PE_IndicatorArrowUp     ? Qt::UpArrow
                                            : elemento == PE_IndicatorArrowDown ? Qt::DownArrow
                                            : elemento == PE_IndicatorArrowLeft ? Qt::LeftArrow
                                                                                : Qt::RightArrow;
                Freccia(pittore, verso, opzione->rect, ColoreFreccia(opzione->palette), s);
                return;
            }
            case PE_IndicatorHeaderArrow:
                if (const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(opzione)) {
                    if (h->sortIndicator != QStyleOptionHeader::None)
                        Freccia(pittore, h->sortIndicator == QStyleOptionHeader::SortUp ? Qt::UpArrow : Qt::DownArrow,
                                opzione->rect, ColoreFreccia(opzione->palette), s);
                    return;
                }
                break;
            default: break;
        }
    }
    if (elemento != PE_PanelButtonCommand || opzione->rect.isEmpty() || !pittore->device()) {
        QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
        return;
    }
    // The style marks a focused push button by a tint of its one-pixel outline, and only after a
    // key moved the focus: in a dialog it gets the ring the other controls get.
    if (TuttoScalato(widget) && opzione->state & State_HasFocus && qobject_cast<const QPushButton*>(widget)) {
        QStyleOption senza = *opzione;
        senza.state &= ~(State_HasFocus | State_KeyboardFocusChange);
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opzione)) {
            QStyleOptionButton copia = *b;
            copia.state = senza.state;
            drawPrimitive(elemento, &copia, pittore, widget);
        } else {
            drawPrimitive(elemento, &senza, pittore, widget);
        }
        SegnoFuoco(pittore, opzione->rect, opzione->palette, ScalaDi(widget));
        return;
    }
    const qreal dpr = pittore->device()->devicePixelRatio();
    // A wide panel is made from a narrow one of the same look, its middle column repeated: drawn
    // straight from it at one device pixel per pixel, otherwise widened and kept.
    const bool daStriscia = PannelloDaStriscia(opzione->rect.width(), dpr);
    if (daStriscia && dpr == 1.0 && pittore->deviceTransform().type() <= QTransform::TxTranslate) {
        DisegnaDaStriscia(pittore, opzione->rect, Striscia(this, *opzione, widget, dpr));
        return;
    }
    const QString chiave = ChiavePannello(*opzione, dpr);
    if (const QPixmap* pannello = Pannelli().object(chiave)) {
        Incolla(pittore, opzione->rect.topLeft(), *pannello);
        return;
    }
    if (daStriscia) {
        const QPixmap pannello = Allarga(Striscia(this, *opzione, widget, dpr), opzione->rect.width(), dpr);
        Incolla(pittore, opzione->rect.topLeft(), pannello);
        Pannelli().insert(chiave, new QPixmap(pannello), pannello.width() * pannello.height() * 4);
        return;
    }
    static QSet<QString> visti;
    if (!DaTenere(visti, chiave)) {
        QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
        return;
    }
    const QPixmap pannello = QPixmap::fromImage(DisegnaPannelloAParte(this, *opzione, widget, dpr));
    Incolla(pittore, opzione->rect.topLeft(), pannello);
    Pannelli().insert(chiave, new QPixmap(pannello), pannello.width() * pannello.height() * 4);
}

void StileScalato::drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                                      const QWidget* widget) const {
    const double s = ScalaDi(widget);
    if (controllo == CC_ScrollBar && s > 1.0) {
        if (const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(opzione)) {
            Barra(this, *barra, pittore, widget, s);
            return;
        }
    }
    if (controllo == CC_ComboBox && TuttoScalato(widget)) {
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(opzione)) {
            QStyleOptionComboBox senzaFreccia = *combo;
            senzaFreccia.subControls &= ~SC_ComboBoxArrow;
            QProxyStyle::drawComplexControl(controllo, &senzaFreccia, pittore, widget);
            if (combo->subControls & SC_ComboBoxArrow)
                Freccia(pittore, Qt::DownArrow, subControlRect(controllo, combo, SC_ComboBoxArrow, widget),
                        ColoreFreccia(combo->palette), s);
            if (combo->state & State_HasFocus) SegnoFuoco(pittore, combo->rect, combo->palette, s);
            return;
        }
    }
    QProxyStyle::drawComplexControl(controllo, opzione, pittore, widget);
}

QRect StileScalato::subControlRect(ComplexControl controllo, const QStyleOptionComplex* opzione, SubControl parte,
                                   const QWidget* widget) const {
    QRect r = QProxyStyle::subControlRect(controllo, opzione, parte, widget);
    if (controllo != CC_ComboBox || !TuttoScalato(widget)) return r;
    // The style keeps the arrow's part of a combo box 19 pixels wide at any size: it grows too.
    const int piu = Per(19, ScalaDi(widget)) - 19;
    if (piu <= 0 || r.isEmpty()) return r;
    r = visualRect(opzione->direction, opzione->rect, r);
    if (parte == SC_ComboBoxArrow) r.setLeft(r.left() - piu);
    if (parte == SC_ComboBoxEditField) r.setRight(r.right() - piu);
    return visualRect(opzione->direction, opzione->rect, r);
}

void StileScalato::drawItemText(QPainter* pittore, const QRect& box, int allineamento, const QPalette& palette,
                                bool attivo, const QString& testo, QPalette::ColorRole ruolo) const {
    // As Qt's Fusion style draws it, greyed or not: in the role's colour. Another style, which
    // may etch or dither greyed text, draws its own.
    if (!baseStyle()->inherits("QFusionStyle")) {
        QProxyStyle::drawItemText(pittore, box, allineamento, palette, attivo, testo, ruolo);
        return;
    }
    if (testo.isEmpty()) return;
    const QPen penna = pittore->pen();
    if (ruolo != QPalette::NoRole) pittore->setPen(QPen(palette.brush(ruolo), penna.widthF()));
    DisegnaScritta(pittore, box, allineamento, testo);
    pittore->setPen(penna);
}

void StileScalato::drawItemPixmap(QPainter* pittore, const QRect& box, int allineamento, const QPixmap& figura) const {
    const CopiaDiretta diretta(pittore, figura);
    QProxyStyle::drawItemPixmap(pittore, box, allineamento, figura);
}

QIcon StileScalato::standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* widget) const {
    // The style has this one at 32 pixels at most, which stays small in a large Save-As dialog.
    if (icona == SP_ComputerIcon) return QIcon(QStringLiteral(":/pictures/computer.svg"));
    return QProxyStyle::standardIcon(icona, opzione, widget);
}

void InstallaStileScalato() {
    if (qobject_cast<StileScalato*>(QApplication::style())) return;
    QApplication::setStyle(new StileScalato(QStyleFactory::create(QApplication::style()->name())));
}
