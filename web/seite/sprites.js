// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite editor: 10 x 10 cells of the core's working copy, "Speichern"
// and "Abbruch". The core toggles a clicked cell, writes the sprite file
// and redraws the room; the page then offers the file as a download and
// keeps it with the last state.
const $ = (id) => document.getElementById(id);
import { mitte } from "./ziel.js";

let seite = null;
let nummer = -1;
let gespeichert = false;

function baue() {
  const d = document.createElement("dialog");
  d.id = "Editor";
  d.setAttribute("aria-labelledby", "EditorTitel");
  const titel = document.createElement("h2");
  titel.className = "titel";
  titel.id = "EditorTitel";
  const feld = document.createElement("div");
  feld.id = "EditorZellen";
  for (let n = 0; n < 100; ++n) {
    const z = document.createElement("button");
    z.type = "button";
    z.className = "editorzelle";
    z.id = "EditorZelle" + n;
    z.setAttribute("aria-label", `Spalte ${n % 10}, Zeile ${Math.floor(n / 10)}`);
    // Every click toggles, so the two clicks of a double click toggle twice.
    z.addEventListener("click", () => {
      seite.kern.bildKlick(n);
      zeigeZelle(n);
    });
    feld.append(z);
  }
  const knoepfe = document.createElement("div");
  knoepfe.className = "editorknoepfe";
  for (const [id, text, speichern] of [["EditorCommand1", "Speichern", true], ["EditorCommand2", "Abbruch", false]]) {
    const k = document.createElement("button");
    k.type = "button";
    k.id = id;
    k.textContent = text;
    k.addEventListener("click", () => { gespeichert = speichern; d.close(); });
    knoepfe.append(k);
  }
  d.append(titel, feld, knoepfe);
  document.body.append(d);
  // Closing by either button or by Esc: the core takes the cells then.
  d.addEventListener("close", schliesse);
}

function zeigeZelle(n) {
  $("EditorZelle" + n).classList.toggle("schwarz", seite.kern.bildZelle(n));
}

function oeffne(n) {
  if (!seite.frei()) return;
  nummer = n;
  gespeichert = false;
  seite.kern.bildOeffnen(n);
  $("EditorTitel").textContent = seite.kern.bildTitel();
  for (let i = 0; i < 100; ++i) zeigeZelle(i);
  $("Editor").showModal();
  mitte($("Editor"));
  $("EditorCommand1").focus();
}

async function schliesse() {
  const n = nummer;
  if (n < 0) return;
  nummer = -1;
  await seite.rufe("rudo_bild_schliessen", ["number", "number"], [n, gespeichert ? 1 : 0]);
  if (!gespeichert) return;
  const pfad = seite.kern.bildDatei(n);
  seite.herunterladen(pfad.slice(pfad.lastIndexOf("/") + 1), seite.kern.FS.readFile(pfad));
  await seite.sichern();
}

export function verbindeBilder(teile) {
  seite = teile;
  baue();
  ["BilderRUDO", "BilderPunkt", "BilderTür1", "BilderTür2"].forEach((id, n) => $(id).addEventListener("click", () => oeffne(n)));
}
