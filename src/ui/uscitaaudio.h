// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's one playback stream on the sound server (PulseAudio, or PipeWire through its
// PulseAudio service), run by a thread of its own.

#include "core/audio/wav.h"

#include <QByteArray>

#include <memory>

class UscitaAudio {
public:
    // The names the server shows for the program (in its mixer, for instance).
    UscitaAudio(const QByteArray& nomeApplicazione, const QByteArray& idApplicazione);
    ~UscitaAudio();
    UscitaAudio(const UscitaAudio&) = delete;
    UscitaAudio& operator=(const UscitaAudio&) = delete;

    // Stops what is playing and starts the clip; nothing stops it. Returns at once: the server is
    // reached from the stream's thread, which plays the clip as soon as it can. Played late it
    // would answer the wrong question, so a clip still waiting for the server after a moment is
    // dropped. With no server the program is silent, and says so once on stderr.
    void suona(std::shared_ptr<const ClipAudio> clip);
    // Connects and opens the stream for clips like this one, so the first one starts at once.
    void prepara(std::shared_ptr<const ClipAudio> clip);

private:
    struct Stato;
    std::unique_ptr<Stato> s_;
};
