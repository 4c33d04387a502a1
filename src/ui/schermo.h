// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A full-window screen of the program. Its controls live on a canvas, placed in twips. The canvas
// holds what the screen can show, not its design area: it is scaled uniformly, fonts included, as
// large as the window allows, and centred on the window.

#include "ui/scala.h"

#include <QColor>
#include <QHash>
#include <QPointer>
#include <QRadioButton>
#include <QWidget>

class AnelloFuoco;
class QAbstractButton;
class QLabel;
class QMenuBar;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// An option button whose caption wraps inside its box, as the layout's tall options expect.
class Opzione : public QRadioButton {
    Q_OBJECT
public:
    explicit Opzione(const QString& testo, QWidget* genitore = nullptr);

    // The circle's diameter: the style's, but never smaller than the caption's capitals, since
    // beside a large caption the style's circle is a dot and which option is marked hard to see.
    int latoCerchio() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    // The whole box takes the click: the style's click area is one line high, the caption is not.
    bool hitButton(const QPoint& punto) const override;
};

// The layout scale a widget is drawn at: that of the screen it is on, or, for the window that
// shows the screens and a dialog over it, that of the screen on view; 1 for anything else. The
// screen is the one owner of its scale: everything else asks here.
double ScalaDi(const QWidget* widget);

class Schermo : public QWidget {
    Q_OBJECT
public:
    Schermo(const QString& nome, QSize areaTwips, QWidget* genitore = nullptr);
    ~Schermo() override;

    // Load steps: run once, when the screen is opened.
    virtual void carica() {}
    // Activation steps: run every time the screen is shown, the first time right after carica.
    virtual void attiva() {}

    QWidget* tela() const { return tela_; }
    QMenuBar* barraMenu();  // made on first use, at the top of the screen
    double scala() const { return scala_; }

    // The box of everything the screen can show, in twips: every control placed on the canvas,
    // shown or hidden (an answer box that opens later, "avanti"), never its design area, so
    // nothing moves when a control appears. A screen with nothing placed has its design area.
    QRect contenutoTwips() const;

    void impostaSfondo(const QColor& colore);
    QColor sfondo() const;

    // Places a control at a twip rectangle relative to its parent (the canvas or a frame on it);
    // placing it again moves it. The object name becomes its accessible description.
    void posiziona(QWidget* controllo, const QRect& twips);
    // Lays a control of the canvas over the whole of it, whatever the screen's content: a frame
    // that hides the exercise while it is open. It never widens the content itself.
    void copri(QWidget* controllo);
    void impostaCarattere(QWidget* controllo, const Carattere& carattere);
    // A picture drawn at the control's scaled size (buttons and picture labels).
    void impostaFigura(QWidget* controllo, const QString& risorsa);

    // Controls as the layout describes them. Genitore defaults to the canvas.
    QLabel* creaEtichetta(const QString& nome, const QString& testo, const QRect& twips, const Carattere& c,
                          Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignTop, QWidget* genitore = nullptr);
    QPushButton* creaBottone(const QString& nome, const QString& testo, const QRect& twips, const Carattere& c,
                             QWidget* genitore = nullptr);
    // A command button with a picture above its caption (the caption may be empty).
    QToolButton* creaBottoneFigura(const QString& nome, const QString& testo, const QString& figura, const QRect& twips,
                                   const Carattere& c, QWidget* genitore = nullptr);
    Opzione* creaOpzione(const QString& nome, const QString& testo, const QRect& twips, const Carattere& c,
                         QWidget* genitore = nullptr);
    // A stretched picture with no frame.
    QLabel* creaFigura(const QString& nome, const QString& figura, const QRect& twips, const QString& significato,
                       QWidget* genitore = nullptr);

    // Where the focus goes when the control that had it is disabled or hidden, instead of the
    // next control in the tab order, which may be one whose key undoes the child's work. Here:
    // the canvas, where no key does anything; a screen may know a better place.
    virtual void fuocoAlSicuro();

    // The ring that shows the control with the focus.
    const AnelloFuoco* anello() const { return anello_; }

    // Lays the screen out at a size without showing it, as a page of a window that size would be.
    void prepara(const QSize& dimensione);

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool focusNextPrevChild(bool avanti) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    struct Collocazione {
        QRect twips;
        bool copre = false;  // over the whole canvas
        bool haCarattere = false;
        Carattere carattere;
        QString figura;
        QSize disegnata;  // the size the picture was last drawn at
    };
    Collocazione& collocazione(QWidget* controllo);
    void aggiorna();
    void adattaMenu();
    void applica(QWidget* controllo, Collocazione& posto);
    bool sullaTela(QWidget* controllo, const Collocazione& posto) const;
    void aggiornaAnello();
    void fuocoCambiato(QWidget* prima, QWidget* ora);
    void coloraBarra();

    QSize area_;
    double scala_ = 1.0;
    QRect contenuto_;  // the content box the controls were last placed by, in twips
    int margine_ = 0;  // pixels around the content on the canvas, room for the focus ring
    // Laid out at its real size at least once: until then controls, fonts and pictures are only
    // noted, so nothing is set twice, at a scale of 1 and then at the real one.
    bool disposto_ = false;
    QVBoxLayout* colonna_ = nullptr;
    QWidget* zona_ = nullptr;  // everything below the menu bar
    QWidget* tela_ = nullptr;
    QMenuBar* menu_ = nullptr;
    AnelloFuoco* anello_ = nullptr;
    QPointer<QWidget> primaDellaBarra_;  // the control that had the focus when the keys went to the menu bar
    QHash<QWidget*, Collocazione> posti_;
};
