// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program window `Programm`: one text box `Text1` that fills it, the
// title Editor - "…", the menu "Programm" commands, the resize and close
// rules with the window flag `Tag`, and the lock during a run.
#include <QString>
#include <QTextCursor>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "editor/Programmbefehle.h"
#include "ui/program/Textpositionen.h"

class QPlainTextEdit;

namespace rudo {

class Programmtextfeld;

class Programm : public QWidget, public Programmtext {
    Q_OBJECT
public:
    // `cdProgramm` the program file dialog, `programmDatei` its `Tag` (the
    // current program file, "" while new), `positionen` where the window
    // records its geometry for Form.Dat. All must outlive the window.
    Programm(Meldungen& meldungen, Dateidialog& cdProgramm, std::string& programmDatei,
             FensterPositionen& positionen, QWidget* eltern = nullptr);
    ~Programm() override;

    // What the parser and the run see (the core's Programmtext): the bytes
    // with CR LF; characters Windows-1252 cannot hold are the byte 0x7F,
    // which the parser ignores.
    std::string Text() override;
    // Selects `laenge` bytes from the byte offset `start` and scrolls the
    // selection into view; it stays visible while the box has no focus.
    void Auswahl(int32_t start, int32_t laenge) override;

    // The text as a file stores it: like Text(), but characters
    // Windows-1252 cannot hold become '?'.
    std::string TextZumSpeichern() const;
    // Replaces the text with these Windows-1252 bytes.
    void SetzeText(const std::string& bytes);

    // The program file reader and writer on this window's text.
    bool LoadProgramm(const std::string& datei);
    bool SaveProgramm(const std::string& datei) const;

    // The title from the current program file.
    void ShowCaption();

    // The window flag: "1" lets the next resize go unrecorded (and clears
    // the flag) and lets the window close; "" refuses a close.
    const QString& Tag() const { return tag_; }
    void SetzeTag(const QString& tag) { tag_ = tag; }

    // The lock of a run: a locked box takes no input, and any change of its
    // text is undone at once from the copy made by TextSichern. Locking
    // also takes that copy, so a lock can never restore an older text.
    void Sperren(bool gesperrt);
    bool Gesperrt() const { return gesperrt_; }
    void TextSichern();
    // The same, from the bytes the run read (the control panel's copy):
    // while they are this text's bytes the box's own text is kept, which
    // holds the characters that Windows-1252 cannot.
    void TextSichern(const std::string& bytes);

    // The start-up's restore from Form.Dat (twips): left, top, width and
    // height, each marked so that the resize records nothing, then the
    // window state (0 normal, 1 minimised, 2 maximised).
    void Wiederherstellen(const FensterPositionen& p);

    QPlainTextEdit* Text1() const;
    // The selection the learner sees (during a run not yet the cursor's).
    QTextCursor GezeigteAuswahl() const;

    // The items of the main window's menu "Programm" (Neu, Laden, Speichern,
    // Speichern als) on this window's text.
    Programmbefehle& befehle() { return befehle_; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void TextGeaendert();
    QString Rohtext() const;
    int16_t Fensterstatus() const;
    // ProgrammWidth and ProgrammHeight: the outer size in the normal state.
    void GroesseMerken();

    Meldungen& meldungen_;
    FensterPositionen& positionen_;
    Programmtextfeld* text1_;
    Programmbefehle befehle_;
    QString tag_;
    bool gesperrt_ = false;
    QString kopie_;          // Text1's Tag: the text saved at a run's start
    bool stelltZurueck_ = false;
    int letzterAnker_ = 0, letztePosition_ = 0;
    // The positions of the current text, made at the first selection after a
    // change: a run selects a line each step on an unchanged text.
    std::optional<Positionsindex> index_;
};

} // namespace rudo
