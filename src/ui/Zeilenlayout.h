#pragma once
// The program text box's document layout. While a run steps through the
// text, Qt asks for the rectangle of each line between the top of the view
// and the selected one several times per step (to scroll, to find the line,
// to paint), and each answer measures the laid-out line anew. While asked to
// (Merken), the layout keeps the answers until the text, its formats or the
// line width change.
#include <QPlainTextDocumentLayout>
#include <QRectF>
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

protected:
    void documentChanged(int von, int entfernt, int hinzu) override;

private:
    bool merken_ = false;
    int stand_ = 0;
    // By the line's index in the document's block table, which stays the
    // same until the text changes.
    mutable std::vector<std::optional<QRectF>> rechtecke_;
};

} // namespace rudo
