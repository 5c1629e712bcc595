// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The edit palette "Bedienungsschaltfäche": four tiles (robot, point, door 1,
// door 2), one of them marked, and the label with the cell under the mouse.
// It is created once and opened each time edit mode is switched on.
#include <QWidget>
#include <array>
#include <string>

#include "app/Modul.h"
#include "grund/Schnittstellen.h"
#include "room/Palette.h"
#include "sprites/Bild.h"

class QLabel;

namespace rudo {

// One 30 x 30 tile: a sprite at 3 x 3 pixels per sprite pixel.
class Kachel : public QWidget {
    Q_OBJECT
public:
    explicit Kachel(QWidget* parent);
    void Zeichne(const Bild& bild);
signals:
    void geklickt();
protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
private:
    Bild bild_{};
    bool gedrueckt_ = false;
};

class EditorBedienung : public QWidget, public Palette {
    Q_OBJECT
public:
    // The close handler records the palette's left and top edge (twips) in
    // `positionen.EditorBedienungLeft/Top`.
    EditorBedienung(Meldungen& meldungen, FensterPositionen& positionen,
                    QWidget* parent = nullptr);

    static constexpr int KachelGroesse = 30;

    // "" while a close request comes from the user (refused); the system sets
    // "1" before it closes the palette itself.
    std::string Tag;

    // Opening: draws the tiles from the four sprites, clears the label and
    // Tag, marks tile 0, shows the palette centred on the screen and then
    // moves it to the recorded position (twips), also when nothing has been
    // recorded yet (0, 0: the top-left corner). The move waits for the
    // window manager's frame.
    void Oeffne(const Bild& roboter, const Bild& punkt, const Bild& tuer1, const Bild& tuer2);
    // Draws the tiles (once per opening).
    void ZeichneFelder(const Bild& roboter, const Bild& punkt, const Bild& tuer1,
                       const Bild& tuer2);

    // The first tile, in index order, that has the border; 0 when none has.
    int Makiert() const override;
    // Click of tile `index`: the border moves from tile Makiert() to it.
    void Feld_Click(int index);
    // Label1 (UTF-8).
    void SetzeLabel1(const std::string& text) override;

    Kachel* Feld(int index) const { return feld_[static_cast<std::size_t>(index)]; }
    QLabel* Label1() const { return label1_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Meldungen& meldungen_;
    FensterPositionen& positionen_;
    std::array<Kachel*, 4> feld_{};
    std::array<bool, 4> rand_{};
    QLabel* label1_;
};

} // namespace rudo
