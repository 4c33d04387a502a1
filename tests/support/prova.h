// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the tests that drive the whole program: each test function starts on a program
// of its own on the scripted platform, which goes when the function ends.

#include "guida.h"

#include <QApplication>
#include <QObject>
#include <QTest>

#include <memory>

class ProvaSulProgramma : public QObject {
    Q_OBJECT
public:
    enum class Inizio {
        Menu,                // the menu in view
        FinestraAttiva,      // the window active, for keys and touch, on the start screen
        MenuFinestraAttiva,  // the window active, then the menu in view
    };
    explicit ProvaSulProgramma(Inizio inizio = Inizio::Menu) : inizio_(inizio) {}

protected:
    std::unique_ptr<Ambiente> a;

private slots:
    void init() {
        a = std::make_unique<Ambiente>();
        if (inizio_ != Inizio::Menu) {
            QApplication::setActiveWindow(&a->app.finestra);
            QVERIFY(QTest::qWaitForWindowActive(&a->app.finestra));
        }
        if (inizio_ != Inizio::FinestraAttiva) guida::AlMenu(*a);
    }
    void cleanup() { a.reset(); }

private:
    Inizio inizio_;
};
