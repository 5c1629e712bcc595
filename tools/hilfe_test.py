#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
"""The help says what RUDO does: each rule below quotes a sentence of the
help and runs a program through rudo-pruefen that shows it; every whole
program printed in the help is run and must do what its text says; every
message of the help's table of messages comes out of some program; and
every index entry leads to a section that names it.

    hilfe_test.py <rudo-pruefen> <hilfe.html> <index.html>
"""
import html.parser
import json
import os
import re
import subprocess
import sys
import tempfile

PRUEFEN, HILFE, INDEX = (os.path.abspath(a) for a in sys.argv[1:4])

ENDE = ("Hinweis", "Das Ende des Programmes wurde erreicht, das vordefinierte Ziel aber nicht.")
ZIEL = ("Hinweis", "Rudo hat das Ziel ereicht!")
UNBEKANNT = ("Fehler", "Der aktuelle Befehl ist unbekannt und kann nicht ausgeführt werden.")
WAND = ("Fehler", "Rudo ist gegen eine Wand gelaufen.")


def fehler(text):
    return ("Fehler", text)


def nicht_gefunden(name):
    return fehler("Es wurde keine Variable oder Referenz mit dem Namen " + name + " gefunden.")


# ---------------------------------------------------------------- the pages

BLOECKE = {"p", "li", "td", "th", "tr", "pre", "h1", "h2", "h3", "br", "table", "ul"}


class Seite(html.parser.HTMLParser):
    """The page as plain text (blanks collapsed), its anchors' places in
    that text, its headings' places, its <pre> blocks, its links and the
    texts of the cells marked as messages."""

    def __init__(self, quelle):
        super().__init__(convert_charrefs=True)
        self.teile, self.anker, self.ueberschriften = [], {}, []
        self.pre, self.verweise, self.meldungen = [], [], []
        self._pre = self._verweis = self._meldung = None
        self.feed(quelle)
        self.close()

    def laenge(self):
        return sum(len(t) for t in self.teile)

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag in BLOECKE:
            self.teile.append(" ")
        if tag in ("h2", "h3"):
            self.ueberschriften.append(self.laenge())
        if tag == "a" and "name" in a:
            self.anker[a["name"]] = self.laenge()
        if tag == "a" and "href" in a:
            self._verweis = [a["href"], ""]
        if tag == "pre":
            self._pre = ""
        if tag == "td" and a.get("class") == "meldung":
            self._meldung = ""

    def handle_endtag(self, tag):
        if tag in BLOECKE:
            self.teile.append(" ")
        if tag == "a" and self._verweis is not None:
            self.verweise.append((self._verweis[1].strip(), self._verweis[0]))
            self._verweis = None
        if tag == "pre":
            self.pre.append(self._pre)
            self._pre = None
        if tag == "td" and self._meldung is not None:
            self.meldungen.append(" ".join(self._meldung.split()))
            self._meldung = None

    def handle_data(self, data):
        self.teile.append(data)
        for offen in ("_pre", "_meldung"):
            if getattr(self, offen) is not None:
                setattr(self, offen, getattr(self, offen) + data)
        if self._verweis is not None:
            self._verweis[1] += data

    def text(self, von=0, bis=None):
        return " ".join("".join(self.teile)[von:bis].split())


with open(HILFE, encoding="utf-8") as f:
    hilfe = Seite(f.read())
with open(INDEX, encoding="utf-8") as f:
    index = Seite(f.read())
HILFETEXT = hilfe.text()

# ---------------------------------------------------------------- rooms

def raumdatei(roboter=(0, 19, 1), felder=None, waende_unten=(), waende_rechts=(),
              ziel_ort=(19, 0), ziel_punkte=None, naechster=""):
    """A room file: `felder` maps (x, y) to a tag, `waende_unten` are cells
    with a wall below them, `waende_rechts` cells with a wall right of them;
    ziel_ort None switches the position goal off, ziel_punkte None the
    points goal."""
    felder = felder or {}
    zahl = lambda n: (" " if n >= 0 else "") + str(n)
    zeilen = [felder.get((n % 20, n // 20), "") for n in range(400)]
    zeilen += ["1" if (k % 20, k // 20) in waende_unten else "0" for k in range(380)]
    zeilen += ["1" if (k % 19, k // 19) in waende_rechts else "0" for k in range(380)]
    zeilen += ["1" if ziel_ort else "0", "0" if ziel_punkte is None else "1",
               "1" if naechster else "0",
               zahl((ziel_ort or (0, 19))[0]), zahl((ziel_ort or (0, 19))[1]),
               zahl(ziel_punkte or 0), naechster,
               zahl(roboter[2]), zahl(roboter[0]), zahl(roboter[1])]
    return "".join(z + "\r\n" for z in zeilen).encode("cp1252")


def programm(zeilen):
    return "\r\n".join(zeilen.split("\n")).encode("cp1252")


# ---------------------------------------------------------------- rules
# Each rule: the sentence of the help it shows, the program (its lines
# between :VARIABLEN and :START given as `deklarationen`, after :START as
# `hauptteil`, or whole as `text`), the room, and what must come out:
# the messages in order, whether the goal was reached, and the robot at
# the end (x, y, direction, points) where it matters.

def regel(behauptung, hauptteil="", deklarationen="", text=None, raum=None, meldungen=(ENDE,),
          erreicht=False, roboter=None, schritte=None, folgeraum=None):
    if text is None:
        text = ":VARIABLEN\n" + (deklarationen + "\n" if deklarationen else "") + ":START\n" + hauptteil
    return dict(behauptung=behauptung, text=text, raum=raum or raumdatei(), meldungen=list(meldungen),
                erreicht=erreicht, roboter=roboter, schritte=schritte, folgeraum=folgeraum)


def zeilen(anzahl, zeile):
    return "\n".join(zeile.format(i) for i in range(1, anzahl + 1))


PUNKT_UNTEN = {(0, 19): "Punkt"}

REGELN = [
    # The language
    regel("Groß- und Kleinschreibung ist überall egal, bei Befehlen wie bei Namen",
          text=":variablen\nZaehler\n:Start\nIF zAEHLER\nVoR\nEnDiF\nvOr", roboter=(0, 18, 1, 0)),
    regel("zaehler und Zaehler derselbe Name", deklarationen="zaehler\nZaehler",
          meldungen=[fehler("Der Name der Variable wird bereits von einer anderen Variable, Referenz, "
                            "Array oder Funtion benutzt.")]),
    regel("aus zähler wird der Name ZHLER", deklarationen="zähler", hauptteil="IF zhler\nENDIF\nvor",
          roboter=(0, 18, 1, 0)),
    regel("beginnt einen Kommentar bis zum Ende der Zeile. RUDO liest ihn nicht.",
          hauptteil="vor   ' ein Schritt nach vorn\nvor ` auch so: linksdrehen", roboter=(0, 17, 1, 0)),
    regel("Diese Zeile muss vor :START stehen, sonst hat das Programm keinen einzigen Befehl.",
          text=":START\nvor", roboter=(0, 19, 1, 0), schritte=[]),
    regel("x = 5 deklariert die Variable X5", deklarationen="x = 5", hauptteil="IF X5\nENDIF\nIF x",
          meldungen=[nicht_gefunden("X")]),
    regel("sie hat den Wert ihrer Variable, also 0", deklarationen="zaehler\nz>zaehler",
          hauptteil="IF z\nvor\nELSE\nrechtsdrehen\nENDIF", roboter=(0, 19, 2, 0)),
    regel("muss die Variable x weiter oben deklariert sein", deklarationen="r>x\nx",
          meldungen=[fehler("Die angegebene Variable wurde nicht gefunden.")]),
    regel("IF feld bringt die Meldung, es gebe keine Variable oder Referenz mit diesem Namen",
          deklarationen="feld(3,2)", hauptteil="IF feld", meldungen=[nicht_gefunden("FELD")]),
    regel("mit einer bis drei Größen, jede von 0 bis 100", deklarationen="a(0)\nb(100,100)\nc(1,2,3)"),
    regel("Jede Größe eines Arrays ist höchstens 100.", deklarationen="a(101)",
          meldungen=[fehler("Eine Dimension eines Arrays kann maximal nur bis 100 gehen.")]),
    regel("Höchstens drei Größen in den Klammern.", deklarationen="a(1,2,3,4)",
          meldungen=[fehler("Ein Array kann maximal nur 3 Dimensionen haben.")]),
    regel("weitere Arrays legt RUDO ohne Meldung nicht an", deklarationen=zeilen(101, "a{}(0)")),
    regel("eine Zeile FUNCTION f ist hier ein unbekannter Befehl", hauptteil="FUNCTION f\nvor",
          meldungen=[UNBEKANNT], roboter=(0, 19, 1, 0)),
    regel("Fehlt das END FUNCTION, gehören alle folgenden Zeilen zur Funktion, auch :VARIABLEN und "
          ":START: das Programm hat dann keinen einzigen Befehl.",
          text="FUNCTION f\nlinksdrehen\n:VARIABLEN\n:START\nvor", roboter=(0, 19, 1, 0), schritte=[]),
    regel("Die Parameter einer Funktion brauchen verschiedene Namen.",
          text="FUNCTION f(a, a)\nEND FUNCTION\n:VARIABLEN\n:START",
          meldungen=[fehler("Der Name des Parameters wird bereits von einem anderen Parameter benutzt.")]),
    regel("Parameter einer Funktion 10",
          text="FUNCTION f(" + ", ".join("p%d" % i for i in range(10)) + ")\nEND FUNCTION\n"
               "FUNCTION g(" + ", ".join("p%d" % i for i in range(11)) + ")\nEND FUNCTION\n:VARIABLEN\n:START",
          meldungen=[fehler("Es können maximal nur 10 Parameter vordefiniert werden.")]),
    regel("(z. B. :marke), tut nichts.", hauptteil=":marke\nvor", roboter=(0, 18, 1, 0)),
    regel("Variablen 100", deklarationen=zeilen(100, "v{}"), hauptteil="IF v100\nENDIF"),
    regel("Variablen 100", deklarationen=zeilen(101, "v{}"),
          meldungen=[fehler("Es können maximal nur 100 Variablen deklariert werden.")]),
    regel("Variablennamen dürfen nicht mit einer Zahl beginnen.", deklarationen="1x",
          meldungen=[fehler("Variablennamen dürfen nicht mit einer Zahl beginnen.")]),
    regel("Unter :VARIABLEN steht eine Zeile mit :, die nicht :START ist", deklarationen=":ende",
          meldungen=[fehler("Programmstruktur ungültig.")]),
    regel("oder in Klammern fehlt ein Name oder eine Größe, z. B. a().", deklarationen="a()",
          meldungen=[fehler("Programmstruktur ungültig.")]),
    regel("Wie bei Variablen: jeder Name nur einmal.", deklarationen="x\nx>x",
          meldungen=[fehler("Der Name der Referenz wird bereits von einer anderen Variable, Referenz, "
                            "Array oder Funtion benutzt.")]),
    regel("Wie bei Variablen: jeder Name nur einmal.", deklarationen="x\nx(1)",
          meldungen=[fehler("Der Name des Arrays wird bereits von einer anderen Variable, Referenz, "
                            "Array oder Funtion benutzt.")]),
    # 1000 lines translate, with blank and comment lines between them; the
    # 1001st does not.
    regel("Leere Zeilen und Zeilen mit nur einem Kommentar zählen nicht mit.",
          hauptteil=zeilen(1000, "rechtsdrehen\n\n' {}"), roboter=(0, 19, 1, 0)),
    regel("Zeilen im Hauptprogramm (nach :START) 1000", hauptteil=zeilen(1001, "rechtsdrehen"),
          meldungen=[fehler("Es können maximal nur 1000 Zeilen Code in Haupteil stehen.")]),

    # The commands
    regel("dreht sich eine Vierteldrehung nach links.", hauptteil="linksdrehen", roboter=(0, 19, 4, 0)),
    regel("dreht sich eine Vierteldrehung nach rechts.", hauptteil="rechtsdrehen", roboter=(0, 19, 2, 0)),
    regel("dreht sich um (zwei Vierteldrehungen).", hauptteil="umdrehen", roboter=(0, 19, 3, 0)),
    regel("vor 3 ist kein Befehl", hauptteil="vor 3", meldungen=[UNBEKANNT], roboter=(0, 19, 1, 0)),
    regel("beendet das Programm sofort. Das Ziel gilt dann als nicht erreicht.", hauptteil="exit\nvor",
          meldungen=[("Hinweis", "Das Programm wurde mit dem Befehl EXIT abgebrochen. Das Ziel wurde "
                                 "nicht erreicht.")], roboter=(0, 19, 1, 0)),
] + [
    regel("kennt RUDO, kann sie aber noch nicht ausführen", deklarationen="a", hauptteil=zeile + "\nvor",
          meldungen=[UNBEKANNT], roboter=(0, 19, 1, 0))
    for zeile in ("SET a 1", "DOWHILE a", "LOOPWHILE a", "GOTO x", "CALL f", "SET")
] + [
    # IF, ELSE and ENDIF
    regel("eine Zeile IF allein ist ein unbekannter Befehl", hauptteil="IF\nENDIF", meldungen=[UNBEKANNT]),
    regel("Statt ENDIF darf auch END IF stehen.", hauptteil="IF 0\nvor\nEND IF\nrechtsdrehen",
          roboter=(0, 19, 2, 0)),
    regel("Als wahr gilt nur der Wert -1.", hauptteil="IF 1\nvor\nENDIF", roboter=(0, 19, 1, 0)),
    regel("IF -1 ist für RUDO der Name -1, den es nicht gibt.", hauptteil="IF -1\nvor",
          meldungen=[nicht_gefunden("-1")], roboter=(0, 19, 1, 0)),
    regel("Ein IF in einem übersprungenen Teil wird mit seinem ELSE und seinem ENDIF ganz übersprungen.",
          hauptteil="IF 0\nIF 0\nvor\nELSE\nvor\nENDIF\nvor\nELSE\nrechtsdrehen\nENDIF",
          roboter=(0, 19, 2, 0)),
    regel("Fehlt das ENDIF eines IF, überspringt RUDO alles bis zum Ende des Programms, wenn es kein "
          "ELSE gibt.", hauptteil="IF 0\nvor\nvor", roboter=(0, 19, 1, 0), schritte=["IF 0"]),
    regel("Gibt es ein ELSE, laufen die Zeilen danach bis zum Ende des Programms. Eine eigene Meldung "
          "für das fehlende ENDIF gibt es nicht",
          hauptteil="IF 0\nvor\nELSE\nrechtsdrehen\nvor", roboter=(1, 19, 2, 0),
          schritte=["IF 0", "RECHTSDREHEN", "VOR"]),
    regel("Ein ELSE, zu dem RUDO nicht gesprungen ist, überspringt alles bis zu seinem ENDIF.",
          hauptteil="vor\nELSE\nvor\nENDIF\nrechtsdrehen", roboter=(0, 18, 2, 0),
          schritte=["VOR", "ELSE", "RECHTSDREHEN"]),
    regel("Ein Name, der nicht deklariert ist (IF xy), oder eine Zahl, die zu groß ist, beendet das "
          "Programm mit einer Meldung.", hauptteil="IF xy\nvor", meldungen=[nicht_gefunden("XY")],
          roboter=(0, 19, 1, 0)),
    regel("Zahlen nach IF 0 bis 2147483647", hauptteil="IF 2147483647\nvor\nENDIF\nrechtsdrehen",
          roboter=(0, 19, 2, 0)),
    regel("Nach IF steht eine Zahl über 2147483647", hauptteil="IF 2147483648\nvor",
          meldungen=[fehler("Die Zahl 2147483648 ist zu gross oder zu klein, um in einer Variable "
                            "gespeichert werden zu können.")], roboter=(0, 19, 1, 0)),
    # One step on IF 0 passes over the whole skipped part: the next step is
    # the line after the ELSE (or after the ENDIF).
    regel("Auf einer Zeile wie IF 0 überspringt ein Druck den ganzen Teil, der nicht läuft",
          hauptteil="IF 0\nvor\nvor\nELSE\nrechtsdrehen\nENDIF\nIF 0\nvor\nENDIF\numdrehen",
          roboter=(0, 19, 4, 0), schritte=["IF 0", "RECHTSDREHEN", "ENDIF", "IF 0", "UMDREHEN"]),

    # The room
    regel("Tür 1 lässt RUDO nur durch, wenn er mindestens einen Punkt trägt.",
          hauptteil="vor", raum=raumdatei(felder={(0, 18): "Tür1"}),
          meldungen=[fehler("Rudo braucht mindestens 1 Punkt, um diese Tür zu passieren.")]),
    regel("Tür 1 lässt RUDO nur durch, wenn er mindestens einen Punkt trägt.",
          hauptteil="nimm_auf\nvor\nvor", raum=raumdatei(felder={(0, 19): "Punkt", (0, 18): "Tür1"}),
          roboter=(0, 17, 1, 1)),
    regel("Tür 2 lässt RUDO nur durch, wenn er keinen Punkt trägt.",
          hauptteil="nimm_auf\nvor", raum=raumdatei(felder={(0, 19): "Punkt", (0, 18): "Tür2"}),
          meldungen=[fehler("Rudo darf keinen Punkt besitzen, um diese Tür zu passieren.")]),
    regel("Tür 2 lässt RUDO nur durch, wenn er keinen Punkt trägt.",
          hauptteil="vor", raum=raumdatei(felder={(0, 18): "Tür2"}), roboter=(0, 18, 1, 0)),
    regel("Von einer Tür darf RUDO immer herunter", hauptteil="vor",
          raum=raumdatei(felder={(0, 19): "Tür1"}), roboter=(0, 18, 1, 0)),
    regel("Der Rand des Raums ist auch eine Wand.", hauptteil="linksdrehen\nvor", meldungen=[WAND]),
    regel("Läuft RUDO gegen eine Wand, endet das Programm.", hauptteil="vor\nrechtsdrehen",
          raum=raumdatei(waende_unten={(0, 18)}), meldungen=[WAND], roboter=(0, 19, 1, 0)),
    regel("RUDO kann über sie hinweggehen", hauptteil="vor\nvor", raum=raumdatei(felder={(0, 18): "Punkt"}),
          roboter=(0, 17, 1, 0)),
    regel("liegt dort keiner, endet das Programm.", hauptteil="nimm_auf\nvor",
          meldungen=[fehler("Rudo kann hier keinen Punkt aufsammeln, da hier kein Punkt ist.")]),
    regel("RUDO muss einen Punkt tragen, und das Feld muss leer sein (kein Punkt, keine Tür)",
          hauptteil="gib_ab", meldungen=[fehler("Rudo hat im Moment keine Punkte zum ablegen.")]),
    regel("RUDO muss einen Punkt tragen, und das Feld muss leer sein (kein Punkt, keine Tür)",
          hauptteil="nimm_auf\nvor\ngib_ab", raum=raumdatei(felder={(0, 19): "Punkt", (0, 18): "Punkt"}),
          meldungen=[fehler("Rudo kann hier kein Punkt hinlegen, da hier bereits ein Punkt liegt.")]),
    regel("RUDO muss einen Punkt tragen, und das Feld muss leer sein (kein Punkt, keine Tür)",
          hauptteil="nimm_auf\nvor\ngib_ab", raum=raumdatei(felder={(0, 19): "Punkt", (0, 18): "Tür1"}),
          meldungen=[fehler("Rudo kann in einer Tür keinen Punkt ablegen.")]),
    regel("RUDO muss einen Punkt tragen, und das Feld muss leer sein (kein Punkt, keine Tür)",
          hauptteil="nimm_auf\nvor\ngib_ab\nvor", raum=raumdatei(felder=PUNKT_UNTEN),
          roboter=(0, 17, 1, 0)),

    # The goal
    regel("Ist es erreicht, erscheint „Rudo hat das Ziel ereicht!“ und das Programm endet.",
          hauptteil="vor\nvor", raum=raumdatei(ziel_ort=(0, 18)), meldungen=[ZIEL], erreicht=True,
          roboter=(0, 18, 1, 0)),
    regel("RUDO muss genau so viele Punkte tragen. Mehr Punkte zählen nicht.",
          hauptteil="nimm_auf\nvor\nnimm_auf\nvor",
          raum=raumdatei(felder={(0, 19): "Punkt", (0, 18): "Punkt"}, ziel_ort=(0, 17), ziel_punkte=1),
          roboter=(0, 17, 1, 2)),
    regel("RUDO muss genau so viele Punkte tragen. Mehr Punkte zählen nicht.",
          hauptteil="nimm_auf\nvor\nvor",
          raum=raumdatei(felder={(0, 19): "Punkt", (0, 18): "Punkt"}, ziel_ort=(0, 17), ziel_punkte=1),
          meldungen=[ZIEL], erreicht=True),
    # The next room is reached with the point in hand; its own goal wants
    # none, at the cell right of its start.
    regel("RUDO steht dann auf dem Startfeld des neuen Raums und trägt keinen Punkt.",
          hauptteil="nimm_auf\nvor\nvor",
          raum=raumdatei(felder=PUNKT_UNTEN, ziel_ort=(0, 18), naechster="weiter.raum"),
          folgeraum=raumdatei(roboter=(5, 5, 2), ziel_ort=(6, 5), ziel_punkte=0),
          meldungen=[ZIEL], erreicht=True, roboter=(6, 5, 2, 0)),
]

# What the help shows as whole programs, and what its text says they do.
BEISPIELE = [
    ("Ein Programm hat diesen Aufbau.", dict(roboter=(0, 18, 1, 0))),
    ("Beginnt die Deklarationen.", dict(schritte=[])),
    ("Beginnt das Hauptprogramm.", dict(roboter=(0, 18, 1, 0))),
    ("er prüft sie beim Übersetzen und führt ihre Zeilen nie aus.", dict(roboter=(0, 18, 1, 0))),
    ("Beispiel: RUDO dreht sich nach rechts und geht zwei Schritte; die Zeilen nach IF laufen nicht.",
     dict(roboter=(2, 19, 2, 0), schritte=["IF 0", "RECHTSDREHEN", "VOR", "VOR", "ENDIF"])),
]

# ---------------------------------------------------------------- running

fehlschlaege = []


def pruefe(bedingung, was):
    if not bedingung:
        fehlschlaege.append(was)


def laufe(ordner, r):
    with open(os.path.join(ordner, "raum.raum"), "wb") as f:
        f.write(r["raum"])
    if r["folgeraum"]:
        with open(os.path.join(ordner, "weiter.raum"), "wb") as f:
            f.write(r["folgeraum"])
    with open(os.path.join(ordner, "p.programm"), "wb") as f:
        f.write(programm(r["text"]))
    args = [PRUEFEN, os.path.join(ordner, "raum.raum"), os.path.join(ordner, "p.programm")]
    d = json.loads(subprocess.run([PRUEFEN, "--json"] + args[1:], capture_output=True, check=False,
                                  cwd=ordner).stdout.decode("utf-8"))["programme"][0]
    protokoll = subprocess.run([PRUEFEN, "--protokoll"] + args[1:], capture_output=True, check=False,
                               cwd=ordner).stdout.decode("utf-8")
    schritte = re.findall(r"^Schritt \d+: (.*) -> ", protokoll, re.M)
    return d, schritte


def vergleiche(name, r, d, schritte):
    meldungen = [(m["titel"], m["text"]) for m in d["meldungen"]]
    pruefe(meldungen == r["meldungen"], "%s: Meldungen %s, erwartet %s" % (name, meldungen, r["meldungen"]))
    pruefe(d["erreicht"] == r["erreicht"], "%s: erreicht %s" % (name, d["erreicht"]))
    if r["roboter"]:
        ro = d["roboter"]
        ist = (ro["x"], ro["y"], ro["richtung"], ro["punkte"])
        pruefe(ist == r["roboter"], "%s: Rudo %s, erwartet %s" % (name, ist, r["roboter"]))
    if r["schritte"] is not None:
        pruefe(schritte == r["schritte"], "%s: Schritte %s, erwartet %s" % (name, schritte, r["schritte"]))


with tempfile.TemporaryDirectory() as tmp:
    os.environ["TMPDIR"] = tmp
    erzeugt = set()
    for nummer, r in enumerate(REGELN, 1):
        name = "Regel %d (%s)" % (nummer, r["behauptung"][:50])
        pruefe(r["behauptung"] in HILFETEXT, "%s: steht so nicht in der Hilfe" % name)
        ordner = os.path.join(tmp, "r%d" % nummer)
        os.mkdir(ordner)
        d, schritte = laufe(ordner, r)
        vergleiche(name, r, d, schritte)
        erzeugt.update(m["text"] for m in d["meldungen"])

    # Every whole program the help prints runs as the sentence before it says.
    programme = [p.strip("\n") for p in hilfe.pre if p.lstrip().startswith((":VARIABLEN", "FUNCTION"))]
    pruefe(len(programme) == len(BEISPIELE),
           "%d ganze Programme in der Hilfe, %d beschrieben" % (len(programme), len(BEISPIELE)))
    for nummer, (text, (behauptung, erwartet)) in enumerate(zip(programme, BEISPIELE), 1):
        name = "Beispiel %d (%s)" % (nummer, behauptung[:40])
        pruefe(behauptung in HILFETEXT, "%s: steht so nicht in der Hilfe" % name)
        pruefe(HILFETEXT.find(" ".join(text.split()), max(HILFETEXT.find(behauptung), 0)) >= 0,
               "%s: der Satz steht nicht vor dem Programm" % name)
        r = regel(behauptung, text=text, **erwartet)
        ordner = os.path.join(tmp, "b%d" % nummer)
        os.mkdir(ordner)
        d, schritte = laufe(ordner, r)
        vergleiche(name, r, d, schritte)

# Every message of the table comes out of a rule, except those of the
# windows and the one the help itself says never shows in this version.
OHNE_LAUF = {"Sie können diese Form nicht schließen. Wenn sie das Programm beenden wollen, dann schließen "
             "sie die Hauptform.", "If-Konstruktion fehlerhaft."}
pruefe(len(hilfe.meldungen) > 10, "keine Tabelle der Meldungen gefunden")
for meldung in hilfe.meldungen:
    if meldung in OHNE_LAUF:
        continue
    muster = re.compile("^" + ".*".join(re.escape(t) for t in meldung.split("…")) + "$")
    pruefe(any(muster.match(e) for e in erzeugt), "Meldung ohne Regel: " + meldung)

# Every index entry leads to a section (up to the next heading) that names it.
eintraege = [(t, h.split("#", 1)[1]) for t, h in index.verweise if "#" in h]
pruefe(len(eintraege) > 40, "zu wenige Einträge im Index")
for eintrag, anker in eintraege:
    if anker not in hilfe.anker:
        fehlschlaege.append("Index %s: Anker #%s fehlt" % (eintrag, anker))
        continue
    von = hilfe.anker[anker]
    nach = [u for u in hilfe.ueberschriften if u > von]
    bis = nach[0] if nach else None
    pruefe(eintrag.lower() in hilfe.text(von, bis).lower(),
           "Index %s: der Abschnitt #%s nennt ihn nicht" % (eintrag, anker))

for f in fehlschlaege:
    print("FEHLER", f)
print("%d Regeln, %d Beispiele, %d Meldungen, %d Indexeinträge geprüft"
      % (len(REGELN), len(BEISPIELE), len(hilfe.meldungen), len(eintraege)))
sys.exit(1 if fehlschlaege else 0)
