// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real voice: Qt TextToSpeech on speech-dispatcher, with espeak-ng's Italian voice, run by a
// thread of its own.

#include "core/piattaforma.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <optional>

class MotoreVoce;
class QThread;

// Why the voice cannot speak on this machine, found at once, without starting the engine (which
// takes seconds): Qt's speech-dispatcher plugin, speech-dispatcher, a synthesis module for it, a
// sound server. Empty when nothing is missing; whether there is an Italian voice is known only
// once the engine has started.
QString MotivoSenzaVoce();

// Making the engine blocks for seconds (speech-dispatcher lists every voice of every language it
// has), and so may saying something when the server has to be started: the engine lives on the
// voice's own thread, which the user interface only hands requests to and hears back from, so it
// never waits for it. Without an engine, an Italian voice or a sound server the program goes on
// silent, and says why once on stderr.
class SintesiQt : public QObject, public SintesiVocale {
    Q_OBJECT
public:
    enum class Stato {
        Ferma,           // not started yet
        Avvio,           // the engine is being made
        Pronta,          // ready to speak
        Parla,           // speaking
        NonDisponibile,  // silent for the rest of the run
    };
    Q_ENUM(Stato)

    SintesiQt();
    // Ends the voice's thread. An engine still being made is not waited for beyond a moment: its
    // thread is left to finish alone, so the program never hangs on its way out.
    ~SintesiQt() override;

    // Stops the voice for good and ends its thread, waiting at most `attesa`. False when the thread is
    // still busy making the engine (which cannot be interrupted): the program, on its way out,
    // then leaves without it.
    bool chiudi(std::chrono::milliseconds attesa);
    SintesiQt(const SintesiQt&) = delete;
    SintesiQt& operator=(const SintesiQt&) = delete;

    // Starts the voice's thread, which makes the engine. The program calls it once the first
    // screen is painted; what is said before waits for the engine.
    void avvia();
    void di(const QString& testo, std::chrono::milliseconds dopo) override;
    void taci() override;

    Stato stato() const { return stato_; }
    // Why the voice is silent, once it is NonDisponibile.
    const QString& motivo() const { return motivo_; }

signals:
    void statoCambiato(SintesiQt::Stato stato);

private:
    void cambiaStato(Stato stato, const QString& motivo);

    QThread* filo_ = nullptr;
    MotoreVoce* motore_ = nullptr;  // on filo_
    bool chiusa_ = false;           // after chiudi: the engine's thread ends or has ended, and takes nothing more
    Stato stato_ = Stato::Ferma;
    QString motivo_;
    // Asked before the thread started: only the latest counts.
    struct Richiesta {
        QString testo;
        QDeadlineTimer quando;
    };
    std::optional<Richiesta> prima_;
};
