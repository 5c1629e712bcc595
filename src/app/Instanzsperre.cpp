// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Instanzsperre.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rudo {

Instanzsperre::Instanzsperre(const std::string& datei) {
    // The lock file is the system's own: a symbolic link in its place (one
    // another user put into a shared folder) is never followed, so nothing
    // is created or locked elsewhere, and only a plain file is locked (a
    // named pipe there would block the open).
    constexpr int Art = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    fd_ = ::open(datei.c_str(), O_RDWR | O_CREAT | Art, 0644);
    // A lock file left from an earlier start in a folder that is no longer
    // writable can still be locked for reading.
    if (fd_ < 0) fd_ = ::open(datei.c_str(), O_RDONLY | Art);
    if (fd_ < 0) return;
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) {
        ergebnis_ = Ergebnis::Erhalten;
    } else {
        ergebnis_ = errno == EWOULDBLOCK ? Ergebnis::AndereLaeuft : Ergebnis::NichtMoeglich;
        ::close(fd_);
        fd_ = -1;
    }
}

Instanzsperre::~Instanzsperre() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

} // namespace rudo
