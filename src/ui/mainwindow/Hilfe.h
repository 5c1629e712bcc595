// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help: a window beside the main window with the German help text and
// its index from the program's resources, and the about box.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QTextBrowser;

namespace rudo {

class Hilfe : public QWidget {
    Q_OBJECT
public:
    // `neben` is the main window. The help has no parent: while a run holds
    // the main window disabled, the help stays usable, and it never keeps
    // the program from ending.
    explicit Hilfe(QWidget* neben);

    // "Hilfe" > "Allgemein" and "Hilfe" > "Index": shows the window (placed
    // anew when it was closed) at the start of the text or at the index.
    void ZeigeAllgemein();
    void ZeigeIndex();

    QTextBrowser* Text() const { return text_; }

private:
    void Zeige(const QString& seite);

    QPointer<QWidget> neben_;
    QTextBrowser* text_;
};

// Where a window of outer size `groesse` goes on the screen area `schirm`:
// beside `neben` (the main window) or one of `belegt` (the frames of the
// program's windows), full size or smaller, covering none of them where
// there is room, else as little as it can, the main window least of all;
// inside `schirm` in every case; never smaller than `mindestens` (the help
// is hard to read in less) unless the screen is.
QRect HilfePlatz(QSize groesse, const QRect& neben, const QList<QRect>& belegt, const QRect& schirm,
                 QSize mindestens = QSize(400, 360));

// "Hilfe" > "Über...": name, version, licence and what the program is.
void UeberRudo(QWidget* eltern);

} // namespace rudo
