// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The sprite editor of "Bilder bearbeiten" (the dialog of index.html):
// 10 x 10 cells of the core's working copy, "Speichern" and "Abbruch". The
// core toggles a clicked cell, writes the sprite file and redraws the room;
// the page then writes the file to the learner's disk (or offers it as a
// download) and keeps it with the last state.
import { mitte } from "./ziel.js";

const $ = (id) => document.getElementById(id);
let seite = null;
let nummer = -1;

function verdrahte() {
  const feld = $("EditorFeld");
  for (let n = 0; n < 100; ++n) {
    const z = document.createElement("button");
    z.type = "button";
    z.id = "EditorZelle" + n;
    z.setAttribute("aria-label", `x=${n % 10} y=${Math.floor(n / 10)}`);
    // Every click toggles, so the two clicks of a double click toggle twice.
    z.addEventListener("click", () => {
      seite.kern.bildKlick(n);
      zeigeZelle(n);
    });
    feld.append(z);
  }
  // Closing by either button or by Esc: the core takes the cells then.
  $("Editor").addEventListener("close", schliesse);
}

function zeigeZelle(n) {
  $("EditorZelle" + n).classList.toggle("gesetzt", seite.kern.bildZelle(n));
}

function oeffne(n) {
  if (!seite.frei()) return;
  nummer = n;
  seite.kern.bildOeffnen(n);
  const titel = seite.kern.bildTitel();
  $("EditorTitel").textContent = titel;
  $("EditorTitel").title = titel;  // the whole title where the narrow window cuts it
  for (let i = 0; i < 100; ++i) zeigeZelle(i);
  const d = $("Editor");
  d.returnValue = "";
  d.showModal();
  mitte(d);
  $("EditorCommand1").focus();
}

async function schliesse() {
  const n = nummer;
  if (n < 0) return;
  nummer = -1;
  const gespeichert = $("Editor").returnValue === "speichern";
  await seite.rufe("rudo_bild_schliessen", ["number", "number"], [n, gespeichert ? 1 : 0]);
  if (!gespeichert) return;
  await seite.speichereBild(seite.kern.bildDatei(n));
  await seite.sichern();
}

export function verbindeBilder(teile) {
  seite = teile;
  verdrahte();
  for (const e of document.querySelectorAll("[data-bild]"))
    e.addEventListener("click", () => oeffne(Number(e.dataset.bild)));
}
