// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real sound player: the program's clips on the desktop's sound server.

#include "core/audio/wav.h"
#include "core/piattaforma.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class UscitaAudio;

// Clips are read and decoded once; playing one stops the one under way. A clip that cannot be
// read or decoded gives the beep; with no sound server the program plays nothing.
class SuoniQt : public Suoni {
public:
    // beep defaults to the system's alert sound.
    explicit SuoniQt(const QString& cartellaSuoni, std::function<void()> beep = {});
    ~SuoniQt() override;
    // Reads the program's clips and connects to the sound server ahead of the first answer. The
    // program calls it once the start screen is painted, so neither delays the first picture; a
    // clip asked for earlier is read on the spot.
    void precarica();
    std::chrono::milliseconds riproduci(const QString& percorso) override;
    void beep() override;

private:
    std::shared_ptr<const ClipAudio> clip(const QString& percorso);
    UscitaAudio& uscita();

    QString cartella_;
    std::function<void()> beep_;
    QHash<QString, std::shared_ptr<const ClipAudio>> clip_;
    std::unique_ptr<UscitaAudio> uscita_;
};
