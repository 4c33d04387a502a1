// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Files as the tests of saving see them, and a disk that fills up.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/resource.h>
#include <csignal>

// What LeggiFile gives for a file it cannot read.
inline const QByteArray kIlleggibile("<unreadable>");

// The whole file, or kIlleggibile.
inline QByteArray LeggiFile(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : kIlleggibile;
}

// Writes the bytes as the whole file; whether every one was written.
inline bool ScriviFile(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    return f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size();
}

// While it lives, no file of this process grows beyond the given bytes: a write past them fails as
// on a full disk (EFBIG), instead of ending the process with SIGXFSZ.
class DiscoPieno {
public:
    explicit DiscoPieno(rlim_t byte) {
        if (getrlimit(RLIMIT_FSIZE, &prima_) != 0) return;
        segnale_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit pieno = prima_;
        pieno.rlim_cur = byte;
        attivo_ = setrlimit(RLIMIT_FSIZE, &pieno) == 0;
    }
    ~DiscoPieno() {
        if (attivo_) setrlimit(RLIMIT_FSIZE, &prima_);
        if (segnale_ != SIG_ERR) std::signal(SIGXFSZ, segnale_);
    }
    DiscoPieno(const DiscoPieno&) = delete;
    DiscoPieno& operator=(const DiscoPieno&) = delete;

    // Whether the limit is in place.
    bool attivo() const { return attivo_; }

private:
    rlimit prima_{};
    void (*segnale_)(int) = SIG_ERR;
    bool attivo_ = false;
};
