// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The program text until the code editor has loaded: a plain text box with
// the editor's calls, so what the core sets (the last program, a
// selection, the lock) and what the learner types meanwhile are handed to
// the editor when it comes. The box joins the page only after the room's
// first frame: its font would cost that frame a lookup of its own.
export class Textvorrat {
  constructor(ort, beiAenderung) {
    this.version = 0;
    this.gesperrt = false;
    this.feld = document.createElement("textarea");
    this.feld.className = "textvorrat";
    this.feld.spellcheck = false;
    this.feld.setAttribute("aria-label", "Programmtext");
    this.feld.addEventListener("input", () => {
      ++this.version;
      beiAenderung();
    });
    this.ort = ort;
  }
  zeige() { if (!this.feld.isConnected) this.ort.append(this.feld); }
  // Line breaks as the editor has them: "\n".
  text() { return this.feld.value; }
  setzeText(text) {
    this.feld.value = text;
    ++this.version;
  }
  auswahl(anker, position) {
    this.feld.setSelectionRange(Math.min(anker, position), Math.max(anker, position), anker > position ? "backward" : "forward");
  }
  sperren(an) {
    this.gesperrt = !!an;
    this.feld.readOnly = this.gesperrt;
  }
  faerbeMit() {}
  // For the editor's constructor, and the box gone; the editor's version
  // goes on from this one's, so the core fetches the text anew only if it
  // changes.
  abgeben() {
    const f = this.feld;
    const auswahl = f.selectionDirection === "backward" ? [f.selectionEnd, f.selectionStart] : [f.selectionStart, f.selectionEnd];
    const anfang = { text: f.value, version: this.version, auswahl, gesperrt: this.gesperrt, fokus: document.activeElement === f };
    f.remove();
    return anfang;
  }
}
