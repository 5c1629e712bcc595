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

QColor Programmfarben::Farbe(Art art) {
    switch (art) {
    case Art::Abschnitt: return QColor(0x1a, 0x3f, 0xc0);
    case Art::Befehl: return QColor(0x00, 0x80, 0x30);
    case Art::Verzweigung: return QColor(0xa0, 0x20, 0xb0);
    case Art::Kommentar: return QColor(0x80, 0x80, 0x80);
    case Art::Zahl: break;
    }
    return QColor(0xc0, 0x50, 0x00);
}

Programmfarben::Programmfarben(QTextDocument* dokument)
    : QSyntaxHighlighter(dokument),
      abschnitt_(Format(Farbe(Art::Abschnitt))),
      befehl_(Format(Farbe(Art::Befehl))),
      verzweigung_(Format(Farbe(Art::Verzweigung))),
      kommentar_(Format(Farbe(Art::Kommentar))),
      zahl_(Format(Farbe(Art::Zahl))) {}

void Programmfarben::highlightBlock(const QString& zeile) {
    // A ' or ` starts a comment that runs to the end of the line.
    static const QRegularExpression kommentarzeichen(QStringLiteral("['`]"));
    const qsizetype kommentar = zeile.indexOf(kommentarzeichen);
    const QString code = kommentar < 0 ? zeile : zeile.left(kommentar);
    if (kommentar >= 0) setFormat(int(kommentar), int(zeile.size() - kommentar), kommentar_);

    // The section the line stands in, carried from line to line as the
    // parser goes: a mark is coloured only where it takes effect (":START"
    // before ":VARIABLEN" stays plain), statements only where they are
    // statements (not as names in the declarations).
    static const QRegularExpression blanks(QStringLiteral("[ \\t]"));
    static const QRegularExpression kopf = Muster(QStringLiteral("^[ \\t]*(FUNCTION)(?= )"));
    static const QRegularExpression ende = Muster(QStringLiteral("^[ \\t]*(END[ \\t]*FUNCTION)[ \\t]*$"));
    static const QRegularExpression befehl =
        Muster(QStringLiteral("^[ \\t]*(") + Auswahl(Roboterbefehle) + QStringLiteral(")[ \\t]*$"));
    static const QRegularExpression verzweigung =
        Muster(QStringLiteral("^[ \\t]*(IF(?= +\\S)|ELSE(?=[ \\t]*$)|END[ \\t]*IF(?=[ \\t]*$))"));
    static const QRegularExpression zahl(QStringLiteral("\\b(\\d+(?:\\.\\d+)?)\\b"));

    auto faerbe = [this](const QRegularExpressionMatch& treffer, const QTextCharFormat& format) {
        if (!treffer.hasMatch()) return false;
        setFormat(int(treffer.capturedStart(1)), int(treffer.capturedLength(1)), format);
        return true;
    };
    auto faerbeZeile = [&](const QTextCharFormat& format) {
        auto blank = [&](qsizetype i) { return code[i] == u' ' || code[i] == u'\t'; };
        qsizetype von = 0, bis = code.size();
        while (von < bis && blank(von)) ++von;
        while (bis > von && blank(bis - 1)) --bis;
        setFormat(int(von), int(bis - von), format);
    };
    const QString dicht = QString(code).remove(blanks).toUpper();
    int zustand = previousBlockState() < 0 ? Vorspann : previousBlockState();
    switch (zustand) {
    case Vorspann:
        if (dicht == QLatin1String(":VARIABLEN")) {
            faerbeZeile(abschnitt_);
            zustand = Deklarationen;
        } else if (faerbe(kopf.match(code), abschnitt_)) {
            zustand = Funktion;
        }
        break;
    case Deklarationen:
        if (dicht == QLatin1String(":START")) {
            faerbeZeile(abschnitt_);
            zustand = Hauptteil;
        }
        break;
    case Funktion:
        if (faerbe(ende.match(code), abschnitt_)) {
            zustand = Vorspann;
            break;
        }
        [[fallthrough]];
    default:
        if (!faerbe(befehl.match(code), befehl_)) faerbe(verzweigung.match(code), verzweigung_);
        break;
    }
    setCurrentBlockState(zustand);

    for (auto it = zahl.globalMatch(code); it.hasNext();) faerbe(it.next(), zahl_);
}

} // namespace rudo
