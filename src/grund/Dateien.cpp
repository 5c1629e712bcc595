#include "grund/Dateien.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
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

// Mode for a newly saved file: that of the file it replaces, else what a
// plain create would give (0666 minus the umask).
mode_t ZielModus(const std::string& name) {
    struct stat st {};
    if (::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    mode_t maske = ::umask(0);
    ::umask(maske);
    return static_cast<mode_t>(0666 & ~maske);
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

bool LeseDatei(const std::string& pfad, std::string& inhalt) {
    std::string name = SystemName(pfad);
    if (!IstBrauchbar(name)) return false;
    // Only plain files: a named pipe would block the open (hence O_NONBLOCK,
    // which changes nothing for a plain file), a device may never end.
    int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string daten;
    char puffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        daten.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    inhalt.swap(daten);
    return true;
}

bool SchreibeDateiSicher(const std::string& pfad, const std::string& inhalt) {
    std::string name = SystemName(pfad);
    if (!IstBrauchbar(name) || name.back() == '/') return false;
    // A symbolic link: the file it points to is replaced, the link stays.
    struct stat lst {};
    if (::lstat(name.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
        if (char* ziel = ::realpath(name.c_str(), nullptr)) {
            name = ziel;
            std::free(ziel);
        }
    }
    std::size_t schnitt = name.rfind('/');
    std::string ordner = schnitt == std::string::npos ? std::string(".") : name.substr(0, schnitt + 1);
    std::string basis = schnitt == std::string::npos ? name : name.substr(schnitt + 1);
    // The temporary file lies beside the target, so the rename stays on one
    // file system and replaces the target in one step.
    // A long name is cut short in the temporary name, so that any name the
    // file system takes can be saved.
    constexpr std::size_t langsterName = 255 - std::string_view("..tmp-XXXXXX").size();
    std::string temp = (schnitt == std::string::npos ? std::string() : ordner) + "." +
                       basis.substr(0, langsterName) + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    bool gut = ::fchmod(fd, ZielModus(name)) == 0;
    gut = gut && SchreibeAlles(fd, inhalt);
    gut = gut && ::fsync(fd) == 0;
    if (::close(fd) != 0) gut = false;
    gut = gut && ::rename(temp.c_str(), name.c_str()) == 0;
    if (!gut) {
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
