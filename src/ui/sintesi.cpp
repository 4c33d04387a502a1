// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sintesi.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <limits>
#include <vector>

namespace {

// How long the program, on its way out, waits for an engine still being made.
constexpr int kAttesaUscitaMs = 500;

bool ModuloDiSintesi() {
    // Where Debian and the other distributions put speech-dispatcher's output modules.
    const QStringList cartelle = {
        QStringLiteral("/usr/lib/speech-dispatcher-modules"),
        QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/speech-dispatcher-modules"),
        QStringLiteral("/usr/libexec/speech-dispatcher-modules"),
    };
    for (const QString& c : cartelle) {
        const QStringList moduli = QDir(c).entryList({QStringLiteral("sd_*")}, QDir::Files | QDir::Executable);
        for (const QString& m : moduli)
            if (m != u"sd_dummy") return true;
    }
    return false;
}

bool ServerDelSuono() {
    if (!qEnvironmentVariableIsEmpty("PULSE_SERVER")) return true;
    const QString cartella = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !cartella.isEmpty() && QFileInfo::exists(cartella + QStringLiteral("/pulse/native"));
}

void Avvisa(const QString& motivo) {
    std::fprintf(stderr, "abaco: la voce non è disponibile (%s): gli esercizi vanno avanti senza voce.\n",
                 motivo.toLocal8Bit().constData());
    std::fflush(stderr);
}

}  // namespace

QString MotivoSenzaVoce() {
    if (!QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        return QStringLiteral("manca il modulo speechd di Qt TextToSpeech, nel pacchetto qt6-speech-speechd-plugin");
    // A server given by address is somebody else's to run; otherwise the engine starts the
    // machine's own, and it must be there with something to speak with.
    if (qEnvironmentVariableIsEmpty("SPEECHD_ADDRESS")) {
        if (QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty())
            return QStringLiteral("manca speech-dispatcher, nel pacchetto speech-dispatcher");
        if (!ModuloDiSintesi())
            return QStringLiteral(
                "speech-dispatcher non ha un modulo di sintesi: manca il pacchetto speech-dispatcher-espeak-ng");
    }
    if (!ServerDelSuono()) return QStringLiteral("nessun server del suono");
    return QString();
}

// The engine and what it is to say, on the voice's thread. Everything here runs there.
class MotoreVoce : public QObject {
    Q_OBJECT
public:
    MotoreVoce() : attesa_(new QTimer(this)) {
        attesa_->setSingleShot(true);
        connect(attesa_, &QTimer::timeout, this, &MotoreVoce::parla);
    }

    // Set by the user interface when it closes the voice: nothing more is said, and an engine
    // still being made is dropped as soon as it is.
    std::atomic<bool> chiusa{false};

    void avvia() {
        emit stato(SintesiQt::Stato::Avvio, QString());
        const QString motivo = MotivoSenzaVoce();
        if (!motivo.isEmpty()) {
            nonDisponibile(motivo);
            return;
        }
        // The seconds the voice waits for.
        tts_ = new QTextToSpeech(QStringLiteral("speechd"), this);
        if (chiusa) return;
        if (tts_->state() == QTextToSpeech::Error) {
            // Qt's own reason is English: the program says it in Italian.
            nonDisponibile(QStringLiteral("speech-dispatcher non risponde"));
            return;
        }
        std::optional<QLocale> italiano;
        for (const QLocale& l : tts_->availableLocales()) {
            if (l.language() != QLocale::Italian) continue;
            if (!italiano || l.territory() == QLocale::Italy) italiano = l;
        }
        if (!italiano) {
            nonDisponibile(QStringLiteral("speech-dispatcher non ha una voce italiana"));
            return;
        }
        tts_->setLocale(*italiano);
        connect(tts_, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
            switch (s) {
                case QTextToSpeech::Speaking: emit stato(SintesiQt::Stato::Parla, QString()); break;
                case QTextToSpeech::Ready: emit stato(SintesiQt::Stato::Pronta, QString()); break;
                case QTextToSpeech::Paused: break;
                case QTextToSpeech::Error: errore(); break;
            }
        });
        pronta_ = true;
        emit stato(SintesiQt::Stato::Pronta, QString());
        if (daDire_) di(daDire_->testo, daDire_->quando);
    }

    void di(const QString& testo, QDeadlineTimer quando) {
        if (finita_ || chiusa) return;
        attesa_->stop();
        daDire_ = Richiesta{testo, quando};
        if (!pronta_) return;  // said once the engine is made, unless something replaces it
        // What is being said stops now, even when the new words wait for a clip to end.
        if (tts_->state() == QTextToSpeech::Speaking || tts_->state() == QTextToSpeech::Paused) tts_->stop();
        const qint64 resta = quando.remainingTime();
        if (resta <= 0)
            parla();
        else
            attesa_->start(static_cast<int>(std::min<qint64>(resta, std::numeric_limits<int>::max())));
    }

    void taci() {
        attesa_->stop();
        daDire_.reset();
        if (pronta_ && tts_->state() != QTextToSpeech::Ready) tts_->stop();
    }

signals:
    void stato(SintesiQt::Stato stato, const QString& motivo);

private:
    struct Richiesta {
        QString testo;
        QDeadlineTimer quando;
    };

    void parla() {
        if (!daDire_) return;
        const QString testo = daDire_->testo;
        daDire_.reset();
        if (!testo.isEmpty()) tts_->say(testo);
    }

    void nonDisponibile(const QString& motivo) {
        finita_ = true;
        daDire_.reset();
        Avvisa(motivo);
        emit stato(SintesiQt::Stato::NonDisponibile, motivo);
    }

    // An engine that fails while speaking (its server gone, its output refused) is tried again
    // with the next words; the reason is said once.
    void errore() {
        if (!avvisato_) {
            avvisato_ = true;
            std::fputs("abaco: la voce non ha potuto parlare (speech-dispatcher non risponde più).\n", stderr);
            std::fflush(stderr);
        }
        emit stato(SintesiQt::Stato::Pronta, QString());
    }

    QTextToSpeech* tts_ = nullptr;
    QTimer* attesa_;
    std::optional<Richiesta> daDire_;
    bool pronta_ = false;
    bool finita_ = false;
    bool avvisato_ = false;
};

SintesiQt::SintesiQt() = default;

bool SintesiQt::chiudi(std::chrono::milliseconds attesa) {
    chiusa_ = true;
    if (!filo_ || filo_->isFinished()) return true;
    motore_->chiusa = true;
    QMetaObject::invokeMethod(motore_, &MotoreVoce::taci, Qt::QueuedConnection);
    filo_->quit();
    return filo_->wait(QDeadlineTimer(attesa));
}

SintesiQt::~SintesiQt() {
    if (!filo_) return;
    if (chiudi(std::chrono::milliseconds(kAttesaUscitaMs))) {
        delete filo_;  // the engine went with the thread's end
        return;
    }
    // Still making the engine: the thread finishes alone and touches nothing of the program's.
    disconnect(motore_, nullptr, this, nullptr);
    static std::vector<QThread*> abbandonati;  // kept, never destroyed while they may run
    abbandonati.push_back(filo_);
}

void SintesiQt::avvia() {
    if (filo_ || chiusa_) return;
    filo_ = new QThread;
    filo_->setObjectName(QStringLiteral("abaco-voce"));
    motore_ = new MotoreVoce;
    motore_->moveToThread(filo_);
    connect(filo_, &QThread::finished, motore_, &QObject::deleteLater);
    connect(motore_, &MotoreVoce::stato, this, &SintesiQt::cambiaStato);
    filo_->start();
    QMetaObject::invokeMethod(motore_, &MotoreVoce::avvia, Qt::QueuedConnection);
    if (prima_) {
        const Richiesta r = *prima_;
        prima_.reset();
        MotoreVoce* m = motore_;
        QMetaObject::invokeMethod(
            m, [m, r] { m->di(r.testo, r.quando); }, Qt::QueuedConnection);
    }
}

void SintesiQt::di(const QString& testo, std::chrono::milliseconds dopo) {
    if (chiusa_) return;
    const QDeadlineTimer quando(dopo);
    if (!motore_) {
        prima_ = Richiesta{testo, quando};
        return;
    }
    MotoreVoce* m = motore_;
    QMetaObject::invokeMethod(
        m, [m, testo, quando] { m->di(testo, quando); }, Qt::QueuedConnection);
}

void SintesiQt::taci() {
    if (chiusa_) return;
    if (!motore_) {
        prima_.reset();
        return;
    }
    QMetaObject::invokeMethod(motore_, &MotoreVoce::taci, Qt::QueuedConnection);
}

void SintesiQt::cambiaStato(Stato stato, const QString& motivo) {
    if (stato == Stato::NonDisponibile) motivo_ = motivo;
    if (stato == stato_) return;
    stato_ = stato;
    emit statoCambiato(stato);
}

#include "sintesi.moc"
