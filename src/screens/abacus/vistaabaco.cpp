// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/abacus/vistaabaco.h"

#include "ui/cache.h"
#include "ui/schermo.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>

#include <algorithm>
#include <cmath>

BottoneAsta::BottoneAsta(const QString& testo, Legame legame, QWidget* genitore)
    : QPushButton(testo, genitore), legame_(legame) {
    setFocusPolicy(Qt::TabFocus);
    if (legame_ == Legame::Clic) connect(this, &QPushButton::clicked, this, [this] { emit mossa(Mossa::Aggiungi); });
}

void BottoneAsta::mousePressEvent(QMouseEvent* evento) {
    if (legame_ == Legame::Pressione) emit mossa(evento->button() == Qt::LeftButton ? Mossa::Aggiungi : Mossa::Togli);
    QPushButton::mousePressEvent(evento);  // the pressed look, and the click where it acts on one
}

namespace {

// What a key does on a rod button; nothing for a key it leaves to others, such as a shortcut.
enum class Effetto { Nessuno, Aggiungi, Togli, Sinistra, Destra };

Effetto EffettoTasto(const QKeyEvent* e) {
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return Effetto::Nessuno;
    switch (e->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Up:
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter: return Effetto::Aggiungi;
        case Qt::Key_Minus:
        case Qt::Key_Down:
        case Qt::Key_Backspace:
        case Qt::Key_Delete: return Effetto::Togli;
        case Qt::Key_Left: return Effetto::Sinistra;
        case Qt::Key_Right: return Effetto::Destra;
        default: return Effetto::Nessuno;
    }
}

}  // namespace

void BottoneAsta::keyPressEvent(QKeyEvent* evento) {
    // Every press counts, the repeats of a held key too, as the press of a mouse button does.
    switch (EffettoTasto(evento)) {
        case Effetto::Nessuno: evento->ignore(); return;
        case Effetto::Aggiungi: emit mossa(Mossa::Aggiungi); break;
        case Effetto::Togli: emit mossa(Mossa::Togli); break;
        case Effetto::Sinistra: emit vicina(-1); break;
        case Effetto::Destra: emit vicina(+1); break;
    }
    evento->accept();
}

// The button never went down for a key, so its release clicks nothing.
void BottoneAsta::keyReleaseEvent(QKeyEvent* evento) {
    if (EffettoTasto(evento) == Effetto::Nessuno)
        evento->ignore();
    else
        evento->accept();
}

namespace {

std::vector<Asta> Aste(const GeometriaAbaco& g) {
    std::vector<Asta> aste;
    for (const GeometriaAsta& a : g.aste) aste.emplace_back(a.posto, a.capacita());
    return aste;
}

QColor ColorePerla(Posto posto) {
    switch (posto) {
        case Posto::U: return QColor(0x00, 0x00, 0xFF);
        case Posto::Da: return QColor(0xFF, 0x00, 0x00);
        case Posto::H: return QColor(0x00, 0x80, 0x00);
        case Posto::K: return QColor(0xFF, 0xFF, 0x00);
    }
    return Qt::black;
}

// One bead, drawn once for each colour and size and kept: on a 4K screen the shading of every bead
// of a full abacus, afresh at each paint, took a good part of a frame.
QPixmap Perla(const QColor& colore, const QColor& bordo, double raggio, double tratto, qreal dpr) {
    static QCache<QString, QPixmap>& perle = NuovaCache<QPixmap>(8 * 1024 * 1024);
    const QString chiave = QStringLiteral("%1 %2 %3 %4 %5")
                               .arg(colore.rgba(), 0, 16)
                               .arg(bordo.rgba(), 0, 16)
                               .arg(raggio, 0, 'f', 2)
                               .arg(tratto, 0, 'f', 2)
                               .arg(dpr);
    if (const QPixmap* pronta = perle.object(chiave)) return *pronta;
    const int lato = static_cast<int>(std::ceil(2 * raggio + tratto)) + 2;
    QPixmap perla(QSize(lato, lato) * dpr);
    perla.setDevicePixelRatio(dpr);
    perla.fill(Qt::transparent);
    {
        QPainter p(&perla);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(bordo, tratto));
        const QPointF centro(lato / 2.0, lato / 2.0);
        // A soft highlight at the top left makes the bead look round and touchable.
        QRadialGradient luce(centro - QPointF(raggio / 3, raggio / 3), raggio * 1.3);
        luce.setColorAt(0.0, colore.lighter(175));
        luce.setColorAt(0.45, colore);
        luce.setColorAt(1.0, colore.darker(135));
        p.setBrush(luce);
        p.drawEllipse(centro, raggio, raggio);
    }
    perle.insert(chiave, new QPixmap(perla), perla.width() * perla.height() * 4);
    return perla;
}

// The rod as accessibility tools see it: named by its place, valued by its bead count. On a rod
// the child works, a tool moves one bead at a time, as the rod's button does; elsewhere the value
// is read-only.
class AccessibileAsta : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibileAsta(VistaAsta* w) : QAccessibleWidget(w, QAccessible::Slider) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = !vista()->mobile();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(asta().conteggio());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return int(asta().conteggio()); }
    // One step up or down; any other value would be many beads at once, and is refused.
    void setCurrentValue(const QVariant& valore) override {
        bool ok = false;
        const int v = valore.toInt(&ok);
        if (!ok) return;
        if (v == asta().conteggio() + 1) muovi(Mossa::Aggiungi);
        if (v == asta().conteggio() - 1) muovi(Mossa::Togli);
    }
    QVariant maximumValue() const override { return asta().capacita(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

    QStringList actionNames() const override {
        QStringList nomi = QAccessibleWidget::actionNames();
        if (vista()->mobile())
            nomi << QAccessibleActionInterface::increaseAction() << QAccessibleActionInterface::decreaseAction();
        return nomi;
    }
    void doAction(const QString& nome) override {
        if (nome == QAccessibleActionInterface::increaseAction())
            muovi(Mossa::Aggiungi);
        else if (nome == QAccessibleActionInterface::decreaseAction())
            muovi(Mossa::Togli);
        else
            QAccessibleWidget::doAction(nome);
    }

private:
    VistaAsta* vista() const { return static_cast<VistaAsta*>(widget()); }
    const Asta& asta() const { return vista()->asta(); }
    void muovi(Mossa m) {
        if (vista()->mobile()) emit vista()->mossa(m);
    }
};

QAccessibleInterface* FabbricaAccessibile(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("VistaAsta") && oggetto && oggetto->isWidgetType())
        return new AccessibileAsta(static_cast<VistaAsta*>(oggetto));
    return nullptr;
}

}  // namespace

VistaAsta::VistaAsta(const Abaco& abaco, Posto posto, const GeometriaAsta& geometria, bool mobile, QWidget* genitore)
    : QWidget(genitore), abaco_(abaco), posto_(posto), g_(geometria), mobile_(mobile) {
    static const bool installata = [] {
        QAccessible::installFactory(FabbricaAccessibile);
        return true;
    }();
    Q_UNUSED(installata);
    setObjectName(QStringLiteral("pal_") + QLatin1String(CodicePosto(posto)));
    setAccessibleName(QLatin1String(CodicePosto(posto)));
    // Beads that only show a number take no touch and no mouse: a press goes to what is below.
    setAttribute(Qt::WA_TransparentForMouseEvents, !mobile_);
    setAttribute(Qt::WA_AcceptTouchEvents, mobile_);
    const LineaAsta& l = g_.linea;
    QRect r(std::min(l.x, l.xBasso) - 30, l.y1, std::abs(l.x - l.xBasso) + 60, l.y2 - l.y1);
    if (g_.seconda.x) r |= QRect(g_.seconda.x - 30, l.y1, 60, l.y2 - l.y1);
    for (int i = 0; i < asta().capacita(); ++i) r |= BoxPerla(g_, i);
    // Room for the outline of the outer beads.
    area_ = r.adjusted(-30, -30, 30, 30);
}

// Each axis by its own ratio: on a tall, narrow rod the rounding of the width alone would
// stretch the height by pixels and cut the lowest bead.
QPointF VistaAsta::inPixel(double x, double y) const {
    const double sx = area_.width() > 0 ? double(width()) / area_.width() : 1.0;
    const double sy = area_.height() > 0 ? double(height()) / area_.height() : 1.0;
    return QPointF((x - area_.x()) * sx, (y - area_.y()) * sy);
}

QRect VistaAsta::boxPerla(int perla) const {
    const QRect b = BoxPerla(g_, perla);
    return QRectF(inPixel(b.left(), b.top()), inPixel(b.left() + b.width(), b.top() + b.height())).toAlignedRect();
}

int VistaAsta::perlaIn(QPointF punto) const {
    // A finger is wider than a mouse pointer: the box of a bead grows a little all round.
    const int margine = std::max(1, boxPerla(0).height() / 8);
    const Asta& a = asta();
    for (int i = a.capacita() - 1; i >= 0; --i)
        if (a.visibile(i) && boxPerla(i).adjusted(-margine, -margine, margine, margine).contains(punto.toPoint()))
            return i;
    return -1;
}

bool VistaAsta::event(QEvent* evento) {
    switch (evento->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate: {
            // Each finger that comes down on a bead takes one away. A touch that starts off the
            // beads is refused, so the toolkit hands it on as a mouse press.
            auto* tocco = static_cast<QTouchEvent*>(evento);

            int tolte = 0;
            bool suPerla = false;
            for (const QEventPoint& p : tocco->points()) {
                if (p.state() != QEventPoint::Pressed || perlaIn(p.position()) < 0) continue;
                suPerla = true;
                ++tolte;
            }
            if (evento->type() == QEvent::TouchBegin && !suPerla) {
                evento->ignore();
                return true;
            }
            for (int i = 0; i < tolte; ++i) emit mossa(Mossa::Togli);
            evento->accept();
            return true;
        }
        case QEvent::TouchEnd:
        case QEvent::TouchCancel: evento->accept(); return true;
        default: return QWidget::event(evento);
    }
}

void VistaAsta::mousePressEvent(QMouseEvent* evento) {
    // The left button, or a pen, on a bead; anything else is for what lies below.
    if (evento->button() != Qt::LeftButton || perlaIn(evento->position()) < 0) {
        evento->ignore();
        return;
    }
    evento->accept();
    emit mossa(Mossa::Togli);
}

void VistaAsta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double sx = area_.width() > 0 ? double(width()) / area_.width() : 1.0;
    const double sy = area_.height() > 0 ? double(height()) / area_.height() : 1.0;
    const double s = std::min(sx, sy);
    // The system's text colour, not the screen's: captions turn white on dark backgrounds, rods stay.
    const QColor inchiostro = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    // Rods are 3 pixels wide at 96 dpi: 45 twips.
    p.setPen(QPen(inchiostro, std::max(1.0, 45 * s), Qt::SolidLine, Qt::FlatCap));
    const LineaAsta& l = g_.linea;
    p.drawLine(inPixel(l.x, l.y1), inPixel(l.xBasso, l.y2));
    if (g_.seconda.x) p.drawLine(inPixel(g_.seconda.x, l.y1), inPixel(g_.seconda.x, l.y2));
    // At the resolution the painter draws at: the window's, or a larger one for a picture of it.
    const qreal finezza = std::max(devicePixelRatioF(), std::abs(p.deviceTransform().m11()));
    const Asta& a = asta();
    const QPixmap perla =
        Perla(ColorePerla(posto_), inchiostro, kDiametroPerla * s / 2.0 - 0.5, std::max(1.0, 15 * s), finezza);
    const QPointF meta = QPointF(perla.width(), perla.height()) / perla.devicePixelRatio() / 2.0;
    for (int i = 0; i < a.capacita(); ++i) {
        if (!a.visibile(i)) continue;
        const QRect box = BoxPerla(g_, i);
        const QPointF centro = inPixel(box.center().x() + 0.5, box.center().y() + 0.5);
        p.drawPixmap((centro - meta).toPoint(), perla);
    }
}

VistaAbaco::VistaAbaco(Schermo& schermo, const GeometriaAbaco& geometria) : QObject(&schermo), abaco_(Aste(geometria)) {
    const auto& aste = abaco_.aste();
    for (std::size_t i = 0; i < aste.size(); ++i) {
        const GeometriaAsta& g = geometria.aste[i];
        const bool mobile = g.bottone.didascalia && g.bottone.legame != Legame::Nessuno;
        auto* vista = new VistaAsta(abaco_, g.posto, g, mobile, schermo.tela());
        schermo.posiziona(vista, vista->areaTwips());
        vista->lower();
        viste_.push_back(vista);
        const Posto posto = g.posto;
        connect(vista, &VistaAsta::mossa, this, [this, posto](Mossa m) { muovi(posto, m); });
        if (!g.bottone.didascalia) {
            bottoni_.push_back(nullptr);
            continue;
        }
        const QString testo = QString::fromLatin1(g.bottone.didascalia);
        QPushButton* b = nullptr;
        if (mobile) {
            // Made left to right before the screen's other controls: first in the Tab chain.
            auto* ba = new BottoneAsta(testo, g.bottone.legame, schermo.tela());
            connect(ba, &BottoneAsta::mossa, this, [this, posto](Mossa m) { muovi(posto, m); });
            connect(ba, &BottoneAsta::vicina, this, [this, i](int verso) { fuocoAccanto(i, verso); });
            b = ba;
        } else {
            b = new QPushButton(testo, schermo.tela());  // a name plate
            b->setFocusPolicy(Qt::NoFocus);
        }
        b->setObjectName(QStringLiteral("Bot_") + QLatin1String(CodicePosto(g.posto)));
        schermo.impostaCarattere(b, Arial(g.bottone.punti));
        schermo.posiziona(b, g.bottone.twips);
        bottoni_.push_back(b);
    }
    if (!geometria.puntoMigliaia.isEmpty()) {
        auto* punto =
            schermo.creaEtichetta(QStringLiteral("Label3"), QStringLiteral("."), geometria.puntoMigliaia, Arial(49.5));
        punto->setWordWrap(false);
        punto->setAccessibleName(QStringLiteral("separatore delle migliaia"));
    }
}

void VistaAbaco::ridisegna(VistaAsta* v) {
    v->update();
    QAccessibleValueChangeEvent e(v, int(v->asta().conteggio()));
    QAccessible::updateAccessibility(&e);
}

void VistaAbaco::ridisegna() {
    for (VistaAsta* v : viste_) ridisegna(v);
}

bool VistaAbaco::muovi(Posto posto, Mossa mossa) {
    const VistaAsta* v = vista(posto);
    if (!v || !v->mobile()) return false;
    const bool fatto = mossa == Mossa::Aggiungi ? AggiungiPallina(posto) : TogliPallina(posto);
    if (fatto) emit cambiato(posto, mossa);
    return fatto;
}

void VistaAbaco::fuocoAccanto(std::size_t asta, int verso) {
    const auto accanto = static_cast<std::ptrdiff_t>(asta) + verso;
    if (accanto < 0 || accanto >= static_cast<std::ptrdiff_t>(bottoni_.size())) return;
    if (auto* b = qobject_cast<BottoneAsta*>(bottoni_[static_cast<std::size_t>(accanto)]))
        b->setFocus(verso < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

bool VistaAbaco::AggiungiPallina(Posto posto) {
    const bool fatto = abaco_.AggiungiPallina(posto);
    if (fatto) ridisegna(vista(posto));
    return fatto;
}

bool VistaAbaco::TogliPallina(Posto posto) {
    const bool fatto = abaco_.TogliPallina(posto);
    if (fatto) ridisegna(vista(posto));
    return fatto;
}

void VistaAbaco::SvuotaAbaco() {
    abaco_.SvuotaAbaco();
    ridisegna();
}

void VistaAbaco::MostraNumeroSuAbaco(int n) {
    abaco_.MostraNumeroSuAbaco(n);
    ridisegna();
}

EsitoCambio VistaAbaco::cambioVersoSinistra(Posto da) {
    const EsitoCambio esito = abaco_.cambioVersoSinistra(da);
    if (esito == EsitoCambio::Fatto) ridisegna();
    return esito;
}

EsitoCambio VistaAbaco::cambioVersoDestra(Posto verso) {
    const EsitoCambio esito = abaco_.cambioVersoDestra(verso);
    if (esito == EsitoCambio::Fatto) ridisegna();
    return esito;
}

QPushButton* VistaAbaco::bottone(Posto posto) const {
    const auto& aste = abaco_.aste();
    for (std::size_t i = 0; i < aste.size(); ++i)
        if (aste[i].posto() == posto) return bottoni_[i];
    return nullptr;
}

BottoneAsta* VistaAbaco::primoBottone() const {
    for (QPushButton* b : bottoni_)
        if (auto* ba = qobject_cast<BottoneAsta*>(b)) return ba;
    return nullptr;
}

VistaAsta* VistaAbaco::vista(Posto posto) const {
    const auto& aste = abaco_.aste();
    for (std::size_t i = 0; i < aste.size(); ++i)
        if (aste[i].posto() == posto) return viste_[i];
    return nullptr;
}
