// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes: OK, and the Ja/Nein question. The buttons carry Qt's German
// texts once the translation is installed (Sprache.h).
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "grund/Schnittstellen.h"

namespace rudo {

class QtMeldungen : public Meldungen {
public:
    explicit QtMeldungen(QWidget* eltern = nullptr) : eltern_(eltern) {}
    // The window the boxes are modal to (none before the first window shows).
    void SetzeEltern(QWidget* eltern) { eltern_ = eltern; }
    // While a run is on: the main window's outer frame and RUDO's cell on
    // the screen (true), so a box goes where it covers neither (Meldungsort).
    std::function<bool(QRect& fenster, QRect& rudo)> LaufOrt;

    void Zeige(const std::string& text, const std::string& titel) override;
    bool FrageJaNein(const std::string& text, const std::string& titel) override;

private:
    QPointer<QWidget> eltern_;
};

} // namespace rudo
