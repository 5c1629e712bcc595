#include "ui/Programmfarben.h"

#include <QRegularExpression>
#include <QStringList>

#include "language/Schluesselwoerter.h"

namespace rudo {

namespace {

// "VOR|LINKSDREHEN|…" from a word list; blanks inside a word (END FUNCTION)
// match any run of blanks, as the parser collapses them.
template <std::size_t N>
QString Auswahl(const std::array<const char*, N>& woerter) {
    QStringList teile;
    for (const char* wort : woerter)
        teile << QRegularExpression::escape(QString::fromLatin1(wort)).replace(QStringLiteral("\\ "), QStringLiteral(" +"));
    return teile.join(QLatin1Char('|'));
}

QRegularExpression Muster(const QString& muster) {
    return QRegularExpression(muster, QRegularExpression::CaseInsensitiveOption);
}

// Only the colour of the letters: no bold or italic, which would change the
// widths of the glyphs, and no background, which the selection must own.
QTextCharFormat Format(const QColor& farbe) {
    QTextCharFormat f;
    f.setForeground(farbe);
    return f;
}

} // namespace

Programmfarben::Programmfarben(QTextDocument* dokument)
    : QSyntaxHighlighter(dokument),
      abschnitt_(Format(QColor(0x1a, 0x3f, 0xc0))),
      befehl_(Format(QColor(0x00, 0x80, 0x30))),
      verzweigung_(Format(QColor(0xa0, 0x20, 0xb0))),
      kommentar_(Format(QColor(0x80, 0x80, 0x80))),
      zahl_(Format(QColor(0xc0, 0x50, 0x00))) {}

void Programmfarben::highlightBlock(const QString& zeile) {
    // A ' or ` starts a comment that runs to the end of the line.
    static const QRegularExpression kommentarzeichen(QStringLiteral("['`]"));
    const qsizetype kommentar = zeile.indexOf(kommentarzeichen);
    const QString code = kommentar < 0 ? zeile : zeile.left(kommentar);
    if (kommentar >= 0) setFormat(int(kommentar), int(zeile.size() - kommentar), kommentar_);

    // Each pattern colours its first group. A statement or a branch line is
    // coloured only when it stands alone on its line, as the run reads it:
    // "vor 3" stays plain, for it is no statement.
    static const QRegularExpression abschnitt =
        Muster(QStringLiteral("^\\s*(:\\s*(?:VARIABLEN|START)|FUNCTION(?= )|END *FUNCTION)\\b"));
    static const QRegularExpression befehl =
        Muster(QStringLiteral("^\\s*(") + Auswahl(Roboterbefehle) + QStringLiteral(")\\s*$"));
    static const QRegularExpression verzweigung =
        Muster(QStringLiteral("^\\s*(IF(?= +\\S)|ELSE\\s*$|END *IF\\s*$)"));
    static const QRegularExpression zahl(QStringLiteral("\\b(\\d+(?:\\.\\d+)?)\\b"));
    for (const QRegularExpression* muster : {&abschnitt, &befehl, &verzweigung}) {
        const QRegularExpressionMatch treffer = muster->match(code);
        if (!treffer.hasMatch()) continue;
        const QTextCharFormat& format =
            muster == &abschnitt ? abschnitt_ : muster == &befehl ? befehl_ : verzweigung_;
        setFormat(int(treffer.capturedStart(1)), int(treffer.capturedLength(1)), format);
    }
    for (auto it = zahl.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch treffer = it.next();
        setFormat(int(treffer.capturedStart(1)), int(treffer.capturedLength(1)), zahl_);
    }
}

} // namespace rudo
