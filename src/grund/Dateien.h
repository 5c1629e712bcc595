// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// File access for the whole core. Paths are Windows-1252 bytes as the system
// keeps them; they are turned into the file system's names here, in one place.
#include <cstddef>
#include <cstdint>
#include <string>

namespace rudo {

// The file system's name (UTF-8) of a path held as Windows-1252 bytes.
std::string SystemName(const std::string& pfad1252);
// The other way (a name from the file system or a dialog); false when the
// name holds a character that Windows-1252 cannot hold.
bool PfadAusSystemName(const std::string& utf8, std::string& pfad1252);

// The largest file the system reads, far beyond any room, program, sprite or
// last-state file: a larger one is not read at all, as if it could not be.
constexpr std::size_t GroessteLesbareDatei = 16u * 1024u * 1024u;

// Symbolic links are followed only when they belong to this user or to the
// owner of the folder that holds them (the rule the kernel applies in shared
// sticky folders, here in every folder): reading and saving treat a name
// that leads through any other link as a file that cannot be read or
// written. True when `pfad` leads through such a link.
bool FremderVerweis(const std::string& pfad);

// Reads a whole plain file of at most GroessteLesbareDatei bytes; false when
// it cannot be opened or read, is no plain file or is larger.
bool LeseDatei(const std::string& pfad, std::string& inhalt);

// Writes `inhalt` to a temporary file beside `pfad` and renames it over
// `pfad` only when every byte is written and flushed: a failed save leaves
// the old file intact. An existing target must be a plain file that this
// user may write (a symbolic link is followed and stays, under the rule
// above); anything else fails and stays as it is. Content larger than
// GroessteLesbareDatei is refused: the system would not read it back.
// False on any failure.
bool SchreibeDateiSicher(const std::string& pfad, const std::string& inhalt);
// The same for a file the system never reads back (the checker's class
// report), of any size.
bool SchreibeAusgabeSicher(const std::string& pfad, const std::string& inhalt);

// Whether LeseDatei would read the file, as far as that shows without
// reading it: it can be opened, is a plain file and within the bound.
bool DateiLesbar(const std::string& pfad);

// Removes from the folder `ordner` the temporary files that a save killed
// part-way left behind: plain files whose names have the form of the
// temporary names SchreibeDateiSicher gives. Nothing else is touched.
void EntferneVerwaisteTempDateien(const std::string& ordner);

// What a directory lookup of the exact name finds.
enum class DateiStatus { Vorhanden, Fehlt, Ungueltig };
DateiStatus NachsehenDatei(const std::string& pfad);
bool DateiVorhanden(const std::string& pfad);
bool LoescheDatei(const std::string& pfad);

// Reads lines as the system's text files are read: a line ends at CR, at
// CR LF or at the end of the data; a lone LF stays inside the line. Reading
// past the last line fails.
class Zeilenleser {
public:
    explicit Zeilenleser(const std::string& daten) : daten_(daten) {}
    bool Naechste(std::string& zeile);
    bool AmEnde() const { return pos_ >= daten_.size(); }
private:
    const std::string& daten_;
    std::size_t pos_ = 0;
};

} // namespace rudo
