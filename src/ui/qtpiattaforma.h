// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real platform, on Qt.

#include "core/piattaforma.h"

#include <QMessageBox>
#include <QPointer>

#include <memory>
#include <random>

class QDialog;
class QFileDialog;
class QWidget;

class CasualeQt : public Casuale {
public:
    CasualeQt();  // seeded once from the clock
    double Rnd() override;

private:
    std::mt19937_64 generatore_;
};

class OrologioQt : public Orologio {
public:
    QDateTime adesso() const override;
    QLocale locale() const override;
    std::chrono::milliseconds trascorso() const override;
};

class DialoghiQt : public Dialoghi {
public:
    explicit DialoghiQt(QWidget* finestra = nullptr) : finestra_(finestra) {}
    void impostaFinestra(QWidget* finestra) { finestra_ = finestra; }
    bool domanda(const QString& testo, const QString& titolo) override;
    void informa(const QString& testo, const QString& titolo) override;
    bool stop(const QString& testo, const QString& titolo) override;
    void avvisa(const QString& testo, const QString& titolo) override;
    QString chiediTesto(const QString& testo, const QString& titolo, const QString& iniziale, int lunghezza) override;
    std::optional<QString> salvaConNome(const QString& cartella, const QString& nome, const QString& filtro) override;

private:
    QPointer<QWidget> finestra_;
};

// The message box and the Save-As dialog as the real platform shows them: Qt's own, over the
// window, with their text and sizes at the scale of the screen on view. The platform runs them
// with exec(); the gallery and the tests show them without waiting.
std::unique_ptr<QMessageBox> NuovoMessaggio(QWidget* finestra, QMessageBox::Icon icona, const QString& testo,
                                            const QString& titolo, QMessageBox::StandardButtons bottoni,
                                            QMessageBox::StandardButton predefinito);
// A question with a one-line field ("testo") and OK, the question mark beside them.
std::unique_ptr<QDialog> NuovaDomandaTesto(QWidget* finestra, const QString& testo, const QString& titolo,
                                           const QString& iniziale, int lunghezza);
std::unique_ptr<QFileDialog> NuovoDialogoSalva(QWidget* finestra, const QString& cartella, const QString& nome,
                                               const QString& filtro);
