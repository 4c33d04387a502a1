// SPDX-License-Identifier: GPL-3.0-or-later
#include "scripted/scripted.h"

// Test doubles answer the program from queues a test fills: each draw, yes/no answer and text
// field takes the next queued value, then falls back to a fixed-seed generator,
// rispostaPredefinita or the initial text. Every dialog call is logged in chiamate, and message
// boxes run durante before answering.
double CasualeScriptato::Rnd() {
    // Counted before the queue is checked, so fallback draws count too.
    ++estratti_;
    if (!coda_.empty()) {
        const double v = coda_.front();
        coda_.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(riserva_);
}

bool DialoghiScriptati::rispondi() {
    if (risposte.empty()) return rispostaPredefinita;
    const bool r = risposte.front();
    risposte.pop_front();
    return r;
}

bool DialoghiScriptati::domanda(const QString& testo, const QString& titolo) {
    chiamate.append({QStringLiteral("domanda"), testo, titolo});
    if (durante) durante();
    return rispondi();
}

void DialoghiScriptati::informa(const QString& testo, const QString& titolo) {
    chiamate.append({QStringLiteral("informa"), testo, titolo});
    if (durante) durante();
}

bool DialoghiScriptati::stop(const QString& testo, const QString& titolo) {
    chiamate.append({QStringLiteral("stop"), testo, titolo});
    if (durante) durante();
    return rispondi();
}

void DialoghiScriptati::avvisa(const QString& testo, const QString& titolo) {
    chiamate.append({QStringLiteral("avvisa"), testo, titolo});
    if (durante) durante();
}

QString DialoghiScriptati::chiediTesto(const QString& testo, const QString& titolo, const QString& iniziale,
                                       int lunghezza) {
    chiamate.append({QStringLiteral("testo"), testo, titolo});
    if (durante) durante();
    // With no queued text, the initial text comes back, cut to the same length.
    if (testi.empty()) return iniziale.left(lunghezza);
    // The field takes no more than it is told to.
    const QString t = testi.front().left(lunghezza);
    testi.pop_front();
    return t;
}

std::optional<QString> DialoghiScriptati::salvaConNome(const QString& cartella, const QString& nome,
                                                       const QString& filtro) {
    // Folder and name share one field, joined by '|'; durante is not run here.
    chiamate.append({QStringLiteral("salva"), cartella + QLatin1Char('|') + nome, filtro});
    return percorso;
}
