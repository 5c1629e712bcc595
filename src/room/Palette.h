// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the room-editing mouse rules need of the edit palette: the marked
// tile and the label that shows the coordinates under the mouse. The edit
// palette implements it; tests may fake it.
#include <string>

namespace rudo {

class Palette {
public:
    virtual ~Palette() = default;
    // 0 robot, 1 point, 2 door 1, 3 door 2.
    virtual int Makiert() const = 0;
    virtual void SetzeLabel1(const std::string& text) = 0;
};

} // namespace rudo
