// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours in the program text as the learner types: section marks,
// statements, IF/ELSE/ENDIF, comments and numbers. Only paint: the text,
// its positions and its undo history stay as they are, and the selection of
// the executed line or of an error is drawn above the colours. Every line is
// coloured as it changes (about a kilobyte of layout a line), so a run's
// steps find their lines coloured.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

namespace rudo {

class Programmfarben : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit Programmfarben(QTextDocument* dokument);

    enum class Art { Abschnitt, Befehl, Verzweigung, Kommentar, Zahl };
    static QColor Farbe(Art art);

protected:
    void highlightBlock(const QString& zeile) override;

private:
    // The block state is the section the core's rule left after the line.
    QTextCharFormat abschnitt_, befehl_, verzweigung_, kommentar_, zahl_;
};

} // namespace rudo
