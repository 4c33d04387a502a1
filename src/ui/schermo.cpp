// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/schermo.h"

#include "ui/cache.h"
#include "ui/disegno.h"
#include "ui/fuoco.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyleOption>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QSvgRenderer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

namespace {

// Pictures drawn once at each size and kept, by the bytes they take: a screen opened again, or
// another screen with the same button, takes its pictures from here instead of drawing them.
QCache<QString, QIcon>& Figure() {
    static QCache<QString, QIcon>& figure = NuovaCache<QIcon>(32 * 1024 * 1024);
    return figure;
}

// A picture as an icon: the drawing, and its greyed form made the first time a button shows it
// disabled, as Qt greys an icon, on the application's palette and not the screen's colour. Every
// button with the same picture at the same size shares both: Qt would grey the picture afresh
// for every new button, and on a 4K screen that is a good part of a frame.
class IconaFigura : public QIconEngine {
public:
    explicit IconaFigura(const QPixmap& figura) : figura_(figura), grigia_(std::make_shared<QPixmap>()) {}

    QPixmap pixmap(const QSize&, QIcon::Mode modo, QIcon::State) override {
        if (modo != QIcon::Disabled) return figura_;
        if (grigia_->isNull()) {
            QStyleOption opzione;
            opzione.palette = QGuiApplication::palette();
            *grigia_ = QApplication::style()->generatedIconPixmap(QIcon::Disabled, figura_, &opzione);
        }
        return *grigia_;
    }
    QPixmap scaledPixmap(const QSize& dimensione, QIcon::Mode modo, QIcon::State stato, qreal) override {
        return pixmap(dimensione, modo, stato);
    }
    void paint(QPainter* pittore, const QRect& box, QIcon::Mode modo, QIcon::State stato) override {
        pittore->drawPixmap(box, pixmap(box.size(), modo, stato));
    }
    QSize actualSize(const QSize&, QIcon::Mode, QIcon::State) override {
        return figura_.size() / figura_.devicePixelRatio();
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {actualSize({}, {}, {})}; }
    QIconEngine* clone() const override { return new IconaFigura(*this); }

private:
    QPixmap figura_;
    std::shared_ptr<QPixmap> grigia_;  // shared by the copies Qt makes of the icon
};

// The picture at a size in device pixels.
QIcon Disegna(const QString& risorsa, const QSize& dimensione) {
    const QSize d = dimensione.isEmpty() ? QSize(1, 1) : dimensione;
    const QString chiave = QStringLiteral("%1@%2x%3").arg(risorsa).arg(d.width()).arg(d.height());
    if (const QIcon* icona = Figure().object(chiave)) return *icona;
    QPixmap pm(d);
    pm.fill(Qt::transparent);
    QSvgRenderer svg(risorsa);
    if (svg.isValid()) {
        QPainter p(&pm);
        svg.render(&p);
    }
    const QIcon icona(new IconaFigura(pm));
    Figure().insert(chiave, new QIcon(icona), 2 * d.width() * d.height() * 4);
    return icona;
}

}  // namespace

double ScalaDi(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* s = qobject_cast<const Schermo*>(w)) return s->scala();
        // The window that shows the screens as its pages: a dialog over it takes the page's scale.
        if (const auto* pila = qobject_cast<const QStackedWidget*>(w))
            if (const auto* s = qobject_cast<const Schermo*>(pila->currentWidget())) return s->scala();
    }
    return 1.0;
}

Schermo::Schermo(const QString& nome, QSize areaTwips, QWidget* genitore) : QWidget(genitore), area_(areaTwips) {
    setObjectName(nome);
    setAccessibleDescription(nome);
    setAutoFillBackground(true);
    colonna_ = new QVBoxLayout(this);
    colonna_->setContentsMargins(0, 0, 0, 0);
    colonna_->setSpacing(0);
    zona_ = new QWidget(this);
    colonna_->addWidget(zona_, 1);
    tela_ = new QWidget(zona_);
    tela_->setObjectName(QStringLiteral("tela"));
    // Over the canvas, not on it, so a ring round a control at its edge is not cut off.
    anello_ = new AnelloFuoco(zona_);
    connect(qApp, &QApplication::focusChanged, this, &Schermo::fuocoCambiato);
    // Design background: cyan, replaced by a drawn colour at the first exercise.
    impostaSfondo(QColor(0x00, 0xFF, 0xFF));
}

Schermo::~Schermo() {
    // The controls outlive this part of the screen by a moment: stop them reporting back, and
    // stop hearing of the focus their going moves.
    for (auto it = posti_.cbegin(); it != posti_.cend(); ++it) disconnect(it.key(), nullptr, this, nullptr);
    disconnect(qApp, nullptr, this, nullptr);
    anello_ = nullptr;
}

Opzione::Opzione(const QString& testo, QWidget* genitore) : QRadioButton(testo, genitore) {}

void Opzione::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect indicatore = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this);
    const int lato = latoCerchio();
    QStyleOptionButton solo = opt;
    solo.rect = QRect(indicatore.left(), (height() - lato) / 2, lato, lato);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, solo);
    // The focus shows as the screen's ring around the whole option.
    const int margine = solo.rect.right() + 1 + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    const QRect zona(margine, 0, width() - margine, height());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    DisegnaScritta(&p, zona, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, text());
}

int Opzione::latoCerchio() const {
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int stile = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &opt, this).height();
    const int maiuscole = static_cast<int>(std::lround(fontMetrics().capHeight() * 1.15));
    return std::min(height(), std::max(stile, maiuscole));
}

bool Opzione::hitButton(const QPoint& punto) const { return rect().contains(punto); }

QMenuBar* Schermo::barraMenu() {
    if (!menu_) {
        menu_ = new QMenuBar(this);
        menu_->setObjectName(QStringLiteral("barraMenu"));
        menu_->setNativeMenuBar(false);
        menu_->installEventFilter(this);
        coloraBarra();
        // Its items fit the window by their letters' size (adattaMenu): it never widens the window.
        menu_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        colonna_->insertWidget(0, menu_);
        aggiorna();
    }
    return menu_;
}

void Schermo::impostaSfondo(const QColor& colore) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colore);
    // Captions stand on the background: black or white, whichever reads better on it.
    p.setColor(QPalette::WindowText, InchiostroSu(colore));
    setPalette(p);
    coloraBarra();
    aggiornaAnello();
}

// The menu bar stands on the screen's colour: its captions in the ink that reads on it, and the
// item the keys are on shown as a block of that ink with the caption in the opposite one.
void Schermo::coloraBarra() {
    if (!menu_) return;
    const QColor inchiostro = InchiostroSu(sfondo());
    QPalette p = menu_->palette();
    for (const QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(gruppo, QPalette::ButtonText, inchiostro);
        p.setColor(gruppo, QPalette::Highlight, inchiostro);
        p.setColor(gruppo, QPalette::HighlightedText, InchiostroSu(inchiostro));
    }
    menu_->setPalette(p);
}

QColor Schermo::sfondo() const { return palette().color(QPalette::Window); }

Schermo::Collocazione& Schermo::collocazione(QWidget* controllo) {
    auto it = posti_.find(controllo);
    if (it == posti_.end()) {
        it = posti_.insert(controllo, Collocazione{});
        connect(controllo, &QObject::destroyed, this, [this, controllo] { posti_.remove(controllo); });
    }
    return *it;
}

void Schermo::posiziona(QWidget* controllo, const QRect& twips) {
    Collocazione& p = collocazione(controllo);
    p.twips = twips;
    if (controllo->accessibleDescription().isEmpty()) controllo->setAccessibleDescription(controllo->objectName());
    // Placed for real once the screen is laid out at its size, never at a scale of its making.
    if (!disposto_) return;
    // A control moved beyond the content on view moves everything: the content is centred anew.
    if (sullaTela(controllo, p) && contenutoTwips() != contenuto_) {
        aggiorna();
        return;
    }
    applica(controllo, p);
}

void Schermo::copri(QWidget* controllo) {
    Collocazione& p = collocazione(controllo);
    p.copre = true;
    if (controllo->accessibleDescription().isEmpty()) controllo->setAccessibleDescription(controllo->objectName());
    if (disposto_) applica(controllo, p);
}

bool Schermo::sullaTela(QWidget* controllo, const Collocazione& posto) const {
    return !posto.copre && !posto.twips.isNull() && controllo->parentWidget() == tela_;
}

QRect Schermo::contenutoTwips() const {
    QRect r;
    for (auto it = posti_.cbegin(); it != posti_.cend(); ++it)
        if (sullaTela(it.key(), it.value())) r |= it->twips;
    return r.isEmpty() ? QRect(QPoint(0, 0), area_) : r;
}

void Schermo::impostaCarattere(QWidget* controllo, const Carattere& carattere) {
    Collocazione& p = collocazione(controllo);
    p.haCarattere = true;
    p.carattere = carattere;
    if (disposto_) controllo->setFont(FontScalato(carattere, scala_));
}

void Schermo::impostaFigura(QWidget* controllo, const QString& risorsa) {
    Collocazione& p = collocazione(controllo);
    p.figura = risorsa;
    p.disegnata = QSize();
    if (disposto_) applica(controllo, p);
}

void Schermo::applica(QWidget* controllo, Collocazione& posto) {
    if (posto.copre)
        controllo->setGeometry(QRect(QPoint(0, 0), tela_->size()));
    else if (sullaTela(controllo, posto))
        controllo->setGeometry(
            TwipsInPixel(posto.twips.translated(-contenuto_.topLeft()), scala_).translated(margine_, margine_));
    else if (!posto.twips.isNull())
        controllo->setGeometry(TwipsInPixel(posto.twips, scala_));
    if (posto.haCarattere) controllo->setFont(FontScalato(posto.carattere, scala_));
    // Pictures are drawn at the screen's final scale, and again only if that changes.
    if (posto.figura.isEmpty()) return;
    const QSize dim = controllo->size();
    if (dim == posto.disegnata) return;
    posto.disegnata = dim;
    if (auto* b = qobject_cast<QToolButton*>(controllo)) {
        // Picture above the caption, as large as the button leaves room for; a long caption
        // comes split over lines with '\n'.
        const int righe = b->text().isEmpty() ? 0 : static_cast<int>(b->text().count(QLatin1Char('\n'))) + 1;
        const int testo = righe * b->fontMetrics().height() + (righe > 0 ? 4 : 0);
        const bool accanto = b->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        const int lato = accanto ? std::max(8, dim.height() - 12)
                                 : std::max(8, std::min(dim.width() - 12, dim.height() - testo - 12));
        b->setIconSize(QSize(lato, lato));
        b->setIcon(Disegna(posto.figura, QSize(lato, lato) * devicePixelRatio()));
    } else if (auto* l = qobject_cast<QLabel*>(controllo)) {
        QPixmap pm = Disegna(posto.figura, dim * devicePixelRatio()).pixmap(dim * devicePixelRatio(), 1.0);
        pm.setDevicePixelRatio(devicePixelRatio());
        l->setPixmap(pm);
    } else if (auto* pb = qobject_cast<QPushButton*>(controllo)) {
        const int lato = std::max(8, std::min(dim.width(), dim.height()) - 10);
        pb->setIconSize(QSize(lato, lato));
        pb->setIcon(Disegna(posto.figura, QSize(lato, lato) * devicePixelRatio()));
    }
}

void Schermo::aggiorna() {
    if (!zona_ || !disposto_) return;
    contenuto_ = contenutoTwips();
    // The menu bar's letters grow with the scale, and the bar with them: the scale is found again
    // with the bar at its new height, until the two agree.
    for (int giro = 0; giro < 3; ++giro) {
        const int sopra = zona_->y();
        // Centred on the window, not on the room under the menu bar, so as much is kept clear
        // below the content as the bar takes above it.
        const QSize libero = QSize(zona_->width(), height() - 2 * sopra).expandedTo(QSize(1, 1));
        // Round the content, room for the focus ring of a control at its edge and a little air
        // beyond it; both are a little thinner on the smaller canvas this leaves, so they fit.
        const double prima = ScalaPerArea(contenuto_.size(), libero);
        margine_ = SporgenzaAnello(prima) + TwipsInPixel(60, prima);
        scala_ = ScalaPerArea(contenuto_.size(), (libero - QSize(2 * margine_, 2 * margine_)).expandedTo(QSize(1, 1)));
        if (!menu_) break;
        adattaMenu();
        colonna_->activate();
        if (zona_->y() == sopra) break;
    }
    const QSize dim(TwipsInPixel(contenuto_.width(), scala_) + 2 * margine_,
                    TwipsInPixel(contenuto_.height(), scala_) + 2 * margine_);
    // A pixel of rounding never takes the canvas under the menu bar.
    tela_->setGeometry((zona_->width() - dim.width()) / 2, std::max(0, (height() - dim.height()) / 2 - zona_->y()),
                       dim.width(), dim.height());
    for (auto it = posti_.begin(); it != posti_.end(); ++it) applica(it.key(), it.value());
    aggiornaAnello();
}

void Schermo::fuocoCambiato(QWidget* prima, QWidget* ora) {
    if (menu_ && ora == menu_ && prima && tela_->isAncestorOf(prima)) primaDellaBarra_ = prima;
    aggiornaAnello();
}

bool Schermo::eventFilter(QObject* oggetto, QEvent* evento) {
    // The bar holds the keys only while one of its items is active. It can be left holding the
    // focus without one: a dialog opened from it closes before the window is active again, and
    // the window gives the focus back to the bar. Then it goes back where it was.
    if (oggetto == menu_ && evento->type() == QEvent::FocusIn && !menu_->activeAction() &&
        !QApplication::activePopupWidget()) {
        QWidget* prima = primaDellaBarra_;
        primaDellaBarra_ = nullptr;
        if (prima && prima->isEnabled() && prima->isVisible() && tela_->isAncestorOf(prima))
            prima->setFocus(Qt::OtherFocusReason);
        else
            fuocoAlSicuro();
    }
    return QWidget::eventFilter(oggetto, evento);
}

void Schermo::adattaMenu() {
    // Menus open as windows of their own, which take no font from the bar.
    for (QMenu* m : menu_->findChildren<QMenu*>()) m->setFont(CarattereDiSistema(scala_));
    // The bar's letters grow with the screen, but never so far that the bar runs past the window:
    // the items at its end would hide behind an extension button.
    double s = scala_;
    for (int i = 0; i < 4; ++i) {
        menu_->setFont(CarattereDiSistema(s));
        const int largo = menu_->sizeHint().width();
        if (largo <= width()) break;
        s *= 0.98 * width() / largo;
    }
}

void Schermo::aggiornaAnello() {
    if (!anello_) return;
    QWidget* f = QApplication::focusWidget();
    // Round a control on the canvas; none when the canvas itself holds the focus.
    anello_->segui(f && f != tela_ && tela_->isAncestorOf(f) ? f : nullptr, scala_, InchiostroSu(sfondo()));
}

void Schermo::fuocoAlSicuro() { tela_->setFocus(Qt::OtherFocusReason); }

bool Schermo::focusNextPrevChild(bool avanti) {
    // Qt asks this when the control with the focus is disabled or hidden, as well as for Tab.
    QWidget* f = QApplication::focusWidget();
    if (isVisible() && f && tela_->isAncestorOf(f) && (!f->isEnabled() || !f->isVisible())) {
        fuocoAlSicuro();
        return true;
    }
    return QWidget::focusNextPrevChild(avanti);
}

void Schermo::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    colonna_->activate();
    aggiorna();
}

void Schermo::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    disposto_ = true;
    colonna_->activate();
    aggiorna();
}

void Schermo::prepara(const QSize& dimensione) {
    resize(dimensione);
    disposto_ = true;
    colonna_->activate();
    aggiorna();
}

QLabel* Schermo::creaEtichetta(const QString& nome, const QString& testo, const QRect& twips, const Carattere& c,
                               Qt::Alignment allineamento, QWidget* genitore) {
    auto* l = new QLabel(testo, genitore ? genitore : tela_);
    l->setObjectName(nome);
    l->setAlignment(allineamento);
    l->setWordWrap(true);
    impostaCarattere(l, c);
    posiziona(l, twips);
    return l;
}

QPushButton* Schermo::creaBottone(const QString& nome, const QString& testo, const QRect& twips, const Carattere& c,
                                  QWidget* genitore) {
    auto* b = new QPushButton(testo, genitore ? genitore : tela_);
    b->setObjectName(nome);
    PremeConInvio(b);
    impostaCarattere(b, c);
    posiziona(b, twips);
    return b;
}

QToolButton* Schermo::creaBottoneFigura(const QString& nome, const QString& testo, const QString& figura,
                                        const QRect& twips, const Carattere& c, QWidget* genitore) {
    auto* b = new QToolButton(genitore ? genitore : tela_);
    b->setObjectName(nome);
    b->setText(testo);
    b->setToolButtonStyle(testo.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    b->setFocusPolicy(Qt::StrongFocus);
    PremeConInvio(b);
    impostaCarattere(b, c);
    posiziona(b, twips);
    impostaFigura(b, figura);
    return b;
}

QLabel* Schermo::creaFigura(const QString& nome, const QString& figura, const QRect& twips, const QString& significato,
                            QWidget* genitore) {
    auto* l = new QLabel(genitore ? genitore : tela_);
    l->setObjectName(nome);
    l->setAccessibleName(significato);
    l->setScaledContents(true);
    posiziona(l, twips);
    impostaFigura(l, figura);
    return l;
}

Opzione* Schermo::creaOpzione(const QString& nome, const QString& testo, const QRect& twips, const Carattere& c,
                              QWidget* genitore) {
    auto* o = new Opzione(testo, genitore ? genitore : tela_);
    o->setObjectName(nome);
    impostaCarattere(o, c);
    posiziona(o, twips);
    return o;
}
