// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the menu "Raum" (Neu, Laden, Speichern, Speichern als) and
// the main window's title.
#include <functional>
#include <string>

#include "grund/Dateibefehle.h"
#include "grund/Schnittstellen.h"
#include "room/Raum.h"

namespace rudo {

class Raumbefehle {
public:
    // `datei` is the current room file (the Tag of CDRaum: a full path in
    // Windows-1252, "" for a new room); `titelSetzen` receives the main
    // window's title as UTF-8.
    Raumbefehle(Raum& raum, Dateidialog& dialog, std::string& datei,
                std::function<void(const std::string&)> titelSetzen)
        : raum_(raum), datei_(datei), titelSetzen_(std::move(titelSetzen)),
          datei_befehle_(raum.meldungen(), dialog, datei,
                         {[this](const std::string& p) {
                              raum_.WegVerwerfen();  // the way of a run in another room
                              if (!raum_.LoadRaum(p)) return false;
                              geladen_ = p;
                              return true;
                          },
                          [this](const std::string& p) { return raum_.SaveRaum(p); },
                          [this] { ShowCaption(); }}) {}

    // The file commands call back into this object: it stays where it is.
    Raumbefehle(const Raumbefehle&) = delete;
    Raumbefehle& operator=(const Raumbefehle&) = delete;

    void Neu();
    void Laden() { Melde([this] { datei_befehle_.Laden(); }); }
    void LadeDatei(const std::string& pfad) { Melde([&] { datei_befehle_.LadeDatei(pfad); }); }

    // Told of every room file Laden or LadeDatei loaded.
    std::function<void(const std::string& pfad)> Geladen;
    void Speichern() { datei_befehle_.Speichern(); }
    void SpeichernAls() { datei_befehle_.SpeichernAls(); }

    // RUDO - "<current file>" or RUDO - "Neu"; the room's folder becomes
    // that of the current file.
    void ShowCaption();
    static std::string Titel(const std::string& datei);

private:
    template <class F> void Melde(F laden) {
        geladen_.clear();
        laden();
        if (!geladen_.empty() && Geladen) Geladen(geladen_);
    }

    Raum& raum_;
    std::string geladen_;
    std::string& datei_;
    std::function<void(const std::string&)> titelSetzen_;
    Dateibefehle datei_befehle_;
};

} // namespace rudo
