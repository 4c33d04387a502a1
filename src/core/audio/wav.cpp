// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/audio/wav.h"

#include <QFile>

#include <cstring>

namespace {

quint32 Leggi32(const char* p) {
    return static_cast<quint32>(static_cast<unsigned char>(p[0])) |
           static_cast<quint32>(static_cast<unsigned char>(p[1])) << 8 |
           static_cast<quint32>(static_cast<unsigned char>(p[2])) << 16 |
           static_cast<quint32>(static_cast<unsigned char>(p[3])) << 24;
}

quint16 Leggi16(const char* p) {
    return static_cast<quint16>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

constexpr quint16 kPcm = 1;
constexpr quint16 kVirgolaMobile = 3;
constexpr quint16 kEstensibile = 0xFFFE;

// The sample type of a "fmt " chunk of n bytes (at least 16), or nothing for an encoding the
// server is not given.
std::optional<ClipAudio::Campione> Campione(const char* formato, qint64 n) {
    quint16 codifica = Leggi16(formato);
    const quint16 bit = Leggi16(formato + 14);
    // The extensible header names the real encoding in the first two bytes of its subformat.
    if (codifica == kEstensibile) {
        if (n < 40) return std::nullopt;
        codifica = Leggi16(formato + 24);
    }
    if (codifica == kPcm) {
        switch (bit) {
            case 8: return ClipAudio::Campione::U8;
            case 16: return ClipAudio::Campione::S16;
            case 24: return ClipAudio::Campione::S24;
            case 32: return ClipAudio::Campione::S32;
            default: return std::nullopt;
        }
    }
    if (codifica == kVirgolaMobile && bit == 32) return ClipAudio::Campione::F32;
    return std::nullopt;
}

}  // namespace

int ClipAudio::byteFrame() const {
    switch (campione) {
        case Campione::U8: return canali;
        case Campione::S16: return 2 * canali;
        case Campione::S24: return 3 * canali;
        case Campione::S32:
        case Campione::F32: return 4 * canali;
    }
    return canali;
}

std::optional<ClipAudio> DecodificaWav(const QByteArray& file) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return std::nullopt;
    std::optional<ClipAudio> clip;
    for (qsizetype pos = 12; pos + 8 <= file.size();) {
        const char* testa = file.constData() + pos;
        const char* corpo = testa + 8;
        const qint64 lunghezza = Leggi32(testa + 4);
        if (pos + 8 + lunghezza > file.size()) return std::nullopt;
        if (std::memcmp(testa, "fmt ", 4) == 0) {
            if (lunghezza < 16) return std::nullopt;
            const std::optional<ClipAudio::Campione> campione = Campione(corpo, lunghezza);
            const quint16 canali = Leggi16(corpo + 2);
            const quint32 frequenza = Leggi32(corpo + 4);
            if (!campione || canali < 1 || canali > 8 || frequenza < 1000 || frequenza > 384000) return std::nullopt;
            clip = ClipAudio{*campione, static_cast<int>(frequenza), canali, {}};
            // The block size must be the frame the samples make, or the frames would be read askew.
            if (Leggi16(corpo + 12) != clip->byteFrame()) return std::nullopt;
        } else if (std::memcmp(testa, "data", 4) == 0) {
            if (!clip || lunghezza == 0 || lunghezza % clip->byteFrame() != 0) return std::nullopt;
            clip->dati = file.mid(pos + 8, static_cast<qsizetype>(lunghezza));
            return clip;
        }
        pos += 8 + static_cast<qsizetype>(lunghezza) + (lunghezza & 1);
    }
    return std::nullopt;
}

std::optional<ClipAudio> LeggiClip(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // A clip is seconds long; a file of many megabytes is not one of the program's clips.
    constexpr qint64 kMassimo = 64 * 1024 * 1024;
    if (file.size() > kMassimo) return std::nullopt;
    return DecodificaWav(file.readAll());
}
