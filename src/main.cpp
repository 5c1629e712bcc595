// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/Anwendung.h"

int main(int argc, char** argv) { return rudo::Main(argc, argv); }
