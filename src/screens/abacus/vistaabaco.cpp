// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/abacus/vistaabaco.h"

#include "ui/fuoco.h"
#include "ui/schermo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

void BottoneAsta::mousePressEvent(QMouseEvent* evento) {
    emit premuto(evento->button());
    QPushButton::mousePressEvent(evento);  // the pressed look, for the left button
}

void BottoneAsta::keyPressEvent(QKeyEvent* evento) { evento->ignore(); }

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

// The rod as accessibility tools see it: named by its place, valued by its bead count.
class AccessibileAsta : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibileAsta(VistaAsta* w) : QAccessibleWidget(w, QAccessible::Slider) {}
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(asta().conteggio());
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return int(asta().conteggio()); }
    void setCurrentValue(const QVariant&) override {}  // beads change only through the rod buttons
    QVariant maximumValue() const override { return asta().capacita(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const Asta& asta() const { return static_cast<VistaAsta*>(widget())->asta(); }
};

QAccessibleInterface* FabbricaAccessibile(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("VistaAsta") && oggetto && oggetto->isWidgetType())
        return new AccessibileAsta(static_cast<VistaAsta*>(oggetto));
    return nullptr;
}

}  // namespace

VistaAsta::VistaAsta(const Asta& asta, const GeometriaAsta& geometria, QWidget* genitore)
    : QWidget(genitore), asta_(asta), g_(geometria) {
    static const bool installata = [] {
        QAccessible::installFactory(FabbricaAccessibile);
        return true;
    }();
    Q_UNUSED(installata);
    setObjectName(QStringLiteral("pal_") + QLatin1String(CodicePosto(asta.posto())));
    setAccessibleName(QLatin1String(CodicePosto(asta.posto())));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const LineaAsta& l = g_.linea;
    QRect r(std::min(l.x, l.xBasso) - 30, l.y1, std::abs(l.x - l.xBasso) + 60, l.y2 - l.y1);
    if (g_.seconda.x) r |= QRect(g_.seconda.x - 30, l.y1, 60, l.y2 - l.y1);
    for (int i = 0; i < asta.capacita(); ++i) r |= BoxPerla(g_, i);
    // Room for the outline of the outer beads.
    area_ = r.adjusted(-30, -30, 30, 30);
}

void VistaAsta::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Each axis by its own ratio: on a tall, narrow rod the rounding of the width alone would
    // stretch the height by pixels and cut the lowest bead.
    const double sx = area_.width() > 0 ? double(width()) / area_.width() : 1.0;
    const double sy = area_.height() > 0 ? double(height()) / area_.height() : 1.0;
    const double s = std::min(sx, sy);
    const auto punto = [&](double x, double y) { return QPointF((x - area_.x()) * sx, (y - area_.y()) * sy); };
    // The system's text colour, not the screen's: captions turn white on dark backgrounds, rods stay.
    const QColor inchiostro = QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
    // Rods are 3 pixels wide at 96 dpi: 45 twips.
    p.setPen(QPen(inchiostro, std::max(1.0, 45 * s), Qt::SolidLine, Qt::FlatCap));
    const LineaAsta& l = g_.linea;
    p.drawLine(punto(l.x, l.y1), punto(l.xBasso, l.y2));
    if (g_.seconda.x) p.drawLine(punto(g_.seconda.x, l.y1), punto(g_.seconda.x, l.y2));
    p.setPen(QPen(inchiostro, std::max(1.0, 15 * s)));
    const QColor colore = ColorePerla(asta_.posto());
    const double raggio = kDiametroPerla * s / 2.0 - 0.5;
    for (int i = 0; i < asta_.capacita(); ++i) {
        if (!asta_.visibile(i)) continue;
        const QRect box = BoxPerla(g_, i);
        const QPointF centro = punto(box.center().x() + 0.5, box.center().y() + 0.5);
        // A soft highlight at the top left makes the bead look round and touchable.
        QRadialGradient luce(centro - QPointF(raggio / 3, raggio / 3), raggio * 1.3);
        luce.setColorAt(0.0, colore.lighter(175));
        luce.setColorAt(0.45, colore);
        luce.setColorAt(1.0, colore.darker(135));
        p.setBrush(luce);
        p.drawEllipse(centro, raggio, raggio);
    }
}

VistaAbaco::VistaAbaco(Schermo& schermo, const GeometriaAbaco& geometria)
    : QObject(&schermo), abaco_(Aste(geometria)) {
    const auto& aste = abaco_.aste();
    for (std::size_t i = 0; i < aste.size(); ++i) {
        const GeometriaAsta& g = geometria.aste[i];
        auto* vista = new VistaAsta(aste[i], g, schermo.tela());
        schermo.posiziona(vista, vista->areaTwips());
        vista->lower();
        viste_.push_back(vista);
        if (!g.bottone.didascalia) {
            bottoni_.push_back(nullptr);
            continue;
        }
        const QString nome = QStringLiteral("Bot_") + QLatin1String(CodicePosto(g.posto));
        const QString testo = QString::fromLatin1(g.bottone.didascalia);
        QPushButton* b = nullptr;
        if (g.bottone.legame == Legame::Pressione) {
            auto* ba = new BottoneAsta(testo, schermo.tela());
            ba->setFocusPolicy(Qt::NoFocus);
            const Posto posto = g.posto;
            connect(ba, &BottoneAsta::premuto, this, [this, posto](Qt::MouseButton tasto) {
                const bool fatto = tasto == Qt::LeftButton ? AggiungiPallina(posto) : TogliPallina(posto);
                if (fatto) emit cambiato(posto);
            });
            b = ba;
        } else {
            b = new QPushButton(testo, schermo.tela());
            if (g.bottone.legame == Legame::Clic) {
                // A command button like the screen's "-" buttons: Space and Enter press it.
                PremeConInvio(b);
                const Posto posto = g.posto;
                connect(b, &QPushButton::clicked, this, [this, posto] {
                    if (AggiungiPallina(posto)) emit cambiato(posto);
                });
            } else {
                b->setFocusPolicy(Qt::NoFocus);
            }
        }
        b->setObjectName(nome);
        schermo.impostaCarattere(b, Arial(g.bottone.punti));
        schermo.posiziona(b, g.bottone.twips);
        bottoni_.push_back(b);
    }
    if (!geometria.puntoMigliaia.isEmpty()) {
        auto* punto = schermo.creaEtichetta(QStringLiteral("Label3"), QStringLiteral("."),
                                            geometria.puntoMigliaia, Arial(49.5));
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

EsitoCambio VistaAbaco::CambioVersoSinistra(Posto da) {
    const EsitoCambio esito = abaco_.CambioVersoSinistra(da);
    if (esito == EsitoCambio::Fatto) ridisegna();
    return esito;
}

EsitoCambio VistaAbaco::CambioVersoDestra(Posto verso) {
    const EsitoCambio esito = abaco_.CambioVersoDestra(verso);
    if (esito == EsitoCambio::Fatto) ridisegna();
    return esito;
}

QPushButton* VistaAbaco::bottone(Posto posto) const {
    const auto& aste = abaco_.aste();
    for (std::size_t i = 0; i < aste.size(); ++i)
        if (aste[i].posto() == posto) return bottoni_[i];
    return nullptr;
}

VistaAsta* VistaAbaco::vista(Posto posto) const {
    const auto& aste = abaco_.aste();
    for (std::size_t i = 0; i < aste.size(); ++i)
        if (aste[i].posto() == posto) return viste_[i];
    return nullptr;
}
