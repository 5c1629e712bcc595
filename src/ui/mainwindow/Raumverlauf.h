// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Undo and redo of the room's edits in edit mode: each edit that changed the
// room is one step, kept as the room before and after it.
#include <QObject>
#include <QUndoStack>
#include <functional>

#include "room/Raum.h"

class QAction;

namespace rudo {

class Raumverlauf : public QObject {
    Q_OBJECT
public:
    explicit Raumverlauf(Raum& raum, QObject* eltern = nullptr);

    // Runs one edit of the room; when it changed the room, it becomes a step.
    void Bearbeite(const std::function<void()>& aenderung);
    // Forgets every step (edit mode left, another room made or loaded).
    void Leeren() { stapel_.clear(); }

    QUndoStack& stapel() { return stapel_; }
    // "Rückgängig" (Ctrl+Z) and "Wiederholen" (Ctrl+Y), enabled while there
    // is a step to take.
    QAction* Rueckgaengig() const { return rueckgaengig_; }
    QAction* Wiederholen() const { return wiederholen_; }

private:
    Raum& raum_;
    QUndoStack stapel_;
    QAction* rueckgaengig_;
    QAction* wiederholen_;
};

} // namespace rudo
