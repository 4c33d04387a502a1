// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scripted platform: tests and the gallery pin every random draw, answer every question and
// read back every sound, print and dialog the program asked for.

#include "core/piattaforma.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>
#include <initializer_list>
#include <random>

class CasualeScriptato : public Casuale {
public:
    // Values handed out in order; once they run out a fixed-seed generator takes over.
    void script(std::initializer_list<double> valori) { coda_.insert(coda_.end(), valori); }
    void script(const QList<double>& valori) { coda_.insert(coda_.end(), valori.begin(), valori.end()); }
    void svuota() { coda_.clear(); }
    std::size_t rimasti() const { return coda_.size(); }
    int estratti() const { return estratti_; }
    double Rnd() override;

private:
    std::deque<double> coda_;
    std::mt19937 riserva_{20261216};
    int estratti_ = 0;
};

class OrologioScriptato : public Orologio {
public:
    QDateTime istante = QDateTime(QDate(2026, 12, 16), QTime(22, 10, 38));
    QLocale lingua = QLocale(QLocale::Italian, QLocale::Italy);
    std::chrono::milliseconds tempo{0};  // the steady clock: stands still until a test moves it
    QDateTime adesso() const override { return istante; }
    QLocale locale() const override { return lingua; }
    std::chrono::milliseconds trascorso() const override { return tempo; }
};

class DialoghiScriptati : public Dialoghi {
public:
    struct Chiamata {
        QString tipo;  // "domanda", "informa", "stop", "avvisa", "testo", "salva"
        QString testo;
        QString titolo;
    };
    QList<Chiamata> chiamate;
    std::deque<bool> risposte;  // answers to domanda and stop, in order
    bool rispostaPredefinita = false;
    std::deque<QString> testi;        // what chiediTesto's field holds at OK, in order (then what it was given)
    std::optional<QString> percorso;  // what the Save-As dialog returns (nothing: cancelled)
    std::function<void()> durante;    // runs while a message box is open, before its answer

    bool domanda(const QString& testo, const QString& titolo) override;
    void informa(const QString& testo, const QString& titolo) override;
    bool stop(const QString& testo, const QString& titolo) override;
    void avvisa(const QString& testo, const QString& titolo) override;
    QString chiediTesto(const QString& testo, const QString& titolo, const QString& iniziale, int lunghezza) override;
    std::optional<QString> salvaConNome(const QString& cartella, const QString& nome, const QString& filtro) override;

private:
    bool rispondi();
};

class SuoniScriptati : public Suoni {
public:
    QStringList riprodotti;                  // paths, in order
    int bip = 0;                             // system beeps
    std::chrono::milliseconds durata{1000};  // how long every clip plays
    std::chrono::milliseconds riproduci(const QString& percorso) override {
        riprodotti << percorso;
        return durata;
    }
    void beep() override { ++bip; }
};

// A voice that notes what it was asked to say, and when.
class SintesiScriptata : public SintesiVocale {
public:
    struct Detto {
        QString testo;
        std::chrono::milliseconds dopo;
        bool operator==(const Detto&) const = default;
    };
    QList<Detto> detti;  // in order
    int silenzi = 0;     // calls to taci
    void di(const QString& testo, std::chrono::milliseconds dopo) override { detti.append({testo, dopo}); }
    void taci() override { ++silenzi; }
};

class StampanteScriptata : public Stampante {
public:
    struct Stampa {
        QString testo;
        QString famiglia;
        int punti = 0;
        QString lavoro;
    };
    QList<Stampa> stampe;                       // every print asked for, whatever its outcome
    EsitoStampa esito = EsitoStampa::Stampato;  // what every print answers
    EsitoStampa stampa(const QString& lavoro, const QString& testo, const QString& famiglia, int punti) override {
        stampe.append({testo, famiglia, punti, lavoro});
        return esito;
    }
};
