// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program window's text box. A timed run selects a line at every step;
// setting the box's cursor for that makes Qt walk from the top line of the
// view down to the selected one half a dozen times, and repaint slivers of
// the lines around it. While a run steps through a read-only box, the box
// shows the run's selection itself and scrolls as setting the cursor would,
// and its cursor takes the selection only when the run stops or anything
// else needs it (Abgleichen). What the learner sees is the same pixels and
// the same scroll position.
#include <QImage>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <vector>

namespace rudo {

class Zeilenlayout;

class Programmtextfeld : public QPlainTextEdit {
public:
    explicit Programmtextfeld(QWidget* eltern = nullptr);

    // A run's selection from `anker` to `position` (one line). False when
    // the box cannot show it itself (not read-only, another line, a jump the
    // view has to follow); the caller then sets the cursor.
    bool LaufAuswahl(int anker, int position);
    // The cursor takes the selection shown; from then on Qt shows its own.
    void Abgleichen();
    // A cursor selecting from `anker` to `position`, both kept within the text.
    static QTextCursor Auswahlcursor(QTextDocument* dokument, int anker, int position);
    // The last position a cursor may take in the text.
    static int LetzteStelle(const QTextDocument* dokument);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    // The view after setting a cursor at `position`, as Qt would leave it;
    // false when that would scroll sideways or jump.
    bool Folgen(int position);
    QRect Streifen(const QTextBlock& zeile) const;  // the line across the view
    // The line's rectangle, measured by the line that lays out as it does
    // (see Zeilenlayout::Vorbild).
    QRectF Rechteck(const QTextBlock& block) const;
    const QTextLayout* Gesetzt(const QTextBlock& block) const;  // the layout it draws with
    QRectF Geometrie(const QTextBlock& block) const;  // as blockBoundingGeometry
    bool LageGilt() const;  // lage_ holds for the view as it is
    // Where the walk back from `cursorzeile` to fill a view of `hoehe` ends
    // (`block`, and `h` as the walk adds it up), found down from the top
    // line; false when that cannot be told so.
    bool ObenAbwaerts(const QTextBlock& cursorzeile, qreal hoch, qreal hoehe, QTextBlock& block, qreal& h) const;
    // What a selection from `von` to `bis` covers of the line's `streifen`.
    QRect Markierung(const QTextBlock& zeile, int von, int bis, const QRect& streifen) const;
    struct Laufmarke {
        int start = 0, ende = 0, position = 0;
        QTextCharFormat format;
    };
    Laufmarke Marke(const QPalette& farben) const;
    // Paints the lines within each of the rectangles, clipped to it.
    void Zeilen(QPainter& painter, const std::vector<QRect>& rechtecke,
                const QAbstractTextDocumentLayout::PaintContext& kontext, const Laufmarke& marke, qreal breiteste,
                int rechts);
    // Draws the line from the picture of an equal line drawn before; false
    // when the line cannot come from a picture.
    bool AusBild(QPainter& painter, const QTextBlock& block, const QRectF& r, qreal x,
                 const QList<QTextLayout::FormatRange>& bereiche, int rechts);

    Zeilenlayout* layout_ = nullptr;  // the document's, owned by it
    // Where the line a step last followed lies below the top line of the
    // view, for the scroll value and the layout's measures it was found
    // with: the next step's line lies right below it.
    struct Lage {
        QTextBlock zeile;
        qreal oben = 0;
        int wert = -1;
        int stand = -1;
    };
    Lage lage_;
    bool aktiv_ = false;
    bool ganzeBreite_ = false;  // the style draws a selection across the line
    int anker_ = 0, position_ = 0;
    // A run shows the same few statements again and again: the pictures of
    // the lines drawn last, each as the box would draw it, the newest last.
    struct Zeilenbild {
        QString text;
        QList<QTextLayout::FormatRange> formate, bereiche;
        QSize groesse;
        qreal x = 0;
        int rechts = 0;
        QImage bild;
    };
    std::vector<Zeilenbild> bilder_;
};

} // namespace rudo
