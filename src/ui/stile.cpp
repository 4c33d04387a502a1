// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stile.h"

#include "ui/finestra.h"
#include "ui/scala.h"
#include "ui/schermo.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStyleFactory>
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

void InstallaStileScalato() {
    if (qobject_cast<StileScalato*>(QApplication::style())) return;
    QApplication::setStyle(new StileScalato(QStyleFactory::create(QApplication::style()->name())));
}

QFont CarattereDiSistema(double scala) { return FontScalato(MsSansSerif(8.25, false), scala); }
