// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the room files of the tasks in examples/aufgaben/ from the pictures
// below, with the room file writer of the program itself. Run it after
// changing a picture (the test aufgaben_raeume compares the shipped files):
//   build/tests/aufgaben/aufgaben_raeume examples/aufgaben
// Pictures as in the tests (hilfen/Raumbild.h): last line on row 19, first
// character on column 0; '|' a wall right of a cell, '-' under a cell a wall
// below it; ^ > v < the robot.
#include <cstdio>
#include <initializer_list>
#include <iostream>
#include <string>
#include <utility>

#include "grund/Dateien.h"
#include "hilfen/Raumbild.h"
#include "room/Raumdatei.h"

using namespace rudo;

namespace {

// The goal cell, the points to carry there (-1: any number) and the next
// room (a bare file name beside the room, or "").
struct Ziel {
    Ziel(int32_t x_, int32_t y_, int16_t punkte_ = -1, std::string naechster = "")
        : x(x_), y(y_), punkte(punkte_), naechsterRaum(std::move(naechster)) {}
    int32_t x, y;
    int16_t punkte;
    std::string naechsterRaum;
};

bool Schreibe(const std::string& ordner, const char* datei, std::initializer_list<const char*> bild,
              const Ziel& ziel) {
    Raummodell raum;
    test::Zeichne(raum, bild);
    raum.ZielOrtAktiv = true;
    raum.ZielX = ziel.x;
    raum.ZielY = ziel.y;
    raum.ZielPunkteAktiv = ziel.punkte >= 0;
    raum.ZielPunkte = ziel.punkte >= 0 ? ziel.punkte : 0;
    raum.ZielRaumAktiv = !ziel.naechsterRaum.empty();
    raum.ZielRaumDatei = ziel.naechsterRaum;
    const std::string pfad = ordner + "/" + datei;
    if (SchreibeDateiSicher(pfad, RaumText(raum))) return true;
    std::cerr << pfad << ": kann nicht geschrieben werden\n";
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Aufruf: aufgaben_raeume ORDNER (examples/aufgaben)\n";
        return 2;
    }
    const std::string o = argv[1];
    bool ok = true;

    // A corridor up to a dead end three cells above the robot.
    ok &= Schreibe(o + "/01-erste-schritte", "raum.raum",
                   {". .",
                    "-  ",
                    ".|.",
                    ".|.",
                    ".|.",
                    "^|."},
                   {0, 16});

    // Up two cells, then right into the end of the corridor.
    ok &= Schreibe(o + "/02-abbiegen", "raum.raum",
                   {". . . . .",
                    "- - - -  ",
                    ". . . .|.",
                    "  - - -  ",
                    ".|. . . .",
                    "^|. . . ."},
                   {3, 17});

    // The robot stands at the dead end facing the wall; the goal is behind it.
    ok &= Schreibe(o + "/03-umdrehen", "raum.raum",
                   {". .",
                    "-  ",
                    "^|.",
                    ".|.",
                    ".|.",
                    ".|."},
                   {0, 19});

    // A wall two cells wide blocks the way up; the goal is the niche above it.
    ok &= Schreibe(o + "/04-um-die-mauer", "raum.raum",
                   {". . . .",
                    "-      ",
                    ". . . .",
                    "- -    ",
                    ". . . .",
                    ". . . .",
                    "^ . . ."},
                   {0, 16});

    // A point at the end of the corridor; the default goal: back at the
    // start with exactly one point.
    ok &= Schreibe(o + "/05-punkt-holen", "raum.raum",
                   {". .",
                    "-  ",
                    "P|.",
                    ".|.",
                    ".|.",
                    "^|."},
                   {0, 19, 1});

    // Three points along the bottom row, the goal at its end with all three.
    ok &= Schreibe(o + "/06-punkte-sammeln", "raum.raum",
                   {". . . . . . . . .",
                    "- - - - - - - -  ",
                    "> . P . P . P .|."},
                   {7, 19, 3});

    // Door 1 opens only for a robot that carries a point.
    ok &= Schreibe(o + "/07-tuer-eins", "raum.raum",
                   {". .",
                    "-  ",
                    ".|.",
                    "1|.",
                    ".|.",
                    "P|.",
                    "^|."},
                   {0, 15, 1});

    // Door 2 opens only for a robot with empty hands: the first point must
    // stay where it is, the second is taken behind the door.
    ok &= Schreibe(o + "/08-tuer-zwei", "raum.raum",
                   {". . . . . . . .",
                    "- - - - - - -  ",
                    "> P . 2 . P .|."},
                   {6, 19, 1});

    // Door 1 needs a point, door 2 none: the point is put down between them,
    // and the goal wants exactly one point again.
    ok &= Schreibe(o + "/09-punkt-ablegen", "raum.raum",
                   {". . . . . . . . .",
                    "- - - - - - - -  ",
                    "> P . 1 . 2 P .|."},
                   {7, 19, 1});

    // A winding corridor: every touch of a wall ends the run.
    ok &= Schreibe(o + "/10-ohne-anstossen", "raum.raum",
                   {". . . . . .",
                    "- - - - -  ",
                    ". . . . .|.",
                    "  - - - -  ",
                    ". . . . .|.",
                    "- - - -    ",
                    "> . . . .|."},
                   {4, 17});

    // Two cells to the right along the bottom row (the left is the edge).
    ok &= Schreibe(o + "/11-wenn-sonst", "raum.raum",
                   {". . . .",
                    "- - -  ",
                    "^ . .|."},
                   {2, 19});

    // One cell right, then one up.
    ok &= Schreibe(o + "/12-verschachtelt", "raum.raum",
                   {". . .",
                    "  -  ",
                    ". .|.",
                    "^ . ."},
                   {1, 18});

    // Three rooms: each goal loads the next room from the same folder.
    ok &= Schreibe(o + "/13-drei-raeume", "raum.raum",
                   {". .",
                    "-  ",
                    ".|.",
                    ".|.",
                    "^|."},
                   {0, 17, -1, "raum2.raum"});
    ok &= Schreibe(o + "/13-drei-raeume", "raum2.raum",
                   {". . . . .",
                    "- - - -  ",
                    "> . . .|."},
                   {3, 19, -1, "raum3.raum"});
    ok &= Schreibe(o + "/13-drei-raeume", "raum3.raum",
                   {". .",
                    "-  ",
                    ".|.",
                    ".|.",
                    "P|.",
                    "^|."},
                   {0, 16, 1});
    return ok ? 0 : 1;
}
