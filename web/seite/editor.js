// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The program window's text box: a code editor with line numbers, the
// desktop's colours, the selection of an error or of the executed line, and
// a lock while a run, a single step or manual control is on. It is a
// script of its own (rudo-editor.js), loaded once the room is drawn: until
// then a Textvorrat holds what the core set, and hands it over here.
import { Compartment, EditorSelection, EditorState } from "@codemirror/state";
import { EditorView, drawSelection, keymap, lineNumbers } from "@codemirror/view";
import { defaultKeymap, history, historyKeymap, indentWithTab } from "@codemirror/commands";
import { farbenMitKern, programmfarben } from "./farben.js";

export class Programmeditor {
  // `anfang`: the Textvorrat's text, version, selection and lock.
  constructor(ort, beiAenderung, anfang = {}) {
    this.version = anfang.version || 0;
    this.sperre = new Compartment();
    this.beiAenderung = beiAenderung;
    this.erweiterungen = [
          lineNumbers(),
          history(),
          drawSelection(),
          keymap.of([...defaultKeymap, ...historyKeymap, indentWithTab]),
          programmfarben,
          this.sperre.of(EditorState.readOnly.of(false)),
          EditorView.contentAttributes.of({ "aria-label": "Programmtext", spellcheck: "false" }),
          EditorView.updateListener.of((u) => {
            if (u.docChanged) {
              ++this.version;
              if (!this.setzend) this.beiAenderung();
            }
          }),
    ];
    this.view = new EditorView({ parent: ort, state: EditorState.create({ doc: anfang.text || "", extensions: this.erweiterungen }) });
    if (anfang.auswahl) this.auswahl(anfang.auswahl[0], anfang.auswahl[1]);
    this.sperren(!!anfang.gesperrt);
  }

  text() { return this.view.state.doc.toString(); }

  // The colours come from the core once it has loaded.
  faerbeMit(kern) { farbenMitKern(this.view, kern); }

  // New text from the core (a file, the last state, "Neu"): no undo back
  // into the old program.
  setzeText(text) {
    this.setzend = true;
    const gesperrt = this.gesperrt;
    this.view.setState(EditorState.create({ doc: text, extensions: this.erweiterungen }));
    ++this.version;
    this.setzend = false;
    this.sperren(gesperrt);
  }

  auswahl(anker, position) {
    const n = this.view.state.doc.length;
    const a = Math.min(Math.max(anker, 0), n), p = Math.min(Math.max(position, 0), n);
    this.view.dispatch({ selection: EditorSelection.single(a, p), scrollIntoView: true });
  }

  sperren(an) {
    this.gesperrt = !!an;
    this.view.dispatch({ effects: this.sperre.reconfigure(EditorState.readOnly.of(this.gesperrt)) });
    this.view.dom.classList.toggle("cm-gesperrt", this.gesperrt);
  }
}
