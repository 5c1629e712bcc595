// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// What a learner does on the page, as steps for the tests: menus, files,
// buttons, the message boxes; and the checker as the oracle of what the
// desktop program says.
import { execFileSync } from "node:child_process";
import path from "node:path";
import { Quellen } from "./browser.mjs";

export const Beispiele = path.join(Quellen, "examples");
export const Aufgabenordner = path.join(Beispiele, "aufgaben");

export async function menue(seite, menueId, eintragId) {
  await seite.click(`#${menueId} > .menuetitel`);
  await seite.click(`#${eintragId}`);
}

// A file from the disk through the page's file picker.
export async function ladeUeberDialog(seite, menueId, eintragId, datei) {
  const [wahl] = await Promise.all([seite.waitForEvent("filechooser"), menue(seite, menueId, eintragId)]);
  await wahl.setFiles(datei);
  await warteRuhe(seite);
}

export async function ladeAufgabe(seite, ordner) {
  await seite.click("#MAufgaben > .menuetitel");
  await seite.click(`[data-aufgabe='${ordner}']`);
  await warteRuhe(seite);
}

// Nothing under way: no box open, the core not busy.
export async function warteRuhe(seite) {
  await seite.waitForFunction(() => !document.querySelector("dialog[open]") && document.body.dataset.beschaeftigt !== "1");
}

export async function offeneMeldung(seite) {
  await seite.waitForSelector("#Meldung[open]");
  return seite.evaluate(() => ({
    titel: document.getElementById("MeldungTitel").textContent,
    text: document.getElementById("MeldungText").textContent,
  }));
}

export async function bestaetige(seite, knopf = "OK") {
  await seite.click(`#MeldungKnoepfe button:text-is("${knopf}")`);
}

// Every message up to the end of the run (the panel idle again), each
// answered with OK; `beiMeldung` sees each while it is open.
export async function meldungenBisStopp(seite, beiMeldung = async () => {}) {
  const meldungen = [];
  for (;;) {
    await seite.waitForFunction(() => document.querySelector("#Meldung[open]") ||
      (!document.getElementById("Command1").disabled && document.body.dataset.beschaeftigt !== "1"), null, { timeout: 60000 });
    if (!(await seite.$("#Meldung[open]"))) return meldungen;
    const m = await offeneMeldung(seite);
    await beiMeldung(m);
    meldungen.push(m);
    await bestaetige(seite);
  }
}

export async function setzeGeschwindigkeit(seite, wert) {
  await seite.fill("#HScroll1", String(wert));
}

export const auswahl = (seite) => seite.evaluate(() => window.rudoSeite.auswahl());
export const editorText = (seite) => seite.evaluate(() => window.rudoSeite.text());

// The canvas's own pixels (476 x 476, RGB), whatever size it is shown at.
export async function leinwand(seite) {
  const b64 = await seite.evaluate(() => {
    const c = document.getElementById("Feld");
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return btoa(s);
  });
  return Buffer.from(b64, "base64");
}

// The checker of the native build: the desktop's messages for a run.
export function pruefer() {
  return process.env.RUDO_PRUEFEN || path.join(Quellen, "build/tools/rudo-pruefen");
}
export function pruefeJson(raum, programm) {
  let aus;
  try {
    aus = execFileSync(pruefer(), ["--json", raum, programm], { encoding: "utf8" });
  } catch (e) {
    aus = e.stdout;  // exit 1: not reached
  }
  return JSON.parse(aus);
}
