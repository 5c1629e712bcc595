// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours in the program text as the learner types: section marks,
// statements, IF/ELSE/ENDIF, comments and numbers. Only paint: the text,
// its positions and its undo history stay as they are, and the selection of
// the executed line or of an error is drawn above the colours.
//
// Only the lines in a range are coloured (see Bereich): a line that the
// highlighter has seen keeps a text layout of its own, about a kilobyte, so
// a restored program of 1000 lines would cost a megabyte before anyone has
// looked at it. The section of every line is followed all the same, as a
// cheap pass over the changed lines that stores it in the block's state.
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <limits>

class QTextDocument;

namespace rudo {

class Programmfarben : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit Programmfarben(QTextDocument* dokument);
    // The highlighter's own destructor clears the colours, a change of the
    // document that this part must no longer see.
    ~Programmfarben() override;

    enum class Art { Abschnitt, Befehl, Verzweigung, Kommentar, Zahl };
    static QColor Farbe(Art art);

    // Colours the lines numbered `von` to `bis` (those in view and some
    // around them) and no others. Lines that come into the range are
    // coloured now; `neuNummeriert` (lines were added or removed, so other
    // lines may stand at the range's numbers) colours all of it again. Until
    // the first call every line is coloured.
    void Bereich(int von, int bis, bool neuNummeriert);

protected:
    void highlightBlock(const QString& zeile) override;

private:
    // The part of the program a line stands in (the block state).
    enum Zustand { Vorspann, Funktion, Deklarationen, Hauptteil };

    // The section after `zeile`, which stands in section `vorher` (-1 for
    // the first line); with `faerben` it also sets the line's colours (only
    // inside highlightBlock).
    int Lies(const QString& zeile, int vorher, bool faerben);
    // The text changed: the sections of the changed lines and of those
    // after them whose section changes with them, and the colours of those
    // in the range.
    void Geaendert(int von, int entfernt, int hinzu);

    QTextCharFormat abschnitt_, befehl_, verzweigung_, kommentar_, zahl_;
    int von_ = 0, bis_ = std::numeric_limits<int>::max();
    QMetaObject::Connection geaendert_;
};

} // namespace rudo
