// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real platform, on Qt.

#include "core/piattaforma.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>

#include <functional>
#include <memory>
#include <random>

class QFileDialog;
class QSoundEffect;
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
};

class DialoghiQt : public Dialoghi {
public:
    explicit DialoghiQt(QWidget* finestra = nullptr) : finestra_(finestra) {}
    void impostaFinestra(QWidget* finestra) { finestra_ = finestra; }
    bool domanda(const QString& testo, const QString& titolo) override;
    void informa(const QString& testo, const QString& titolo) override;
    bool stop(const QString& testo, const QString& titolo) override;
    void avvisa(const QString& testo, const QString& titolo) override;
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
std::unique_ptr<QFileDialog> NuovoDialogoSalva(QWidget* finestra, const QString& cartella, const QString& nome,
                                               const QString& filtro);

// Clips are preloaded once; playing one stops the one under way.
class SuoniQt : public Suoni {
public:
    // beep defaults to the system's alert sound.
    explicit SuoniQt(const QString& cartellaSuoni, std::function<void()> beep = {});
    ~SuoniQt() override;
    // Loads the program's clips ahead of their first use. The program calls it once the start
    // screen is painted, so loading never delays the first picture; a clip asked for earlier
    // is loaded on the spot.
    void precarica();
    void riproduci(const QString& percorso) override;
    void beep() override;

private:
    QSoundEffect* effetto(const QString& percorso);

    QString cartella_;
    std::function<void()> beep_;
    QHash<QString, QSoundEffect*> effetti_;
    QSoundEffect* inCorso_ = nullptr;
};

// Prints on the system's default printer; does nothing when there is none.
class StampanteQt : public Stampante {
public:
    void stampa(const QString& testo, const QString& famiglia, int punti) override;
};

// Draws text on an open print device: from the top left, line by line, a new page when one is full.
// Shared by the system printer and by PDF output.
class QPagedPaintDevice;
bool StampaSu(QPagedPaintDevice& dispositivo, const QString& testo, const QString& famiglia, int punti);
