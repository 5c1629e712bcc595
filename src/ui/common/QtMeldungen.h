// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes: OK, and the Ja/Nein question. The buttons carry Qt's German
// texts once the translation is installed (Sprache.h).
#include <QMessageBox>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include "grund/Schnittstellen.h"

namespace rudo {

// Where a run stands on the screen, so that its message boxes leave it free.
class Laufort {
public:
    virtual ~Laufort() = default;
    // While a run is on: the main window's outer frame and RUDO's cell on
    // the screen (true); false outside a run.
    virtual bool LaufOrt(QRect& fenster, QRect& rudo) const = 0;
};

class QtMeldungen : public Meldungen {
public:
    explicit QtMeldungen(QWidget* eltern = nullptr) : eltern_(eltern) {}
    ~QtMeldungen() override;
    // The window the boxes are modal to (none before the first window shows).
    void SetzeEltern(QWidget* eltern) { eltern_ = eltern; }
    // During a run a box goes where it covers neither the main window nor
    // RUDO's cell (Meldungsort), as `ort` tells; asked only while `waechter`
    // lives, so the answer never comes from a place already gone.
    void SetzeLaufort(const Laufort& ort, QObject& waechter) {
        laufort_ = &ort;
        waechter_ = &waechter;
    }

    void Zeige(const std::string& text, const std::string& titel) override;
    bool FrageJaNein(const std::string& text, const std::string& titel) override;

    // Makes the OK box ready, its icons drawn once, so that the message that
    // ends a run shows without building it first.
    void Vorbereiten();

private:
    // During a run, where the box covers neither the main window nor RUDO.
    void Platziere(QMessageBox& box);

    QPointer<QWidget> eltern_;
    const Laufort* laufort_ = nullptr;
    QPointer<QObject> waechter_;
    // The OK box, kept from one message to the next; the window it is modal
    // to owns it (and may go first).
    QPointer<QMessageBox> box_;
    bool offen_ = false;  // a message in it is shown now
};

} // namespace rudo
