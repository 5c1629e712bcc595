// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sprite editor: a modal dialog of 10 x 10 cells, one per sprite pixel,
// with "Speichern" and "Abbruch"; and the four edit operations that open it
// for one sprite and write the sprite file when the user saved.
#include <QDialog>
#include <QString>
#include <array>
#include <string>

#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "sprites/Bild.h"

class QPushButton;

namespace rudo {

class EditorZelle;

class Editor : public QDialog {
    Q_OBJECT
public:
    // Opens on `bild` (`BildEditor`) with the title `titel` (`EditorTitel`).
    Editor(const Bild& bild, const QString& titel, QWidget* eltern = nullptr);

    // The picture as the cells show it (what the close handler takes).
    Bild Ergebnis() const;
    // True when the dialog was closed by "Speichern" (`EditorGespeichert`).
    bool Gespeichert() const { return result() == QDialog::Accepted; }

private:
    std::array<EditorZelle*, 100> felder_{};
};

// The edit operation of one sprite (robot, point, door 1 and door 2 are
// the four entries of BildTabelle()): opens the editor on it (BildEditor, EditorTitel); when the user saved, writes the
// sprite file in Pfad and copies the picture into the sprite. True when
// saved and written.
bool BildBearbeiten(const BildEintrag& eintrag, Modul& modul, Meldungen& meldungen,
                    QWidget* eltern = nullptr);

} // namespace rudo
