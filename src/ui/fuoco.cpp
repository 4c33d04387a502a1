// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fuoco.h"

#include "ui/scala.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace {

class FiltroInvio : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease) return false;
        auto* tasto = static_cast<QKeyEvent*>(evento);
        if (tasto->key() != Qt::Key_Return && tasto->key() != Qt::Key_Enter) return false;
        // Enter with Alt, Control or Shift stays what it is.
        if (tasto->modifiers() & ~Qt::KeypadModifier) return false;
        QKeyEvent spazio(tasto->type(), Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), tasto->isAutoRepeat(),
                         static_cast<quint16>(tasto->count()));
        QCoreApplication::sendEvent(oggetto, &spazio);
        tasto->setAccepted(spazio.isAccepted());
        return true;
    }
};

}  // namespace

void PremeConInvio(QAbstractButton* bottone) { bottone->installEventFilter(new FiltroInvio(bottone)); }

AnelloFuoco::AnelloFuoco(QWidget* sopra) : QWidget(sopra) {
    setObjectName(QStringLiteral("AnelloFuoco"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Never hidden, only emptied: showing a widget asks the display server where the mouse is,
    // a wait that would hold up the first screen while the server draws it.
    setGeometry(QRect());
}

namespace {

// Near 3 pixels at 96 dpi, never thinner than 2, growing with the screen like everything on it.
int Spessore(double scala) { return std::max(2, TwipsInPixel(40, scala)); }
// The gap between the control and the ring.
int Distacco(double scala) { return std::max(1, TwipsInPixel(15, scala)); }

}  // namespace

int SporgenzaAnello(double scala) { return Spessore(scala) + Distacco(scala); }

void AnelloFuoco::segui(QWidget* controllo, double scala, const QColor& colore) {
    seguito_ = controllo;
    spessore_ = Spessore(scala);
    distacco_ = Distacco(scala);
    colore_ = colore;
    aggiorna();
}

void AnelloFuoco::aggiorna() {
    QWidget* c = seguito_;
    if (!c || !c->isVisible() || !parentWidget()->isAncestorOf(c)) {
        setGeometry(QRect());
        return;
    }
    const int fuori = spessore_ + distacco_;
    const QRect r(c->mapTo(parentWidget(), QPoint(0, 0)), c->size());
    setGeometry(r.adjusted(-fuori, -fuori, fuori, fuori));
    // Only the ring is this widget: moving it then repaints what was under the ring, not the
    // whole control it went round (on a 4K screen the sheet's box alone takes half a frame).
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(spessore_, spessore_, -spessore_, -spessore_))));
    raise();
    update();
}

void AnelloFuoco::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const qreal meta = spessore_ / 2.0;
    p.setPen(QPen(colore_, spessore_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(rect()).adjusted(meta, meta, -meta, -meta));
}
