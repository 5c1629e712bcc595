// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Array files: each declared array is a scratch file of ten-character
// fields in the application folder. Nothing reads them back.
#include <algorithm>
#include <cerrno>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "grund/Dateien.h"
#include "language/Interpreter.h"

namespace rudo {

namespace {

std::string DreiStellen(int16_t groesse) {
    std::string s = "000" + std::to_string(groesse);
    return s.substr(s.size() - 3);
}

// Opens for writing without truncating; creates the file when it is
// missing. Bytes beyond what is written later stay in place. The name is
// one the system makes itself: a symbolic link in its place (one another
// user put into a shared folder) is never followed, and only a plain file
// is written. -1 when it cannot be opened.
int OeffneOhneKuerzen(const std::string& name) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool SchreibeBei(int fd, const char* daten, std::size_t laenge, off_t& pos) {
    while (laenge > 0) {
        const ssize_t n = ::pwrite(fd, daten, laenge, pos);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        daten += n;
        laenge -= static_cast<std::size_t>(n);
        pos += n;
    }
    return true;
}

} // namespace

std::string Interpreter::ArrayDatei(int32_t n) const {
    return pfad_ + "Array" + std::to_string(n) + ".tmp";
}

bool Interpreter::NewArray(const std::string& arrayName, int16_t dimensionen, int16_t dimension1,
                           int16_t dimension2, int16_t dimension3) {
    Programmtabellen& t = *tab_;
    // Every array line counts, also the refused ones; held at the 16-bit
    // limit so a flood of array lines cannot wrap the counter.
    if (t.ArrayAnzahl < std::numeric_limits<int16_t>::max()) ++t.ArrayAnzahl;
    const int16_t n = t.ArrayAnzahl;
    if (n > MaxArrays) return false;
    if (dimensionen < 1 || dimensionen > 3) return false;
    t.ArrayNamen[static_cast<std::size_t>(n)] = arrayName;

    const int16_t d[3] = {dimension1, dimension2, dimension3};
    std::string kopf = std::to_string(dimensionen);
    int64_t elemente = 1;
    for (int i = 0; i < dimensionen; ++i) {
        kopf += DreiStellen(d[i]);
        elemente *= std::max<int64_t>(d[i], 0) + 1;
    }

    // A file that cannot be written is not reported (the folder was tested
    // for writing at start-up); the result says so.
    const int fd = OeffneOhneKuerzen(SystemName(ArrayDatei(n)));
    if (fd < 0) return false;
    off_t pos = 0;
    bool gut = SchreibeBei(fd, kopf.data(), kopf.size(), pos);
    // The fields are all "0000000000": written in large blocks, not ten
    // bytes at a time.
    static const std::string block(1 << 20, '0');
    int64_t rest = elemente * 10;
    while (rest > 0 && gut) {
        const int64_t stueck = std::min<int64_t>(rest, static_cast<int64_t>(block.size()));
        gut = SchreibeBei(fd, block.data(), static_cast<std::size_t>(stueck), pos);
        rest -= stueck;
    }
    if (::close(fd) != 0) gut = false;
    return gut;
}

void Interpreter::KillTempFiles() {
    // Stops at the first missing number: files behind a gap stay.
    for (int32_t n = 1; n < std::numeric_limits<int32_t>::max(); ++n) {
        const std::string datei = ArrayDatei(n);
        if (NachsehenDatei(datei) != DateiStatus::Vorhanden) break;
        LoescheDatei(datei);
    }
    tab_->ArrayAnzahl = 0;
}

} // namespace rudo
