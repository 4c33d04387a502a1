// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound clip read from a WAV file, its samples ready for the sound server as they stand.

#include <QByteArray>
#include <QString>

#include <optional>

struct ClipAudio {
    enum class Campione { U8, S16, S24, S32, F32 };  // little-endian, as WAV stores them
    Campione campione = Campione::S16;
    int frequenza = 0;  // frames per second
    int canali = 0;
    QByteArray dati;  // whole frames, channels interleaved

    int byteFrame() const;
    qint64 frame() const { return dati.size() / byteFrame(); }
    double secondi() const { return static_cast<double>(frame()) / frequenza; }
};

// PCM (8, 16, 24 or 32 bits) or 32-bit float, one to eight channels, the format before a data
// chunk that holds at least one frame and ends within the file. Anything else is not a clip: a
// file cut short, a header alone, another encoding.
std::optional<ClipAudio> DecodificaWav(const QByteArray& file);

// The file at the path, decoded; nothing when it cannot be read or is no clip.
std::optional<ClipAudio> LeggiClip(const QString& percorso);
