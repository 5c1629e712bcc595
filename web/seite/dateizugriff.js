// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's files through the browser's own file pickers where it has
// them (the File System Access API): a file opened keeps its place on the
// disk and "Speichern" writes the core's bytes back there, byte for byte;
// "Speichern als" asks where. Where the browser lacks them the page's file
// picker and downloads serve (haupt.js).
import { herunterladen } from "./herunterladen.js";

export const Typen = [
  { description: "RUDO-Raum", accept: { "application/octet-stream": [".raum"] } },
  { description: "RUDO-Programm", accept: { "application/octet-stream": [".programm"] } },
  { description: "RUDO-Bild", accept: { "application/octet-stream": [".Dat"] } },
];

export const mitGriffen = () => typeof self.showOpenFilePicker === "function" && typeof self.showSaveFilePicker === "function";

// Path in the page's file system -> the file on the disk it came from or goes to.
const griffe = new Map();

export function merke(pfad, griff) {
  if (griff && griff.kind === "file") griffe.set(pfad, griff);
  else griffe.delete(pfad);
}
export const griff = (pfad) => griffe.get(pfad) || null;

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

// The bytes the core wrote to `pfad`, into the file they belong to; a
// download where there is none or it cannot be written (the permission
// refused, the file gone), so no work is lost.
export async function schreibe(pfad, name, bytes) {
  const g = griffe.get(pfad);
  if (g) {
    try {
      const w = await g.createWritable();
      await w.write(bytes);
      await w.close();
      return;
    } catch (e) {
      console.warn("RUDO: die Datei ließ sich nicht schreiben, sie kommt als Download", e);
    }
  }
  herunterladen(name, bytes);
}
