// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Bildtakt.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace rudo {

Nachmaler::~Nachmaler() {
    if (wartet_) Bildtakt::Instanz().Vergessen(*this);
}

Bildtakt& Bildtakt::Instanz() {
    static Bildtakt takt;
    return takt;
}

void Bildtakt::SetzeGedrosselt(bool an, int taktMs) {
    gedrosselt_ = an;
    taktMs_ = taktMs;
    if (!an) Jetzt();
}

void Bildtakt::SchrittBeginnt() {
    imSchritt_ = true;
    frei_ = !gedrosselt_ || !letztes_.isValid() || letztes_.elapsed() >= bildabstand_;
}

void Bildtakt::SchrittEndet() {
    imSchritt_ = false;
    if (warten_.empty()) return;
    if (frei_ || !gedrosselt_) Jetzt();
    else Wecken();
}

void Bildtakt::Wecken() {
    if (!wecker_) {
        wecker_ = new QTimer(QCoreApplication::instance());
        wecker_->setSingleShot(true);
        wecker_->setTimerType(Qt::PreciseTimer);
        QObject::connect(wecker_, &QTimer::timeout, [this] { Jetzt(); });
    }
    if (wecker_->isActive()) return;
    // With ticks faster than a frame the first tick after the frame shows
    // it; the clock only wakes when no tick comes.
    const qint64 spaetestens = bildabstand_ + (taktMs_ > 0 && taktMs_ < bildabstand_ ? taktMs_ : 0);
    wecker_->start(static_cast<int>(std::max<qint64>(0, spaetestens - letztes_.elapsed())));
}

void Bildtakt::Melden(Nachmaler& maler) {
    if (!gedrosselt_) {
        if (maler.wartet_) Vergessen(maler);
        maler.Nachmalen();
        return;
    }
    if (!maler.wartet_) {
        maler.wartet_ = true;
        warten_.push_back(&maler);
    }
    // A change between two steps (Qt adjusting a scroll bar, the user
    // scrolling) goes with the next frame, or now when that has come.
    if (imSchritt_) return;
    if (!letztes_.isValid() || letztes_.elapsed() >= bildabstand_) Jetzt();
    else Wecken();
}

void Bildtakt::Jetzt() {
    if (wecker_) wecker_->stop();
    letztes_.start();
    // A repaint may announce another; each goes once.
    while (!warten_.empty()) {
        Nachmaler* m = warten_.back();
        warten_.pop_back();
        m->wartet_ = false;
        m->Nachmalen();
    }
}

void Bildtakt::Vergessen(Nachmaler& maler) {
    maler.wartet_ = false;
    warten_.erase(std::remove(warten_.begin(), warten_.end(), &maler), warten_.end());
}

} // namespace rudo
