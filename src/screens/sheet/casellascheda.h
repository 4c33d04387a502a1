// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

// The sheet's text box: a plain editor that holds at most a given number of characters,
// counted as in the saved text, where every line end is CR LF and so two characters.
// Typing, pasting, dropping and input methods stop at the limit; what does not fit is cut.
class CasellaScheda : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CasellaScheda(int massimo, QWidget* genitore = nullptr);

    int massimo() const { return massimo_; }
    // Characters of the text with CR LF line ends.
    int lunghezza() const;

    // The text with CR LF line ends.
    QString testo() const;
    // Replaces the whole text (any line ends), cut at the limit.
    void impostaTesto(const QString& testo);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void inputMethodEvent(QInputMethodEvent* evento) override;
    void insertFromMimeData(const QMimeData* sorgente) override;

private:
    // Room left for an insertion at the cursor, which replaces the selection.
    int spazio() const;
    // The longest start of the text (line ends as '\n') that fits the given room.
    static QString adatta(const QString& testo, int spazio);

    int massimo_;
};
