#include "Befehlszeile.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "Pruefung.h"
#include "PngDatei.h"
#include "grund/Dateien.h"
#include "grund/Version.h"
#include "editor/Programmdatei.h"
#include "room/Roboter.h"

namespace rudo::pruefen {

namespace {

namespace fs = std::filesystem;

const char* const Aufruf =
    "Aufruf: rudo-pruefen [--protokoll] [--bild BILD.png] RAUMDATEI PROGRAMMDATEI|ORDNER ...\n"
    "  Führt jedes Programm im Raum aus und meldet, ob Rudo das Ziel erreicht.\n"
    "  Ein Ordner steht für alle Dateien *.programm darin, nach Namen sortiert.\n"
    "  --protokoll     eine Zeile je ausgeführtem Schritt\n"
    "  --bild BILD.png der Raum am Ende des Laufs als Bild (nur mit einem Programm)\n"
    "  --version       die Version zeigen\n";

struct Programmdatei {
    std::string name;  // shown in the result line: the file's name
    std::string text;  // Windows-1252 bytes, as the program window holds them
};

std::string Zitat(const std::string& s) { return "\u201E" + s + "\u201C"; }

int Fehler(std::ostream& fehler, const std::string& text) {
    fehler << "rudo-pruefen: " << text << '\n';
    return 2;
}

// The program files an argument stands for: itself, or for a folder every
// *.programm in it, sorted by name.
bool Sammle(const std::string& argument, std::vector<std::string>& dateien, std::ostream& fehler) {
    std::error_code ec;
    if (!fs::is_directory(argument, ec)) {
        dateien.push_back(argument);
        return true;
    }
    std::vector<std::string> gefunden;
    for (fs::directory_iterator it(argument, ec), ende; !ec && it != ende; it.increment(ec)) {
        std::error_code ec2;
        if (it->path().extension() == ".programm" && !it->is_directory(ec2)) gefunden.push_back(it->path().string());
    }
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

} // namespace

int Hauptprogramm(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    bool protokoll = false;
    std::string bild;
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
            aus << "rudo-pruefen " << RudoVersion << '\n';
            return 0;
        } else if (a == "--protokoll") {
            protokoll = true;
        } else if (a == "--bild") {
            if (i + 1 >= argumente.size() || argumente[i + 1].empty()) {
                fehler << "rudo-pruefen: --bild braucht den Namen der Bilddatei.\n" << Aufruf;
                return 2;
            }
            bild = argumente[++i];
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
    if (!bild.empty() && dateien.size() != 1) {
        fehler << "rudo-pruefen: --bild geht nur mit genau einem Programm.\n";
        return 2;
    }

    std::vector<Programmdatei> programme;
    for (const auto& d : dateien) {
        std::string pfad, text;
        if (!PfadAusSystemName(d, pfad))
            return Fehler(fehler, "Der Dateiname " + Zitat(d) + " enthält Zeichen, die RUDO nicht kennt.");
        std::error_code ec;
        if (fs::is_directory(d, ec) || !LoadProgramm(pfad, text))
            return Fehler(fehler, "Die Programmdatei " + Zitat(d) + " kann nicht gelesen werden.");
        programme.push_back({fs::path(d).filename().string(), std::move(text)});
    }

    Pruefer pruefer(aus);
    if (!pruefer.Bereit()) return Fehler(fehler, "Es konnte kein temporärer Ordner angelegt werden.");

    int erreicht = 0;
    Raummodell letzter = raum.m;
    for (const auto& p : programme) {
        const Laufergebnis e = pruefer.Pruefe(raum.m, p.text, protokoll);
        aus << p.name << (e.erreicht ? ": Ziel erreicht\n" : ": Ziel nicht erreicht\n");
        if (e.erreicht) ++erreicht;
        letzter = e.ende;
    }
    const int anzahl = static_cast<int>(programme.size());
    aus << anzahl << " Programme, " << erreicht << " erreicht, " << anzahl - erreicht << " nicht erreicht\n";
    aus.flush();

    if (!bild.empty() && !SchreibePng(bild, ZeichneRaum(letzter, StandardBilder())))
        return Fehler(fehler, "Das Bild " + Zitat(bild) + " kann nicht geschrieben werden.");
    return erreicht == anzahl ? 0 : 1;
}

} // namespace rudo::pruefen
