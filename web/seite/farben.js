// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the program text as the learner types, the same as the
// desktop's: section marks, statements, IF/ELSE/ENDIF, comments, numbers.
// Only paint: the text and its positions stay as they are.
import { RangeSetBuilder } from "@codemirror/state";
import { Decoration, ViewPlugin } from "@codemirror/view";

const Roboterbefehle = ["VOR", "LINKSDREHEN", "RECHTSDREHEN", "UMDREHEN", "NIMM_AUF", "GIB_AB", "EXIT"];
const Vorspann = 0, Funktion = 1, Deklarationen = 2, Hauptteil = 3;

const blank = (c) => c === " " || c === "\t";
const leerraum = (c) => blank(c) || c === "\n" || c === "\v" || c === "\f" || c === "\r";
const ziffer = (c) => c >= "0" && c <= "9";
const wortzeichen = (c) => ziffer(c) || (c >= "a" && c <= "z") || (c >= "A" && c <= "Z") || c === "_";
const nachBlanks = (s, i) => { while (i < s.length && blank(s[i])) ++i; return i; };
const nurBlanksAb = (s, i) => nachBlanks(s, i) === s.length;
// Where `wort` (capitals) ends if it stands at `i`; -1 if it does not.
function wortBei(s, i, wort) {
  for (let k = 0; k < wort.length; ++k, ++i) {
    if (i >= s.length) return -1;
    let c = s[i];
    if (c >= "a" && c <= "z") c = c.toUpperCase();
    if (c !== wort[k]) return -1;
  }
  return i;
}
function kopf(s) {
  const a = nachBlanks(s, 0), e = wortBei(s, a, "FUNCTION");
  return e < 0 || e >= s.length || s[e] !== " " ? null : [a, e];
}
function ende(s) {
  const a = nachBlanks(s, 0);
  let e = wortBei(s, a, "END");
  if (e >= 0) e = wortBei(s, nachBlanks(s, e), "FUNCTION");
  return e < 0 || !nurBlanksAb(s, e) ? null : [a, e];
}
function befehl(s) {
  const a = nachBlanks(s, 0);
  for (const w of Roboterbefehle) {
    const e = wortBei(s, a, w);
    if (e >= 0 && nurBlanksAb(s, e)) return [a, e];
  }
  return null;
}
function zweig(s) {
  const a = nachBlanks(s, 0);
  let e = wortBei(s, a, "IF");
  if (e >= 0) {
    let k = e;
    while (k < s.length && s[k] === " ") ++k;
    if (k > e && k < s.length && !leerraum(s[k])) return [a, e];
  }
  e = wortBei(s, a, "ELSE");
  if (e >= 0 && nurBlanksAb(s, e)) return [a, e];
  e = wortBei(s, a, "END");
  if (e >= 0) {
    e = wortBei(s, nachBlanks(s, e), "IF");
    if (e >= 0 && nurBlanksAb(s, e)) return [a, e];
  }
  return null;
}
function zahlen(s, f) {
  const n = s.length;
  let i = 0;
  while (i < n) {
    if (!ziffer(s[i]) || (i > 0 && wortzeichen(s[i - 1]))) { ++i; continue; }
    let j = i;
    while (j < n && ziffer(s[j])) ++j;
    let e = -1;
    if (j + 1 < n && s[j] === "." && ziffer(s[j + 1])) {
      let k = j + 1;
      while (k < n && ziffer(s[k])) ++k;
      if (k === n || !wortzeichen(s[k])) e = k;
    }
    if (e < 0 && (j === n || !wortzeichen(s[j]))) e = j;
    if (e >= 0) f([i, e]);
    i = e >= 0 ? e : j;
  }
}
const dicht = (s) => s.replace(/[ \t]/g, "").toUpperCase();

// The section after `zeile` (standing in `vorher`), and its coloured ranges.
export function liesZeile(zeile, vorher, faerben) {
  const stellen = [];
  let k = -1;
  for (let i = 0; i < zeile.length; ++i) if (zeile[i] === "'" || zeile[i] === "`") { k = i; break; }
  const code = k < 0 ? zeile : zeile.slice(0, k);
  const faerbe = (t, art) => { if (!t) return false; stellen.push([t[0], t[1], art]); return true; };
  const faerbeZeile = (art) => {
    const von = nachBlanks(code, 0);
    let bis = code.length;
    while (bis > von && blank(code[bis - 1])) --bis;
    stellen.push([von, bis, art]);
  };
  let zustand = vorher < 0 ? Vorspann : vorher;
  switch (zustand) {
    case Vorspann:
      if (dicht(code) === ":VARIABLEN") { faerbeZeile("abschnitt"); zustand = Deklarationen; }
      else if (faerbe(kopf(code), "abschnitt")) zustand = Funktion;
      break;
    case Deklarationen:
      if (dicht(code) === ":START") { faerbeZeile("abschnitt"); zustand = Hauptteil; }
      break;
    case Funktion:
      if (faerbe(ende(code), "abschnitt")) { zustand = Vorspann; break; }
      // falls through
    default:
      if (faerben && !faerbe(befehl(code), "befehl")) faerbe(zweig(code), "zweig");
      break;
  }
  if (faerben) zahlen(code, (t) => faerbe(t, "zahl"));
  if (k >= 0) stellen.push([k, zeile.length, "kommentar"]);
  return { zustand, stellen };
}

const marken = {};
for (const art of ["abschnitt", "befehl", "zweig", "kommentar", "zahl"]) marken[art] = Decoration.mark({ class: "f-" + art });

function farbenDerSicht(view, zustaende) {
  const b = new RangeSetBuilder();
  const doc = view.state.doc;
  for (const { from, to } of view.visibleRanges) {
    let zeile = doc.lineAt(from);
    for (;;) {
      const vorher = zeile.number >= 2 ? zustaende[zeile.number - 2] : -1;
      const { stellen } = liesZeile(zeile.text, vorher, true);
      stellen.sort((x, y) => x[0] - y[0] || x[1] - y[1]);
      let bisher = 0;
      for (const [von, bis, art] of stellen) {
        if (von < bisher || bis <= von) continue;  // a number inside a statement's range
        b.add(zeile.from + von, zeile.from + bis, marken[art]);
        bisher = bis;
      }
      if (zeile.to >= to || zeile.number >= doc.lines) break;
      zeile = doc.line(zeile.number + 1);
    }
  }
  return b.finish();
}

// The section of every line, followed from the first.
function abschnitte(doc) {
  const z = new Array(doc.lines);
  let vorher = -1;
  for (let n = 1; n <= doc.lines; ++n) {
    vorher = liesZeile(doc.line(n).text, vorher, false).zustand;
    z[n - 1] = vorher;
  }
  return z;
}

export const programmfarben = ViewPlugin.fromClass(class {
  constructor(view) {
    this.zustaende = abschnitte(view.state.doc);
    this.decorations = farbenDerSicht(view, this.zustaende);
  }
  update(u) {
    if (u.docChanged) this.zustaende = abschnitte(u.state.doc);
    if (u.docChanged || u.viewportChanged) this.decorations = farbenDerSicht(u.view, this.zustaende);
  }
}, { decorations: (p) => p.decorations });
