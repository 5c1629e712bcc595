// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// A class checked in the browser: rudo-pruefen's own command line, run in
// a worker on the files the teacher dropped into the worker's file system.
// What it writes on stdout (the JSON document) and the class report it
// saves are the checker's, byte for byte but for the PNG pictures' packing.
#include <emscripten/bind.h>

#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "Befehlszeile.h"
#include "grund/Dateien.h"

namespace {

struct Ausgabe {
    int status = -1;
    std::string json;
    std::string fehler;
};
Ausgabe letzte;

// `raum`, `ordner`: paths in the worker's file system (UTF-8); the report
// goes to `bericht`.
int Pruefen(const std::string& raum, const std::string& ordner, const std::string& bericht) {
    // The runtime starts with a umask of 0777, which would make the files
    // the checker writes unreadable.
    ::umask(022);
    std::ostringstream aus, fehler;
    letzte.status = rudo::pruefen::Hauptprogramm({"--json", "--bericht", bericht, "--", raum, ordner}, aus, fehler);
    letzte.json = aus.str();
    letzte.fehler = fehler.str();
    return letzte.status;
}

std::string Json() { return letzte.json; }
std::string Fehler() { return letzte.fehler; }
// Larger program files are not read: the page hands over this many bytes
// at most (one more than the checker reads, so it knows the file is too big).
double GroessteDatei() { return static_cast<double>(rudo::GroessteLesbareDatei); }

} // namespace

EMSCRIPTEN_BINDINGS(rudo_klasse) {
    emscripten::function("pruefen", &Pruefen);
    emscripten::function("json", &Json);
    emscripten::function("fehler", &Fehler);
    emscripten::function("groessteDatei", &GroessteDatei);
}
