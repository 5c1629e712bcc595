// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The options that go beyond the last-state files (the way of the last run,
// the goal mark, the room's scale, line numbers and the program text's
// size), kept per user in a settings file of RUDO's own, never in the files
// beside the program. Every option is off (or 1, or 0) until the user sets it.
#include <QString>
#include <QVariant>

namespace rudo {

namespace Einstellungen {

bool Wahr(const QString& name);
void SetzeWahr(const QString& name, bool wert);
int Zahl(const QString& name, int vorgabe);
void SetzeZahl(const QString& name, int wert);

// The file: $XDG_CONFIG_HOME/RUDO/rudo.conf (else ~/.config/...). Tests put
// it elsewhere.
QString Datei();
void SetzeDatei(const QString& datei);

} // namespace Einstellungen

} // namespace rudo
