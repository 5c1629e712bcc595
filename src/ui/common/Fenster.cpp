// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Fenster.h"

#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

#include "grund/Zahlen.h"

namespace rudo {

namespace {

// One NachRahmen call: asks every 10 ms whether the frames are known.
class Rahmenwarten : public QObject {
public:
    Rahmenwarten(const std::vector<QWidget*>& fenster, std::function<void()> tun)
        : QObject(fenster.front()), tun_(std::move(tun)) {
        for (QWidget* f : fenster) fenster_.emplace_back(f);
        seit_.start();
        connect(&uhr_, &QTimer::timeout, this, [this] {
            if (Gerahmt() || seit_.elapsed() > 1000) Jetzt();
        });
        uhr_.start(10);
    }
    void Jetzt() {
        uhr_.stop();
        auto tun = std::move(tun_);
        tun_ = nullptr;
        deleteLater();
        if (tun) tun();
    }
private:
    bool Gerahmt() const {
        for (const QPointer<QWidget>& f : fenster_)
            if (f && Rahmenraender(*f).isNull()) return false;
        return true;
    }
    std::vector<QPointer<QWidget>> fenster_;
    std::function<void()> tun_;
    QTimer uhr_;
    QElapsedTimer seit_;
};

} // namespace

QMargins Rahmenraender(const QWidget& fenster) {
    // Qt's own frame of a widget is not refreshed when a hidden window is
    // framed again; the platform window's margins are.
    const QWindow* w = fenster.windowHandle();
    return w ? w->frameMargins() : QMargins();
}

QRect Aussenrahmen(const QWidget& fenster) {
    return fenster.geometry().marginsAdded(Rahmenraender(fenster));
}

void SetzeAussenrahmen(QWidget& fenster, const QRect& aussen) {
    fenster.setGeometry(aussen.marginsRemoved(Rahmenraender(fenster)));
}

bool FensterverwalterLaeuft() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return false;
    // A running window manager names its check window on the root window.
    static const char name[] = "_NET_SUPPORTING_WM_CHECK";
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE) return false;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem; xcb_screen_next(&it)) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> wert(
            xcb_get_property_reply(
                c, xcb_get_property(c, 0, it.data->root, atom->atom, XCB_ATOM_WINDOW, 0, 1),
                nullptr),
            &std::free);
        if (wert && xcb_get_property_value_length(wert.get()) == 4) return true;
    }
    return false;
}

void NachRahmen(const std::vector<QWidget*>& fenster, std::function<void()> tun) {
    if (fenster.empty() || !FensterverwalterLaeuft()) {
        tun();
        return;
    }
    RahmenNichtAbwarten(*fenster.front());
    new Rahmenwarten(fenster, std::move(tun));
}

void RahmenNichtAbwarten(QWidget& fenster) {
    const QObjectList kinder = fenster.children();  // a copy: Jetzt removes its own later
    for (QObject* kind : kinder)
        if (auto* w = dynamic_cast<Rahmenwarten*>(kind)) w->Jetzt();
}

int32_t InTwips(int pixel) { return static_cast<int32_t>(pixel) * TwipsJePixel; }

int AusTwips(int32_t twips) {
    return static_cast<int>(RundeGerade(static_cast<double>(twips) / TwipsJePixel));
}

bool SchliessenErlaubt(bool markiert, Meldungen& meldungen) {
    if (markiert) return true;
    meldungen.Zeige("Sie können diese Form nicht schließen. Wenn sie das Programm beenden "
                    "wollen, dann schließen sie die Hauptform.",
                    "Fehler");
    return false;
}

bool VerschiebeSichtbar(QWidget& fenster, int x, int y) {
    QRect ziel = Aussenrahmen(fenster);
    ziel.moveTo(x, y);
    for (QScreen* schirm : QGuiApplication::screens()) {
        const QRect sichtbar = ziel.intersected(schirm->geometry());
        if (sichtbar.width() >= 32 && sichtbar.height() >= 16) {
            SetzeAussenrahmen(fenster, ziel);
            return true;
        }
    }
    return false;
}

void KleineFensterart(QWidget& fenster) {
    QFont schrift = fenster.font();
    schrift.setPixelSize(11);
    fenster.setFont(schrift);
}

} // namespace rudo
