// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings/impostazioni.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>

namespace {

// The message for any id that is not among the known exercises; %1 takes the id exactly as
// written.
const QString kSconosciuto = QStringLiteral("esercizio sconosciuto \"%1\" (l'elenco degli esercizi: abaco --elenco)");

// Linear search by exact, case-sensitive id; the first match wins. The pointer is into the
// caller's span and is nullptr when no exercise has that id.
const EsercizioNoto* Trova(std::span<const EsercizioNoto> esercizi, const QString& id) {
    const auto e = std::find_if(esercizi.begin(), esercizi.end(), [&id](const EsercizioNoto& n) { return n.id == id; });
    return e == esercizi.end() ? nullptr : &*e;
}

// Case is folded first, so "SÌ", "True" and "NO" are accepted. Anything else, such as "1", "vero"
// or an empty value, gives nullopt, and the caller reports it.
std::optional<bool> Booleano(const QString& valore) {
    const QString v = valore.toLower();
    if (v == u"sì" || v == u"si" || v == u"true") return true;
    if (v == u"no" || v == u"false") return false;
    return std::nullopt;
}

// What a value reads as in a report: in quotes when the reader would otherwise cut or change it.
QString Scritto(const QString& valore) {
    // ';' must be quoted because an unquoted value ends at ';'. A '"' must be quoted because a
    // leading quote makes the reader expect a quoted value.
    const bool quotato = valore.contains(QLatin1Char(';')) || valore.contains(QLatin1Char('"')) ||
                         valore.contains(QLatin1Char('\\')) || valore.startsWith(QLatin1Char('#'));
    if (!quotato) return valore;
    QString s = valore;
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// Writes the words Booleano reads back, so the report can be used again as a settings file.
QString SiNo(bool v) { return v ? QStringLiteral("sì") : QStringLiteral("no"); }

// One key: how its value is read into the settings. Returns what is wrong, or nothing.
using Lettore = QString (*)(Impostazioni&, const QString& valore, const QString& id, const Origine&,
                            std::span<const EsercizioNoto>);

// The value and its origin are always replaced together, so the report names the source that last
// set the value.
template <typename T>
void Imposta(Impostata<T>& voce, T valore, const Origine& origine) {
    voce.valore = std::move(valore);
    voce.origine = origine;
}

// A bad value leaves the setting and its origin untouched, so an earlier source's value stays in
// effect.
QString LeggiBooleano(Impostata<bool>& voce, const QString& valore, const Origine& origine) {
    const std::optional<bool> b = Booleano(valore);
    if (!b) return QStringLiteral("\"%1\" non è un valore valido (sì o no)").arg(valore);
    Imposta(voce, *b, origine);
    return {};
}

// One row of the key table: the key as written, or the prefix when conEsercizio is set, and the
// reader for its value.
struct Chiave {
    const char* nome;
    bool conEsercizio;  // "massimo." followed by an exercise's id
    Lettore leggi;
};

// ComponiImpostazioni takes the first matching row in this order, and NomiChiavi lists the keys in
// the same order.
const Chiave kChiavi[] = {
    {"esercizi", false,
     [](Impostazioni& i, const QString& valore, const QString&, const Origine& o, std::span<const EsercizioNoto> noti) {
         // "tutti" in any case is stored as the empty list, which offerto reads as every exercise.
         if (valore.compare(u"tutti", Qt::CaseInsensitive) == 0) {
             Imposta(i.esercizi, QStringList(), o);
             return QString();
         }
         QStringList ids;
         for (const QString& parte : valore.split(QLatin1Char(','))) {
             const QString id = parte.trimmed();
             // Empty parts and repeats are skipped, so "a,, a ,a" gives [a]. The first unknown id
             // stops the read and leaves the earlier list in place.
             if (id.isEmpty() || ids.contains(id)) continue;
             if (!Trova(noti, id)) return kSconosciuto.arg(id);
             ids << id;
         }
         // Reached only when the value had nothing but commas and blanks, for example ", ,".
         if (ids.isEmpty())
             return QStringLiteral("nessun esercizio indicato (\"tutti\", o gli esercizi separati da virgole)");
         Imposta(i.esercizi, ids, o);
         return QString();
     }},
    {"esercizio", false,
     [](Impostazioni& i, const QString& valore, const QString&, const Origine& o, std::span<const EsercizioNoto> noti) {
         // Empty: the start screen, so a later file can undo an earlier one's start.
         if (!valore.isEmpty() && !Trova(noti, valore)) return kSconosciuto.arg(valore);
         // An empty value is stored too, with its origin.
         Imposta(i.esercizio, valore, o);
         return QString();
     }},
    {"prosegui", false,
     [](Impostazioni& i, const QString& valore, const QString&, const Origine& o, std::span<const EsercizioNoto>) {
         const QString v = valore.toLower();
         if (v != u"automatico" && v != u"avanti")
             return QStringLiteral("\"%1\" non è un valore valido (automatico o avanti)").arg(valore);
         // Only the two words are valid, in any case: "automatico" stores true and "avanti" stores
         // false.
         Imposta(i.prosegui, v == u"automatico", o);
         return QString();
     }},
    {"massimo.", true,
     [](Impostazioni& i, const QString& valore, const QString& id, const Origine& o,
        std::span<const EsercizioNoto> noti) {
         // id is the text after "massimo."; the key "massimo." alone searches for an empty id.
         const EsercizioNoto* e = Trova(noti, id);
         if (!e) return kSconosciuto.arg(id);
         if (e->massimi.isEmpty())
             return QStringLiteral("l'esercizio \"%1\" non ha la scelta del numero massimo").arg(id);
         // "1.999" as the frame writes it, or "1999".
         QString cifre = valore;
         // A '.' fourth from the end is dropped: "1.999" becomes 1999. The rule applies only above
         // four characters, so "1.99" keeps its dot and fails toInt.
         if (cifre.size() > 4 && cifre.at(cifre.size() - 4) == QLatin1Char('.')) cifre.remove(cifre.size() - 4, 1);
         bool numero = false;
         const int n = cifre.toInt(&numero);
         // The number must be one of the values the frame offers; the message lists them in the
         // exercise's own order.
         if (!numero || !e->massimi.contains(n)) {
             QStringList offerti;
             for (Intero m : e->massimi) offerti << QString::number(m);
             return QStringLiteral("\"%1\" non è tra i valori offerti (%2)")
                 .arg(valore, offerti.join(QStringLiteral(", ")));
         }
         // operator[] adds the entry for the id when it is missing.
         Imposta(i.massimi[id], static_cast<Intero>(n), o);
         return QString();
     }},
    {"alunno", false,
     [](Impostazioni& i, const QString& valore, const QString&, const Origine& o, std::span<const EsercizioNoto>) {
         // Any text is accepted once PulisciNome has tidied it; a name that tidies to empty means
         // no pupil.
         Imposta(i.alunno, PulisciNome(valore), o);
         return QString();
     }},
    {"chiedi_alunno", false,
     [](Impostazioni& i, const QString& valore, const QString&, const Origine& o, std::span<const EsercizioNoto>) {
         return LeggiBooleano(i.chiediAlunno, valore, o);
     }},
    {"voce", false,
     [](Impostazioni& i, const QString& valore, const QString&, const Origine& o, std::span<const EsercizioNoto>) {
         return LeggiBooleano(i.voce, valore, o);
     }},
};

// Lists the keys for the unknown-key message, with the prefix key shown as "massimo.<esercizio>".
QString NomiChiavi() {
    QStringList nomi;
    for (const Chiave& c : kChiavi)
        nomi << (c.conEsercizio ? QString::fromLatin1(c.nome) + QStringLiteral("<esercizio>")
                                : QString::fromLatin1(c.nome));
    return nomi.join(QStringLiteral(", "));
}

// A value as written after '=': up to a ';' comment, or in double quotes.
std::optional<QString> Valore(QStringView testo, QString& errore) {
    // An unquoted value runs up to the first ';' and is trimmed. '#' does not start a comment
    // here, so "a # b" keeps it.
    if (!testo.startsWith(QLatin1Char('"'))) {
        const qsizetype commento = testo.indexOf(QLatin1Char(';'));
        return (commento < 0 ? testo : testo.first(commento)).trimmed().toString();
    }
    QString valore;
    qsizetype i = 1;
    for (; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c == QLatin1Char('"')) break;
        // A backslash takes the next character literally, so "a\"b" reads as a"b. A backslash with
        // nothing after it is kept as it is.
        if (c == QLatin1Char('\\') && i + 1 < testo.size()) ++i;
        valore += testo.at(i);
    }
    // The loop ran off the end, so no closing quote was found.
    if (i >= testo.size()) {
        errore = QStringLiteral("mancano le virgolette di chiusura");
        return std::nullopt;
    }
    const QStringView resto = testo.sliced(i + 1).trimmed();
    // After the closing quote only blanks or a comment may follow.
    if (!resto.isEmpty() && !resto.startsWith(QLatin1Char(';')) && !resto.startsWith(QLatin1Char('#'))) {
        errore = QStringLiteral("testo dopo le virgolette di chiusura");
        return std::nullopt;
    }
    return valore;
}

// The place named in reports: "predefinito" for defaults, the path and line for files, the option
// for the command line.
QString Dove(const Origine& o) {
    switch (o.tipo) {
        case Origine::Tipo::Predefinita: return QStringLiteral("predefinito");
        case Origine::Tipo::File: return QStringLiteral("%1, riga %2").arg(o.file).arg(o.riga);
        case Origine::Tipo::RigaDiComando: return QStringLiteral("riga di comando (%1)").arg(o.opzione);
    }
    return {};
}

}  // namespace

// An empty list means the menu offers every exercise.
bool Impostazioni::offerto(const QString& id) const {
    return esercizi.valore.isEmpty() || esercizi.valore.contains(id);
}

Intero Impostazioni::massimo(const QString& id, Intero predefinito) const {
    const auto m = massimi.constFind(id);
    return m == massimi.cend() ? predefinito : m->valore;
}

QList<Assegnazione> LeggiFileImpostazioni(const QByteArray& contenuto, const QString& file,
                                          QList<ErroreImpostazione>& errori) {
    QList<Assegnazione> assegnazioni;
    // Each error is tied to this file and the given line, which counts from 1.
    const auto errore = [&](int riga, const QString& chiave, const QString& testo) {
        errori.append({Origine::daFile(file, riga), chiave, testo});
    };
    bool altraSezione = false;
    int numero = 0;
    // The loop runs while inizio <= size, so the text after the last newline is read as a line. A
    // trailing newline adds one empty line, which is skipped.
    for (qsizetype inizio = 0; inizio <= contenuto.size();) {
        qsizetype fine = contenuto.indexOf('\n', inizio);
        if (fine < 0) fine = contenuto.size();
        QByteArrayView byte = QByteArrayView(contenuto).sliced(inizio, fine - inizio);
        inizio = fine + 1;
        ++numero;
        // CR LF line ends lose the CR, so a key or value never ends in '\r'.
        if (byte.endsWith('\r')) byte.chop(1);
        // A fresh decoder for each line keeps one bad line from marking the next ones. Line
        // numbers still advance past the bad line.
        QStringDecoder utf8(QStringConverter::Utf8);
        const QString riga = QString(utf8.decode(byte)).trimmed();
        if (utf8.hasError()) {
            errore(numero, {}, QStringLiteral("la riga non è testo UTF-8"));
            continue;
        }
        if (riga.isEmpty() || riga.startsWith(QLatin1Char(';')) || riga.startsWith(QLatin1Char('#'))) continue;
        if (riga.startsWith(QLatin1Char('['))) {
            // Only [General], in any case, keeps lines read. A '[' line without ']' is compared
            // whole, so it is always reported as unknown. The section lasts until the next header.
            const QString sezione = riga.endsWith(QLatin1Char(']')) ? riga.sliced(1, riga.size() - 2).trimmed() : riga;
            altraSezione = sezione.compare(u"General", Qt::CaseInsensitive) != 0;
            if (altraSezione)
                errore(numero, {},
                       QStringLiteral("sezione %1 sconosciuta: le sue righe sono ignorate (le chiavi stanno fuori da "
                                      "ogni sezione o in [General])")
                           .arg(riga));
            continue;
        }
        if (altraSezione) continue;
        // The first '=' splits the line, so a value may itself contain '='.
        const qsizetype uguale = riga.indexOf(QLatin1Char('='));
        if (uguale < 0) {
            errore(numero, {}, QStringLiteral("\"%1\" non è nella forma chiave = valore").arg(riga));
            continue;
        }
        const QString chiave = riga.first(uguale).trimmed();
        if (chiave.isEmpty()) {
            errore(numero, {}, QStringLiteral("manca la chiave prima di \"=\""));
            continue;
        }
        QString sbagliato;
        const std::optional<QString> valore = Valore(QStringView(riga).sliced(uguale + 1).trimmed(), sbagliato);
        if (!valore) {
            errore(numero, chiave, sbagliato);
            continue;
        }
        assegnazioni.append({chiave, *valore, Origine::daFile(file, numero)});
    }
    return assegnazioni;
}

LetturaImpostazioni ComponiImpostazioni(const QList<Assegnazione>& assegnazioni,
                                        std::span<const EsercizioNoto> esercizi) {
    LetturaImpostazioni r;
    // Assignments are applied in list order, so a later source's value overwrites an earlier one.
    for (const Assegnazione& a : assegnazioni) {
        const Chiave* chiave = nullptr;
        QString id;
        for (const Chiave& c : kChiavi) {
            const QLatin1StringView nome(c.nome);
            // Plain keys must match exactly and case-sensitively; the prefix key matches by
            // startsWith.
            if (c.conEsercizio ? a.chiave.startsWith(nome) : a.chiave == nome) {
                chiave = &c;
                if (c.conEsercizio) id = a.chiave.sliced(nome.size());
                break;
            }
        }
        if (!chiave) {
            r.errori.append(
                {a.origine, a.chiave, QStringLiteral("chiave sconosciuta (le chiavi sono %1)").arg(NomiChiavi())});
            continue;
        }
        const QString errore = chiave->leggi(r.impostazioni, a.valore.trimmed(), id, a.origine, esercizi);
        if (!errore.isEmpty()) r.errori.append({a.origine, a.chiave, errore});
    }
    // Starting where the child could not come back to from the menu is a mistake in the lesson.
    Impostata<QString>& inizio = r.impostazioni.esercizio;
    // This check runs after every assignment, because "esercizi" may come after "esercizio". The
    // error is placed at the start exercise's own origin, and the start then falls back to the
    // default: empty, with the default origin.
    if (!inizio.valore.isEmpty() && !r.impostazioni.offerto(inizio.valore)) {
        r.errori.append({inizio.origine, QStringLiteral("esercizio"),
                         QStringLiteral("l'esercizio \"%1\" non è tra quelli che il menù offre (esercizi = %2)")
                             .arg(inizio.valore, r.impostazioni.esercizi.valore.join(QStringLiteral(", ")))});
        inizio = {};
    }
    return r;
}

QString DescriviErrore(const ErroreImpostazione& errore) {
    const Origine& o = errore.origine;
    QString dove;
    switch (o.tipo) {
        case Origine::Tipo::Predefinita: break;
        case Origine::Tipo::File: dove = (o.riga > 0 ? Dove(o) : o.file) + QStringLiteral(": "); break;
        case Origine::Tipo::RigaDiComando: dove = o.opzione + QStringLiteral(": "); break;
    }
    // An option already names its key, so the key is repeated only for files.
    const QString chiave = errore.chiave.isEmpty() || o.tipo == Origine::Tipo::RigaDiComando
                               ? QString()
                               : errore.chiave + QStringLiteral(": ");
    // In a file the line is passed over and the rest is read; an option stops the program.
    const QString seguito = o.tipo == Origine::Tipo::File && o.riga > 0 ? QStringLiteral("; riga ignorata") : QString();
    return dove + chiave + errore.testo + seguito;
}

QString DescriviImpostazioni(const Impostazioni& i, std::span<const EsercizioNoto> esercizi) {
    QString testo;
    const auto riga = [&testo](const QString& chiave, const QString& valore, const Origine& origine) {
        QString s = chiave + QStringLiteral(" =");
        if (!valore.isEmpty()) s += QLatin1Char(' ') + valore;
        // Each line is padded to 40 columns so the ';' comments line up; a longer line is not cut.
        testo += s.leftJustified(40) + QStringLiteral("  ; ") + Dove(origine) + QLatin1Char('\n');
    };
    riga(QStringLiteral("esercizi"),
         i.esercizi.valore.isEmpty() ? QStringLiteral("tutti") : i.esercizi.valore.join(QStringLiteral(", ")),
         i.esercizi.origine);
    riga(QStringLiteral("esercizio"), i.esercizio.valore, i.esercizio.origine);
    riga(QStringLiteral("prosegui"), i.prosegui.valore ? QStringLiteral("automatico") : QStringLiteral("avanti"),
         i.prosegui.origine);
    for (const EsercizioNoto& e : esercizi) {
        if (e.massimi.isEmpty()) continue;
        const auto m = i.massimi.constFind(e.id);
        // An exercise with no maximum set is shown with its opening maximum and the default
        // origin, so it reads "predefinito".
        const Impostata<Intero> massimo = m == i.massimi.cend() ? Impostata<Intero>{e.massimo, {}} : *m;
        riga(QStringLiteral("massimo.") + e.id, QString::number(massimo.valore), massimo.origine);
    }
    // Scritto quotes the name when it is needed, so the report reads back as the same name.
    riga(QStringLiteral("alunno"), Scritto(i.alunno.valore), i.alunno.origine);
    riga(QStringLiteral("chiedi_alunno"), SiNo(i.chiediAlunno.valore), i.chiediAlunno.origine);
    riga(QStringLiteral("voce"), SiNo(i.voce.valore), i.voce.origine);
    return testo;
}

QString PulisciNome(const QString& nome) {
    QString pulito;
    pulito.reserve(nome.size());
    for (qsizetype i = 0; i < nome.size(); ++i) {
        const QChar c = nome.at(i);
        // Every kind of blank, including tab and newline, becomes a space; simplified later
        // collapses runs of them.
        if (c.isSpace()) {
            pulito += QLatin1Char(' ');
            continue;
        }
        // A pair stands for one character; a lone half of one is no character at all.
        if (c.isHighSurrogate() && i + 1 < nome.size() && nome.at(i + 1).isLowSurrogate()) {
            const char32_t u = QChar::surrogateToUcs4(c, nome.at(i + 1));
            // A format character outside the BMP is dropped; any other pair is kept whole and its
            // low half is skipped.
            if (QChar::category(u) != QChar::Other_Format) pulito += QStringView(nome).sliced(i, 2);
            ++i;
            continue;
        }
        switch (c.category()) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            // Unpaired surrogates are dropped along with control and format characters.
            case QChar::Other_Surrogate: continue;
            default: pulito += c;
        }
    }
    pulito = pulito.simplified();
    // At most 40 characters, a pair counting as one and never cut.
    qsizetype fine = 0;
    // Counts up to 40 characters, stepping 2 units over each pair. A name of 39 letters and one
    // emoji ends at 41 units.
    for (int n = 0; n < kLunghezzaNome && fine < pulito.size(); ++n)
        fine += pulito.at(fine).isHighSurrogate() && fine + 1 < pulito.size() ? 2 : 1;
    // Trimmed again because the cut may end on a blank.
    return pulito.first(fine).trimmed();
}
