# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes help2man's page German: the section headings and the month, the
# manual's name, and no hyphenation (man would break German words by
# English rules). cmake -DSEITE=page.1 -P Handbuchseite.cmake
file(READ "${SEITE}" text)
foreach(paar "NAME|BEZEICHNUNG" "SYNOPSIS|ÜBERSICHT" "DESCRIPTION|BESCHREIBUNG" "OPTIONS|OPTIONEN"
             "\"EXIT STATUS\"|RÜCKGABEWERT" "EXIT STATUS|RÜCKGABEWERT" "EXAMPLES|BEISPIELE"
             "FILES|DATEIEN" "ENVIRONMENT|UMGEBUNG" "AUTHOR|AUTOR" "\"REPORTING BUGS\"|\"FEHLER MELDEN\""
             "REPORTING BUGS|\"FEHLER MELDEN\"" "\"SEE ALSO\"|\"SIEHE AUCH\"" "SEE ALSO|\"SIEHE AUCH\"")
  string(FIND "${paar}" "|" schnitt)
  string(SUBSTRING "${paar}" 0 ${schnitt} englisch)
  math(EXPR schnitt "${schnitt} + 1")
  string(SUBSTRING "${paar}" ${schnitt} -1 deutsch)
  string(REPLACE "\n.SH ${englisch}\n" "\n.SH ${deutsch}\n" text "${text}")
endforeach()
set(monate January Januar February Februar March März April April May Mai June Juni July Juli
           August August September September October Oktober November November December Dezember)
while(monate)
  list(POP_FRONT monate englisch deutsch)
  string(REGEX REPLACE "(\n\\.TH [^\n]*\")${englisch}( [0-9]+\")" "\\1${deutsch}\\2" text "${text}")
endwhile()
# The usage line of --help stands under ÜBERSICHT already.
string(REGEX REPLACE "\n\\.SH BESCHREIBUNG\nAufruf:[^\n]*\n\\.(IP|PP)\n" "\n.SH BESCHREIBUNG\n" text "${text}")
# The parts of --help that are sections of a man page become sections.
string(REPLACE "\n.SS \"Optionen:\"\n" "\n.SH OPTIONEN\n" text "${text}")
string(REPLACE "\n.SS \"Dateien:\"\n" "\n.SH DATEIEN\n" text "${text}")
string(REGEX REPLACE "\n\\.PP\nAusgabe: ([^\n]*)\n\\.IP\n" "\n.SH AUSGABE\n\\1\n" text "${text}")
string(REPLACE "\n.SH AUSGABE\nje " "\n.SH AUSGABE\nJe " text "${text}")
# The exit codes of --help: the page has them as a section of their own.
string(REGEX REPLACE "\n\\.PP\nRückgabewert:[^\n]*\n\\.IP\n([^.\n][^\n]*\n)*" "\n" text "${text}")
string(FIND "${text}" "\n.SH " erste)
if(erste LESS 0)
  message(FATAL_ERROR "${SEITE}: no section")
endif()
string(SUBSTRING "${text}" 0 ${erste} kopf)
string(SUBSTRING "${text}" ${erste} -1 rumpf)
file(WRITE "${SEITE}" "${kopf}\n.nh\n.hy 0${rumpf}")
