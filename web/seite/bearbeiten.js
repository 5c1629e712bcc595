// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The goal dialog (ziel.js) and the sprite editor (sprites.js) joined to
// the page: what they need of haupt.js is lent to them once the core runs.
import { verbindeZiel } from "./ziel.js";
import { verbindeBilder } from "./sprites.js";

// `teile`: kern, rufe (a call into the core that may wait for a box),
// frei (no such call under way), speichereBild (a sprite file written to
// the learner's disk), sichern.
export function verbinde(teile) {
  verbindeZiel(teile);
  verbindeBilder(teile);
}
