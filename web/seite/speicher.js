// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The last state in the browser's storage: the files the desktop keeps in
// its folder (LastRaum.Dat, LastProgramm.Dat, Last.Dat, the sprites), byte
// for byte.
const Name = "rudo", Ablage = "dateien";
// The four sprites too, once drawn anew in the sprite editor.
export const Letzte = ["LastRaum.Dat", "LastProgramm.Dat", "Last.Dat", "RUDO.Dat", "Punkt.Dat", "Tür1.Dat", "Tür2.Dat"];

let db = null, oeffnen = null;
// true as soon as the browser makes the store anew (nothing is stored yet),
// false once an old one is open.
let neu = null;
function datenbank() {
  if (!oeffnen) {
    let istNeu;
    neu = new Promise((ja) => { istNeu = ja; });
    oeffnen = new Promise((ja, nein) => {
      if (!("indexedDB" in self)) {
        istNeu(false);
        return nein(new Error("kein IndexedDB"));
      }
      const r = indexedDB.open(Name, 1);
      r.onupgradeneeded = (e) => {
        r.result.createObjectStore(Ablage);
        if (e.oldVersion === 0) istNeu(true);
      };
      r.onsuccess = () => {
        db = r.result;
        istNeu(false);
        ja(db);
      };
      r.onerror = () => {
        istNeu(false);
        nein(r.error);
      };
    });
  }
  return oeffnen;
}

// name -> Uint8Array of everything stored: the files above by their names,
// the learner's files of the page (its stand-in for a disk) as "Dateien/" + name.
export async function lies() {
  const geoeffnet = datenbank();
  // A first start need not wait until the new store is open: it is empty.
  if (await neu) return {};
  const d = await geoeffnet;
  return new Promise((ja, nein) => {
    // All at once in one read (a cursor would wait for each entry in turn);
    // the handles of the learner's files are read after the room is drawn.
    const t = d.transaction(Ablage, "readonly"), s = t.objectStore(Ablage);
    const namen = s.getAllKeys(OhneGriffe()), inhalte = s.getAll(OhneGriffe());
    t.oncomplete = () => {
      const aus = {};
      namen.result.forEach((n, i) => { aus[n] = inhalte.result[i]; });
      ja(aus);
    };
    t.onerror = () => nein(t.error);
  });
}

// What the store holds, as far as this page knows: a write leaves out what
// is unchanged, and writes nothing when nothing changed (at the page's exit
// as a rule: the next page's read then waits for no write).
const gespeichert = new Map();
export function gelesen(dateien) {
  for (const [n, bytes] of Object.entries(dateien)) gespeichert.set(n, bytes);
}
const gleich = (a, b) => {
  if (!a || a.length !== b.length) return false;
  for (let i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
  return true;
};

// Begun at once when the store is open (at the page's exit nothing may wait).
export function schreibe(dateien) {
  const neue = Object.entries(dateien).filter(([n, bytes]) => !gleich(gespeichert.get(n), bytes));
  if (neue.length === 0) return Promise.resolve();
  if (!db) return datenbank().then(() => schreibe(dateien));
  const d = db;
  return new Promise((ja, nein) => {
    const t = d.transaction(Ablage, "readwrite"), s = t.objectStore(Ablage);
    for (const [n, bytes] of neue) s.put(bytes, n);
    // Committed now, not when the page's tasks are done: at the exit there are none.
    if (t.commit) t.commit();
    t.oncomplete = () => {
      for (const [n, bytes] of neue) gespeichert.set(n, bytes);
      ja();
    };
    t.onerror = () => nein(t.error);
  });
}

// The files on the learner's disk the page's files belong to (handles of
// the File System Access API, which the store keeps as they are), beside
// the last state: Griff + the path in the page's file system -> its handle.
// Their names sort after every file's (those begin with a letter), so the
// start's read leaves them out: the browser takes longer to make a handle
// again than to read bytes.
const Griff = "~Griff:";
function OhneGriffe() { return IDBKeyRange.upperBound("~", true); }

// path -> handle of all kept.
export async function liesGriffe() {
  const d = await datenbank();
  return new Promise((ja, nein) => {
    const t = d.transaction(Ablage, "readonly"), s = t.objectStore(Ablage);
    const bereich = IDBKeyRange.bound(Griff, Griff + "\uffff");
    const namen = s.getAllKeys(bereich), griffe = s.getAll(bereich);
    t.oncomplete = () => ja(new Map(namen.result.map((n, i) => [n.slice(Griff.length), griffe.result[i]])));
    t.onerror = () => nein(t.error);
  });
}

// Null for a path removes its handle. One write for all, begun at once.
export function schreibeGriffe(aenderungen) {
  if (aenderungen.size === 0) return Promise.resolve();
  if (!db) return datenbank().then(() => schreibeGriffe(aenderungen));
  const d = db;
  return new Promise((ja, nein) => {
    const t = d.transaction(Ablage, "readwrite"), s = t.objectStore(Ablage);
    for (const [pfad, griff] of aenderungen) {
      if (griff) s.put(griff, Griff + pfad);
      else s.delete(Griff + pfad);
    }
    if (t.commit) t.commit();
    t.oncomplete = () => ja();
    t.onerror = () => nein(t.error);
  });
}
