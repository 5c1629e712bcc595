// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "grund/Dateien.h"

#include <cerrno>
#include <cstdlib>
#include <random>
#include <string_view>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "grund/Text1252.h"

namespace rudo {

namespace {

// A name the system calls cannot take as it is.
bool IstBrauchbar(const std::string& name) {
    return !name.empty() && name.find('\0') == std::string::npos;
}

// The folder a name lies in, as the system calls take it.
std::string OrdnerVon(const std::string& name) {
    const std::size_t schnitt = name.rfind('/');
    if (schnitt == std::string::npos) return ".";
    return schnitt == 0 ? std::string("/") : name.substr(0, schnitt);
}

enum class Weg { Gut, Fremd, Kreis, Fehler };

// Follows the symbolic links `name` leads through, one at a time, and puts
// in `name` what they lead to (which need not exist). A link is followed
// only when it belongs to this user or to the owner of the folder it lies
// in: in a folder that others may write (a class share, a stick passed
// around), a link another user put there could make this user's rights
// read or replace a file of theirs elsewhere. Each link is opened itself
// and read through its descriptor, so it cannot be swapped between the
// look at its owner and the reading of its target.
Weg FolgeVerweisen(std::string& name) {
    for (int schritt = 0; schritt < 40; ++schritt) {
        const int fd = ::open(name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return errno == ENOENT ? Weg::Gut : Weg::Fehler;
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return Weg::Fehler;
        }
        if (!S_ISLNK(st.st_mode)) {
            ::close(fd);
            return Weg::Gut;
        }
        if (st.st_uid != ::geteuid()) {
            struct stat ost {};
            if (::stat(OrdnerVon(name).c_str(), &ost) != 0 || ost.st_uid != st.st_uid) {
                ::close(fd);
                return Weg::Fremd;
            }
        }
        std::string ziel(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlinkat(fd, "", ziel.data(), ziel.size());
        ::close(fd);
        if (n <= 0 || static_cast<std::size_t>(n) >= ziel.size()) return Weg::Fehler;
        ziel.resize(static_cast<std::size_t>(n));
        if (ziel[0] != '/') {
            const std::size_t schnitt = name.rfind('/');
            if (schnitt != std::string::npos) ziel = name.substr(0, schnitt + 1) + ziel;
        }
        name = ziel;
    }
    return Weg::Kreis;
}

bool SchreibeAlles(int fd, const std::string& inhalt) {
    const char* p = inhalt.data();
    std::size_t rest = inhalt.size();
    while (rest > 0) {
        ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    return true;
}

// Whether an existing target may be replaced, and the mode the new file gets:
// that of the file it replaces, else what a plain create would give (0666
// minus the umask). A rename needs only the folder's permission, so the
// target itself is checked here: it must be a plain file that this user may
// open for writing. A file that carries no write permission at all was made
// read-only on purpose, and stays so also for root, whom the permission
// bits do not stop. A name that does not exist yet may be created.
bool DarfErsetzen(const std::string& name, mode_t& modus) {
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) {
        if (errno != ENOENT) return false;
        mode_t maske = ::umask(0);
        ::umask(maske);
        modus = static_cast<mode_t>(0666 & ~maske);
        return true;
    }
    if (!S_ISREG(st.st_mode)) return false;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
    if (::faccessat(AT_FDCWD, name.c_str(), W_OK, AT_EACCESS) != 0) return false;
    modus = st.st_mode & 07777;
    return true;
}

// Temporary names: "." + the target's name + ".tmp-" + six letters or digits.
constexpr std::string_view TempEndung = ".tmp-";
constexpr std::size_t TempZufall = 6;
constexpr std::string_view TempZeichen = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IstTempName(const std::string& name) {
    const std::size_t ende = TempEndung.size() + TempZufall;
    if (name.size() < 2 + ende || name[0] != '.') return false;
    if (name.compare(name.size() - ende, TempEndung.size(), TempEndung) != 0) return false;
    return name.find_first_not_of(TempZeichen, name.size() - TempZufall) == std::string::npos;
}

// Gives the complete unnamed file `fd` the name `temp`, whose last six
// characters are replaced until the name is a new one.
bool Benenne(int fd, std::string& temp) {
    static std::mt19937 zufall{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> wahl(0, TempZeichen.size() - 1);
    const std::string ueberFd = "/proc/self/fd/" + std::to_string(fd);
    for (int versuch = 0; versuch < 100; ++versuch) {
        for (std::size_t i = temp.size() - TempZufall; i < temp.size(); ++i) temp[i] = TempZeichen[wahl(zufall)];
        // Through /proc any user may link the file; without /proc only a
        // privileged one may, straight from the descriptor.
        if (::linkat(AT_FDCWD, ueberFd.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
        if (errno == EEXIST) continue;
        if (::linkat(fd, "", AT_FDCWD, temp.c_str(), AT_EMPTY_PATH) == 0) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

bool Fuelle(int fd, const std::string& inhalt, mode_t modus) {
    return ::fchmod(fd, modus) == 0 && SchreibeAlles(fd, inhalt) && ::fsync(fd) == 0;
}

// Writes the content as a complete file in `ordner` under the temporary name
// `temp` (its last six characters are chosen here). Where the file system
// has unnamed files, the file gets its name only once it is complete, so a
// save killed while it writes leaves nothing behind; elsewhere the name
// exists from the start, and the start-up removes what a killed save left
// (EntferneVerwaisteTempDateien).
bool SchreibeTempDatei(const std::string& ordner, std::string& temp, const std::string& inhalt, mode_t modus) {
    int fd = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        if (!Fuelle(fd, inhalt, modus)) {
            ::close(fd);
            return false;
        }
        const bool benannt = Benenne(fd, temp);
        if (::close(fd) != 0) {
            if (benannt) ::unlink(temp.c_str());
            return false;
        }
        if (benannt) return true;
        // The file cannot be linked here: write it once more, named.
    }
    fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool gut = Fuelle(fd, inhalt, modus);
    if (::close(fd) != 0) gut = false;
    if (!gut) ::unlink(temp.c_str());
    return gut;
}

} // namespace

std::string SystemName(const std::string& pfad1252) { return Utf8Aus1252(pfad1252); }

bool PfadAusSystemName(const std::string& utf8, std::string& pfad1252) {
    bool alle = true;
    std::string ergebnis = Utf8Nach1252(utf8, '?', &alle);
    if (!alle) return false;
    pfad1252 = ergebnis;
    return true;
}

namespace {

// Opens a file to be read whole: -1 when it cannot be opened, is no plain
// file or is larger than the bound (then not a byte of it is read).
int OeffneZumLesen(const std::string& pfad, struct stat& st) {
    std::string name = SystemName(pfad);
    if (!IstBrauchbar(name)) return -1;
    if (FolgeVerweisen(name) != Weg::Gut) return -1;
    // Only plain files: a named pipe would block the open (hence O_NONBLOCK,
    // which changes nothing for a plain file), a device may never end. The
    // links are followed already; one put in their place now is not.
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) return -1;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uintmax_t>(st.st_size) > GroessteLesbareDatei) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Speichere(const std::string& pfad, const std::string& inhalt);

} // namespace

bool DateiLesbar(const std::string& pfad) {
    struct stat st {};
    const int fd = OeffneZumLesen(pfad, st);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool LeseDatei(const std::string& pfad, std::string& inhalt) {
    struct stat st {};
    const int fd = OeffneZumLesen(pfad, st);
    if (fd < 0) return false;
    std::string daten;
    daten.reserve(static_cast<std::size_t>(st.st_size));
    char puffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same bound.
        if (daten.size() + static_cast<std::size_t>(n) > GroessteLesbareDatei) {
            ::close(fd);
            return false;
        }
        daten.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    inhalt.swap(daten);
    return true;
}

bool SchreibeDateiSicher(const std::string& pfad, const std::string& inhalt) {
    return inhalt.size() <= GroessteLesbareDatei && Speichere(pfad, inhalt);
}

bool SchreibeAusgabeSicher(const std::string& pfad, const std::string& inhalt) { return Speichere(pfad, inhalt); }

namespace {

bool Speichere(const std::string& pfad, const std::string& inhalt) {
    std::string name = SystemName(pfad);
    if (!IstBrauchbar(name) || name.back() == '/') return false;
    // A symbolic link: the file it points to is replaced, the link stays. A
    // link that leads nowhere (dangling, a loop) names nothing to check, and
    // one that may not be followed is not.
    std::string ziel = name;
    if (FolgeVerweisen(ziel) != Weg::Gut) return false;
    if (ziel != name) {
        struct stat st {};
        if (::stat(ziel.c_str(), &st) != 0) return false;
        name = ziel;
    }
    mode_t modus = 0;
    if (!DarfErsetzen(name, modus)) return false;
    std::size_t schnitt = name.rfind('/');
    std::string ordner = schnitt == std::string::npos ? std::string(".") : name.substr(0, schnitt + 1);
    std::string basis = schnitt == std::string::npos ? name : name.substr(schnitt + 1);
    // The temporary file lies beside the target, so the rename stays on one
    // file system and replaces the target in one step.
    // A long name is cut short in the temporary name, so that any name the
    // file system takes can be saved.
    constexpr std::size_t langsterName = 255 - 1 - TempEndung.size() - TempZufall;
    std::string temp = (schnitt == std::string::npos ? std::string() : ordner) + "." +
                       basis.substr(0, langsterName) + std::string(TempEndung) + std::string(TempZufall, 'X');
    if (!SchreibeTempDatei(ordner, temp, inhalt, modus)) return false;
    if (::rename(temp.c_str(), name.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; the file is already complete, so a
    // failure here does not make the save fail.
    int ofd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ofd >= 0) {
        ::fsync(ofd);
        ::close(ofd);
    }
    return true;
}

} // namespace

void EntferneVerwaisteTempDateien(const std::string& ordner) {
    const std::string name = SystemName(ordner);
    if (!IstBrauchbar(name)) return;
    DIR* d = ::opendir(name.c_str());
    if (!d) return;
    const int dfd = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        struct stat st {};
        if (IstTempName(e->d_name) && ::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            ::unlinkat(dfd, e->d_name, 0);
    }
    ::closedir(d);
}

bool FremderVerweis(const std::string& pfad) {
    std::string name = SystemName(pfad);
    return IstBrauchbar(name) && FolgeVerweisen(name) == Weg::Fremd;
}

// Vorhanden: the name is an existing file (a directory is no file).
// Fehlt: the name is well formed but no file of that name exists, including
// when a parent component is a plain file (ENOTDIR) or cannot be searched.
// Ungueltig: the name cannot be looked up at all: empty, holding a NUL, a
// component or the whole path too long, or a loop of symbolic links.
DateiStatus NachsehenDatei(const std::string& pfad) {
    std::string name = SystemName(pfad);
    if (!IstBrauchbar(name)) return DateiStatus::Ungueltig;
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0)
        return S_ISDIR(st.st_mode) ? DateiStatus::Fehlt : DateiStatus::Vorhanden;
    if (errno == ENAMETOOLONG || errno == ELOOP) return DateiStatus::Ungueltig;
    return DateiStatus::Fehlt;
}

bool DateiVorhanden(const std::string& pfad) { return NachsehenDatei(pfad) == DateiStatus::Vorhanden; }

bool LoescheDatei(const std::string& pfad) {
    std::string name = SystemName(pfad);
    if (!IstBrauchbar(name)) return false;
    return ::unlink(name.c_str()) == 0;
}

bool Zeilenleser::Naechste(std::string& zeile) {
    if (pos_ >= daten_.size()) return false;
    std::size_t cr = daten_.find('\r', pos_);
    if (cr == std::string::npos) {
        zeile.assign(daten_, pos_, std::string::npos);
        pos_ = daten_.size();
        return true;
    }
    zeile.assign(daten_, pos_, cr - pos_);
    pos_ = cr + 1;
    if (pos_ < daten_.size() && daten_[pos_] == '\n') ++pos_;
    return true;
}

} // namespace rudo
