// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program text box's document layout. While a run steps through the
// text, Qt asks for the rectangle of each line between the top of the view
// and the selected one several times per step (to scroll, to find the line,
// to paint), and each answer measures the laid-out line anew. While asked to
// (Merken), the layout keeps the answers until the text, its formats or the
// line width change.
// A run also meets each line of a long program once, as it enters the view,
// and laying a line out shapes its text anew. A line not laid out yet that
// holds the same text in the same formats as one laid out during the run
// measures and draws as that one does: its model (Vorbild).
#include <QPlainTextDocumentLayout>
#include <QRectF>
#include <QTextBlock>
#include <optional>
#include <vector>

namespace rudo {

class Zeilenlayout : public QPlainTextDocumentLayout {
public:
    explicit Zeilenlayout(QTextDocument* dokument);

    void Merken(bool an);
    void Vergessen();  // what is kept no longer holds (another width, font)
    // Counts what Vergessen dropped: measures taken from the layout hold as
    // long as it stays the same.
    int Stand() const { return stand_; }

    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // While kept: the line itself when it is laid out, else its model; a
    // line without a model is laid out now and is its own.
    QTextBlock Vorbild(const QTextBlock& block) const;
    // While set, a line not laid out is measured by its model and stays as
    // it is: for Qt's own scrolling, which only adds up the heights of the
    // lines it passes and reads none of their layouts.
    void Vertreten(bool an) { vertreten_ = an; }

protected:
    void documentChanged(int von, int entfernt, int hinzu) override;

private:
    bool merken_ = false;
    bool vertreten_ = false;
    int stand_ = 0;
    // The lines laid out during the run that may serve as models, and each
    // line's model once found, by the line's index as above.
    mutable std::vector<QTextBlock> vorbilder_;
    mutable std::vector<QTextBlock> vorbildVon_;
    // By the line's index in the document's block table, which stays the
    // same until the text changes.
    mutable std::vector<std::optional<QRectF>> rechtecke_;
};

} // namespace rudo
