// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// spitzenspeicher PROGRAMM ARGUMENTE...: runs the program (its output to
// /dev/null) and prints its peak resident size in kB. Linked statically and
// small on purpose: a child's peak counts the memory of the process that
// started it, so the starter must be smaller than what it measures.
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[1], &aktionen, nullptr, argv + 1, environ) != 0) return 2;
    int status = 0;
    struct rusage verbrauch {};
    if (wait4(pid, &status, 0, &verbrauch) != pid) return 2;
    printf("%ld\n", verbrauch.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 2;
}
