// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// "Klasse prüfen": a room and the class's programs, checked in a worker by
// rudo-pruefen's own code; the page shows its class report and offers it
// and the JSON document as downloads. Every file stays what it is: its name
// and bytes go to the checker, which reads, bounds and escapes them as it
// does on the command line; the page writes names only as text.
/* global RudoKlasseArbeit */
import { herunterladen } from "./herunterladen.js";

const $ = (id) => document.getElementById(id);

let raum = null;               // { name, bytes }
const programme = new Map();   // name -> { name, bytes }
const hinweise = [];
let arbeiter = null;
let ergebnis = null;           // { json, bericht }
let groesste = null;           // bytes of a file the checker reads at most
let berichtUrl = null;         // the report shown in its frame

// The worker's script comes as a string (klasse-arbeit.js): through file://
// a page may start a worker only from a blob.
const arbeitUrl = URL.createObjectURL(new Blob([RudoKlasseArbeit], { type: "text/javascript" }));

function starteArbeiter() {
  const w = new Worker(arbeitUrl);
  const bereit = new Promise((ja, nein) => {
    w.addEventListener("message", function erste(e) {
      if (e.data.art !== "bereit") return;
      w.removeEventListener("message", erste);
      groesste = e.data.groesste;
      ja(w);
    });
    w.addEventListener("error", (e) => nein(e));
  });
  return { w, bereit };
}

// A file's bytes, one more than the checker reads at most: a larger file is
// then "größer als 16 MiB" to it, without the page holding all of it.
async function bytesVon(blob) {
  const grenze = (groesste ?? 16 * 1024 * 1024) + 1;
  return blob.size > grenze ? blob.slice(0, grenze).arrayBuffer() : blob.arrayBuffer();
}

// The name as the file system holds it: the last part of a path.
const bloss = (name) => name.slice(name.lastIndexOf("/") + 1);

// What the page holds of a class at most (each file is bounded too): a
// class is checked in this tab's memory, so a huge ZIP file or folder is
// cut short with a note instead of ending the tab.
const HoechstensZusammen = 512 * 1024 * 1024;
let gehalten = 0;

function nimmProgramm(name, bytes) {
  name = bloss(name);
  if (name === "" || name === "." || name === "..") return;
  if (gehalten + bytes.byteLength > HoechstensZusammen) {
    if (!hinweise.includes(ZuViel)) hinweise.push(ZuViel);
    return;
  }
  if (new TextEncoder().encode(name).length > 255) { hinweise.push("Ein Dateiname war zu lang und wurde übergangen."); return; }
  if (programme.has(name)) { hinweise.push(`Doppelter Name übergangen: ${name}`); return; }
  programme.set(name, { name, bytes });
  gehalten += bytes.byteLength;
}
const ZuViel = "Mehr als 512 MiB an Programmen: die weiteren Dateien wurden übergangen.";

async function nimmDatei(datei) {
  if (/\.raum$/i.test(datei.name)) {
    raum = { name: bloss(datei.name), bytes: await bytesVon(datei) };
  } else if (/\.zip$/i.test(datei.name)) {
    await nimmZip(datei);
  } else if (datei.name.endsWith(".programm")) {
    nimmProgramm(datei.name, await bytesVon(datei));
  }
}

// --- ZIP files: the entries named *.programm, each bounded as a file is ---
async function nimmZip(datei) {
  const puffer = await datei.arrayBuffer();
  const d = new DataView(puffer);
  let ende = -1;
  for (let i = puffer.byteLength - 22; i >= Math.max(0, puffer.byteLength - 65557); --i)
    if (d.getUint32(i, true) === 0x06054b50) { ende = i; break; }
  if (ende < 0) { hinweise.push(`${datei.name} ist keine lesbare ZIP-Datei.`); return; }
  const anzahl = d.getUint16(ende + 10, true);
  let p = d.getUint32(ende + 16, true);
  const text = new TextDecoder();
  for (let n = 0; n < anzahl && p + 46 <= puffer.byteLength; ++n) {
    if (d.getUint32(p, true) !== 0x02014b50) break;
    const art = d.getUint16(p + 10, true), gepackt = d.getUint32(p + 20, true);
    const nameLaenge = d.getUint16(p + 28, true), extra = d.getUint16(p + 30, true), kommentar = d.getUint16(p + 32, true);
    const kopf = d.getUint32(p + 42, true);
    const name = text.decode(new Uint8Array(puffer, p + 46, nameLaenge));
    p += 46 + nameLaenge + extra + kommentar;
    if (!name.endsWith(".programm") || kopf + 30 > puffer.byteLength) continue;
    const start = kopf + 30 + d.getUint16(kopf + 26, true) + d.getUint16(kopf + 28, true);
    const roh = new Uint8Array(puffer, start, Math.min(gepackt, puffer.byteLength - start));
    try {
      if (art === 0) nimmProgramm(name, roh.slice(0, (groesste ?? roh.length) + 1).buffer);
      else if (art === 8) nimmProgramm(name, await entpacke(roh));
      else hinweise.push(`${bloss(name)}: unbekannte Kompression übergangen.`);
    } catch {
      hinweise.push(`${bloss(name)}: in der ZIP-Datei beschädigt, übergangen.`);
    }
  }
}

// Deflate, stopped after as many bytes as a file may hand over.
async function entpacke(roh) {
  const grenze = (groesste ?? 16 * 1024 * 1024) + 1;
  const leser = new Blob([roh]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
  const teile = [];
  let zusammen = 0;
  for (;;) {
    const { done, value } = await leser.read();
    if (done) break;
    teile.push(value);
    zusammen += value.length;
    if (zusammen >= grenze) { await leser.cancel(); break; }
  }
  const aus = new Uint8Array(Math.min(zusammen, grenze));
  let o = 0;
  for (const t of teile) { const n = Math.min(t.length, aus.length - o); aus.set(t.subarray(0, n), o); o += n; if (o >= aus.length) break; }
  return aus.buffer;
}

// --- A dropped folder: the *.programm files right in it, as the checker takes a folder ---
function eintraege(ordner) {
  const leser = ordner.createReader(), alle = [];
  return new Promise((ja, nein) => {
    const weiter = () => leser.readEntries((teil) => {
      if (teil.length === 0) return ja(alle);
      alle.push(...teil);
      weiter();
    }, nein);
    weiter();
  });
}
const alsDatei = (eintrag) => new Promise((ja, nein) => eintrag.file(ja, nein));

async function nimmAbgelegt(liste) {
  const eintragsliste = [...liste.items].map((i) => (i.webkitGetAsEntry ? i.webkitGetAsEntry() : null));
  const dateien = [...liste.files];
  for (let i = 0; i < dateien.length; ++i) {
    const e = eintragsliste[i];
    if (e && e.isDirectory) {
      for (const f of await eintraege(e)) if (f.isFile && f.name.endsWith(".programm")) nimmProgramm(f.name, await bytesVon(await alsDatei(f)));
    } else {
      await nimmDatei(dateien[i]);
    }
  }
}

// --- The page ---
function zeigeAuswahl() {
  $("RaumName").textContent = raum ? `Raum: ${raum.name}.` : "Kein Raum gewählt.";
  $("ProgrammZahl").textContent = `${programme.size} Programme.`;
  $("Hinweise").textContent = hinweise.slice(-5).join(" ");
  $("Pruefen").disabled = !raum || programme.size === 0 || arbeiter !== null;
}

async function aufnehmen(arbeit) {
  await vorbereitet;
  await arbeit();
  zeigeAuswahl();
}


function stand(text) { $("Stand").textContent = text; }

async function pruefen() {
  if (!raum || programme.size === 0 || arbeiter) return;
  const { w, bereit } = starteArbeiter();
  arbeiter = w;
  ergebnis = null;
  $("Ergebnis").hidden = true;
  $("Meldung").hidden = true;
  $("Abbrechen").disabled = false;
  zeigeAuswahl();
  const liste = [...programme.values()];
  $("Fortschritt").max = liste.length;
  $("Fortschritt").value = 0;
  stand(`0 von ${liste.length} geprüft`);
  await bereit;
  if (arbeiter !== w) return;
  w.addEventListener("message", (e) => {
    const m = e.data;
    if (m.art === "fortschritt") {
      $("Fortschritt").value = m.fertig;
      stand(`${m.fertig} von ${m.von} geprüft`);
    } else if (m.art === "fertig") {
      fertig(w, m, liste.length);
    }
  });
  w.postMessage({ raum, programme: liste });
}

function fertig(w, m, anzahl) {
  w.terminate();
  if (arbeiter !== w) return;
  arbeiter = null;
  $("Abbrechen").disabled = true;
  $("Fortschritt").value = anzahl;
  if (m.fehler) {
    $("Meldung").textContent = m.fehler;
    $("Meldung").hidden = false;
  }
  if (m.bericht !== null && m.json) {
    ergebnis = { json: m.json, bericht: m.bericht };
    const z = JSON.parse(m.json).zusammenfassung;
    stand(`${z.programme} Programme geprüft: ${z.erreicht} erreicht, ${z.nicht_erreicht} nicht erreicht` +
      (z.nicht_lesbar ? ` (davon ${z.nicht_lesbar} nicht lesbar)` : ""));
    // The report as the checker wrote it, in a frame that runs no script
    // (from a blob, so that its links to a picture's full size work).
    if (berichtUrl) URL.revokeObjectURL(berichtUrl);
    berichtUrl = URL.createObjectURL(new Blob([m.bericht], { type: "text/html;charset=utf-8" }));
    $("Bericht").src = berichtUrl;
    $("Ergebnis").hidden = false;
  } else {
    stand("Nicht geprüft.");
  }
  document.body.dataset.fertig = String(Number(document.body.dataset.fertig || 0) + 1);
  zeigeAuswahl();
}

function abbrechen() {
  if (!arbeiter) return;
  arbeiter.terminate();
  arbeiter = null;
  $("Abbrechen").disabled = true;
  stand("Abgebrochen.");
  zeigeAuswahl();
}

// The first worker tells the bound before any file is read.
const vorbereitet = starteArbeiter().bereit.then((w) => w.terminate()).catch(() => {});

$("RaumWahl").addEventListener("change", (e) => aufnehmen(async () => { if (e.target.files[0]) await nimmDatei(e.target.files[0]); }));
$("ProgrammWahl").addEventListener("change", (e) => aufnehmen(async () => { for (const f of e.target.files) await nimmDatei(f); }));
$("ZipWahl").addEventListener("change", (e) => aufnehmen(async () => { for (const f of e.target.files) await nimmZip(f); }));
$("OrdnerWahl").addEventListener("change", (e) => aufnehmen(async () => {
  // Only the files right in the chosen folder.
  for (const f of e.target.files)
    if (f.webkitRelativePath.split("/").length === 2 && f.name.endsWith(".programm")) nimmProgramm(f.name, await bytesVon(f));
}));
const ablage = $("Ablage");
document.addEventListener("dragover", (e) => { e.preventDefault(); ablage.classList.add("ziehen"); });
document.addEventListener("dragleave", () => ablage.classList.remove("ziehen"));
document.addEventListener("drop", (e) => {
  e.preventDefault();
  ablage.classList.remove("ziehen");
  aufnehmen(() => nimmAbgelegt(e.dataTransfer));
});
$("Pruefen").addEventListener("click", pruefen);
$("Abbrechen").addEventListener("click", abbrechen);
$("Leeren").addEventListener("click", () => {
  raum = null;
  programme.clear();
  gehalten = 0;
  hinweise.length = 0;
  for (const id of ["RaumWahl", "ProgrammWahl", "OrdnerWahl", "ZipWahl"]) $(id).value = "";
  zeigeAuswahl();
});
$("BerichtLaden").addEventListener("click", () => ergebnis && herunterladen("klasse.html", ergebnis.bericht, "text/html;charset=utf-8"));
$("JsonLaden").addEventListener("click", () => ergebnis && herunterladen("klasse.json", ergebnis.json, "application/json"));
vorbereitet.then(() => { document.body.dataset.bereit = "1"; });
