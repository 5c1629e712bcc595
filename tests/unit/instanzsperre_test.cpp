// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The lock file of a running copy: one lock per folder, and in a folder
// others may write, nothing in place of the lock file (a link, a pipe)
// makes the lock create, lock or wait on anything else.
#include "app/Instanzsperre.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "hilfen/Fakes.h"

namespace rudo::test {
namespace {

namespace fs = std::filesystem;
using Ergebnis = Instanzsperre::Ergebnis;

TEST(Instanzsperre, EineJeOrdner) {
    TempOrdner ordner;
    const std::string datei = ordner.datei("RUDO.lock");
    {
        Instanzsperre erste(datei);
        EXPECT_EQ(erste.ergebnis(), Ergebnis::Erhalten);
        Instanzsperre zweite(datei);
        EXPECT_EQ(zweite.ergebnis(), Ergebnis::AndereLaeuft);
    }
    Instanzsperre danach(datei);
    EXPECT_EQ(danach.ergebnis(), Ergebnis::Erhalten);
}

// Whether another process could lock `datei` now.
bool FreiFuerAndere(const std::string& datei) {
    const int fd = ::open(datei.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool frei = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return frei;
}

TEST(Instanzsperre, NichtsAnStelleDerSperrdatei) {
    TempOrdner ordner, draussen;
    fs::permissions(ordner.pfad(), fs::perms::all);
    const std::string datei = ordner.datei("RUDO.lock");
    const std::string ziel = draussen.datei("ziel");

    SCOPED_TRACE("a link that leads nowhere");
    fs::create_symlink(ziel, datei);
    {
        Instanzsperre sperre(datei);
        EXPECT_NE(sperre.ergebnis(), Ergebnis::Erhalten);
    }
    EXPECT_FALSE(fs::exists(ziel)) << "the link's target was created";

    SCOPED_TRACE("a link to a file elsewhere");
    SchreibeAlles(ziel, "bleibt");
    {
        Instanzsperre sperre(datei);
        EXPECT_NE(sperre.ergebnis(), Ergebnis::Erhalten);
        EXPECT_TRUE(FreiFuerAndere(ziel)) << "the file behind the link is locked";
    }
    EXPECT_EQ(LeseAlles(ziel), "bleibt");

    SCOPED_TRACE("a named pipe, which would block the open");
    fs::remove(datei);
    ASSERT_EQ(::mkfifo(datei.c_str(), 0666), 0);
    Instanzsperre sperre(datei);
    EXPECT_NE(sperre.ergebnis(), Ergebnis::Erhalten);
}

} // namespace
} // namespace rudo::test
