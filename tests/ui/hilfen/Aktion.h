// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A menu item of a window by its name ("Editirmodus", "RaumNeu", "BilderTür1"
// ...), as a user finds it by its place in the menu; a missing one ends the
// test.
#include <QAction>
#include <QWidget>

namespace rudo::test {

inline QAction* Aktion(const QWidget& fenster, const char* name) {
    QAction* a = fenster.findChild<QAction*>(QString::fromUtf8(name));
    if (!a) qFatal("menu item %s missing", name);
    return a;
}

} // namespace rudo::test
