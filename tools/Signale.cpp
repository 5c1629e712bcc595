// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Signale.h"

#include <atomic>
#include <csignal>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace rudo::pruefen {

namespace {

// The handler may only read what is complete: the name is written first,
// then `gueltig` is set; it is cleared before the name changes.
char ordner[4096];
volatile std::sig_atomic_t gueltig = 0;

constexpr int Signale[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// Only system calls here, nothing that allocates or locks: the signal may
// have stopped the program anywhere. Unlinking while reading the folder may
// skip entries, so it reads again until a pass finds nothing to remove.
void Aufraeumen(int signal) {
    if (gueltig) {
        const int fd = ::open(ordner, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            alignas(dirent64) char puffer[8192];
            for (int durchgang = 0; durchgang < 100; ++durchgang) {
                bool entfernt = false;
                ::lseek(fd, 0, SEEK_SET);
                for (;;) {
                    const ssize_t n = ::getdents64(fd, puffer, sizeof puffer);
                    if (n <= 0) break;
                    for (ssize_t pos = 0; pos < n;) {
                        const auto* e = reinterpret_cast<const dirent64*>(puffer + pos);
                        pos += e->d_reclen;
                        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
                        if (::unlinkat(fd, e->d_name, 0) == 0) entfernt = true;
                    }
                }
                if (!entfernt) break;
            }
            ::close(fd);
        }
        ::rmdir(ordner);
    }
    ::_exit(128 + signal);
}

} // namespace

void SignaleAbfangen() {
    struct sigaction aktion {};
    aktion.sa_handler = Aufraeumen;
    sigemptyset(&aktion.sa_mask);
    for (int s : Signale) sigaddset(&aktion.sa_mask, s);
    // A signal ignored at start stays ignored: under nohup a hangup must
    // not end the check.
    for (int s : Signale) {
        struct sigaction vorher {};
        if (::sigaction(s, nullptr, &vorher) == 0 && vorher.sa_handler == SIG_IGN) continue;
        ::sigaction(s, &aktion, nullptr);
    }
}

void OrdnerBeiSignal(const std::string& neu) {
    gueltig = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    if (neu.empty() || neu.size() >= sizeof ordner) return;
    std::memcpy(ordner, neu.c_str(), neu.size() + 1);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    gueltig = 1;
}

std::string OrdnerBeiSignal() { return gueltig ? std::string(ordner) : std::string(); }

} // namespace rudo::pruefen
