// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's style: Qt's own, with the sizes it takes from the style grown by the layout
// scale of the screen a widget belongs to, so the parts Qt draws keep their size beside the
// scaled text: the circle of an option and the check of a menu item, the scroll bars, the menu
// bar and its menus, and the message boxes and the Save-As dialog, which stay Qt's own dialogs,
// with their focus mark, arrows and icons.

#include <QProxyStyle>

class StileScalato : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metrica, const QStyleOption* opzione, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType tipo, const QStyleOption* opzione, const QSize& contenuto,
                           const QWidget* widget) const override;
    int layoutSpacing(QSizePolicy::ControlType a, QSizePolicy::ControlType b, Qt::Orientation verso,
                      const QStyleOption* opzione, const QWidget* widget) const override;
    // The menu bar's active item is drawn highlighted also when it was reached by the keys (Alt,
    // F10, the arrows), not only while its menu is open or the mouse presses it.
    void drawControl(ControlElement elemento, const QStyleOption* opzione, QPainter* painter,
                     const QWidget* widget) const override;
    // The panel of a command or tool button is drawn once for each look and size, and kept. In
    // dialogs the focus mark, the arrows and the combo boxes' arrow part grow with the screen.
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl controllo, const QStyleOptionComplex* opzione, QPainter* pittore,
                            const QWidget* widget) const override;
    QRect subControlRect(ComplexControl controllo, const QStyleOptionComplex* opzione, SubControl parte,
                         const QWidget* widget) const override;
    // Text drawn as the style in use draws it, through DisegnaScritta.
    void drawItemText(QPainter* pittore, const QRect& box, int allineamento, const QPalette& palette, bool attivo,
                      const QString& testo, QPalette::ColorRole ruolo) const override;
    // The pictures of tool buttons and labels, copied straight when drawn at their own size.
    void drawItemPixmap(QPainter* pittore, const QRect& box, int allineamento, const QPixmap& figura) const override;
    QIcon standardIcon(StandardPixmap icona, const QStyleOption* opzione, const QWidget* widget) const override;
};

// Makes StileScalato the application's style, over the style in use; nothing if it already is.
void InstallaStileScalato();
