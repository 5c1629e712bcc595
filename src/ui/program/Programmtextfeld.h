// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program window's text box. While a run holds the text (the box is
// read-only), the lines a step selects are shown by the run view laid over
// the box's viewport: the box scrolls as setting its cursor would, but its
// cursor stays where it was, so a step costs no cursor change, no selection
// signals and no walk of Qt's over the lines of the view. When the run lets
// the text go, or the user does anything in the box, the cursor takes the
// selection the run view showed and the view goes away.
#include <QPlainTextEdit>
#include <QTextCursor>

namespace rudo {

class Laufansicht;

class Programmtextfeld : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit Programmtextfeld(QWidget* eltern = nullptr);

    // A step's selection from `anker` to `position` in a read-only box:
    // the run view shows it and the box scrolls it into view. In a box
    // that takes input the cursor takes it at once.
    void LaufAuswahl(int anker, int position);
    // The cursor takes the selection the run view shows, and the view goes.
    void Zurueckgeben();
    bool LaufansichtOffen() const;
    // The selection the learner sees: the run view's while it is open, the
    // cursor's otherwise.
    QTextCursor GezeigteAuswahl() const;

    // Line numbers beside the text (as in Qt's code editor example) and the
    // text's size in steps of a point from the window's font (Ctrl+Plus,
    // Ctrl+Minus, Ctrl+0, Ctrl and the wheel; and the context menu). Both
    // are the user's and kept in the settings; off and 0 leave the text box
    // as it is without them.
    void SetzeZeilennummern(bool an);
    bool Zeilennummern() const { return nummernAn_; }
    void SetzeSchriftstufe(int stufe);
    int Schriftstufe() const { return stufe_; }
    // Takes both from the settings, once the window has set its font.
    void EinstellungenLaden();
    QWidget* Nummernleiste() const { return nummern_; }

    // A cursor selecting from `anker` to `position`, both kept within the text.
    static QTextCursor Auswahlcursor(QTextDocument* dokument, int anker, int position);
    // The last position a cursor may take in the text.
    static int LetzteStelle(const QTextDocument* dokument);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void wheelEvent(QWheelEvent* ereignis) override;
    void contextMenuEvent(QContextMenuEvent* ereignis) override;

private:
    friend class Laufansicht;
    friend class Zeilennummernleiste;
    int NummernBreite() const;
    void NummernAnpassen();
    void NummernMalen(QPaintEvent* ereignis);
    // The zoom keys; true when `ereignis` was one.
    bool Zoomtaste(QKeyEvent* ereignis);
    // Scrolls as setting a cursor to `cursor` would.
    void Folgen(const QTextCursor& cursor);
    void SenkrechtFolgen(int position);

    Laufansicht* ansicht_;
    QWidget* nummern_;
    bool nummernAn_ = false;
    int stufe_ = 0;
    qreal grundgroesse_ = -1;  // the window's font size, before any step
};

} // namespace rudo
