// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the program's sound clips: gensuoni <folder>
//
// Every sample is computed here from a few notes, so the clips need no files from anywhere and come out
// byte for byte the same on every build. The clips are 16-bit PCM mono WAV at 44100 Hz:
//   si1.wav .. si4.wav  four cheerful jingles for a right answer, each with its own tune and timbre
//   no.wav              a soft, low "oh-oh" for a wrong answer: gentle, never a buzzer
//   si.wav              a short chime for a completed step

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kFrequenza = 44100;
constexpr double kDuePi = 2.0 * std::numbers::pi;

// One partial of a voice: a multiple of the note's pitch, its level and how fast it dies away.
struct Parziale {
    double multiplo;
    double livello;
    double smorzamento;  // 1/s: the partial falls to 1/e after 1/smorzamento seconds
};

// A timbre: an attack time and a handful of partials. Upper partials die faster than the fundamental,
// which is what makes a struck bar sound round instead of harsh.
struct Timbro {
    double attacco;  // seconds from silence to full level
    std::vector<Parziale> parziali;
};

// A soft glockenspiel: the 2.76 partial of a struck bar gives the shine, and fades quickly.
const Timbro kCampanella{0.004, {{1.0, 1.0, 5.0}, {2.0, 0.22, 9.0}, {2.76, 0.18, 16.0}, {5.4, 0.05, 30.0}}};
// A warm wooden bar: mostly fundamental, a hint of the fourth harmonic, short.
const Timbro kMarimba{0.003, {{1.0, 1.0, 9.0}, {4.0, 0.12, 28.0}, {10.0, 0.02, 60.0}}};
// A music box: bright and sparkling, a clear octave partial.
const Timbro kCarillon{0.002, {{1.0, 1.0, 7.0}, {2.0, 0.35, 12.0}, {3.0, 0.12, 20.0}, {4.2, 0.05, 35.0}}};
// A soft round voice for the wrong answer: almost a pure tone, no bright partials at all.
const Timbro kMorbido{0.035, {{1.0, 1.0, 2.5}, {2.0, 0.10, 5.0}}};

struct Nota {
    double inizio;   // seconds from the start of the clip
    double altezza;  // Hz
    double durata;   // seconds before the note is released
    double volume;
    double glissando = 0.0;  // relative pitch change over the note: -0.03 slides three percent down
};

// Equal-tempered pitch from a MIDI note number (69 = A4 = 440 Hz).
double Altezza(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Clip {
    const char* nome;
    double durata;     // seconds, under one
    double intensita;  // RMS level of the loudest twentieth of a second, 0..1
    const Timbro& timbro;
    std::vector<Nota> note;
};

// Adds one note into the buffer. After its duration the note is released with a short fade, so notes
// never stop dead and click.
void Suona(std::vector<double>& campioni, const Timbro& timbro, const Nota& n) {
    constexpr double kRilascio = 0.04;
    const auto primo = static_cast<std::size_t>(std::lround(n.inizio * kFrequenza));
    const auto lunghezza = static_cast<std::size_t>(std::lround((n.durata + kRilascio) * kFrequenza));
    for (const Parziale& p : timbro.parziali) {
        double fase = 0.0;
        for (std::size_t i = 0; i < lunghezza && primo + i < campioni.size(); ++i) {
            const double t = static_cast<double>(i) / kFrequenza;
            const double avanzamento = std::min(t / n.durata, 1.0);
            const double f = n.altezza * p.multiplo * (1.0 + n.glissando * avanzamento);
            if (f >= kFrequenza / 2.0) break;  // a partial above Nyquist would fold back as noise
            double inviluppo = std::exp(-p.smorzamento * t);
            if (t < timbro.attacco) inviluppo *= std::sin(0.5 * std::numbers::pi * t / timbro.attacco);
            if (t > n.durata) inviluppo *= 0.5 * (1.0 + std::cos(std::numbers::pi * (t - n.durata) / kRilascio));
            campioni[primo + i] += n.volume * p.livello * inviluppo * std::sin(fase);
            fase += kDuePi * f / kFrequenza;
            if (fase > kDuePi) fase -= kDuePi;
        }
    }
}

std::vector<std::int16_t> Sintetizza(const Clip& clip) {
    std::vector<double> campioni(static_cast<std::size_t>(std::lround(clip.durata * kFrequenza)), 0.0);
    for (const Nota& n : clip.note) Suona(campioni, clip.timbro, n);

    // Fade the whole clip in and out, so it starts and ends at silence even if a note is still ringing.
    constexpr double kEntrata = 0.005;
    constexpr double kUscita = 0.03;
    const double totale = static_cast<double>(campioni.size()) / kFrequenza;
    for (std::size_t i = 0; i < campioni.size(); ++i) {
        const double t = static_cast<double>(i) / kFrequenza;
        if (t < kEntrata) campioni[i] *= t / kEntrata;
        if (totale - t < kUscita) campioni[i] *= (totale - t) / kUscita;
    }

    // Level the clips by their loudest moment rather than by their peak: a chord's peak says little
    // about how loud it sounds, and the four right-answer jingles should feel equally loud.
    constexpr std::size_t kFinestra = kFrequenza / 20;
    constexpr double kPiccoMassimo = 0.85;
    double picco = 0.0;
    for (double c : campioni) picco = std::max(picco, std::abs(c));
    double energia = 0.0;
    double energiaMassima = 0.0;
    for (std::size_t i = 0; i < campioni.size(); ++i) {
        energia += campioni[i] * campioni[i];
        if (i >= kFinestra) energia -= campioni[i - kFinestra] * campioni[i - kFinestra];
        energiaMassima = std::max(energiaMassima, energia);
    }
    const double rmsMassimo = std::sqrt(std::max(energiaMassima, 0.0) / kFinestra);
    const double guadagno = picco > 0.0 ? std::min(clip.intensita / rmsMassimo, kPiccoMassimo / picco) : 0.0;
    std::vector<std::int16_t> pcm(campioni.size());
    std::transform(campioni.begin(), campioni.end(), pcm.begin(), [guadagno](double c) {
        return static_cast<std::int16_t>(std::lround(std::clamp(c * guadagno, -1.0, 1.0) * 32767.0));
    });
    return pcm;
}

void Scrivi16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void Scrivi32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A canonical 44-byte header, little-endian whatever the host, then the samples.
std::string Wav(const std::vector<std::int16_t>& pcm) {
    const auto byteDati = static_cast<std::uint32_t>(pcm.size() * 2);
    std::string out;
    out.reserve(44 + byteDati);
    out += "RIFF";
    Scrivi32(out, 36 + byteDati);
    out += "WAVEfmt ";
    Scrivi32(out, 16);
    Scrivi16(out, 1);  // PCM
    Scrivi16(out, 1);  // mono
    Scrivi32(out, kFrequenza);
    Scrivi32(out, kFrequenza * 2);  // bytes per second
    Scrivi16(out, 2);               // bytes per frame
    Scrivi16(out, 16);              // bits per sample
    out += "data";
    Scrivi32(out, byteDati);
    for (std::int16_t c : pcm) Scrivi16(out, static_cast<std::uint16_t>(c));
    return out;
}

// Note names as MIDI numbers, for readable tunes.
enum : int {
    Cs4 = 61,
    E4 = 64,
    C5 = 72,
    E5 = 76,
    F5 = 77,
    G5 = 79,
    A5 = 81,
    C6 = 84,
    D6 = 86,
    E6 = 88,
    F6 = 89,
    G6 = 91,
    A6 = 93,
    C7 = 96
};

std::vector<Clip> Clips() {
    const auto h = Altezza;
    return {
        // A rising C major arpeggio on bells, the top note left to ring.
        {"si1.wav",
         0.80,
         0.25,
         kCampanella,
         {{0.00, h(C5), 0.10, 0.8}, {0.10, h(E5), 0.10, 0.8}, {0.20, h(G5), 0.10, 0.85}, {0.30, h(C6), 0.40, 1.0}}},
        // "Ta-da!": two quick pickup notes on a warm bar, then a bright major chord, strummed so it blooms.
        {"si2.wav",
         0.85,
         0.25,
         kMarimba,
         {{0.00, h(G5), 0.08, 0.8},
          {0.10, h(G5), 0.08, 0.8},
          {0.22, h(C5), 0.50, 0.5},
          {0.23, h(C6), 0.49, 0.9},
          {0.24, h(E6), 0.48, 0.7},
          {0.25, h(G6), 0.47, 0.6}}},
        // A bouncing F major tune that hops up, back, and up to the octave.
        {"si3.wav",
         0.90,
         0.25,
         kCampanella,
         {{0.00, h(F5), 0.09, 0.8},
          {0.11, h(A5), 0.09, 0.8},
          {0.22, h(C6), 0.09, 0.85},
          {0.33, h(A5), 0.09, 0.75},
          {0.44, h(C6), 0.09, 0.85},
          {0.55, h(F6), 0.30, 1.0}}},
        // A music-box sparkle: a quick pentatonic run up to a high C with its third beneath.
        {"si4.wav",
         0.85,
         0.25,
         kCarillon,
         {{0.00, h(C6), 0.05, 0.6},
          {0.06, h(D6), 0.05, 0.65},
          {0.12, h(E6), 0.05, 0.7},
          {0.18, h(G6), 0.05, 0.75},
          {0.24, h(A6), 0.05, 0.8},
          {0.30, h(C7), 0.45, 1.0},
          {0.30, h(E6), 0.45, 0.5}}},
        // Two soft low notes stepping down a minor third, the second sagging a little: "oh-oh".
        {"no.wav", 0.70, 0.18, kMorbido, {{0.00, h(E4), 0.22, 1.0}, {0.28, h(Cs4), 0.32, 1.0, -0.03}}},
        // A short bright step chime: a grace note into a ringing bell.
        {"si.wav", 0.25, 0.22, kCampanella, {{0.00, h(E6), 0.03, 0.6}, {0.04, h(A6), 0.16, 1.0}}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: gensuoni <cartella>\n");
        return 2;
    }
    const std::filesystem::path cartella(argv[1]);
    std::error_code errore;
    std::filesystem::create_directories(cartella, errore);
    if (errore) {
        std::fprintf(stderr, "gensuoni: non posso creare %s: %s\n", cartella.c_str(), errore.message().c_str());
        return 1;
    }
    for (const Clip& clip : Clips()) {
        const std::filesystem::path percorso = cartella / clip.nome;
        const std::string dati = Wav(Sintetizza(clip));
        std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
        file.write(dati.data(), static_cast<std::streamsize>(dati.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "gensuoni: non posso scrivere %s\n", percorso.c_str());
            return 1;
        }
    }
    return 0;
}
