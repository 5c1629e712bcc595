// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's files through the browser's own file pickers where it has
// them (the File System Access API): a file opened keeps its place on the
// disk and "Speichern" writes the core's bytes back there, byte for byte;
// "Speichern als" asks where. Where the browser lacks them the page's file
// picker and downloads serve (haupt.js). The handles of the current room's,
// program's and sprites' files are kept beside the last state, so after a
// reload "Speichern" still writes into the file the learner opened.
import { herunterladen } from "./herunterladen.js";
import { liesGriffe, schreibeGriffe } from "./speicher.js";

export const Typen = [
  { description: "RUDO-Raum", accept: { "application/octet-stream": [".raum"] } },
  { description: "RUDO-Programm", accept: { "application/octet-stream": [".programm"] } },
  { description: "RUDO-Bild", accept: { "application/octet-stream": [".Dat"] } },
];

export const mitGriffen = () => typeof self.showOpenFilePicker === "function" && typeof self.showSaveFilePicker === "function";

// Path in the page's file system -> the file on the disk it came from or goes to.
const griffe = new Map();

export function merke(pfad, griff) {
  if (beruehrt) beruehrt.add(pfad);
  if (griff && griff.kind === "file") griffe.set(pfad, griff);
  else griffe.delete(pfad);
}
export const griff = (pfad) => griffe.get(pfad) || null;

// Whether the file on the disk `g` is the one `pfad` belongs to: known only
// where both have a handle (one kept over a reload too) and the browser
// says they name the same file.
export async function gleicheDatei(pfad, g) {
  await gelesen;
  const da = griffe.get(pfad);
  if (!g || !da || typeof g.isSameEntry !== "function") return false;
  try {
    return await g.isSameEntry(da);
  } catch {
    return false;
  }
}

// --- Kept over a reload --------------------------------------------------------
// Path -> handle as the browser's store holds them; `aktuell` names the
// paths whose handles are kept (the current room and program, the goal's
// next room, the sprites), set once this page is the one RUDO of the
// browser (a second tab never writes). Only these are kept, so a handle in
// the store never names another file than the one the page shows.
const behalten = new Map();
let aktuell = null;
let gelesen = null;  // the kept handles read (a promise)
let beruehrt = null;  // paths opened or saved while they are read: newer than what is kept

// The handles of the last state, read now (once the room is drawn), and
// what names the files to keep from now on.
export function wieder(welche) {
  beruehrt = new Set();
  gelesen = liesGriffe().then((gemerkt) => {
    for (const [pfad, g] of gemerkt) {
      if (!g || g.kind !== "file") continue;
      behalten.set(pfad, g);
      if (!beruehrt.has(pfad)) griffe.set(pfad, g);
    }
  }).catch((e) => console.warn("RUDO: die gemerkten Dateien fehlen", e)).finally(() => { beruehrt = null; });
  aktuell = welche;
}

// The store brought up to what is current: written only where a handle
// changed, came or went.
export async function halte() {
  if (!aktuell) return;
  await gelesen;
  const soll = new Map();
  for (const pfad of aktuell()) if (pfad && griffe.has(pfad)) soll.set(pfad, griffe.get(pfad));
  const aenderungen = new Map();
  for (const [pfad, g] of soll) if (behalten.get(pfad) !== g) aenderungen.set(pfad, g);
  for (const pfad of behalten.keys()) if (!soll.has(pfad)) aenderungen.set(pfad, null);
  // Known at once: a next look begun before this write is done compares
  // with what it leaves behind.
  for (const [pfad, g] of aenderungen) {
    if (g) behalten.set(pfad, g);
    else behalten.delete(pfad);
  }
  await schreibeGriffe(aenderungen).catch((e) => console.warn("RUDO: die Dateien ließen sich nicht merken", e));
}

// A learner who closes the picker has chosen nothing: no error.
const abgebrochen = (e) => e instanceof DOMException && e.name === "AbortError";

// {griff, datei} of the file picked, null when the learner cancelled;
// undefined when the browser refused the picker (the page's own serves).
export async function oeffne(art) {
  try {
    const [g] = await self.showOpenFilePicker({ types: [Typen[art]], multiple: false });
    return { griff: g, datei: await g.getFile() };
  } catch (e) {
    if (abgebrochen(e)) return null;
    console.warn("RUDO: die Dateiauswahl des Browsers fehlt", e);
    return undefined;
  }
}

// The file to save to, as oeffne answers.
export async function ziel(art, vorschlag) {
  try {
    return await self.showSaveFilePicker({ types: [Typen[art]], suggestedName: vorschlag || undefined });
  } catch (e) {
    if (abgebrochen(e)) return null;
    console.warn("RUDO: die Dateiauswahl des Browsers fehlt", e);
    return undefined;
  }
}

// May the page write into the file? A handle kept over a reload has lost
// its permission: the browser asks the learner, within the click that
// saves (which is still the page's gesture when the core has written).
async function erlaubt(g) {
  if (typeof g.queryPermission !== "function") return true;  // the browser asks when it writes
  const modus = { mode: "readwrite" };
  if ((await g.queryPermission(modus)) === "granted") return true;
  return g.requestPermission(modus);
}

// The bytes into the file `pfad` belongs to; false where there is none or
// it cannot be written. A file the learner refused or that is gone (moved,
// deleted: the page writes no new file in its place) is forgotten.
export async function schreibeInDatei(pfad, bytes) {
  await gelesen;
  const g = griffe.get(pfad);
  if (!g) return false;
  let vergessen = false;
  try {
    const antwort = await erlaubt(g);
    if (antwort !== true && antwort !== "granted") {
      vergessen = antwort === "denied";
      throw new DOMException("Das Schreiben wurde nicht erlaubt.", "NotAllowedError");
    }
    await g.getFile();  // NotFoundError when the file is gone
    const w = await g.createWritable();
    try {
      await w.write(bytes);
      await w.close();
    } catch (e) {
      w.abort().catch(() => {});  // the file stays as it was
      throw e;
    }
    return true;
  } catch (e) {
    if (e && e.name === "NotFoundError") vergessen = true;
    console.warn("RUDO: die Datei ließ sich nicht schreiben", e);
  }
  if (vergessen && griffe.get(pfad) === g) {
    griffe.delete(pfad);
    halte();
  }
  return false;
}

// The bytes the core wrote to `pfad`, into the file they belong to; a
// download where there is none or it cannot be written (the permission
// refused, the file gone), so no work is lost.
export async function schreibe(pfad, name, bytes) {
  if (!(await schreibeInDatei(pfad, bytes))) herunterladen(name, bytes);
}
