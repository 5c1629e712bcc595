// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// German throughout: Qt's own texts (message box buttons, file dialog) from
// Qt's German translation, and the German locale.
class QCoreApplication;

namespace rudo {

// Returns false when Qt's German translation could not be loaded (the
// program still runs, with Qt's English button texts). Once it is loaded,
// a further call only returns true.
bool DeutschEinrichten(QCoreApplication& app);

// The German locale now, Qt's German translation when it is first needed:
// at the first press of a key or mouse button (every menu, dialog and
// message box after the start follows one). A message shown before that
// calls DeutschEinrichten first.
void DeutschBeiBedarf(QCoreApplication& app);

} // namespace rudo
