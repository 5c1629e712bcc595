// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The page: RUDO's core (compiled to WebAssembly, rudo-kern.js) with the
// room on a canvas, the program text in an editor, the control panel and
// the menus. The core decides everything; this script shows what it says
// and hands it the learner's clicks, keys and files. The room comes first:
// the code editor (rudo-editor.js) is loaded once the room is drawn.
import { zeige, frage, frageDateiname } from "./dialoge.js";
import { Textvorrat } from "./textvorrat.js";
import { ladeKern, ladeSkript } from "./laden.js";
import * as speicher from "./speicher.js";
import * as zugriff from "./dateizugriff.js";
import { verbinde as verbindeBearbeitung } from "./bearbeiten.js";
import { herunterladen } from "./herunterladen.js";
import * as ablage from "./dateiablage.js";

performance.mark("rudo-skript");
const $ = (id) => document.getElementById(id);
// The room's size first, before this script changes the page: the layout
// the browser has by now is still the one to measure, and asking for it
// costs no second layout at the start.
groesse();
const MeldungZweiteInstanz = "Das Programm kann nicht mehrmals gestartet werden.";
const Ordner = "/rudo/", Dateien = ablage.Dateien, Aufgaben = "/Aufgaben/";

let kern = null;
let beschaeftigt = false;  // a call into the core is under way (perhaps waiting for a box)
let takt = null, taktNummer = 0;
let modusBits = 0;
let bildDaten = null;
const geoeffnet = new Set();  // files the picker put into the file system during a call
let offenBeimRuf = new Set();  // the files open when the call began
const leinwand = $("Feld").getContext("2d");

// --- What the core asks of the page -----------------------------------------
const seite = {
  zeige(text, titel, feld) { wartend(); zeigeBild(); return zeige(text, titel, feld); },
  frage(text, titel, feld) { wartend(); zeigeBild(); return frage(text, titel, feld); },
  // The core waits for the answer: a file the page cannot hand over is as
  // none chosen, never a wait without end.
  datei: (art, speichern, vorschlag) => (speichern ? speichernUnter(art, vorschlag) : oeffneDatei(art)).catch((e) => {
    console.error("RUDO: die Datei ließ sich nicht übergeben", e);
    return null;
  }),
  // The core's picture changed (the core collects what changed until the
  // page fetches it): put on the canvas before the browser paints, before a
  // box opens and after each call.
  bild() {
    if (!geaendert) {
      geaendert = true;
      requestAnimationFrame(zeigeBild);
    }
  },
  label(nummer, text) { $("Label" + nummer).textContent = text; },
  titel(fenster, text) {
    if (fenster === 0) {
      $("HauptformTitel").textContent = text;
      document.title = text;
    } else {
      $("ProgrammTitel").textContent = text;
    }
  },
  modus(bits) {
    modusBits = bits;
    const namen = ["Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8"];
    for (const p of ["nachoben", "nachunten", "nachlinks", "nachrechts"]) $(p).disabled = !(bits & 1);
    namen.forEach((n, i) => { $(n).disabled = !(bits & (2 << i)); });
    const hauptform = !!(bits & (1 << 9));
    for (const t of document.querySelectorAll(".menuetitel")) t.disabled = !hauptform;
    if (!hauptform) schliesseMenues();
    $("Hauptform").setAttribute("aria-disabled", String(!hauptform));
    editor.sperren(!!(bits & (1 << 10)));
  },
  geschwindigkeit: () => Number($("HScroll1").value),
  setzeGeschwindigkeit(wert) { $("HScroll1").value = String(wert); },
  // The execution timer: the first tick an interval from now, each next one
  // when the core says it is due (its tick grid, the desktop's).
  timer(ms) {
    if (takt !== null) clearTimeout(takt);
    takt = null;
    ++taktNummer;
    if (ms >= 0) planeTakt(ms);
  },
  taktWeiter(ms) { planeTakt(ms); },
  textVersion: () => editor.version,
  textHolen: () => editor.text(),
  textSetzen(text) { editor.setzeText(text); },
  auswahl(anker, position) { editor.auswahl(anker, position); },
  makiert: () => makiert,
  paletteLabel(text) { $("PaletteLabel1").textContent = text; },
};

let geaendert = false;
function zeigeBild() {
  if (!geaendert || !kern) return;
  geaendert = false;
  // {links, oben, breite, hoehe, the canvas's bytes}
  const p = kern.bild();
  if (!p) return;
  const h = kern.HEAP32, a = p >> 2;
  const [links, oben, breite, hoehe, adresse] = [h[a], h[a + 1], h[a + 2], h[a + 3], h[a + 4] >>> 0];
  if (!adresse) return;
  if (!bildDaten || bildDaten.data.buffer !== kern.HEAPU8.buffer || bildDaten.data.byteOffset !== adresse)
    bildDaten = new ImageData(new Uint8ClampedArray(kern.HEAPU8.buffer, adresse, 476 * 476 * 4), 476, 476);
  leinwand.putImageData(bildDaten, 0, 0, links, oben, breite, hoehe);
}

// The core, the last state and the lock of one RUDO per browser are sought
// at once; the core starts only once this page may be RUDO (einzigeSeite).
const kernGeladen = ladeKern(seite);
const gespeichertGeladen = self.rudoVorab.gespeichert;  // {} when none: a first start
const eineSeite = einzigeSeite();
let editor = new Textvorrat($("Text1"), () => spaeterSichern());

// --- Calls into the core ------------------------------------------------------
// One at a time: while one waits for a box, nothing else enters the core
// (a tick then does nothing, as the desktop's guard has it).
let ergebnis;  // what the last call returned
const OhneDateistand = new Set(["rudo_takt", "rudo_vorbereiten", "rudo_starten"]);
async function rufe(name, typen = [], werte = [], rueckgabe = null) {
  if (beschaeftigt || !kern) return false;
  beschaeftigt = true;
  // A tick marks the page busy only when it opens a box (most ticks are
  // done at once, and a change of the page's attributes costs a restyle).
  if (name !== "rudo_takt") wartend();
  // The start's own files are kept once the room is drawn (starte).
  const vorher = OhneDateistand.has(name) ? null : dateistand();
  // Asked of the core now: while it waits for a picker nothing calls into it.
  if (vorher) offenBeimRuf = offeneDateien();
  geoeffnet.clear();
  try {
    ergebnis = await kern.ccall(name, rueckgabe, typen, werte, { async: true });
  } finally {
    beschaeftigt = false;
    if (document.body.dataset.beschaeftigt !== "0") document.body.dataset.beschaeftigt = "0";
  }
  raeumeAuf();
  if (name !== "rudo_takt") zeigeBild();
  if (vorher) nachBefehl(vorher);
  return true;
}

function wartend() { document.body.dataset.beschaeftigt = "1"; }

// A tick's step tells the core's next wait (taktWeiter). A tick that finds
// the page in the middle of another call takes no step and waits anew.
function planeTakt(ms) {
  const meiner = taktNummer;
  takt = setTimeout(() => {
    takt = null;
    if (taktNummer !== meiner) return;
    if (beschaeftigt || !kern) planeTakt(Math.max(ms, 10));  // not a busy loop while a box is open
    else rufe("rudo_takt");
  }, ms);
}

const knopf = (n) => rufe("rudo_knopf", ["number"], [n]);

// The learner's files of the page and when each was last written.
function dateistand() {
  const stand = new Map();
  for (const [pfad, st] of ablage.alle(kern.FS)) stand.set(pfad, st.mtime.getTime());
  return stand;
}

// The files that are open: the current room's and program's, the goal's next room.
const offeneDateien = () => new Set([kern.raumDatei(), kern.programmDatei(), ...kern.zielDateien()].filter(Boolean));

// Files the core wrote during the call (Speichern, Speichern als) go to
// the learner byte for byte: into the file on the disk they belong to, or
// as downloads; then the last state is kept.
function nachBefehl(vorher) {
  const ziel = neuesZiel;
  neuesZiel = null;
  for (const [pfad, zeit] of dateistand()) {
    if (geoeffnet.has(pfad) || vorher.get(pfad) === zeit) continue;
    if (ziel && ziel.pfad === pfad) zugriff.merke(pfad, ziel.griff);
    zugriff.schreibe(pfad, pfad.slice(pfad.lastIndexOf("/") + 1), kern.FS.readFile(pfad));
  }
  zugriff.halte();
  sichern();
}

// The last state into the browser's storage: the files as the core left
// them (a run's start writes them). The page writes the state anew only
// where the desktop does, at its exit: when the page is left or hidden (it
// may never come back from there), and not during a run, whose start room
// LastRaum.Dat holds for the stop to put back.
function sichern(ende = false) {
  if (!kern) return Promise.resolve();
  if (ende && !beschaeftigt && kern.modus() === 0) kern.sitzung();
  else if (!beschaeftigt) kern.textUndStand();
  const dateien = {};
  for (const n of speicher.Letzte) {
    try { dateien[n] = kern.FS.readFile(Ordner + n); } catch { /* not written yet */ }
  }
  for (const [pfad] of ablage.alle(kern.FS)) dateien[ablage.alsName(pfad)] = kern.FS.readFile(pfad);
  return speicher.schreibe(dateien).catch(() => {});
}

// The text, the paths and the speed a moment after the learner changed them.
let sichernGeplant = null;
function spaeterSichern() {
  clearTimeout(sichernGeplant);
  sichernGeplant = setTimeout(() => sichern(), 300);
}

// --- Files ------------------------------------------------------------------------
// The file the browser's save picker chose during a call: it becomes the
// file's place on the disk once the core has written it (not after Nein
// to the overwrite question).
let neuesZiel = null;

async function oeffneDatei(art) {
  if (zugriff.mitGriffen()) {
    const gewaehlt = await zugriff.oeffne(art);
    if (gewaehlt === null) return null;
    if (gewaehlt) return insDateisystem(gewaehlt.datei, gewaehlt.griff);
  }
  const wahl = $("Dateiwahl");
  wahl.accept = art === 0 ? ".raum" : ".programm";
  wahl.value = "";
  return new Promise((fertig) => {
    const ende = () => { wahl.removeEventListener("change", gewaehlt); wahl.removeEventListener("cancel", abbruch); };
    // A file that cannot be put in place rejects the answer (seite.datei).
    const gewaehlt = () => {
      ende();
      const f = wahl.files[0];
      fertig(f ? insDateisystem(f) : null);
    };
    const abbruch = () => { ende(); fertig(null); };
    wahl.addEventListener("change", gewaehlt);
    wahl.addEventListener("cancel", abbruch);
    wahl.click();
  });
}

// Files put into the page's file system for the core to open, each with
// what lay in its place before. One the core has not opened once the call
// is over (it refused the file, or its dialog was left) goes again, and
// what lay there comes back: the page keeps the learner's files, not every
// file picked (a large one would be read back at every start).
const hingelegt = new Map();
function raeumeAuf() {
  // Asked of the core only between its calls.
  if (hingelegt.size === 0 || beschaeftigt) return;
  const offen = offeneDateien();
  for (const [pfad, vorher] of hingelegt) {
    if (offen.has(pfad)) continue;
    try {
      if (vorher.bytes) kern.FS.writeFile(pfad, vorher.bytes);
      else kern.FS.unlink(pfad);
    } catch (e) {
      console.warn("RUDO: eine Datei ließ sich nicht zurücklegen", pfad, e);
    }
    zugriff.merke(pfad, vorher.griff);
  }
  hingelegt.clear();
}

// `griff`: the file on the disk, where the browser tells it. Another file
// that is open keeps its bytes and its file on the disk (dateiablage.js).
async function insDateisystem(datei, griff = null) {
  // One byte more than the core reads: it refuses a larger file as on the
  // desktop, and the page need not read all of it.
  const bytes = new Uint8Array(await datei.slice(0, kern.groessteDatei() + 1).arrayBuffer());
  const pfad = await ablage.platz(kern.FS, datei.name, griff, beschaeftigt ? offenBeimRuf : offeneDateien());
  if (!hingelegt.has(pfad)) {
    hingelegt.set(pfad, { bytes: kern.FS.analyzePath(pfad).exists ? kern.FS.readFile(pfad) : null, griff: zugriff.griff(pfad) });
  }
  kern.FS.writeFile(pfad, bytes);
  zugriff.merke(pfad, griff);
  geoeffnet.add(pfad);
  return pfad;
}

async function speichernUnter(art, vorschlag) {
  const endung = art === 0 ? ".raum" : ".programm";
  const bisher = vorschlag.slice(vorschlag.lastIndexOf("/") + 1);
  let name, griff = null;
  if (zugriff.mitGriffen()) {
    griff = await zugriff.ziel(art, bisher);
    if (griff === null) return null;
    if (griff) name = griff.name;
  }
  if (!griff) {
    name = await frageDateiname(bisher);
    if (!name) return null;
  }
  name += name.includes(".") ? "" : endung;
  let pfad = Dateien + name.replace(/\//g, "_");
  if (griff) {
    // Another open file of that name is written only when it is the file
    // chosen; the current file of this kind is the one being saved.
    const offen = new Set(offenBeimRuf);
    offen.delete(vorschlag);
    pfad = await ablage.platz(kern.FS, name, griff, offen);
  }
  // Saved as a download, the file has no place on the disk any more.
  neuesZiel = { pfad, griff };
  return pfad;
}

// A sprite file the sprite editor wrote: where the browser has its file
// pickers, into the file on the disk it was saved to before (the first
// time the learner says where, or cancels: the page keeps it still);
// else a download.
async function speichereBild(pfad) {
  const name = pfad.slice(pfad.lastIndexOf("/") + 1), bytes = kern.FS.readFile(pfad);
  if (await zugriff.schreibeInDatei(pfad, bytes)) return;
  // No file yet, or the one kept is gone or refused: as the first time.
  if (zugriff.mitGriffen() && !zugriff.griff(pfad)) {
    const griff = await zugriff.ziel(2, name);
    if (griff === null) return;
    zugriff.merke(pfad, griff);
    zugriff.halte();
    if (await zugriff.schreibeInDatei(pfad, bytes)) return;
  }
  herunterladen(name, bytes);
}

// A file dropped on the page loads as "Laden" would.
document.addEventListener("dragover", (e) => e.preventDefault());
document.addEventListener("drop", async (e) => {
  e.preventDefault();
  const f = e.dataTransfer.files[0];
  if (!f || beschaeftigt || !(modusBits & (1 << 9))) return;
  // The file's place on the disk, where the browser tells it (asked for
  // before anything waits: the drop's data is gone after).
  const eintrag = e.dataTransfer.items[0];
  const griff = eintrag && eintrag.getAsFileSystemHandle ? eintrag.getAsFileSystemHandle().catch(() => null) : null;
  const pfad = await insDateisystem(f, await griff);
  await rufe(/\.programm$/i.test(f.name) ? "rudo_lade_programm" : "rudo_lade_raum", ["string"], [pfad]);
  raeumeAuf();  // where another call came first, its end does
});

// --- Menus ------------------------------------------------------------------------
function schliesseMenues() {
  for (const m of document.querySelectorAll(".menue.offen")) m.classList.remove("offen");
}
for (const m of document.querySelectorAll(".menue")) {
  const titel = m.querySelector(".menuetitel");
  titel.addEventListener("click", (e) => {
    e.stopPropagation();
    const offen = m.classList.contains("offen");
    schliesseMenues();
    if (!offen) m.classList.add("offen");
  });
  titel.addEventListener("mouseenter", () => {
    if (document.querySelector(".menue.offen") && !titel.disabled) { schliesseMenues(); m.classList.add("offen"); }
  });
}
document.addEventListener("click", schliesseMenues);
for (const e of document.querySelectorAll("[data-menue]"))
  e.addEventListener("click", () => { schliesseMenues(); rufe("rudo_menue", ["number"], [Number(e.dataset.menue)]); });
$("HilfeAllgemein").addEventListener("click", () => window.open("hilfe/hilfe.html", "rudo-hilfe"));
$("HilfeIndex").addEventListener("click", () => window.open("hilfe/index.html", "rudo-hilfe"));
$("HilfeUeber").addEventListener("click", async () => {
  if (beschaeftigt) return;
  beschaeftigt = true;
  try {
    await zeige(`RUDO ${kern.version()}\n\nEine Lernumgebung zum Programmieren: Du schreibst ein Programm, und der ` +
      `Roboter RUDO führt es in seinem Raum Zeile für Zeile aus.\n\nLizenz: ${kern.lizenz()}`, "Über RUDO", -1);
  } finally { beschaeftigt = false; }
});

// The shipped tasks: the room loads as "Laden" would, the text stands beside it.
const text1252 = new TextDecoder("windows-1252");
function aufgabenMenue() {
  const liste = $("Aufgabenliste");
  for (const ordner of kern.FS.readdir(Aufgaben).filter((n) => /^\d\d-/.test(n)).sort()) {
    const text = text1252.decode(kern.FS.readFile(Aufgaben + ordner + "/aufgabe.txt"));
    const e = document.createElement("button");
    e.setAttribute("role", "menuitem");
    e.dataset.aufgabe = ordner;
    e.textContent = text.split(/\r?\n/)[0];
    e.addEventListener("click", async () => {
      schliesseMenues();
      if (await rufe("rudo_lade_raum", ["string"], [Aufgaben + ordner + "/raum.raum"])) zeigeAufgabe(ordner);
    });
    liste.append(e);
  }
}
function zeigeAufgabe(ordner) {
  let text = null;
  try { text = text1252.decode(kern.FS.readFile(Aufgaben + ordner + "/aufgabe.txt")); } catch { /* none */ }
  $("Aufgabe").hidden = text === null;
  if (text === null) { localStorage.removeItem("rudo-aufgabe"); return; }
  const zeilen = text.replace(/\r\n/g, "\n").split("\n");
  $("AufgabeTitel").textContent = zeilen[0];
  // The file's lines are wrapped for a text editor: a paragraph flows here.
  $("AufgabeText").textContent = zeilen.slice(1).join("\n").trim().split(/\n[ \t]*\n/)
    .map((absatz) => absatz.replace(/[ \t]*\n[ \t]*/g, " ")).join("\n\n");
  try { localStorage.setItem("rudo-aufgabe", ordner); } catch { /* private mode */ }
}

// --- Edit mode: the palette in the panel's place, the mouse on the room ------
let makiert = 0;
function markiere(n) {
  makiert = n;
  document.querySelectorAll(".kachel").forEach((k, i) => k.classList.toggle("makiert", i === n));
}
function zeichneKacheln() {
  document.querySelectorAll(".kachel").forEach((k, n) => {
    const g = k.getContext("2d"), punkte = kern.sprite(n);
    g.fillStyle = "#fff";
    g.fillRect(0, 0, 30, 30);
    g.fillStyle = "#000";
    // Column by column: pixel (x, y) fills the 3 x 3 block at (3x, 3y).
    for (let i = 0; i < 100; ++i) if (punkte[i] === "1") g.fillRect(3 * Math.floor(i / 10), 3 * (i % 10), 3, 3);
  });
}
document.querySelectorAll(".kachel").forEach((k, n) => k.addEventListener("click", () => markiere(n)));
const editirmodusAn = () => $("Editirmodus").getAttribute("aria-checked") === "true";
$("Editirmodus").addEventListener("click", async () => {
  if (beschaeftigt) return;
  schliesseMenues();
  const an = !editirmodusAn();
  $("Editirmodus").setAttribute("aria-checked", String(an));
  $("Bedienung").hidden = an;
  $("EditorBedienung").hidden = !an;
  if (an) {
    zeichneKacheln();
    markiere(0);
    $("PaletteLabel1").textContent = "";
  }
  await rufe("rudo_editirmodus", ["number"], [an ? 1 : 0]);
});

// Where on the room the mouse is, by the core's layout of the picture: a
// cell, a bar (LinksRechts under a cell, ObenUnten right of one) or a
// crossing, which belongs to none.
function ortAufDemRaum(e) {
  const c = $("Feld"), r = c.getBoundingClientRect();
  return kern.treffer(Math.floor((e.clientX - r.left) * 476 / r.width), Math.floor((e.clientY - r.top) * 476 / r.height));
}
const Tasten = { 0: 1, 2: 2 };
$("Feld").addEventListener("contextmenu", (e) => { if (editirmodusAn()) e.preventDefault(); });
$("Feld").addEventListener("mousedown", (e) => {
  if (!editirmodusAn() || beschaeftigt) return;
  const ort = ortAufDemRaum(e);
  if (!ort) return;
  e.preventDefault();
  const taste = Tasten[e.button] ?? 3;
  if ("feld" in ort) kern._rudo_feld_maus(ort.feld, taste);
  else kern._rudo_balken_maus(ort.balken, ort.index, taste);
  zeigeBild();
});
$("Feld").addEventListener("mousemove", (e) => {
  if (!editirmodusAn() || beschaeftigt) return;
  const ort = ortAufDemRaum(e);
  if (ort && "feld" in ort) kern._rudo_feld_bewegung(ort.feld);
});

// --- Panel, keys ------------------------------------------------------------------
for (const k of document.querySelectorAll("[data-knopf]")) k.addEventListener("click", () => knopf(Number(k.dataset.knopf)));
$("HScroll1").addEventListener("input", () => {
  if (kern && !beschaeftigt) kern.geschwindigkeit(Number($("HScroll1").value));
  spaeterSichern();
});
const Pfeiltasten = { ArrowUp: 11, ArrowRight: 12, ArrowDown: 13, ArrowLeft: 14 };
document.addEventListener("keydown", (e) => {
  if (beschaeftigt || document.querySelector("dialog[open]")) return;
  if (e.key === "Escape" && !$("Command2").disabled) {
    e.preventDefault();
    knopf(2);
  } else if (e.key in Pfeiltasten && (modusBits & 1) && !e.altKey && !e.ctrlKey && !e.metaKey) {
    // Manual control: the arrow keys steer RUDO as the arrow buttons do.
    e.preventDefault();
    e.stopPropagation();
    knopf(Pfeiltasten[e.key]);
  }
}, true);

// --- Size: the room scaled whole where the screen has room for it --------------
function groesse() {
  const c = $("Feld");
  const hoch = window.innerHeight - c.getBoundingClientRect().top + window.scrollY - 24;
  const breit = window.innerWidth >= 900 ? window.innerWidth - 250 - 300 - 60 : window.innerWidth - 24;
  let k = Math.min(hoch, breit) / 476;
  k = k >= 2 ? Math.floor(k) : k >= 1 ? 1 : Math.max(k, 0.5);
  c.style.width = c.style.height = Math.round(476 * k) + "px";
}
window.addEventListener("resize", groesse);

// --- One RUDO at a time -------------------------------------------------------------
// The desktop refuses a second instance; so does the page in a second tab
// (the first keeps the lock while it is open; vorab.js asks for it).
function einzigeSeite() {
  if (self.rudoVorab.sperre) return self.rudoVorab.sperre;
  if (!("BroadcastChannel" in self)) return Promise.resolve(true);
  const kanal = new BroadcastChannel("rudo");
  return new Promise((ja) => {
    let andere = false;
    kanal.onmessage = (e) => { if (e.data === "da") andere = true; };
    kanal.postMessage("wer");
    setTimeout(() => {
      if (!andere) kanal.onmessage = (e) => { if (e.data === "wer") kanal.postMessage("da"); };
      ja(!andere);
    }, 300);
  });
}

// A page that cannot be RUDO shows only why.
function nurHinweis(text) {
  $("Arbeitsplatz").hidden = true;
  $("Menueleiste").hidden = true;
  $("Hinweis").textContent = text;
  $("Hinweis").hidden = false;
}

async function starte() {
  // The start's first step needs neither the lock nor the last state: taken
  // while the browser still answers both (the lock takes the longest of the
  // two when the page comes from its kept files). The page's calls wait for
  // the lock: until then nothing of a second tab reaches the core.
  const vorbereitet = kernGeladen.then(async (geladen) => {
    performance.mark("rudo-kern-geladen");
    beschaeftigt = true;
    try {
      await geladen.ccall("rudo_vorbereiten", null, [], [], { async: true });
    } finally {
      beschaeftigt = false;
    }
    return geladen;
  });
  vorbereitet.catch(() => {});  // a second tab never asks for it
  if (!(await eineSeite)) {
    await zeige(MeldungZweiteInstanz, "Fehler", -1);
    nurHinweis("RUDO ist schon in einem anderen Tab oder Fenster dieses Browsers geöffnet. " +
      "Schließen Sie diesen Tab und arbeiten Sie dort weiter.");
    return;
  }
  performance.mark("rudo-eine-seite");
  try {
    kern = await vorbereitet;
  } catch {
    nurHinweis("RUDO lässt sich in diesem Browser nicht starten: ein Teil der Seite (rudo-kern) " +
      "ist nicht zu laden. Laden Sie die Seite neu. Hilft das nicht, prüfen Sie, ob alle Dateien der Seite da sind, " +
      "oder nehmen Sie einen aktuellen Browser.");
    return;
  }
  const gespeichert = await gespeichertGeladen;
  speicher.gelesen(gespeichert);
  kern.FS.mkdir(Dateien);
  for (const [name, bytes] of Object.entries(gespeichert)) {
    const pfad = ablage.ausName(name);
    if (pfad) ablage.zurueck(kern.FS, pfad, bytes);
    else if (speicher.Letzte.includes(name)) kern.FS.writeFile(Ordner + name, bytes);
  }
  performance.mark("rudo-letzter-stand");
  await rufe("rudo_starten");
  performance.mark("rudo-gestartet");
  // The room is on the canvas: the browser paints it with the next frame.
  // What the room does not need comes after it.
  await new Promise((ja) => {
    requestAnimationFrame(() => {
      performance.mark("rudo-raum-gezeichnet");
      setTimeout(ja, 0);
    });
    // A page in a hidden tab draws no frame: it goes on all the same.
    if (document.visibilityState === "hidden") setTimeout(ja, 0);
  });
  editor.zeige();
  sichern();
  // The files on the disk kept with the last state: the current room's,
  // program's, the goal's next room and the sprites'.
  zugriff.wieder(() => [kern.raumDatei(), kern.programmDatei(), ...kern.zielDateien(),
    ...[0, 1, 2, 3].map((n) => kern.bildDatei(n))]);
  verbindeBearbeitung({ kern, rufe, frei: () => !beschaeftigt, speichereBild, sichern });
  await Promise.all([ladeAufgaben(), ladeEditor()]);
  performance.mark("rudo-editor");
  document.body.dataset.bereit = "1";
  window.addEventListener("pagehide", () => sichern(true));
  document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") sichern(true); });
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("sw.js").catch(() => {});
}

// The shipped tasks after the room's first frame, into the core's file
// system; then their menu, and the text of the task last chosen.
async function ladeAufgaben() {
  try {
    await ladeSkript("rudo-aufgaben.js");
    // The browser decodes the bytes (a loop here would take longer).
    const bytes = async (text) => (Uint8Array.fromBase64 ? Uint8Array.fromBase64(text)
      : new Uint8Array(await (await fetch("data:application/octet-stream;base64," + text)).arrayBuffer()));
    const dateien = await Promise.all(Object.entries(self.RudoAufgaben).map(async ([name, text]) => [name, await bytes(text)]));
    self.RudoAufgaben = null;
    // Each folder made once, by this page: the file system throws (and
    // catches) for every folder of a path that is already there.
    const ordner = new Set();
    const mache = (pfad) => {
      if (ordner.has(pfad)) return;
      const oben = pfad.slice(0, pfad.lastIndexOf("/"));
      if (oben) mache(oben);
      kern.FS.mkdir(pfad);
      ordner.add(pfad);
    };
    for (const [name, inhalt] of dateien) {
      const pfad = Aufgaben + name;
      mache(pfad.slice(0, pfad.lastIndexOf("/")));
      kern.FS.writeFile(pfad, inhalt);
    }
    nurLesbar(Aufgaben);
  } catch (e) {
    // A folder copied in part: the page works on without its tasks.
    console.error("RUDO: ohne die Aufgaben", e);
    return;
  }
  aufgabenMenue();
  const aufgabe = localStorage.getItem("rudo-aufgabe");
  if (aufgabe) zeigeAufgabe(aufgabe);
}

// The tasks come with the page as the installed program's come with it, in
// a folder the learner cannot write into: Speichern of a task's room fails
// there as it does on the desktop, and the core says so and asks where
// (Speichern als), so that what is saved reaches the learner's disk.
function nurLesbar(ordner) {
  for (const n of kern.FS.readdir(ordner)) {
    if (n === "." || n === "..") continue;
    const p = ordner + n;
    if (kern.FS.isDir(kern.FS.stat(p).mode)) nurLesbar(p + "/");
    else kern.FS.chmod(p, 0o444);
  }
  kern.FS.chmod(ordner, 0o555);
}

// The code editor after the room's first frame; it takes over the text
// box that stood in its place, with what the core set and the learner
// typed meanwhile.
async function ladeEditor() {
  try {
    await ladeSkript("rudo-editor.js");
  } catch (e) {
    console.error("RUDO: ohne den Editor bleibt das einfache Textfeld", e);  // a folder copied in part
    return;
  }
  const anfang = editor.abgeben();
  editor = new self.RudoEditor.Programmeditor($("Text1"), () => spaeterSichern(), anfang);
  editor.faerbeMit(kern);
  if (anfang.fokus) editor.view.focus();
}

// What the editor holds, for a look from outside (the tests read it; nothing
// can be changed through it).
window.rudoSeite = {
  text: () => editor.text(),
  auswahl() {
    const a = editor.view.state.selection.main;
    return { von: a.from, bis: a.to, text: editor.view.state.sliceDoc(a.from, a.to) };
  },
};

starte();
