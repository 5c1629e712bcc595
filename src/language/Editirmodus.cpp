// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/Editirmodus.h"

#include "grund/Zahlen.h"

namespace rudo {

void EditirmodusAus(Raum& raum, Interpreter& interpreter, const std::string& tag,
                    const std::function<void(int16_t)>& geschwindigkeit) {
    raum.Editirmodus = false;
    interpreter.RaumBehalten();
    interpreter.Programmstopp();
    int16_t wert = 0;
    if (LeseZahl16(tag, wert) && geschwindigkeit) geschwindigkeit(wert);
    raum.punkte().SetzeLabel3(std::to_string(raum.m.RoboterPunkte));
}

} // namespace rudo
