// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Befehlszeile.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Bericht.h"
#include "Ergebnis.h"
#include "JsonAusgabe.h"
#include "Pruefung.h"
#include "PngDatei.h"
#include "Textausgabe.h"
#include "grund/Dateien.h"
#include "grund/Version.h"
#include "editor/Programmdatei.h"
#include "room/Raum.h"

namespace rudo::pruefen {

namespace {

namespace fs = std::filesystem;

const char* const Aufruf =
    "Aufruf: rudo-pruefen [OPTIONEN] RAUMDATEI PROGRAMMDATEI|ORDNER ...\n"
    "  Führt jedes Programm im Raum aus und meldet, ob Rudo das Ziel erreicht.\n"
    "  Ein Ordner steht für alle Dateien *.programm darin, nach Namen sortiert.\n"
    "  Ein Folgeraum, den es unter dem gespeicherten Namen nicht gibt, wird unter\n"
    "  seinem Dateinamen im Ordner des Raums gesucht, der ihn nennt.\n"
    "\n"
    "Optionen:\n"
    "  --protokoll           eine Zeile je ausgeführtem Schritt\n"
    "  --bild BILD.png       der Raum am Ende des Laufs als Bild (nur mit einem\n"
    "                        Programm)\n"
    "  --json                statt der Zeilen ein JSON-Dokument mit allen Ergebnissen\n"
    "  --bericht DATEI.html  ein Klassenbericht als eine HTML-Seite, mit einem Bild\n"
    "                        des Raums am Ende jedes Laufs\n"
    "  --version             die Version und die Lizenz von rudo-pruefen\n"
    "  -h, --hilfe, --help   dieser Text\n"
    "  --                    alles Weitere sind Dateien, auch wenn es mit - beginnt\n"
    "\n"
    "Ausgabe: je Programm seine Meldungen und die Zeile \"DATEI: Ziel erreicht\",\n"
    "  \"DATEI: Ziel nicht erreicht\" oder \"DATEI: nicht lesbar (GRUND)\", am Ende\n"
    "  \"N Programme, R erreicht, F nicht erreicht\". Steuerzeichen in Namen und\n"
    "  Meldungen erscheinen als \\n, \\r, \\t, \\xNN, \\uXXXX, ein Backslash als \\\\.\n"
    "\n"
    "Rückgabewert: 0 alle erreicht, 1 mindestens eines nicht erreicht,\n"
    "  2 Aufruffehler oder eine Programmdatei nicht lesbar,\n"
    "  3 Bild oder Bericht ließ sich am Ende nicht schreiben (die Ergebnisse sind vollständig),\n"
    "  128 + Nummer des Signals nach SIGINT, SIGTERM, SIGHUP oder SIGPIPE.\n";

std::string Zitat(const std::string& s) { return "\u201E" + Einzeilig(s) + "\u201C"; }

int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "rudo-pruefen: " << text << '\n';
    return 2;
}

// The program files an argument stands for: itself, or for a folder every
// entry named *.programm in it, sorted by name. Entries that are no
// readable file stay in the list: they are reported in their place.
bool Sammle(const std::string& argument, std::vector<std::string>& dateien, std::ostream& fehler) {
    std::error_code ec;
    if (!fs::is_directory(argument, ec)) {
        dateien.push_back(argument);
        return true;
    }
    std::vector<std::string> gefunden;
    for (fs::directory_iterator it(argument, ec), ende; !ec && it != ende; it.increment(ec))
        if (it->path().extension() == ".programm") gefunden.push_back(it->path().string());
    if (ec) {
        Fehler(fehler, "Der Ordner " + Zitat(argument) + " kann nicht gelesen werden.");
        return false;
    }
    if (gefunden.empty()) {
        Fehler(fehler, "Im Ordner " + Zitat(argument) + " liegt keine Datei *.programm.");
        return false;
    }
    std::sort(gefunden.begin(), gefunden.end());
    dateien.insert(dateien.end(), gefunden.begin(), gefunden.end());
    return true;
}

// Why the file `name` (the file system's name) could not be read as a
// program: what opening and looking at it finds.
std::string GrundNichtLesbar(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        switch (errno) {
        case ENOENT: return "nicht vorhanden";
        case EACCES:
        case EPERM: return "keine Leseberechtigung";
        case ELOOP: return "symbolische Verweise im Kreis";
        case ENAMETOOLONG: return "Name zu lang";
        default: return "Lesefehler";
        }
    }
    struct stat st {};
    const bool gelesen = ::fstat(fd, &st) == 0;
    ::close(fd);
    if (gelesen && S_ISDIR(st.st_mode)) return "ein Ordner";
    if (gelesen && !S_ISREG(st.st_mode)) return "keine gewöhnliche Datei";
    if (gelesen && static_cast<std::size_t>(st.st_size) > GroessteLesbareDatei) return "größer als 16 MiB";
    return "Lesefehler";
}

// Reads one program file; "" when it was read, else why not.
std::string LiesProgramm(const std::string& datei, std::string& text) {
    std::string pfad;
    if (!PfadAusSystemName(datei, pfad)) return "Name mit Zeichen außerhalb von Windows-1252";
    if (LoadProgramm(pfad, text)) return "";
    if (FremderVerweis(pfad)) return "Verweis eines anderen Benutzers";
    return GrundNichtLesbar(datei);
}

// Whether a file can be saved under `name` the way SchreibeDateiSicher saves:
// an existing target is a regular file open for writing (and is not
// changed) that carries a write permission at all (a read-only file stays
// so, for root too), and a new file can be made beside it (made and removed
// again).
bool Schreibbar(const std::string& name) {
    struct stat st {};
    // A link that leads nowhere (or in a loop) names no file the save could
    // replace; it fails at the end, so it fails here.
    if (::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::stat(name.c_str(), &st) != 0) return false;
    if (::stat(name.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
        const int fd = ::open(name.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        ::close(fd);
    } else if (errno != ENOENT) {
        return false;
    }
    const std::size_t schnitt = name.rfind('/');
    std::string probe = (schnitt == std::string::npos ? std::string() : name.substr(0, schnitt + 1)) +
                        ".rudo-pruefen-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return false;
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

// Takes the value of an option that needs one (`--bild DATEI`).
bool Wert(const std::vector<std::string>& argumente, std::size_t& i, std::string& wert, const char* braucht,
          std::ostream& fehler) {
    if (i + 1 >= argumente.size() || argumente[i + 1].empty()) {
        fehler << "rudo-pruefen: " << argumente[i] << " braucht " << braucht << ".\n" << Aufruf;
        return false;
    }
    wert = argumente[++i];
    return true;
}

} // namespace

int Hauptprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    bool protokoll = false, json = false;
    std::string bild, bericht;
    std::vector<std::string> frei;
    bool optionenEnde = false;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        const std::string& a = argumente[i];
        if (optionenEnde || a.empty() || a[0] != '-' || a == "-") {
            frei.push_back(a);
        } else if (a == "--") {
            optionenEnde = true;
        } else if (a == "--hilfe" || a == "-h" || a == "--help") {
            aus << Aufruf;
            return 0;
        } else if (a == "--version") {
            aus << "rudo-pruefen " << RudoVersion << '\n' << RudoLizenzZeilen;
            return 0;
        } else if (a == "--protokoll") {
            protokoll = true;
        } else if (a == "--json") {
            json = true;
        } else if (a == "--bild") {
            if (!Wert(argumente, i, bild, "den Namen der Bilddatei", fehler)) return 2;
        } else if (a == "--bericht") {
            if (!Wert(argumente, i, bericht, "den Namen der HTML-Datei", fehler)) return 2;
        } else {
            fehler << "rudo-pruefen: Unbekannte Option " << Zitat(a) << ".\n" << Aufruf;
            return 2;
        }
    }
    if (frei.size() < 2) {
        fehler << "rudo-pruefen: Es fehlen die Raumdatei oder die Programme.\n" << Aufruf;
        return 2;
    }

    // The room, read once; every program starts from this state.
    std::string raumPfad;
    if (!PfadAusSystemName(frei[0], raumPfad))
        return Fehler(fehler, "Der Dateiname " + Zitat(frei[0]) + " enthält Zeichen, die RUDO nicht kennt.");
    StilleRaumfenster stumm;
    Raum raum(stumm, stumm, stumm);
    raum.m.LeererRaum();
    if (!raum.LoadRaum(raumPfad))
        return Fehler(fehler, "Die Raumdatei " + Zitat(frei[0]) +
                                  " kann nicht gelesen werden oder ist keine vollständige Raumdatei.");

    std::vector<std::string> dateien;
    for (std::size_t i = 1; i < frei.size(); ++i)
        if (!Sammle(frei[i], dateien, fehler)) return 2;
    std::string bildPfad;
    if (!bild.empty()) {
        if (dateien.size() != 1) {
            fehler << "rudo-pruefen: --bild geht nur mit genau einem Programm.\n";
            return 2;
        }
        if (!PfadAusSystemName(bild, bildPfad) || FremderVerweis(bildPfad) || !Schreibbar(bild))
            return Fehler(fehler, "Das Bild " + Zitat(bild) + " kann nicht geschrieben werden.");
    }
    std::string berichtPfad;
    if (!bericht.empty() &&
        (!PfadAusSystemName(bericht, berichtPfad) || FremderVerweis(berichtPfad) || !Schreibbar(bericht)))
        return Fehler(fehler, "Der Bericht " + Zitat(bericht) + " kann nicht geschrieben werden.");

    // With --json the text lines go nowhere; the document takes their place.
    std::ostream nichts(nullptr);
    std::ostream& text = json ? nichts : aus;
    Pruefer pruefer(text);
    if (!pruefer.Bereit()) return Fehler(fehler, "Es konnte kein temporärer Ordner angelegt werden.");
    pruefer.SetzeRaumordner(OrdnerDerDatei(raumPfad));

    // Each result is written as soon as it is made; only the report keeps
    // the results (what it shows of them) until the end, and --bild the
    // last room.
    Klassenergebnis klasse;
    klasse.raum = fs::path(frei[0]).filename().string();
    Zaehlung zaehlung;
    std::optional<JsonAusgabe> jsonAusgabe;
    if (json) jsonAusgabe.emplace(aus, klasse.raum);
    Raummodell letzter = raum.m;
    for (const auto& d : dateien) {
        const std::string name = fs::path(d).filename().string();
        std::string programm;
        Programmergebnis p;
        const std::string grund = LiesProgramm(d, programm);
        if (!grund.empty()) {
            p.name = name;
            p.grund = grund;
        } else {
            Laufergebnis lauf = pruefer.Pruefe(raum.m, programm, protokoll);
            p = AusDemLauf(name, lauf);
            if (!bildPfad.empty()) letzter = lauf.ende;
            if (!berichtPfad.empty()) p.bild = PngBytes(ZeichneRaum(lauf.ende, StandardBilder()));
        }
        SchreibeErgebnis(text, p.name, p.grund, p.erreicht);
        if (jsonAusgabe) jsonAusgabe->Programm(p);
        zaehlung.Zaehle(p);
        if (!berichtPfad.empty()) klasse.programme.push_back(std::move(p));
    }
    klasse.zaehlung = zaehlung;
    SchreibeZusammenfassung(text, zaehlung.anzahl, zaehlung.erreicht, zaehlung.nichtLesbar);
    if (jsonAusgabe) jsonAusgabe->Ende(zaehlung);
    aus.flush();

    // What the check before the runs could not foresee (the folder made
    // read-only meanwhile, the target replaced): the results stand on stdout
    // complete, so the status tells it apart from an unreadable program.
    if (!bildPfad.empty() && zaehlung.nichtLesbar == 0 && !SchreibePng(bildPfad, ZeichneRaum(letzter, StandardBilder()))) {
        Fehler(fehler, "Das Bild " + Zitat(bild) + " konnte am Ende nicht geschrieben werden.");
        return 3;
    }
    if (!berichtPfad.empty() && !SchreibeAusgabeSicher(berichtPfad, BerichtHtml(klasse))) {
        Fehler(fehler, "Der Bericht " + Zitat(bericht) + " konnte am Ende nicht geschrieben werden.");
        return 3;
    }
    if (zaehlung.nichtLesbar > 0) return 2;
    return zaehlung.erreicht == zaehlung.anzahl ? 0 : 1;
}

} // namespace rudo::pruefen
