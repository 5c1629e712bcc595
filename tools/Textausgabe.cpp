// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Textausgabe.h"

#include <ostream>

#include "grund/Text1252.h"

namespace rudo::pruefen {

void SchreibeMeldung(std::ostream& aus, const Meldung& m) {
    aus << Einzeilig(m.titel) << ": " << Einzeilig(m.text) << '\n';
    if (m.mitStelle)
        aus << "  Zeile " << m.stelle.zeile << ", Zeichen " << m.stelle.von << "\u2013" << m.stelle.bis << ": \""
            << Einzeilig(Utf8Aus1252(m.stelle.text)) << (m.stelle.gekuerzt ? "\" (gekürzt)\n" : "\"\n");
}

void SchreibeErgebnis(std::ostream& aus, const std::string& name, const std::string& grund, bool erreicht) {
    aus << Einzeilig(name);
    if (!grund.empty()) aus << ": nicht lesbar (" << grund << ")\n";
    else aus << (erreicht ? ": Ziel erreicht\n" : ": Ziel nicht erreicht\n");
}

void SchreibeZusammenfassung(std::ostream& aus, int anzahl, int erreicht, int nichtLesbar) {
    aus << anzahl << " Programme, " << erreicht << " erreicht, " << anzahl - erreicht << " nicht erreicht";
    if (nichtLesbar > 0) aus << " (davon " << nichtLesbar << " nicht lesbar)";
    aus << '\n';
}

} // namespace rudo::pruefen
