// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sheet/scheda.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <vector>

namespace {

const QString kFineRiga = QStringLiteral("\r\n");
const QString kCella = QString(8, QLatin1Char(' '));

// "yy" becomes "yyyy": a sheet kept for years must not leave the century to guess.
QString AnnoQuattroCifre(const QString& formato) {
    QString r;
    r.reserve(formato.size() + 2);
    bool citato = false;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        const QChar ch = formato.at(i);
        if (ch == QLatin1Char('\'')) citato = !citato;
        if (citato || ch != QLatin1Char('y')) {
            r.append(ch);
            continue;
        }
        qsizetype fine = i;
        while (fine < formato.size() && formato.at(fine) == QLatin1Char('y')) ++fine;
        r.append(fine - i >= 4 ? formato.mid(i, fine - i) : QStringLiteral("yyyy"));
        i = fine - 1;
    }
    return r;
}

// The long time format without its time zone ("HH:mm:ss t" → "HH:mm:ss").
QString SenzaFusoOrario(const QString& formato) {
    QString r;
    r.reserve(formato.size());
    bool citato = false;
    for (const QChar ch : formato) {
        if (ch == QLatin1Char('\'')) citato = !citato;
        if (!citato && ch == QLatin1Char('t')) {
            while (!r.isEmpty() && r.back().isSpace()) r.chop(1);
            continue;
        }
        r.append(ch);
    }
    return r.trimmed();
}

// Unicode of the Windows-1252 bytes 0x80 to 0x9F; 0 where the code page defines no character.
constexpr std::array<char16_t, 32> kCp1252Alti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

char Cp1252(char16_t u) {
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
    for (std::size_t i = 0; i < kCp1252Alti.size(); ++i)
        if (kCp1252Alti[i] != 0 && kCp1252Alti[i] == u) return static_cast<char>(0x80 + i);
    return '?';
}

// Counts characters, not UTF-16 units: a surrogate pair is one character and is never split.
// A text without pairs needs no table: its positions are its character counts.
class Caratteri {
public:
    explicit Caratteri(QStringView testo) : testo_(testo) {
        qsizetype i = 0;
        while (i < testo.size() && !coppia(i)) ++i;
        if (i == testo.size()) return;
        prima_.resize(static_cast<std::size_t>(testo.size()) + 1);
        qsizetype n = 0;
        for (qsizetype k = 0; k < testo.size(); ++k) {
            prima_[std::size_t(k)] = n;
            if (!(k > 0 && coppia(k - 1))) ++n;
        }
        prima_.back() = n;
    }
    // Characters between two positions that start characters.
    qsizetype tra(qsizetype da, qsizetype a) const {
        return prima_.empty() ? a - da : prima_[std::size_t(a)] - prima_[std::size_t(da)];
    }
    // The position k characters after da, or the end of the text.
    qsizetype dopo(qsizetype da, qsizetype k) const {
        if (prima_.empty()) return std::min(da + k, testo_.size());
        qsizetype i = da;
        for (; k > 0 && i < testo_.size(); --k) i += coppia(i) ? 2 : 1;
        return i;
    }

private:
    // A high surrogate at i with its low surrogate after it.
    bool coppia(qsizetype i) const {
        return testo_.at(i).isHighSurrogate() && i + 1 < testo_.size() && testo_.at(i + 1).isLowSurrogate();
    }

    QStringView testo_;
    std::vector<qsizetype> prima_;  // characters before each position
};

}  // namespace

QString TestoScheda(const Sessione& sessione, const QString& dataOra, int colonne, bool interlinea) {
    const int n = std::clamp<int>(sessione.NumeroEsercizi, 0, Sessione::kCapacitaRegistro);
    const int c = std::max(1, colonne);
    const int righe = (n + c - 1) / c;

    qsizetype lunghezza = 64 + dataOra.size() + sessione.TitoloEsercizi.size() + sessione.Alunno.size();
    for (int k = 1; k <= n; ++k) lunghezza += kCella.size() + sessione.EserciziEseguiti[std::size_t(k)].size();
    lunghezza += qsizetype(righe) * (qsizetype(c) * kCella.size() + 4);

    QString s;
    s.reserve(lunghezza);
    s += kFineRiga;
    s += QStringLiteral(" Esercizi eseguiti il ");
    s += dataOra;
    s += kFineRiga;
    if (!sessione.Alunno.isEmpty()) {
        s += QStringLiteral("Alunno: ");
        s += sessione.Alunno;
        s += kFineRiga;
    }
    s += kFineRiga;
    s += kFineRiga;
    s += sessione.TitoloEsercizi;
    s += kFineRiga;
    s += kFineRiga;
    for (int r = 0; r < righe; ++r) {
        for (int j = 1; j <= c; ++j) {
            s += kCella;
            const int k = c * r + j;
            if (k <= n) s += sessione.EserciziEseguiti[std::size_t(k)];
        }
        s += kFineRiga;
        if (interlinea) s += kFineRiga;
    }
    return s;
}

QString DataOraScheda(const QDateTime& istante, const QLocale& locale) {
    return locale.toString(istante.date(), AnnoQuattroCifre(locale.dateFormat(QLocale::ShortFormat))) +
           QLatin1Char(' ') + locale.toString(istante.time(), SenzaFusoOrario(locale.timeFormat(QLocale::LongFormat)));
}

QString SpezzaRighe(const QString& testo, int larghezza) {
    const qsizetype w = std::max(1, larghezza) + 1;
    const QChar spazio(QLatin1Char(' '));

    // T runs from `t` to `fine`; the line being filled, L, is always the stretch just before it,
    // from `riga` to `t`, so nothing is ever copied until it goes into the result.
    qsizetype t = 0;
    qsizetype fine = testo.size();
    while (t < fine && testo.at(t) == spazio) ++t;
    while (fine > t && testo.at(fine - 1) == spazio) --fine;
    const QStringView v = QStringView(testo).first(fine);
    const Caratteri car(v);
    qsizetype riga = t;

    QString r;
    r.reserve(fine - t + (fine - t) / w * 2 + 8);
    // The next CR and the next blank from t, looked up again only once t has passed them
    // (-1 when there is none), so the whole text is scanned once.
    qsizetype cr = v.indexOf(QLatin1Char('\r'), t);
    qsizetype blank = v.indexOf(spazio, t);

    const auto aCapo = [&] {
        r += v.sliced(riga, t - riga);
        r += kFineRiga;
        riga = t;
    };
    // A word longer than a line, with the line being filled already empty: a line of it.
    const auto taglia = [&] {
        t = car.dopo(t, w);
        aCapo();
    };

    for (;;) {
        if (cr >= 0 && cr < t) cr = v.indexOf(QLatin1Char('\r'), t);
        if (blank >= 0 && blank < t) blank = v.indexOf(spazio, t);
        // Lengths in characters: L, T up to its next CR, T up to its next blank, the rest of T.
        const qsizetype n = car.tra(riga, t);
        if (cr >= 0 && n + car.tra(t, cr + 1) <= w) {
            t = cr + 1;
            r += v.sliced(riga, t - riga);
            riga = t;
            continue;
        }
        const qsizetype resto = car.tra(t, fine);
        if (blank < 0) {
            if (n > 0 && n + resto > w) {
                aCapo();
            } else if (n + resto <= w) {
                t = fine;
                aCapo();
                return r;
            } else {
                taglia();
            }
            continue;
        }
        if (n + car.tra(t, blank + 1) <= w) {
            t = blank + 1;
        } else if (n == 0) {
            taglia();
        } else {
            aCapo();
        }
    }
}

QByteArray ContenutoScheda(QStringView testo) {
    QByteArray b;
    b.reserve(testo.size() + testo.size() / 8 + 4);
    b += '"';
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar ch = testo.at(i);
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            // Every line end becomes CR LF, whatever the box handed over.
            b += "\r\n";
            if (ch == QLatin1Char('\r') && i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('\n')) ++i;
        } else if (ch.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
            b += '?';  // one character beyond the code page, one byte
            ++i;
        } else {
            b += Cp1252(ch.unicode());
        }
    }
    b += "\"\r\n";
    return b;
}

QString NomeScheda(const QString& alunno) {
    const QString nome = QStringLiteral("esercizieseguiti");
    if (alunno.isEmpty()) return nome;
    QString sicuro = alunno;
    for (QChar& c : sicuro)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    return nome + QLatin1Char('-') + sicuro;
}

QString CartellaSalvataggio(const QString& cartellaProgramma, const QString& documenti, const QString& casa) {
    // Trying is the one honest test: permission bits say nothing of read-only media, of /proc,
    // or of root, who may write where the bits forbid it.
    QTemporaryFile prova(QDir(cartellaProgramma).filePath(QStringLiteral(".abaco-prova-XXXXXX")));
    if (!cartellaProgramma.isEmpty() && prova.open()) return cartellaProgramma;
    return QFileInfo(documenti).isDir() ? documenti : casa;
}

bool SalvaScheda(const QString& percorso, const QString& testo) {
    if (percorso.isEmpty()) return false;
    // A folder, a device or a pipe is never replaced by a file of ours.
    const QFileInfo info(percorso);
    if (info.exists() && !info.isFile()) return false;
    const QByteArray dati = ContenutoScheda(testo);
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The write is checked through the flush too: commit alone would rename a short file into place.
    if (file.write(dati) != dati.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
