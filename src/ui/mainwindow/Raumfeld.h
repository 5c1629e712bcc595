// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room on screen: one surface that paints the 400 cells and the 760 bars
// of the grid and gives every cell and every bar its own mouse events
// (hit test by position; the 4 x 4 crossings belong to no bar).
//
// Cells keep their pixels: a drawing operation (ShowRUDO, ShowPunkt ...)
// changes the cell's pixels until the cell is next drawn. A cell is 10 x 10
// blocks of 2 x 2 pixels, each black or white, so one bit per block keeps it.
// Bars always show the model's wall flags. During a timed run the repaint
// of what a step changed may wait for the next frame (Bildtakt).
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <array>
#include <bitset>
#include <functional>

#include "grund/Schnittstellen.h"
#include "room/Raummodell.h"
#include "room/Weg.h"
#include "sprites/Bild.h"
#include "room/Zellmaler.h"
#include "ui/common/Bildtakt.h"

namespace rudo {

// The four sprites the cells are drawn from.
struct Bilder {
    Bild* Roboter = nullptr;
    Bild* Punkt = nullptr;
    Bild* Tuer1 = nullptr;
    Bild* Tuer2 = nullptr;
};

// Grid geometry in pixels of the window's scale.
constexpr int ZellGroesse = 20;
constexpr int Abstand = 4;
constexpr int Raster = ZellGroesse + Abstand;            // 24
constexpr int FeldSeite = 19 * Raster + ZellGroesse;     // 476

QRect FeldRechteck(int index);
QRect BalkenRechteck(Balken art, int index);

// What lies under a point of the surface.
struct Treffer {
    enum Art { Nichts, Feld, Balken } art = Nichts;
    rudo::Balken balkenArt = rudo::Balken::LinksRechts;
    int index = -1;
};
Treffer TrefferBei(QPoint punkt);

class Raumfeld : public QWidget, public RaumAnsicht, public Zellmaler, public Nachmaler {
    Q_OBJECT
public:
    Raumfeld(const Raummodell& modell, Bilder bilder, QWidget* eltern = nullptr);

    // RaumAnsicht and Zellmaler.
    void FeldZeichnen(int index) override;
    void BalkenZeichnen(Balken art, int index) override;
    void ShowRUDO(int index, int16_t richtung) override;
    void ShowPunkt(int index) override;
    void ShowTuer1(int index) override;
    void ShowTuer2(int index) override;
    void ShowNix(int index) override;
    void WegZeichnen() override { update(); }
    void Nachmalen() override;

    // What the room shows beyond the cells and bars, each off by default
    // (then every pixel is as without it): the way of the last run (the
    // cells it entered tinted, the cell it ended on more strongly), the goal
    // cell (a mark on its open bars and the crossings around it, so nothing
    // the cell holds or a wall is covered), and the scale 1, 2 or 3 at which
    // every pixel is drawn as a square of that many.
    void SetzeWeg(const Weg* weg) { weg_ = weg; }
    void SetzeWegAnzeigen(bool an);
    void SetzeZielAnzeigen(bool an);
    void SetzeMassstab(int massstab);
    bool WegAnzeigen() const { return wegAnzeigen_; }
    bool ZielAnzeigen() const { return zielAnzeigen_; }
    int Massstab() const { return massstab_; }
    // A rectangle of the unscaled grid (FeldRechteck ...) on this widget.
    QRect Skaliert(const QRect& r) const {
        return {r.x() * massstab_, r.y() * massstab_, r.width() * massstab_, r.height() * massstab_};
    }

    QSize sizeHint() const override { return {FeldSeite * massstab_, FeldSeite * massstab_}; }

signals:
    // The mouse on the room; the editing rules connect here and test the
    // edit mode themselves.
    void FeldMausDruck(int index, Qt::MouseButton knopf);
    void FeldMausBewegung(int index);
    void BalkenMausDruck(rudo::Balken art, int index, Qt::MouseButton knopf);
    // After each paint: whoever shows something of the model beside the
    // room (the goal's line) follows it.
    void Gezeichnet();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    // Puts a sprite (nullptr: all white) into the cell, turned for `richtung`.
    void ZeichneBild(int index, const Bild* bild, int richtung);
    // `bereich` is to be repainted, now or at the next frame.
    void Spaeter(const QRect& bereich);

    // The goal's mark on the open bars and crossings around the goal cell.
    void ZeichneZiel(QPainter& p, const QRect& bereich) const;

    const Raummodell& m_;
    Bilder bilder_;
    const Weg* weg_ = nullptr;
    bool wegAnzeigen_ = false;
    bool zielAnzeigen_ = false;
    int massstab_ = 1;
    QRegion offen_;       // what waits for the next frame
    int offenStuecke_ = 0;  // its rectangles; many are all of the room
    // The 20 x 20 pixels of a cell as drawn, into `bild` (20 x 20, RGB32):
    // one picture serves every cell a paint draws.
    void Zelle(int index, QImage& bild) const;
    QImage zellbild_;

    // Block (u, v) of a cell, u and v 0..9 from the top-left, is bit 10 v + u;
    // a set bit is black. All cells start white.
    using Zellpixel = std::bitset<100>;
    std::array<Zellpixel, FeldAnzahl> zellen_{};
};

} // namespace rudo
