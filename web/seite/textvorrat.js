// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The program text until the code editor has loaded: what the core sets
// (the last program, a selection, the lock) is kept here with the same
// calls as the editor's, and handed to it when it comes.
export class Textvorrat {
  constructor() {
    this.version = 0;
    this.inhalt = "";
    this.gewaehlt = null;
    this.gesperrt = false;
  }
  text() { return this.inhalt; }
  setzeText(text) {
    this.inhalt = text;
    this.gewaehlt = null;
    ++this.version;
  }
  auswahl(anker, position) { this.gewaehlt = [anker, position]; }
  sperren(an) { this.gesperrt = !!an; }
  faerbeMit() {}
  // For the editor's constructor; its version goes on from this one's, so
  // the core fetches the text anew only if it changes.
  anfang() {
    return { text: this.inhalt, version: this.version, auswahl: this.gewaehlt, gesperrt: this.gesperrt };
  }
}
