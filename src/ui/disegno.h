// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing that Qt would do at every paint, done so that it costs less on a large screen: pictures
// copied straight, and large text drawn once and kept.

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSet>
#include <QString>

// Widgets paint with smooth picture scaling on, and with it Qt copies even a picture drawn at its
// own size span by span, handing batches of lines to its thread pool, a thread woken for each;
// without it, a picture at its own size on whole pixels is one plain blend of the same pixels.
class CopiaDiretta {
public:
    CopiaDiretta(QPainter* pittore, const QPixmap& figura)
        : pittore_(pittore),
          attiva_(pittore->testRenderHint(QPainter::SmoothPixmapTransform) &&
                  pittore->deviceTransform().type() <= QTransform::TxTranslate && figura.devicePixelRatio() == 1.0) {
        if (attiva_) pittore_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    ~CopiaDiretta() {
        if (attiva_) pittore_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    }
    CopiaDiretta(const CopiaDiretta&) = delete;
    CopiaDiretta& operator=(const CopiaDiretta&) = delete;

private:
    QPainter* pittore_;
    bool attiva_;
};

// The picture at its own size with its corner at `dove`, copied straight.
void Incolla(QPainter* pittore, const QPoint& dove, const QPixmap& figura);

// While one lives, drawings are made for keeping at once, not from their second time: a screen
// drawn unseen ahead of its opening then leaves ready what its opening draws.
class InAnticipo {
public:
    InAnticipo() { ++quanti_; }
    ~InAnticipo() { --quanti_; }
    InAnticipo(const InAnticipo&) = delete;
    InAnticipo& operator=(const InAnticipo&) = delete;
    static bool attivo() { return quanti_ > 0; }

private:
    static int quanti_;
};

// Whether a drawing known by `chiave` is to be kept now: from its second drawing on, or at once
// while an InAnticipo lives; the first time it is only noted in `viste`. A drawing seen once (a
// number being asked, a control hovered once) costs neither the memory nor the extra copy.
bool DaTenere(QSet<QString>& viste, const QString& chiave);

// Text in the painter's font and pen, as QPainter::drawText(box, allineamento, testo) draws it.
// Letters too large for Qt to keep are drawn once and kept as a picture of the same pixels.
void DisegnaScritta(QPainter* pittore, const QRect& box, int allineamento, const QString& testo);
