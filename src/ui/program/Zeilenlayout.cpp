// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Zeilenlayout.h"

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace rudo {

namespace {
// Beyond this index a line is measured every time (a text of a million lines).
constexpr std::size_t MeisteZeilen = 1 << 20;
constexpr std::size_t Vorbilder = 8;  // a run shows the same few statements

// Two lines lay out alike when they hold the same text in the same formats
// and neither or both end the text (the last line takes the bottom margin).
bool GleichGesetzt(const QTextBlock& a, const QTextBlock& b) {
    if (a.length() != b.length() || a.next().isValid() != b.next().isValid() ||
        a.blockFormatIndex() != b.blockFormatIndex() || a.charFormatIndex() != b.charFormatIndex() ||
        !a.isVisible() || !b.isVisible())
        return false;
    QTextBlock::iterator i = a.begin(), j = b.begin();
    for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
        const QTextFragment f = i.fragment(), g = j.fragment();
        if (f.length() != g.length() || f.charFormatIndex() != g.charFormatIndex()) return false;
    }
    return i.atEnd() && j.atEnd() && a.text() == b.text() && a.layout()->formats() == b.layout()->formats() &&
           a.layout()->preeditAreaText().isEmpty() && b.layout()->preeditAreaText().isEmpty();
}

// A model holds while it stays laid out as one line: the line it stands for
// counts as one line in the scroll values.
bool Gilt(const QTextBlock& vorbild) { return vorbild.isValid() && vorbild.layout()->lineCount() == 1; }
} // namespace

Zeilenlayout::Zeilenlayout(QTextDocument* dokument) : QPlainTextDocumentLayout(dokument) {}

void Zeilenlayout::Merken(bool an) {
    merken_ = an;
    Vergessen();
}

void Zeilenlayout::Vergessen() {
    std::vector<std::optional<QRectF>>().swap(rechtecke_);
    vorbilder_.clear();
    std::vector<QTextBlock>().swap(vorbildVon_);
    ++stand_;
}

QTextBlock Zeilenlayout::Vorbild(const QTextBlock& block) const {
    QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    if (!merken_ || !layout || layout->lineCount() > 0) return block;
    const auto i = static_cast<std::size_t>(block.fragmentIndex());
    if (i < vorbildVon_.size() && Gilt(vorbildVon_[i])) return vorbildVon_[i];
    const auto treffer = std::find_if(vorbilder_.begin(), vorbilder_.end(),
                                      [&](const QTextBlock& v) { return Gilt(v) && GleichGesetzt(v, block); });
    if (treffer == vorbilder_.end()) {
        QPlainTextDocumentLayout::blockBoundingRect(block);  // lays the line out
        if (layout->lineCount() == 1 && block.isVisible()) {
            if (vorbilder_.size() >= Vorbilder) vorbilder_.erase(vorbilder_.begin());
            vorbilder_.push_back(block);
        }
        return block;
    }
    if (i < MeisteZeilen) {
        if (i >= vorbildVon_.size()) vorbildVon_.resize(i + 1);
        vorbildVon_[i] = *treffer;
    }
    return *treffer;
}

QRectF Zeilenlayout::blockBoundingRect(const QTextBlock& block) const {
    if (!merken_ || !block.isValid()) return QPlainTextDocumentLayout::blockBoundingRect(block);
    if (vertreten_ && block.layout()->lineCount() == 0) {
        const QTextBlock vorbild = Vorbild(block);
        if (vorbild != block) return blockBoundingRect(vorbild);
    }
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
