// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the session from outside: a logout or shutdown (SIGTERM,
// SIGHUP), Ctrl-C in the terminal that started the program (SIGINT), or the
// session manager's end of session. Each ends the program as "Ende" would, so
// the text typed since the last save is not lost.
#include <QObject>
#include <functional>

class QSocketNotifier;

namespace rudo {

class Abmeldung : public QObject {
public:
    // From now on the three signals call `beenden` in the event loop. The
    // signal handler itself only writes the signal's number into a pipe;
    // everything else runs on the user-interface thread.
    explicit Abmeldung(std::function<void()> beenden, QObject* eltern = nullptr);
    ~Abmeldung() override;
    Abmeldung(const Abmeldung&) = delete;
    Abmeldung& operator=(const Abmeldung&) = delete;

private:
    void Gelesen();

    std::function<void()> beenden_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace rudo
