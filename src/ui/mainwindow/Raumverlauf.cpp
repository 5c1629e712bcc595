// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/Raumverlauf.h"

#include <QAction>
#include <QUndoCommand>

#include "room/Raumdatei.h"

namespace rudo {

namespace {

// One edit: the whole room before and after it (a room is a few kilobytes).
class Schritt : public QUndoCommand {
public:
    Schritt(Raum& raum, Raummodell vorher, Raummodell nachher)
        : raum_(raum), vorher_(std::move(vorher)), nachher_(std::move(nachher)) {}
    void undo() override { Setze(vorher_); }
    void redo() override {
        // Pushed after the edit was made: the first redo has nothing to do.
        if (erstes_) erstes_ = false;
        else Setze(nachher_);
    }

private:
    void Setze(const Raummodell& m) {
        const int16_t punkte = raum_.m.RoboterPunkte;
        raum_.m = m;
        raum_.m.RoboterPunkte = punkte;
        raum_.AllesZeichnen();
    }
    Raum& raum_;
    Raummodell vorher_, nachher_;
    bool erstes_ = true;
};

} // namespace

Raumverlauf::Raumverlauf(Raum& raum, QObject* eltern)
    : QObject(eltern), raum_(raum), stapel_(this),
      rueckgaengig_(new QAction(QStringLiteral("&Rückgängig"), this)),
      wiederholen_(new QAction(QStringLiteral("Wieder&holen"), this)) {
    rueckgaengig_->setObjectName(QStringLiteral("Rueckgaengig"));
    wiederholen_->setObjectName(QStringLiteral("Wiederholen"));
    rueckgaengig_->setShortcut(QKeySequence(QKeySequence::Undo));
    // Ctrl+Y, and the platform's own keys for redo where they differ (one
    // key twice would make the shortcut ambiguous).
    QList<QKeySequence> tasten{QKeySequence(Qt::CTRL | Qt::Key_Y)};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::Redo))
        if (!tasten.contains(k)) tasten << k;
    wiederholen_->setShortcuts(tasten);
    rueckgaengig_->setEnabled(false);
    wiederholen_->setEnabled(false);
    connect(rueckgaengig_, &QAction::triggered, &stapel_, &QUndoStack::undo);
    connect(wiederholen_, &QAction::triggered, &stapel_, &QUndoStack::redo);
    connect(&stapel_, &QUndoStack::canUndoChanged, rueckgaengig_, &QAction::setEnabled);
    connect(&stapel_, &QUndoStack::canRedoChanged, wiederholen_, &QAction::setEnabled);
}

void Raumverlauf::Bearbeite(const std::function<void()>& aenderung) {
    Raummodell vorher = raum_.m;
    aenderung();
    // The room file's text holds everything an edit can change.
    if (RaumText(vorher) == RaumText(raum_.m)) return;
    stapel_.push(new Schritt(raum_, std::move(vorher), raum_.m));
}

} // namespace rudo
