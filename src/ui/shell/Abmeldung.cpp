// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Abmeldung.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <csignal>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rudo {

namespace {

// [0] written by the handler, [1] read by the event loop.
int rohr[2] = {-1, -1};
constexpr int Signale[] = {SIGTERM, SIGHUP, SIGINT};

extern "C" void Signalgriff(int nummer) {
    const int gesichert = errno;
    const char zeichen = static_cast<char>(nummer);
    // A full pipe already holds a request to end; one more adds nothing.
    [[maybe_unused]] const ssize_t n = ::write(rohr[0], &zeichen, 1);
    errno = gesichert;
}

} // namespace

Abmeldung::Abmeldung(std::function<void()> beenden, QObject* eltern)
    : QObject(eltern), beenden_(std::move(beenden)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, rohr) != 0) return;
    notifier_ = new QSocketNotifier(rohr[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Gelesen(); });
    struct sigaction aktion {};
    aktion.sa_handler = Signalgriff;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    for (int nummer : Signale) sigaction(nummer, &aktion, nullptr);

#ifndef QT_NO_SESSIONMANAGER
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { if (beenden_) beenden_(); });
    }
#endif
}

Abmeldung::~Abmeldung() {
    struct sigaction aktion {};
    aktion.sa_handler = SIG_DFL;
    sigemptyset(&aktion.sa_mask);
    for (int nummer : Signale) sigaction(nummer, &aktion, nullptr);
    delete notifier_;
    for (int& fd : rohr) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void Abmeldung::Gelesen() {
    char puffer[64];
    while (::read(rohr[1], puffer, sizeof puffer) > 0) {
    }
    if (beenden_) beenden_();
}

} // namespace rudo
