#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
"""The task texts in examples/aufgaben/: Windows-1252 with CR LF; every
file a text names lies in its folder; every program it lists (indented
lines from :VARIABLEN on) runs in the task's room without an error; and a
listing that the text says stands in loesung.programm is exactly that file.

    texte_test.py <rudo-pruefen> <aufgaben dir>
"""
import os
import re
import subprocess
import sys
import tempfile

pruefen, aufgaben = (os.path.abspath(a) for a in sys.argv[1:3])
fehler = []


def listings(text):
    """The programs a text shows: runs of lines indented by four blanks or
    more that begin with :VARIABLEN, without the indent."""
    gefunden, aktuell = [], None
    for zeile in text.split("\r\n"):
        eingerueckt = zeile.startswith("    ")
        if aktuell is None and eingerueckt and zeile.strip() == ":VARIABLEN":
            aktuell = []
        if aktuell is not None:
            if not eingerueckt:
                gefunden.append(aktuell)
                aktuell = None
                continue
            aktuell.append(zeile[4:])
    if aktuell is not None:
        gefunden.append(aktuell)
    return gefunden


ordner = sorted(d for d in os.listdir(aufgaben) if os.path.isdir(os.path.join(aufgaben, d)))
if len(ordner) < 13:
    fehler.append("nur %d Aufgaben" % len(ordner))
with tempfile.TemporaryDirectory() as tmp:
    os.environ["TMPDIR"] = tmp
    for name in ordner:
        pfad = os.path.join(aufgaben, name)
        roh = open(os.path.join(pfad, "aufgabe.txt"), "rb").read()
        try:
            text = roh.decode("cp1252")
        except UnicodeDecodeError as e:
            fehler.append("%s: kein Windows-1252 (%s)" % (name, e))
            continue
        if not text.endswith("\r\n") or text.replace("\r\n", "").count("\r") or text.replace("\r\n", "").count("\n"):
            fehler.append("%s: Zeilenenden nicht durchweg CR LF" % name)
        for datei in set(re.findall(r"[\w-]+\.(?:programm|raum|txt)\b", text)):
            if not os.path.isfile(os.path.join(pfad, datei)):
                fehler.append("%s: der Text nennt %s, das im Ordner fehlt" % (name, datei))
        loesung = open(os.path.join(pfad, "loesung.programm"), "rb").read().decode("cp1252")
        for nummer, zeilen in enumerate(listings(text), 1):
            programm = os.path.join(tmp, "%s-%d.programm" % (name, nummer))
            with open(programm, "wb") as f:
                f.write("".join(z + "\r\n" for z in zeilen).encode("cp1252"))
            aus = subprocess.run([pruefen, os.path.join(pfad, "raum.raum"), programm], capture_output=True,
                                 check=False).stdout.decode("utf-8")
            if "Fehler:" in aus:
                fehler.append("%s: das Programm %d im Text stößt auf einen Fehler:\n%s" % (name, nummer, aus))
            if "auch in loesung.programm" in " ".join(text.split()) and \
                    [z.rstrip() for z in zeilen] != [z.rstrip() for z in loesung.split("\r\n") if z]:
                fehler.append("%s: das Programm %d im Text ist nicht loesung.programm" % (name, nummer))

for f in fehler:
    print("FEHLER", f)
sys.exit(1 if fehler else 0)
