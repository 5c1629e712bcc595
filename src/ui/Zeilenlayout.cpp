#include "ui/Zeilenlayout.h"

#include <QTextBlock>
#include <QTextLayout>

namespace rudo {

namespace {
// Beyond this index a line is measured every time (a text of a million lines).
constexpr std::size_t MeisteZeilen = 1 << 20;
}

Zeilenlayout::Zeilenlayout(QTextDocument* dokument) : QPlainTextDocumentLayout(dokument) {}

void Zeilenlayout::Merken(bool an) {
    merken_ = an;
    Vergessen();
}

void Zeilenlayout::Vergessen() {
    std::vector<std::optional<QRectF>>().swap(rechtecke_);
    ++stand_;
}

QRectF Zeilenlayout::blockBoundingRect(const QTextBlock& block) const {
    if (!merken_ || !block.isValid()) return QPlainTextDocumentLayout::blockBoundingRect(block);
    const auto i = static_cast<std::size_t>(block.fragmentIndex());
    // A line whose layout was cleared is laid out and measured anew.
    if (i < rechtecke_.size() && rechtecke_[i] && block.layout()->lineCount() > 0) return *rechtecke_[i];
    const QRectF r = QPlainTextDocumentLayout::blockBoundingRect(block);
    if (i < MeisteZeilen) {
        if (i >= rechtecke_.size()) rechtecke_.resize(i + 1);
        rechtecke_[i] = r;
    }
    return r;
}

void Zeilenlayout::documentChanged(int von, int entfernt, int hinzu) {
    Vergessen();
    QPlainTextDocumentLayout::documentChanged(von, entfernt, hinzu);
    Vergessen();
}

} // namespace rudo
