// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The last state in the browser's storage: the files the desktop keeps in
// its folder (LastRaum.Dat, LastProgramm.Dat, Last.Dat), byte for byte.
const Name = "rudo", Ablage = "dateien";
// The sprites too, once drawn in the sprite editor.
export const Letzte = ["LastRaum.Dat", "LastProgramm.Dat", "Last.Dat", "RUDO.Dat", "Punkt.Dat", "Tür1.Dat", "Tür2.Dat"];

function oeffne() {
  return new Promise((ja, nein) => {
    if (!("indexedDB" in self)) return nein(new Error("kein IndexedDB"));
    const r = indexedDB.open(Name, 1);
    r.onupgradeneeded = () => r.result.createObjectStore(Ablage);
    r.onsuccess = () => ja(r.result);
    r.onerror = () => nein(r.error);
  });
}

let db = null;
async function datenbank() {
  if (!db) db = await oeffne();
  return db;
}

// name -> Uint8Array of what is stored.
export async function lies() {
  const d = await datenbank();
  return new Promise((ja, nein) => {
    const t = d.transaction(Ablage, "readonly"), s = t.objectStore(Ablage), aus = {};
    for (const n of Letzte) s.get(n).onsuccess = (e) => { if (e.target.result) aus[n] = e.target.result; };
    t.oncomplete = () => ja(aus);
    t.onerror = () => nein(t.error);
  });
}

// Begun at once when the store is open (at the page's exit nothing may wait).
export function schreibe(dateien) {
  if (!db) return datenbank().then(() => schreibe(dateien));
  const d = db;
  return new Promise((ja, nein) => {
    const t = d.transaction(Ablage, "readwrite"), s = t.objectStore(Ablage);
    for (const [n, bytes] of Object.entries(dateien)) s.put(bytes, n);
    // Committed now, not when the page's tasks are done: at the exit there are none.
    if (t.commit) t.commit();
    t.oncomplete = () => ja();
    t.onerror = () => nein(t.error);
  });
}
