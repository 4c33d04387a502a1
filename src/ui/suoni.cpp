// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/suoni.h"

#include "ui/uscitaaudio.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cmath>

SuoniQt::SuoniQt(const QString& cartellaSuoni, std::function<void()> beep)
    : cartella_(cartellaSuoni), beep_(std::move(beep)) {
    if (!beep_) beep_ = [] { QApplication::beep(); };
}

SuoniQt::~SuoniQt() = default;

UscitaAudio& SuoniQt::uscita() {
    if (!uscita_)
        uscita_ = std::make_unique<UscitaAudio>(QCoreApplication::applicationName().toUtf8(),
                                                QGuiApplication::desktopFileName().toUtf8());
    return *uscita_;
}

void SuoniQt::precarica() {
    const QDir cartella(cartella_);
    std::shared_ptr<const ClipAudio> prima;
    for (const char* file : {"si1.wav", "si2.wav", "si3.wav", "si4.wav", "no.wav", "si.wav"}) {
        auto c = clip(cartella.filePath(QString::fromLatin1(file)));
        if (!prima) prima = std::move(c);
    }
    // The clips share one format: the stream is opened for it now.
    if (prima) uscita().prepara(std::move(prima));
}

std::shared_ptr<const ClipAudio> SuoniQt::clip(const QString& percorso) {
    const QString chiave = QFileInfo(percorso).absoluteFilePath();
    if (auto it = clip_.constFind(chiave); it != clip_.cend()) return *it;
    std::optional<ClipAudio> letta = LeggiClip(chiave);
    // Not kept when unplayable: a clip put right later is picked up on the next try.
    if (!letta) return nullptr;
    auto c = std::make_shared<const ClipAudio>(std::move(*letta));
    clip_.insert(chiave, c);
    return c;
}

std::chrono::milliseconds SuoniQt::riproduci(const QString& percorso) {
    std::shared_ptr<const ClipAudio> c = clip(percorso);
    // A clip that cannot be played still stops the one under way, and beeps instead.
    const auto durata =
        c ? std::chrono::milliseconds(std::llround(c->secondi() * 1000)) : std::chrono::milliseconds::zero();
    const bool suonabile = c != nullptr;
    uscita().suona(std::move(c));
    if (!suonabile) beep();
    return durata;
}

void SuoniQt::beep() { beep_(); }
