// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the learner's files lie in the page's file system, its stand-in for
// the disk: each under its own name in /Dateien/. A file opened under the
// name of another that is open (the current room's or program's, the
// goal's next room) and that is not that same file lies in a folder of its
// own, /Dateien/2/, /Dateien/3/ …, still under its name: the file that is
// open keeps its bytes and its file on the disk, and a next room stored by
// its name is still found by that name.
import { gleicheDatei } from "./dateizugriff.js";

export const Dateien = "/Dateien/";
const Endungen = /\.(raum|programm)$/i;

const vorhanden = (fs, pfad) => fs.analyzePath(pfad).exists;

// [path, stat] of each of the learner's rooms and programs, those in
// folders of their own too.
export function alle(fs, ordner = Dateien, aus = []) {
  for (const n of fs.readdir(ordner)) {
    if (n === "." || n === "..") continue;
    const p = ordner + n, st = fs.stat(p);
    if (fs.isDir(st.mode)) alle(fs, p + "/", aus);
    else if (Endungen.test(n)) aus.push([p, st]);
  }
  return aus;
}

// The path for the file `name` from the disk (`griff` its handle there,
// null where the browser gives none), its folder made; `offen` holds the
// paths of the files that are open. The same file is known only by its
// handle: without one, a file of that name that is open is another.
export async function platz(fs, name, griff, offen) {
  const datei = name.replace(/\//g, "_");
  for (let k = 1; ; ++k) {
    const ordner = k === 1 ? Dateien : `${Dateien}${k}/`;
    if (k > 1 && vorhanden(fs, ordner) && !fs.isDir(fs.stat(ordner).mode)) continue;
    const pfad = ordner + datei;
    // A file named as one of those folders ("2") goes into the next.
    if (vorhanden(fs, pfad) && fs.isDir(fs.stat(pfad).mode)) continue;
    if (offen.has(pfad) && vorhanden(fs, pfad) && !(await gleicheDatei(pfad, griff))) continue;
    fs.mkdirTree(ordner);
    return pfad;
  }
}

// The store's name of a file ("Dateien/" and its path below) and back;
// null for a name of another kind.
export const alsName = (pfad) => pfad.slice(1);
export function ausName(name) {
  if (!name.startsWith("Dateien/")) return null;
  const teile = name.slice(8).split("/").filter((t) => t && t !== "." && t !== "..");
  return teile.length > 0 ? Dateien + teile.join("/") : null;
}

// A file of the store back in its place.
export function zurueck(fs, pfad, bytes) {
  try {
    fs.mkdirTree(pfad.slice(0, pfad.lastIndexOf("/")));
    fs.writeFile(pfad, bytes);
  } catch (e) {
    console.warn("RUDO: eine Datei ließ sich nicht zurücklegen", pfad, e);
  }
}
