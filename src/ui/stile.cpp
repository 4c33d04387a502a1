// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stile.h"

#include "ui/finestra.h"
#include "ui/scala.h"
#include "ui/schermo.h"

#include <QApplication>
#include <QCache>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

#include <algorithm>
#include <cmath>

namespace {

// Everything of a dialog, a menu or the menu bar grows; on a screen, whose controls are placed
// and sized by the layout already, only the option and check indicators do.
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
            return true;
        default:
            return false;
    }
}

int Per(int valore, double scala) { return static_cast<int>(std::lround(valore * scala)); }

// Qt's style keeps the panels it draws, but by the identity of the widget's palette, which is
// new for every control of every screen: at each opening every button was drawn afresh, which
// on a 4K screen takes longer than a frame. Here the key is what the panel looks like.
QCache<QString, QPixmap>& Pannelli() {
    static QCache<QString, QPixmap>* pannelli = [] {
        auto* c = new QCache<QString, QPixmap>(16 * 1024 * 1024);
        QObject::connect(qApp, &QObject::destroyed, [c] { delete c; });
        return c;
    }();
    return *pannelli;
}

QString ChiavePannello(const QStyleOption& o, qreal dpr) {
    QString chiave = QStringLiteral("%1 %2 %3x%4 %5").arg(uint(o.state)).arg(int(o.direction)).arg(o.rect.width())
                         .arg(o.rect.height()).arg(dpr);
    if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(&o)) chiave += QStringLiteral(" b%1").arg(uint(b->features));
    for (int ruolo = 0; ruolo < QPalette::NColorRoles; ++ruolo)
        chiave += QLatin1Char(' ') + QString::number(o.palette.color(QPalette::ColorRole(ruolo)).rgba(), 16);
    return chiave;
}

}  // namespace

double StileScalato::Scala(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* s = qobject_cast<const Schermo*>(w)) return s->scala();
        if (const auto* f = qobject_cast<const FinestraPrincipale*>(w)) return f->scala();
    }
    return 1.0;
}

int StileScalato::pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metrica, opzione, widget);
    if (base <= 0 || !widget) return base;
    if (!TuttoScalato(widget) && !Indicatore(metrica)) return base;
    return Per(base, Scala(widget));
}

QSize StileScalato::sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                                     const QWidget* widget) const {
    const QSize base = QProxyStyle::sizeFromContents(tipo, opzione, contenuto, widget);
    if (tipo == CT_PushButton && TuttoScalato(widget)) {
        // Its padding comes from the scaled metrics; the least width a style gives a button does not.
        const int minimo = Per(baseStyle()->sizeFromContents(tipo, opzione, QSize(0, 0), nullptr).width(), Scala(widget));
        return QSize(std::max(base.width(), minimo), base.height());
    }
    // Elsewhere the style pads with the scaled metrics already; around menu items with fixed pixels.
    if ((tipo != CT_MenuBarItem && tipo != CT_MenuItem) || !contenuto.isValid()) return base;
    // The text inside has grown with the font already: only what the style adds around it grows.
    const double s = Scala(widget);
    return contenuto + QSize(Per(base.width() - contenuto.width(), s), Per(base.height() - contenuto.height(), s));
}

int StileScalato::layoutSpacing(QSizePolicy::ControlType a, QSizePolicy::ControlType b, Qt::Orientation verso,
                                const QStyleOption* opzione, const QWidget* widget) const {
    const int base = QProxyStyle::layoutSpacing(a, b, verso, opzione, widget);
    return base > 0 && TuttoScalato(widget) ? Per(base, Scala(widget)) : base;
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
    if (elemento != PE_PanelButtonCommand || opzione->rect.isEmpty() || !pittore->device()) {
        QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
        return;
    }
    const qreal dpr = pittore->device()->devicePixelRatio();
    const QString chiave = ChiavePannello(*opzione, dpr);
    if (const QPixmap* pannello = Pannelli().object(chiave)) {
        pittore->drawPixmap(opzione->rect.topLeft(), *pannello);
        return;
    }
    QPixmap pannello(opzione->rect.size() * dpr);
    pannello.setDevicePixelRatio(dpr);
    pannello.fill(Qt::transparent);
    {
        QPainter p(&pannello);
        // The same option, moved to the pixmap's corner.
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opzione)) {
            QStyleOptionButton copia = *b;
            copia.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(elemento, &copia, &p, widget);
        } else {
            QStyleOption copia = *opzione;
            copia.rect.moveTo(0, 0);
            QProxyStyle::drawPrimitive(elemento, &copia, &p, widget);
        }
    }
    pittore->drawPixmap(opzione->rect.topLeft(), pannello);
    Pannelli().insert(chiave, new QPixmap(pannello), pannello.width() * pannello.height() * 4);
}

void InstallaStileScalato() {
    if (qobject_cast<StileScalato*>(QApplication::style())) return;
    QApplication::setStyle(new StileScalato(QStyleFactory::create(QApplication::style()->name())));
}

QFont CarattereDiSistema(double scala) { return FontScalato(MsSansSerif(8.25, false), scala); }
