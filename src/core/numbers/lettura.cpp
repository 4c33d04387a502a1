// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/numbers/lettura.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// More significant digits than the 767 that can ever decide how a decimal rounds to a double:
// digits beyond them only matter as "something non-zero follows".
constexpr std::size_t kCifreTenute = 800;
// An exponent past this reads the same as any larger one, and keeps the arithmetic far from overflow.
constexpr std::int64_t kEsponenteMassimo = 1'000'000'000;

bool Ignorato(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool Cifra(char16_t c) { return c >= u'0' && c <= u'9'; }

// Walks the text as if the blanks, tabs and line feeds were not there.
class Cursore {
public:
    explicit Cursore(QStringView testo) : testo_(testo) {}
    // The next character, or 0 at the end (0 fits no number either).
    char16_t guarda() {
        while (i_ < testo_.size() && Ignorato(testo_[i_].unicode())) ++i_;
        return i_ < testo_.size() ? testo_[i_].unicode() : u'\0';
    }
    void avanza() { ++i_; }

private:
    QStringView testo_;
    qsizetype i_ = 0;
};

// A number as read: ±0.d1d2d3... scaled so that the first digit stands at 10^esponente.
struct Lettura {
    bool negativo = false;
    std::string cifre;           // from the first non-zero digit, without trailing zeros; empty for zero
    bool troncato = false;       // non-zero digits beyond kCifreTenute were dropped; cifre ends in a '1' for them
    std::int64_t esponente = 0;  // power of ten of the first digit of cifre
};

Lettura Leggi(QStringView testo) {
    Lettura l;
    Cursore c(testo);
    char16_t x = c.guarda();
    if (x == u'+' || x == u'-') {
        l.negativo = x == u'-';
        c.avanza();
        x = c.guarda();
    }

    bool cifraLetta = false;
    std::int64_t significative = 0;  // digits from the first non-zero one, zeros included
    std::int64_t decimali = 0;       // digits after the point
    std::size_t zeriInSospeso = 0;   // zeros after the last non-zero digit, not yet in cifre
    const auto prendi = [&](char16_t d, bool frazione) {
        cifraLetta = true;
        if (frazione) ++decimali;
        if (significative == 0 && d == u'0') return;  // a leading zero carries no value
        ++significative;
        if (d == u'0') {
            if (!l.troncato) ++zeriInSospeso;
            return;
        }
        if (l.troncato) return;
        if (l.cifre.size() + zeriInSospeso + 1 > kCifreTenute) {
            // The zeros up to the limit are exact digits; all that follows is "non-zero".
            l.cifre.append(kCifreTenute - l.cifre.size(), '0');
            l.troncato = true;
            return;
        }
        l.cifre.append(zeriInSospeso, '0');
        zeriInSospeso = 0;
        l.cifre.push_back(static_cast<char>(d));
    };

    for (; Cifra(x); x = c.guarda()) {
        prendi(x, false);
        c.avanza();
    }
    if (x == u'.') {
        c.avanza();
        for (x = c.guarda(); Cifra(x); x = c.guarda()) {
            prendi(x, true);
            c.avanza();
        }
    }
    if (!cifraLetta) return {};

    std::int64_t esponente = 0;
    if (x == u'e' || x == u'E') {
        c.avanza();
        x = c.guarda();
        bool meno = false;
        if (x == u'+' || x == u'-') {
            meno = x == u'-';
            c.avanza();
            x = c.guarda();
        }
        // Without digits the E does not fit, and the reading has already stopped before it.
        for (; Cifra(x); x = c.guarda()) {
            if (esponente < kEsponenteMassimo) esponente = esponente * 10 + (x - u'0');
            c.avanza();
        }
        if (meno) esponente = -esponente;
    }

    if (l.troncato) l.cifre.push_back('1');
    if (l.cifre.empty()) return {};
    // Counts are bounded by the text's length and the exponent by kEsponenteMassimo: no overflow.
    l.esponente = significative - 1 - decimali + esponente;
    return l;
}

}  // namespace

double LeggiNumero(QStringView testo) {
    const Lettura l = Leggi(testo);
    if (l.cifre.empty()) return 0.0;
    constexpr double infinito = std::numeric_limits<double>::infinity();
    const double segno = l.negativo ? -1.0 : 1.0;
    // Far outside the doubles: no need to hand from_chars a long exponent.
    if (l.esponente > 400) return segno * infinito;
    if (l.esponente < -400) return segno * 0.0;

    // d.ddd...e±n, at most kCifreTenute + 1 digits: from_chars rounds it correctly, in no locale.
    std::string testoC;
    testoC.reserve(l.cifre.size() + 8);
    testoC.push_back(l.cifre.front());
    if (l.cifre.size() > 1) {
        testoC.push_back('.');
        testoC.append(l.cifre, 1);
    }
    testoC.push_back('e');
    testoC += std::to_string(l.esponente);
    double valore = 0.0;
    const auto [fine, errore] = std::from_chars(testoC.data(), testoC.data() + testoC.size(), valore);
    if (errore == std::errc::result_out_of_range) return segno * (l.esponente > 0 ? infinito : 0.0);
    if (errore != std::errc() || fine != testoC.data() + testoC.size()) return 0.0;  // cannot happen: we wrote it
    return segno * valore;
}

bool NumeroLettoUguale(QStringView testo, int atteso) {
    const Lettura l = Leggi(testo);
    if (l.cifre.empty()) return atteso == 0;
    // A whole number in int's range has at most ten digits, the first at 10^9 at the most.
    if (l.esponente > 9) return false;
    // Digits below the units leave a fraction; so do the 801 digits of any truncated reading.
    const std::int64_t ultimo = l.esponente - static_cast<std::int64_t>(l.cifre.size()) + 1;
    if (ultimo < 0) return false;
    std::int64_t valore = 0;
    for (const char d : l.cifre) valore = valore * 10 + (d - '0');
    for (std::int64_t i = 0; i < ultimo; ++i) valore *= 10;
    return (l.negativo ? -valore : valore) == static_cast<std::int64_t>(atteso);
}

QString SoloCifre(QStringView testo) {
    QString cifre;
    for (const QChar c : testo)
        if (Cifra(c.unicode())) cifre += c;
    return cifre;
}
