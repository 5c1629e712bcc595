// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The core's calls that show no message, as the page's script calls them:
// numbers as they are, texts as strings, lists as arrays. The core hands
// back a text as the address of its UTF-8 bytes, a list as the address of
// [count, the numbers] or [count, the address of each text], held until
// its next such answer (Rueckgabe.cpp): each is copied here at once.
export function verbinde(k) {
  const text = (p) => k.UTF8ToString(p);
  const zahlen = (p) => {
    const a = p >> 2;
    return k.HEAP32.slice(a + 1, a + 1 + k.HEAP32[a]);
  };
  const texte = (p) => Array.from(zahlen(p), text);
  // A string into the core's memory as UTF-16 for one call.
  const mitText = (s, f) => {
    const p = k._malloc(2 * s.length + 2);
    try {
      const h = k.HEAPU16, a = p >> 1;
      for (let i = 0; i < s.length; ++i) h[a + i] = s.charCodeAt(i);
      return f(p, s.length);
    } finally {
      k._free(p);
    }
  };
  Object.assign(k, {
    geschwindigkeit: (wert) => { k._rudo_geschwindigkeit(wert); },
    sitzung: () => k._rudo_sitzung() !== 0,
    textUndStand: () => { k._rudo_text_und_stand(); },
    bild: () => k._rudo_bild() >>> 0,
    modus: () => k._rudo_modus(),
    version: () => text(k._rudo_version()),
    groessteDatei: () => k._rudo_groesste_datei() >>> 0,
    lizenz: () => text(k._rudo_lizenz()),
    sprite: (n) => text(k._rudo_sprite(n)),
    raumDatei: () => text(k._rudo_raum_datei()),
    programmDatei: () => text(k._rudo_programm_datei()),
    // {feld} for a cell, {balken, index} for a bar, null for neither.
    treffer(x, y) {
      const t = zahlen(k._rudo_treffer(x, y));
      if (t.length === 1) return { feld: t[0] };
      return t.length === 2 ? { balken: t[0], index: t[1] } : null;
    },
    zielOeffnen: () => { k._rudo_ziel_oeffnen(); },
    zielCheck: (n) => k._rudo_ziel_check(n) !== 0,
    zielSetzeCheck: (n, an) => { k._rudo_ziel_setze_check(n, an ? 1 : 0); },
    zielBalken: (n) => k._rudo_ziel_balken(n),
    zielSetzeBalken: (n, wert) => { k._rudo_ziel_setze_balken(n, wert); },
    zielText: (n) => text(k._rudo_ziel_text(n)),
    zielVorschau: () => Array.from(zahlen(k._rudo_ziel_vorschau())),
    zielGespeichert: () => k._rudo_ziel_gespeichert() !== 0,
    zielSchliessen: () => { k._rudo_ziel_schliessen(); },
    zielDateien: () => texte(k._rudo_ziel_dateien()),
    bildOeffnen: (n) => { k._rudo_bild_oeffnen(n); },
    bildTitel: () => text(k._rudo_bild_titel()),
    bildZelle: (n) => k._rudo_bild_zelle(n) !== 0,
    bildKlick: (n) => { k._rudo_bild_klick(n); },
    bildDatei: (n) => text(k._rudo_bild_datei(n)),
    // [section after the line, then start, end, colour of each range]
    textfarben: (zeile, vorher) => mitText(zeile, (p, n) => zahlen(k._rudo_textfarben(p, n, vorher))),
    // The section after each line, one byte each.
    textabschnitte: (s) => mitText(s, (p, n) => Uint8Array.from(zahlen(k._rudo_textabschnitte(p, n)))),
  });
  return k;
}
