// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Programmfarben.h"

#include <QTextDocument>
#include <algorithm>

#include "language/Schluesselwoerter.h"

namespace rudo {

namespace {

// Plain matching instead of regular expressions: a line is a few words, and
// the expression engine costs half a megabyte at every start. Words match in
// ASCII without regard to case; blanks are spaces and tabs.

// The characters from `von` up to `bis` of a line; none when `von` < 0.
struct Treffer {
    qsizetype von = -1, bis = -1;
    explicit operator bool() const { return von >= 0; }
};

bool Blank(QChar c) { return c == u' ' || c == u'\t'; }
bool Leerraum(QChar c) { return Blank(c) || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r'; }
bool Ziffer(QChar c) { return c >= u'0' && c <= u'9'; }
bool Wortzeichen(QChar c) {
    return Ziffer(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

qsizetype NachBlanks(QStringView s, qsizetype i) {
    while (i < s.size() && Blank(s[i])) ++i;
    return i;
}
bool NurBlanksAb(QStringView s, qsizetype i) { return NachBlanks(s, i) == s.size(); }

// Where `wort` (capitals) ends if it stands at `i`; -1 if it does not.
qsizetype WortBei(QStringView s, qsizetype i, const char* wort) {
    for (; *wort; ++wort, ++i) {
        if (i >= s.size()) return -1;
        char16_t c = s[i].unicode();
        if (c >= u'a' && c <= u'z') c = char16_t(c - u'a' + u'A');
        if (c != char16_t(*wort)) return -1;
    }
    return i;
}

// FUNCTION at the start of the line, followed by a space.
Treffer Kopf(QStringView s) {
    const qsizetype a = NachBlanks(s, 0), e = WortBei(s, a, "FUNCTION");
    if (e < 0 || e >= s.size() || s[e] != u' ') return {};
    return {a, e};
}

// END FUNCTION (any blanks between, or none) alone on the line.
Treffer Ende(QStringView s) {
    const qsizetype a = NachBlanks(s, 0);
    qsizetype e = WortBei(s, a, "END");
    if (e >= 0) e = WortBei(s, NachBlanks(s, e), "FUNCTION");
    if (e < 0 || !NurBlanksAb(s, e)) return {};
    return {a, e};
}

// A statement alone on the line.
Treffer Befehl(QStringView s) {
    const qsizetype a = NachBlanks(s, 0);
    for (const char* wort : Roboterbefehle)
        if (const qsizetype e = WortBei(s, a, wort); e >= 0 && NurBlanksAb(s, e)) return {a, e};
    return {};
}

// IF followed by spaces and something, or ELSE or END IF alone on the line.
Treffer Zweig(QStringView s) {
    const qsizetype a = NachBlanks(s, 0);
    if (const qsizetype e = WortBei(s, a, "IF"); e >= 0) {
        qsizetype k = e;
        while (k < s.size() && s[k] == u' ') ++k;
        if (k > e && k < s.size() && !Leerraum(s[k])) return {a, e};
    }
    if (const qsizetype e = WortBei(s, a, "ELSE"); e >= 0 && NurBlanksAb(s, e)) return {a, e};
    if (qsizetype e = WortBei(s, a, "END"); e >= 0) {
        e = WortBei(s, NachBlanks(s, e), "IF");
        if (e >= 0 && NurBlanksAb(s, e)) return {a, e};
    }
    return {};
}

// Every number of the line, to `f`: digits, perhaps a point and more
// digits, with no letter, digit or _ right before or after it.
template <class F>
void Zahlen(QStringView s, F&& f) {
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        if (!Ziffer(s[i]) || (i > 0 && Wortzeichen(s[i - 1]))) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < n && Ziffer(s[j])) ++j;
        qsizetype ende = -1;
        if (j + 1 < n && s[j] == u'.' && Ziffer(s[j + 1])) {
            qsizetype k = j + 1;
            while (k < n && Ziffer(s[k])) ++k;
            if (k == n || !Wortzeichen(s[k])) ende = k;
        }
        if (ende < 0 && (j == n || !Wortzeichen(s[j]))) ende = j;
        if (ende >= 0) f(Treffer{i, ende});
        i = ende >= 0 ? ende : j;  // no number starts inside a run of digits
    }
}

// Where the comment starts (' or `); -1 without one.
qsizetype Kommentar(QStringView s) {
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i] == u'\'' || s[i] == u'`') return i;
    return -1;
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
    case Art::Kommentar: return QColor(0x70, 0x70, 0x70);  // 4.9:1 on white, as every colour here at least 4.5:1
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
      zahl_(Format(Farbe(Art::Zahl))) {
    if (!dokument) return;
    // A document reports its changes, which the highlighter colours, only
    // once it has a layout.
    dokument->documentLayout();
    // A document that already holds text is coloured now, not at the
    // highlighter's first pass of the event loop.
    if (!dokument->isEmpty()) rehighlight();
}

void Programmfarben::highlightBlock(const QString& zeile) {
    setCurrentBlockState(Lies(zeile, previousBlockState()));
}

int Programmfarben::Lies(const QString& zeile, int vorher) {
    auto format = [&](qsizetype von, qsizetype laenge, const QTextCharFormat& f) {
        setFormat(int(von), int(laenge), f);
    };
    // A ' or ` starts a comment that runs to the end of the line.
    const qsizetype kommentar = Kommentar(zeile);
    const QStringView code = kommentar < 0 ? QStringView(zeile) : QStringView(zeile).left(kommentar);
    if (kommentar >= 0) format(kommentar, zeile.size() - kommentar, kommentar_);

    // The section the line stands in, carried from line to line as the
    // parser goes: a mark is coloured only where it takes effect (":START"
    // before ":VARIABLEN" stays plain), statements only where they are
    // statements (not as names in the declarations).
    auto faerbe = [&](Treffer treffer, const QTextCharFormat& f) {
        if (!treffer) return false;
        format(treffer.von, treffer.bis - treffer.von, f);
        return true;
    };
    auto faerbeZeile = [&](const QTextCharFormat& f) {
        const qsizetype von = NachBlanks(code, 0);
        qsizetype bis = code.size();
        while (bis > von && Blank(code[bis - 1])) --bis;
        format(von, bis - von, f);
    };
    // The line without its blanks, in capitals: only the section marks need it.
    auto dicht = [&] {
        QString d;
        for (QChar c : code)
            if (!Blank(c)) d += c;
        return d.toUpper();
    };
    int zustand = vorher < 0 ? Vorspann : vorher;
    switch (zustand) {
    case Vorspann:
        if (dicht() == QLatin1String(":VARIABLEN")) {
            faerbeZeile(abschnitt_);
            zustand = Deklarationen;
        } else if (faerbe(Kopf(code), abschnitt_)) {
            zustand = Funktion;
        }
        break;
    case Deklarationen:
        if (dicht() == QLatin1String(":START")) {
            faerbeZeile(abschnitt_);
            zustand = Hauptteil;
        }
        break;
    case Funktion:
        if (faerbe(Ende(code), abschnitt_)) {
            zustand = Vorspann;
            break;
        }
        [[fallthrough]];
    default:
        // Statements and branches are only colour: the section stays.
        if (!faerbe(Befehl(code), befehl_)) faerbe(Zweig(code), verzweigung_);
        break;
    }
    Zahlen(code, [&](Treffer t) { faerbe(t, zahl_); });
    return zustand;
}

} // namespace rudo
