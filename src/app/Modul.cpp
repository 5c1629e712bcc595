// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Modul.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "grund/Dateien.h"

namespace rudo {

std::string PfadAusVerzeichnis(const std::string& verzeichnis) {
    if (!verzeichnis.empty() && verzeichnis.back() == '/') return verzeichnis;
    return verzeichnis + "/";
}

namespace {
// The test file is written plainly, not saved durably: it is deleted again
// at once, and flushing it to the disk at every start can cost a busy disk
// or a network folder a good part of a second. Created or overwritten in
// place: a test file that this user may not write (another user's, read-only)
// makes the test fail and stays; a pipe or a link of that name does too.
bool SchreibeTestdatei(const std::string& datei, const std::string& inhalt) {
    const int fd = ::open(SystemName(datei).c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat st {};
    bool gut = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
               ::write(fd, inhalt.data(), inhalt.size()) == static_cast<ssize_t>(inhalt.size());
    return ::close(fd) == 0 && gut;
}
} // namespace

bool CheckSchreibzugriff(const std::string& pfad) {
    const std::string datei = pfad + "Schreibtest.tmp";
    if (!SchreibeTestdatei(datei, "Schreibtest\r\n")) return false;
    std::string inhalt;
    if (!LeseDatei(datei, inhalt)) return false;
    Zeilenleser leser(inhalt);
    std::string zeile;
    if (!leser.Naechste(zeile) || zeile != "Schreibtest") return false;
    return LoescheDatei(datei);
}

const std::array<BildEintrag, 4>& BildTabelle() {
    static const std::array<BildEintrag, 4> tabelle = {{
        {&Modul::BildRoboter, DateiRoboter,
         "RUDO wurde nicht gefunden. Sie müssen RUDO erst zeichnen, um in anzeigen zu "
         "können. Bitte zeichnen sie jetzt RUDO.",
         "Das soll RUDO sein"},
        {&Modul::BildPunkt, DateiPunkt,
         "Das Bild von einem Punkt wurde nicht gefunden. Sie müssen den Punkt erst "
         "zeichnen, um in anzeigen zu können. Bitte zeichnen sie jetzt den Punkt.",
         "Ein Punkt"},
        {&Modul::BildTuer1, DateiTuer1,
         "Die erste Tür wurde nicht gefunden. Sie müssen die Tür erst zeichnen, um sie "
         "anzeigen zu können. Bitte zeichnen sie jetzt die erste Tür (mindestens ein "
         "Punkt um zu passieren).",
         "Tür 1 (mindestens ein Punkt um zu passieren)"},
        {&Modul::BildTuer2, DateiTuer2,
         "Die zweite Tür wurde nicht gefunden. Sie müssen die Tür erst zeichnen, um sie "
         "anzeigen zu können. Bitte zeichnen sie jetzt die zweite Tür (KEIN Punkt um zu "
         "passieren).",
         "Tür 2 (KEIN Punkt um zu passieren)"},
    }};
    return tabelle;
}

bool BildSpeichern(const BildEintrag& eintrag, Modul& modul, Meldungen& meldungen) {
    if (!modul.EditorGespeichert) return false;  // sprite and file untouched
    if (!SchreibeBild(modul.Datei(eintrag.datei), modul.BildEditor, modul.*eintrag.bild)) {
        meldungen.Zeige("Beim Speichern des Bildes ist ein Fehler aufgetreten.", "Fehler");
        return false;
    }
    return true;
}

bool LadeBilder(Modul& modul, Meldungen& meldungen,
                const std::function<bool(const BildEintrag&)>& bearbeite) {
    for (const BildEintrag& e : BildTabelle()) {
        const std::string datei = modul.Datei(e.datei);
        if (NachsehenDatei(datei) == DateiStatus::Vorhanden) {
            // A file that exists but cannot be read leaves its sprite clear.
            LeseBild(datei, modul.*e.bild);
            continue;
        }
        meldungen.Zeige(e.fehltMeldung, "Fehler");
        if (!bearbeite(e)) return false;
    }
    return true;
}

} // namespace rudo
