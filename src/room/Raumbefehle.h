#pragma once
// The commands of the menu "Raum" (Neu, Laden, Speichern, Speichern als) and
// the main window's title.
#include <functional>
#include <string>

#include "app/Schnittstellen.h"
#include "room/Roboter.h"

namespace rudo {

class Raumbefehle {
public:
    // `datei` is the current room file (the Tag of CDRaum: a full path in
    // Windows-1252, "" for a new room); `titelSetzen` receives the main
    // window's title as UTF-8.
    Raumbefehle(Raum& raum, Dateidialog& dialog, std::string& datei,
                std::function<void(const std::string&)> titelSetzen)
        : raum_(raum), dialog_(dialog), datei_(datei), titelSetzen_(std::move(titelSetzen)) {}

    void Neu();
    void Laden();
    void Speichern();
    void SpeichernAls();

    // RUDO - "<current file>" or RUDO - "Neu".
    void ShowCaption();
    static std::string Titel(const std::string& datei);

private:
    Raum& raum_;
    Dateidialog& dialog_;
    std::string& datei_;
    std::function<void(const std::string&)> titelSetzen_;
};

} // namespace rudo
