// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStackedWidget>

#include <functional>

// The one top-level window: full-screen, frameless, showing one screen at a time.
class FinestraPrincipale : public QStackedWidget {
    Q_OBJECT
public:
    explicit FinestraPrincipale(QWidget* genitore = nullptr);

    // What a request to close the window (Alt+F4, the window manager) asks before it closes it:
    // true lets the window close. Without it the window closes at once.
    void impostaChiusura(std::function<bool()> chiedi) { chiedi_ = std::move(chiedi); }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    std::function<bool()> chiedi_;
    bool chiedendo_ = false;
};
