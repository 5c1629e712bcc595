// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/Raumfeld.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

namespace rudo {

namespace {
const QColor Grau(200, 200, 200);
// The way's tint of a cell's white pixels, and the stronger one of its end.
const QRgb WegFarbe = qRgb(198, 222, 255);
const QRgb WegEndeFarbe = qRgb(255, 196, 140);
const QColor ZielFarbe(0, 150, 60);
}

QRect FeldRechteck(int index) {
    return {Raster * (index % 20), Raster * (index / 20), ZellGroesse, ZellGroesse};
}

QRect BalkenRechteck(Balken art, int index) {
    if (art == Balken::LinksRechts)  // under cell (c, r), 20 per row
        return {Raster * (index % 20), ZellGroesse + Raster * (index / 20), ZellGroesse, Abstand};
    // right of cell (c, r), 19 per row
    return {ZellGroesse + Raster * (index % 19), Raster * (index / 19), Abstand, ZellGroesse};
}

Treffer TrefferBei(QPoint punkt) {
    Treffer t;
    const int x = punkt.x(), y = punkt.y();
    if (x < 0 || y < 0 || x >= FeldSeite || y >= FeldSeite) return t;
    const int c = x / Raster, r = y / Raster;
    const bool imSpaltenSpalt = x % Raster >= ZellGroesse;
    const bool imZeilenSpalt = y % Raster >= ZellGroesse;
    if (imSpaltenSpalt && imZeilenSpalt) return t;  // a crossing
    if (imZeilenSpalt) {
        t.art = Treffer::Balken;
        t.balkenArt = Balken::LinksRechts;
        t.index = 20 * r + c;
    } else if (imSpaltenSpalt) {
        t.art = Treffer::Balken;
        t.balkenArt = Balken::ObenUnten;
        t.index = 19 * r + c;
    } else {
        t.art = Treffer::Feld;
        t.index = 20 * r + c;
    }
    return t;
}

Raumfeld::Raumfeld(const Raummodell& modell, Bilder bilder, QWidget* eltern)
    : QWidget(eltern), m_(modell), bilder_(bilder) {
    setObjectName("Raumfeld");
    setFixedSize(FeldSeite, FeldSeite);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    zellbild_ = QImage(ZellGroesse, ZellGroesse, QImage::Format_RGB32);
}

void Raumfeld::FeldZeichnen(int index) {
    if (index < 0 || index >= FeldAnzahl) return;
    const Ort ort = GetXY(static_cast<int16_t>(index), 20);
    if (IsGleicherOrt(ort, m_.Roboter())) {
        ShowRUDO(index, m_.RoboterRichtung);  // the robot hides what lies under it
        return;
    }
    const std::string& tag = m_.Tag[static_cast<std::size_t>(index)];
    if (tag == TagPunkt) ShowPunkt(index);
    else if (tag == TagTuer1) ShowTuer1(index);
    else if (tag == TagTuer2) ShowTuer2(index);
    else ShowNix(index);
}

void Raumfeld::BalkenZeichnen(Balken art, int index) {
    if (index < 0 || index >= BalkenAnzahl) return;
    Spaeter(Skaliert(BalkenRechteck(art, index)));
}

void Raumfeld::Spaeter(const QRect& bereich) {
    if (!Bildtakt::Instanz().Gedrosselt() && offenStuecke_ == 0) {
        update(bereich);
        return;
    }
    if (offenStuecke_ < 64) offen_ += bereich;
    ++offenStuecke_;
    Bildtakt::Instanz().Melden(*this);
}

void Raumfeld::Nachmalen() {
    if (offenStuecke_ >= 64) update();
    else update(offen_);
    offen_ = QRegion();
    offenStuecke_ = 0;
}

void Raumfeld::SetzeWegAnzeigen(bool an) {
    wegAnzeigen_ = an;
    update();
}

void Raumfeld::SetzeZielAnzeigen(bool an) {
    zielAnzeigen_ = an;
    update();
}

void Raumfeld::SetzeMassstab(int massstab) {
    massstab_ = std::clamp(massstab, 1, 3);
    setFixedSize(FeldSeite * massstab_, FeldSeite * massstab_);
    update();
}

void Raumfeld::ShowRUDO(int index, int16_t richtung) {
    if (richtung < 1 || richtung > 4) return;  // the cell keeps its pixels
    ZeichneBild(index, bilder_.Roboter, richtung);
}
void Raumfeld::ShowPunkt(int index) { ZeichneBild(index, bilder_.Punkt, 1); }
void Raumfeld::ShowTuer1(int index) { ZeichneBild(index, bilder_.Tuer1, 1); }
void Raumfeld::ShowTuer2(int index) { ZeichneBild(index, bilder_.Tuer2, 1); }
void Raumfeld::ShowNix(int index) { ZeichneBild(index, nullptr, 1); }

void Raumfeld::ZeichneBild(int index, const Bild* bild, int richtung) {
    if (index < 0 || index >= FeldAnzahl) return;
    Zellpixel& zelle = zellen_[static_cast<std::size_t>(index)];
    zelle.reset();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 10; ++y) {
            if (!bild || !(*bild)[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) continue;
            // The block of sprite pixel (x, y), in sprite units, turned with the robot.
            int bx = x, by = y;
            switch (richtung) {
                case 2: bx = 9 - y; by = x; break;      // a quarter turn clockwise
                case 3: bx = 9 - x; by = 9 - y; break;  // half a turn
                case 4: bx = y; by = 9 - x; break;      // a quarter turn counter-clockwise
                default: break;
            }
            zelle.set(static_cast<std::size_t>(10 * by + bx));
        }
    }
    Spaeter(Skaliert(FeldRechteck(index)));
}

void Raumfeld::Zelle(int index, QImage& bild) const {
    const Zellpixel& zelle = zellen_[static_cast<std::size_t>(index)];
    for (int v = 0; v < ZellGroesse; v += 2) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(v));
        for (int u = 0; u < ZellGroesse; u += 2)
            zeile[u] = zeile[u + 1] =
                zelle.test(static_cast<std::size_t>(10 * (v / 2) + u / 2)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        std::copy(zeile, zeile + ZellGroesse, reinterpret_cast<QRgb*>(bild.scanLine(v + 1)));
    }
    if (!wegAnzeigen_ || !weg_ || !weg_->Sichtbar() || !weg_->Enthaelt(index)) return;
    // Only the white pixels take the tint: what the cell holds stays black.
    const QRgb farbe = index == weg_->Ende() ? WegEndeFarbe : WegFarbe;
    for (int v = 0; v < ZellGroesse; ++v) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(v));
        for (int u = 0; u < ZellGroesse; ++u)
            if (zeile[u] == qRgb(255, 255, 255)) zeile[u] = farbe;
    }
}

void Raumfeld::ZeichneZiel(QPainter& p, const QRect& bereich) const {
    const int x = m_.ZielX, y = m_.ZielY;
    if (x < 0 || x > 19 || y < 0 || y > 19) return;
    const QRect zelle = FeldRechteck(20 * y + x);
    // The ring of gaps around the cell, within the grid; walls keep their black.
    const QRect ring = zelle.adjusted(-Abstand, -Abstand, Abstand, Abstand) & QRect(0, 0, FeldSeite, FeldSeite);
    if (!ring.intersects(bereich)) return;
    const auto offen = [this](Balken art, int k) {
        return !(art == Balken::LinksRechts ? m_.LinksRechts : m_.ObenUnten)[static_cast<std::size_t>(k)];
    };
    QRegion mark(ring);
    mark -= QRegion(zelle);
    const auto ohneWand = [&](bool da, Balken art, int k) {
        if (da && !offen(art, k)) mark -= QRegion(BalkenRechteck(art, k));
    };
    ohneWand(y > 0, Balken::LinksRechts, 20 * (y - 1) + x);
    ohneWand(y < 19, Balken::LinksRechts, 20 * y + x);
    ohneWand(x > 0, Balken::ObenUnten, 19 * y + x - 1);
    ohneWand(x < 19, Balken::ObenUnten, 19 * y + x);
    for (const QRect& r : mark) p.fillRect(r & bereich, ZielFarbe);
}

void Raumfeld::paintEvent(QPaintEvent* ereignis) {
    QPainter p(this);
    const QRect roh = ereignis->rect() & rect();
    if (roh.isEmpty()) return;
    // At a larger scale the grid is drawn unscaled and every pixel becomes a
    // whole square (no smoothing), so the room stays crisp.
    const int mass = massstab_;
    const QRect bereich(QPoint(roh.left() / mass, roh.top() / mass), QPoint(roh.right() / mass, roh.bottom() / mass));
    if (mass > 1) p.scale(mass, mass);
    p.fillRect(bereich, Grau);
    // Only the rows and columns of the grid that the region touches: a step
    // of the robot repaints one or two cells.
    const int s0 = bereich.left() / Raster, s1 = std::min(19, bereich.right() / Raster);
    const int z0 = bereich.top() / Raster, z1 = std::min(19, bereich.bottom() / Raster);
    const auto wand = [](bool an) { return an ? QColor(Qt::black) : Grau; };
    for (int z = z0; z <= z1; ++z) {
        for (int s = s0; s <= s1; ++s) {
            const QRect r = FeldRechteck(20 * z + s);
            if (r.intersects(bereich)) {
                Zelle(20 * z + s, zellbild_);
                p.drawImage(r.topLeft(), zellbild_);
            }
            const int lr = 20 * z + s, ou = 19 * z + s;
            if (z < 19 && BalkenRechteck(Balken::LinksRechts, lr).intersects(bereich))
                p.fillRect(BalkenRechteck(Balken::LinksRechts, lr),
                           wand(m_.LinksRechts[static_cast<std::size_t>(lr)]));
            if (s < 19 && BalkenRechteck(Balken::ObenUnten, ou).intersects(bereich))
                p.fillRect(BalkenRechteck(Balken::ObenUnten, ou),
                           wand(m_.ObenUnten[static_cast<std::size_t>(ou)]));
        }
    }
    if (zielAnzeigen_) ZeichneZiel(p, bereich);
    emit Gezeichnet();
}

void Raumfeld::mousePressEvent(QMouseEvent* ereignis) {
    const Treffer t = TrefferBei(ereignis->position().toPoint() / massstab_);
    if (t.art == Treffer::Feld) emit FeldMausDruck(t.index, ereignis->button());
    else if (t.art == Treffer::Balken) emit BalkenMausDruck(t.balkenArt, t.index, ereignis->button());
}

void Raumfeld::mouseMoveEvent(QMouseEvent* ereignis) {
    const Treffer t = TrefferBei(ereignis->position().toPoint() / massstab_);
    if (t.art == Treffer::Feld) emit FeldMausBewegung(t.index);
}

} // namespace rudo
