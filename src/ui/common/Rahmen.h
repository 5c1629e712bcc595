// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of the panel and the dialogs: a one-pixel line in the palette's
// Mid colour 6 pixels below its top, and the caption on the line, 10 pixels
// in from the left, the line 4 pixels clear of it either side. The caption
// is in the window's font; the controls in the frame are in the
// application's. Drawn by the frame itself rather than by a style sheet: a
// style sheet on a window puts every control of it through Qt's style sheet
// engine, which costs start time and memory.
#include <QGroupBox>

namespace rudo {

class Rahmen : public QGroupBox {
    Q_OBJECT
public:
    explicit Rahmen(QWidget* eltern = nullptr);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
};

} // namespace rudo
