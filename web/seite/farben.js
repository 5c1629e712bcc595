// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the program text as the learner types, the desktop's: the
// core says which characters of a line get which colour and which section
// the next line stands in; here they only become marks. Only paint: the
// text and its positions stay as they are.
import { RangeSetBuilder, StateEffect } from "@codemirror/state";
import { Decoration, ViewPlugin } from "@codemirror/view";

// The core's Textfarbe, in its order.
const marken = ["abschnitt", "befehl", "zweig", "kommentar", "zahl"].map((art) => Decoration.mark({ class: "f-" + art }));

// The core once it has loaded; the text has no colours before.
let kern = null;
const kernDa = StateEffect.define();
export function farbenMitKern(view, k) {
  kern = k;
  view.dispatch({ effects: kernDa.of(null) });
}

// Only the lines in sight are coloured; the section of every line is walked
// in one call into the core.
function farbenDerSicht(view, abschnitte) {
  const b = new RangeSetBuilder();
  const doc = view.state.doc;
  for (const { from, to } of view.visibleRanges) {
    for (let zeile = doc.lineAt(from); ; zeile = doc.line(zeile.number + 1)) {
      const vorher = zeile.number >= 2 ? abschnitte[zeile.number - 2] : -1;
      const f = kern.textfarben(zeile.text, vorher);
      for (let i = 1; i + 2 < f.length; i += 3) b.add(zeile.from + f[i], zeile.from + f[i + 1], marken[f[i + 2]]);
      if (zeile.to >= to || zeile.number >= doc.lines) break;
    }
  }
  return b.finish();
}

export const programmfarben = ViewPlugin.fromClass(class {
  constructor(view) {
    this.abschnitte = null;
    this.decorations = Decoration.none;
    if (kern) this.faerbe(view, true);
  }
  update(u) {
    const neu = u.transactions.some((t) => t.effects.some((e) => e.is(kernDa)));
    if (kern && (neu || u.docChanged || u.viewportChanged)) this.faerbe(u.view, neu || u.docChanged);
  }
  faerbe(view, textNeu) {
    if (textNeu || !this.abschnitte) this.abschnitte = kern.textabschnitte(view.state.doc.toString());
    this.decorations = farbenDerSicht(view, this.abschnitte);
  }
}, { decorations: (p) => p.decorations });
