// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>

// The one top-level window: full-screen, frameless, showing one screen at a time.
class FinestraPrincipale : public QStackedWidget {
    Q_OBJECT
public:
    explicit FinestraPrincipale(QWidget* genitore = nullptr);
};
