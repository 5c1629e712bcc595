// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the checker's start: a C++ program that only reads its
// arguments, as rudo-pruefen does before it opens any file.
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return argumente.size() > 1000 ? 1 : 0;
}
