// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Files in a browser with the File System Access API: a room, a program or
// a sprite goes back into the file on the disk it belongs to, byte for
// byte, and a learner who cancels the picker gets no error. The pickers are
// the test's stand-ins with the API's interface (a headless browser shows
// none); they record what the page asked and the bytes it wrote.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { neueSeite, ohneDateizugriff, starteBrowser, Quellen } from "./browser.mjs";
import { Aufgabenordner, bestaetige, ladeAufgabe, ladeUeberDialog, menue, offeneMeldung, warteRuhe } from "./hilfen.mjs";

let browser;
before(async () => { browser = await starteBrowser(); });
after(async () => { await browser?.close(); });

// In the page before its scripts: showOpenFilePicker answers with
// window.naechsteDatei ({name, bytes}), showSaveFilePicker with a file named
// window.naechstesZiel; either unset, the learner cancels (AbortError).
function pickerStandIn() {
  const protokoll = { gefragt: [], geschrieben: [] };
  window.dateizugriff = protokoll;
  const abbruch = () => new DOMException("The user aborted a request.", "AbortError");
  const bytesVon = async (d) => new Uint8Array(d instanceof Blob ? await d.arrayBuffer()
    : ArrayBuffer.isView(d) ? d.buffer.slice(d.byteOffset, d.byteOffset + d.byteLength) : d);
  let griffe = 0;  // each file the pickers hand out has its number
  const griff = (name, inhalt, nummer = ++griffe) => ({
    kind: "file",
    name,
    async getFile() { return new File([inhalt], name); },
    async createWritable() {
      const teile = [];
      return {
        async write(d) { teile.push(await bytesVon(d)); },
        async close() { protokoll.geschrieben.push({ name, griff: nummer, bytes: teile.flatMap((t) => Array.from(t)) }); },
      };
    },
  });
  window.showOpenFilePicker = async (optionen) => {
    protokoll.gefragt.push({ art: "öffnen", optionen });
    const d = window.naechsteDatei;
    window.naechsteDatei = null;
    if (!d) throw abbruch();
    return [griff(d.name, new Uint8Array(d.bytes))];
  };
  window.showSaveFilePicker = async (optionen) => {
    protokoll.gefragt.push({ art: "speichern", optionen });
    const name = window.naechstesZiel;
    window.naechstesZiel = null;
    if (!name) throw abbruch();
    return griff(name, new Uint8Array());
  };
}

async function seiteMitPickern() {
  const seite = await neueSeite(browser, undefined, null, pickerStandIn);
  seite.downloads = 0;
  seite.on("download", () => ++seite.downloads);
  return seite;
}
const protokoll = (seite) => seite.evaluate(() => window.dateizugriff);
const naechsteDatei = (seite, datei) =>
  seite.evaluate((d) => { window.naechsteDatei = d; }, { name: path.basename(datei), bytes: [...readFileSync(datei)] });
const naechstesZiel = (seite, name) => seite.evaluate((n) => { window.naechstesZiel = n; }, name);
async function geschrieben(seite, anzahl) {
  await seite.waitForFunction((n) => window.dateizugriff.geschrieben.length >= n, anzahl);
  return (await protokoll(seite)).geschrieben;
}
const keineBox = async (seite) => {
  await warteRuhe(seite);
  assert.equal(await seite.$("dialog[open]"), null);
};

// The sprite editor on Punkt: pixel (2, 0) toggled, then Speichern.
const punkt = readFileSync(path.join(Quellen, "data/Punkt.Dat"));
const punktGeaendert = Buffer.from(punkt);
punktGeaendert[2 * 12] = punkt[2 * 12] === 0x31 ? 0x30 : 0x31;
async function punktGeaendertSpeichern(seite) {
  await menue(seite, "M4", "BilderPunkt");
  await seite.waitForSelector("#Editor[open]");
  await seite.click("#EditorZelle2");
  await seite.click("#EditorCommand1");
  await warteRuhe(seite);
}

describe("with the browser's file pickers", () => {
  test("a room opened there and saved with Speichern goes back into its file, byte for byte", async () => {
    const seite = await seiteMitPickern();
    const quelle = path.join(Aufgabenordner, "09-punkt-ablegen/raum.raum");
    await naechsteDatei(seite, quelle);
    await menue(seite, "M2", "RaumLaden");
    await warteRuhe(seite);
    const [frage] = (await protokoll(seite)).gefragt;
    assert.equal(frage.art, "öffnen");
    assert.deepEqual(frage.optionen.types, [{ description: "RUDO-Raum", accept: { "application/octet-stream": [".raum"] } }]);
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/raum.raum"');
    await menue(seite, "M2", "RaumSpeichern");
    const [datei] = await geschrieben(seite, 1);
    assert.equal(datei.name, "raum.raum");
    assert.ok(Buffer.from(datei.bytes).equals(readFileSync(quelle)));
    assert.equal((await protokoll(seite)).gefragt.length, 1, "Speichern asks nothing");
    assert.equal(seite.downloads, 0);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
  });

  test("Speichern als asks the browser where; Nein to the overwrite question and a cancelled picker write nothing", async () => {
    const seite = await seiteMitPickern();
    const quelle = path.join(Aufgabenordner, "07-tuer-eins/falsch.programm");
    assert.ok(readFileSync(quelle).includes(0xfc), "the example holds an ü");
    await naechsteDatei(seite, quelle);
    await menue(seite, "M3", "ProgrammLaden");
    await warteRuhe(seite);
    await naechstesZiel(seite, "kopie.programm");
    await menue(seite, "M3", "ProgrammSpeichernAls");
    const [kopie] = await geschrieben(seite, 1);
    assert.equal(kopie.name, "kopie.programm");
    assert.ok(Buffer.from(kopie.bytes).equals(readFileSync(quelle)), "CR LF and Windows-1252 as read");
    const frage = (await protokoll(seite)).gefragt.at(-1);
    assert.equal(frage.art, "speichern");
    assert.equal(frage.optionen.suggestedName, "falsch.programm");
    assert.deepEqual(frage.optionen.types, [{ description: "RUDO-Programm", accept: { "application/octet-stream": [".programm"] } }]);
    assert.match(await seite.textContent("#ProgrammTitel"), /kopie\.programm/);
    // Speichern now writes into the file chosen.
    await menue(seite, "M3", "ProgrammSpeichern");
    assert.equal((await geschrieben(seite, 2))[1].name, "kopie.programm");

    // The page holds kopie.programm: the core asks, Nein keeps the file on
    // the disk as it is and the next Speichern still goes to kopie.programm.
    await naechstesZiel(seite, "kopie.programm");
    await menue(seite, "M3", "ProgrammSpeichernAls");
    assert.equal((await offeneMeldung(seite)).text,
      "Die ausgewählte Datei ist bereits vorhanden. Wollen sie die Datei überschreiben?");
    await bestaetige(seite, "Nein");
    await keineBox(seite);
    // Cancelled pickers: no box, nothing written, the title as it was.
    const titel = await seite.textContent("#ProgrammTitel");
    await menue(seite, "M3", "ProgrammSpeichernAls");
    await keineBox(seite);
    await menue(seite, "M3", "ProgrammLaden");
    await keineBox(seite);
    await menue(seite, "M2", "RaumLaden");
    await keineBox(seite);
    assert.equal(await seite.textContent("#ProgrammTitel"), titel);
    await seite.waitForTimeout(200);
    assert.equal((await protokoll(seite)).geschrieben.length, 2);
    assert.deepEqual((await protokoll(seite)).gefragt.slice(-4).map((f) => f.art), ["speichern", "speichern", "öffnen", "öffnen"]);
    await menue(seite, "M3", "ProgrammSpeichern");
    const alle = await geschrieben(seite, 3);
    assert.equal(alle[2].griff, alle[1].griff, "the file refused with Nein is not the program's");
    assert.equal(seite.downloads, 0);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
  });

  test("the sprite editor's Speichern asks once where the sprite goes, then writes there", async () => {
    const seite = await seiteMitPickern();
    const speichern = () => punktGeaendertSpeichern(seite);
    await naechstesZiel(seite, "Punkt.Dat");
    await speichern();
    const [erste] = await geschrieben(seite, 1);
    assert.equal(erste.name, "Punkt.Dat");
    assert.ok(Buffer.from(erste.bytes).equals(punktGeaendert));
    const frage = (await protokoll(seite)).gefragt[0];
    assert.equal(frage.optionen.suggestedName, "Punkt.Dat");
    await speichern();
    const zweite = (await geschrieben(seite, 2))[1];
    assert.equal(zweite.name, "Punkt.Dat");
    assert.ok(Buffer.from(zweite.bytes).equals(punkt), "toggled back");
    assert.equal((await protokoll(seite)).gefragt.length, 1, "the second time asks nothing");
    assert.equal(seite.downloads, 0);
    await seite.context().close();
  });
});

// --- Over a reload -------------------------------------------------------------
// The pickers' answers are real files of the browser's own file system (the
// origin's private one): their handles go into the page's storage as a
// disk's would, and the test reads back what the page wrote into them. A
// handle the pickers did not hand out during this page's life has lost its
// permission, as after a reload on a learner's disk; window.erlaubnis is the
// learner's answer when the page asks (unset: granted), window.ohnePicker
// makes the save picker fail as a browser's refusal does. A file may lie in
// a folder (naechsteDatei.ordner, naechstesZiel "ordner/name"), so two files
// can share a name.
function echteDateien() {
  const protokoll = { gefragt: [], erlaubnis: [] };
  window.dateizugriff = protokoll;
  const abbruch = () => new DOMException("The user aborted a request.", "AbortError");
  const ordner = () => navigator.storage.getDirectory();
  const erlaubt = new WeakSet();
  window.showOpenFilePicker = async (optionen) => {
    protokoll.gefragt.push({ art: "öffnen", optionen });
    const d = window.naechsteDatei;
    window.naechsteDatei = null;
    if (!d) throw abbruch();
    const wurzel = await ordner();
    const platz = d.ordner ? await wurzel.getDirectoryHandle(d.ordner, { create: true }) : wurzel;
    const g = await platz.getFileHandle(d.name, { create: true });
    const w = await g.createWritable();
    await w.write(new Uint8Array(d.bytes));
    await w.close();
    erlaubt.add(g);
    return [g];
  };
  window.showSaveFilePicker = async (optionen) => {
    protokoll.gefragt.push({ art: "speichern", optionen });
    if (window.ohnePicker) throw new TypeError("no picker here");
    const name = window.naechstesZiel;
    window.naechstesZiel = null;
    if (!name) throw abbruch();
    let platz = await ordner();
    const teile = name.split("/");
    for (const t of teile.slice(0, -1)) platz = await platz.getDirectoryHandle(t, { create: true });
    const g = await platz.getFileHandle(teile.at(-1), { create: true });
    erlaubt.add(g);
    return g;
  };
  FileSystemHandle.prototype.queryPermission = async function () { return erlaubt.has(this) ? "granted" : "prompt"; };
  FileSystemHandle.prototype.requestPermission = async function (optionen) {
    const antwort = window.erlaubnis || "granted";
    protokoll.erlaubnis.push({ mode: optionen && optionen.mode, imKlick: navigator.userActivation.isActive, antwort });
    if (antwort === "granted") erlaubt.add(this);
    return antwort;
  };
}

async function seiteMitDateien(vorDemLaden = echteDateien) {
  const seite = await neueSeite(browser, undefined, null, vorDemLaden);
  seite.downloads = [];
  seite.on("download", (d) => seite.downloads.push(d.path().then((p) => ({ name: d.suggestedFilename(), bytes: readFileSync(p) }))));
  return seite;
}
async function neuGeladen(seite) {
  await seite.reload();
  await seite.waitForSelector("body[data-bereit='1']", { timeout: 20000 });
}
// The bytes of a file in the browser's own file system ("ordner/name" for one
// in a folder), null when there is none.
const datei = (seite, name) => seite.evaluate(async (n) => {
  try {
    let ordner = await navigator.storage.getDirectory();
    const teile = n.split("/");
    for (const t of teile.slice(0, -1)) ordner = await ordner.getDirectoryHandle(t);
    const g = await ordner.getFileHandle(teile.at(-1));
    return [...new Uint8Array(await (await g.getFile()).arrayBuffer())];
  } catch {
    return null;
  }
}, name);
const setzeDatei = (seite, name, text) => seite.evaluate(async ([n, t]) => {
  const w = await (await (await navigator.storage.getDirectory()).getFileHandle(n)).createWritable();
  await w.write(t);
  await w.close();
}, [name, text]);
async function bisDatei(seite, name, erwartet) {
  for (let i = 0; i < 100; ++i) {
    const jetzt = await datei(seite, name);
    if (jetzt && Buffer.from(jetzt).equals(erwartet)) return;
    await seite.waitForTimeout(50);
  }
  const jetzt = await datei(seite, name);
  const ab = jetzt ? [...erwartet].findIndex((b, i) => b !== jetzt[i]) : -1;
  assert.fail(jetzt ? `${name} holds ${jetzt.length} bytes, not ${erwartet.length}; they differ from byte ${ab}: ` +
    JSON.stringify(Buffer.from(jetzt.slice(Math.max(ab, 0), Math.max(ab, 0) + 40)).toString("latin1")) : `${name} is missing`);
}
async function download(seite, n) {
  for (let i = 0; i < 100 && seite.downloads.length < n; ++i) await seite.waitForTimeout(50);
  assert.equal(seite.downloads.length, n, "downloads");
  return seite.downloads[n - 1];
}
// The names of the file handles anywhere in the page's storage.
const gemerkteDateien = (seite) => seite.evaluate(async () => {
  const namen = [];
  for (const { name } of await indexedDB.databases()) {
    const db = await new Promise((ja, nein) => { const r = indexedDB.open(name); r.onsuccess = () => ja(r.result); r.onerror = () => nein(r.error); });
    for (const ablage of db.objectStoreNames) {
      const werte = await new Promise((ja, nein) => {
        const r = db.transaction(ablage).objectStore(ablage).getAll();
        r.onsuccess = () => ja(r.result);
        r.onerror = () => nein(r.error);
      });
      for (const w of werte) if (w instanceof FileSystemHandle) namen.push(w.name);
    }
    db.close();
  }
  return namen.sort();
});

const Raum = path.join(Aufgabenordner, "09-punkt-ablegen/raum.raum");
const MeldungSpeichern = "Es ist ein Fehler beim Speichern aufgetreten. Speichern sioe den Raum bitte in einer anderen Datei.";
const Programm = path.join(Aufgabenordner, "07-tuer-eins/falsch.programm");

describe("over a reload, the files opened stay the page's", () => {
  test("Speichern writes into the room's and the program's files, byte for byte, asking the permission in the click; a second tab changes nothing", async () => {
    const seite = await seiteMitDateien();
    await naechsteDatei(seite, Raum);
    await menue(seite, "M2", "RaumLaden");
    await warteRuhe(seite);
    await naechsteDatei(seite, Programm);
    await menue(seite, "M3", "ProgrammLaden");
    await warteRuhe(seite);
    const titel = [await seite.textContent("#HauptformTitel"), await seite.textContent("#ProgrammTitel")];
    assert.deepEqual(await gemerkteDateien(seite), ["falsch.programm", "raum.raum"]);

    // A second tab gets the message and leaves the files alone.
    const zweite = await seite.context().newPage();
    await zweite.addInitScript(echteDateien);
    await zweite.goto(seite.url());
    await offeneMeldung(zweite);
    await bestaetige(zweite);
    await zweite.waitForSelector("#Hinweis:not([hidden])");
    await zweite.close();

    await setzeDatei(seite, "raum.raum", "anders");
    await setzeDatei(seite, "falsch.programm", "anders");
    await neuGeladen(seite);
    assert.deepEqual([await seite.textContent("#HauptformTitel"), await seite.textContent("#ProgrammTitel")], titel);
    await menue(seite, "M2", "RaumSpeichern");
    await bisDatei(seite, "raum.raum", readFileSync(Raum));
    await seite.click("#Text1 .cm-content");
    await seite.keyboard.press("Control+A");
    await seite.keyboard.press("Delete");
    await seite.keyboard.insertText(":START\n' ü\nvor");
    await menue(seite, "M3", "ProgrammSpeichern");
    await bisDatei(seite, "falsch.programm", Buffer.from(":START\r\n' \xfc\r\nvor\r\n", "latin1"));

    const { gefragt, erlaubnis } = await protokoll(seite);
    assert.deepEqual(gefragt, [], "no picker after the reload");
    assert.deepEqual(erlaubnis, [{ mode: "readwrite", imKlick: true, antwort: "granted" }, { mode: "readwrite", imKlick: true, antwort: "granted" }]);
    assert.equal(seite.downloads.length, 0);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
  });

  // After each, the room's or the program's file on the disk is another than
  // the one it was opened from: no handle is kept, and Speichern leaves that
  // file as it is (`danach`: the save pickers asked and the downloads then).
  const Andere = [
    { name: "Raum Neu", datei: Raum, laden: "RaumLaden", speichern: "RaumSpeichern", menue: "M2",
      tu: (seite) => menue(seite, "M2", "RaumNeu"), danach: { gefragt: 1, downloads: 0 } },
    { name: "Programm Neu", datei: Programm, laden: "ProgrammLaden", speichern: "ProgrammSpeichern", menue: "M3",
      tu: (seite) => menue(seite, "M3", "ProgrammNeu"), danach: { gefragt: 1, downloads: 0 } },
    { name: "a task's room", datei: Raum, laden: "RaumLaden", speichern: "RaumSpeichern", menue: "M2",
      tu: (seite) => ladeAufgabe(seite, "01-erste-schritte"),
      // The task's file cannot be written: the message, then the save picker.
      async nachSpeichern(seite) {
        assert.equal((await offeneMeldung(seite)).text, MeldungSpeichern);
        await bestaetige(seite);
      },
      danach: { gefragt: 1, downloads: 0 } },
    { name: "Speichern als through the page's own box, the same name", datei: Raum, laden: "RaumLaden",
      speichern: "RaumSpeichern", menue: "M2",
      async tu(seite) {
        await seite.evaluate(() => { window.ohnePicker = true; });
        await menue(seite, "M2", "RaumSpeichernAls");
        await seite.fill("#Dateiname", "raum.raum");
        await seite.press("#Dateiname", "Enter");
        await offeneMeldung(seite);
        await bestaetige(seite, "Ja");
        await download(seite, 1);
      },
      danach: { gefragt: 0, downloads: 2 } },
  ];
  for (const fall of Andere) {
    test(`forgotten after ${fall.name}`, async () => {
      const seite = await seiteMitDateien();
      const name = path.basename(fall.datei);
      await naechsteDatei(seite, fall.datei);
      await menue(seite, fall.menue, fall.laden);
      await warteRuhe(seite);
      await fall.tu(seite);
      await warteRuhe(seite);
      await setzeDatei(seite, name, "anders");
      await neuGeladen(seite);
      assert.deepEqual(await gemerkteDateien(seite), []);
      await menue(seite, fall.menue, fall.speichern);
      if (fall.nachSpeichern) await fall.nachSpeichern(seite);
      await warteRuhe(seite);
      await seite.waitForTimeout(300);
      if (fall.danach) {
        assert.equal((await protokoll(seite)).gefragt.length, fall.danach.gefragt, "the save picker asked");
        assert.equal(seite.downloads.length, fall.danach.downloads);
      }
      assert.equal(Buffer.from(await datei(seite, name)).toString(), "anders");
      assert.deepEqual(seite.fehler, []);
      await seite.context().close();
    });
  }

  const Fehlschlaege = [
    { name: "the permission refused", vorher: (seite) => seite.evaluate(() => { window.erlaubnis = "denied"; }),
      erlaubnis: ["denied"], danach: "anders" },
    { name: "the file gone", vorher: (seite) => seite.evaluate(async () => (await navigator.storage.getDirectory()).removeEntry("raum.raum")),
      erlaubnis: ["granted"], danach: null },
  ];
  for (const fall of Fehlschlaege) {
    test(`${fall.name}: Speichern brings the room as a download and writes no file; the file is forgotten`, async () => {
      const seite = await seiteMitDateien();
      await naechsteDatei(seite, Raum);
      await menue(seite, "M2", "RaumLaden");
      await warteRuhe(seite);
      await setzeDatei(seite, "raum.raum", "anders");
      await neuGeladen(seite);
      await fall.vorher(seite);
      await menue(seite, "M2", "RaumSpeichern");
      const d = await download(seite, 1);
      assert.equal(d.name, "raum.raum");
      assert.ok(d.bytes.equals(readFileSync(Raum)));
      const jetzt = await datei(seite, "raum.raum");
      assert.equal(jetzt && Buffer.from(jetzt).toString(), fall.danach);
      assert.deepEqual(await gemerkteDateien(seite), []);
      // Once forgotten, the page asks no more: Speichern is a download.
      await menue(seite, "M2", "RaumSpeichern");
      await download(seite, 2);
      assert.deepEqual((await protokoll(seite)).erlaubnis.map((e) => e.antwort), fall.erlaubnis);
      assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/raum.raum"');
      assert.deepEqual(seite.fehler, []);
      await seite.context().close();
    });
  }

  test("the sprite editor's file: after a reload Speichern writes there without asking where", async () => {
    const seite = await seiteMitDateien();
    const speichern = () => punktGeaendertSpeichern(seite);
    await naechstesZiel(seite, "Punkt.Dat");
    await speichern();
    await bisDatei(seite, "Punkt.Dat", punktGeaendert);
    await neuGeladen(seite);
    await speichern();
    await bisDatei(seite, "Punkt.Dat", punkt);
    assert.equal((await protokoll(seite)).gefragt.length, 0, "no picker after the reload");
    assert.equal(seite.downloads.length, 0);
    await seite.context().close();
  });

  test("without the API: Speichern after a reload is a download as before, and nothing but the files is kept", async () => {
    const seite = await seiteMitDateien(ohneDateizugriff);
    await ladeUeberDialog(seite, "M2", "RaumLaden", Raum);
    await neuGeladen(seite);
    await menue(seite, "M2", "RaumSpeichern");
    const d = await download(seite, 1);
    assert.equal(d.name, "raum.raum");
    assert.ok(d.bytes.equals(readFileSync(Raum)));
    assert.deepEqual(await gemerkteDateien(seite), []);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
  });
});

// --- The shipped tasks ---------------------------------------------------------
// They come with the page, as the installed program's come with it: a
// learner cannot write into them. Speichern of a task's room says so and
// goes on as Speichern als, with the task file's name, so what was saved
// reaches the learner's disk.
describe("a shipped task's room saved with Speichern", () => {
  const Aufgabe = readFileSync(path.join(Aufgabenordner, "06-punkte-sammeln/raum.raum"));
  // The task's bytes with the goal's points (line 1166) set to 7.
  const zeilen = Aufgabe.toString("latin1").split("\r\n");
  zeilen[1165] = " 7";
  const Erwartet = Buffer.from(zeilen.join("\r\n"), "latin1");

  const Faelle = [
    { name: "with the browser's save picker", vorDemLaden: echteDateien,
      vorher: (seite) => naechstesZiel(seite, "raum.raum"),
      async danach(seite) {
        await bisDatei(seite, "raum.raum", Erwartet);
        const { gefragt } = await protokoll(seite);
        assert.deepEqual(gefragt.map((f) => [f.art, f.optionen.suggestedName]), [["speichern", "raum.raum"]]);
        assert.equal(seite.downloads.length, 0);
      } },
    { name: "with the page's own box and a download", vorDemLaden: ohneDateizugriff,
      vorher: async () => {},
      async danach(seite) {
        await seite.waitForSelector("#Speichern[open]");
        assert.equal(await seite.inputValue("#Dateiname"), "raum.raum");
        await seite.press("#Dateiname", "Enter");
        const d = await download(seite, 1);
        assert.equal(d.name, "raum.raum");
        assert.ok(d.bytes.equals(Erwartet));
      } },
  ];
  for (const fall of Faelle) {
    test(`${fall.name}: the message, then the room where the learner says`, async () => {
      const seite = await seiteMitDateien(fall.vorDemLaden);
      await ladeAufgabe(seite, "06-punkte-sammeln");
      await menue(seite, "M1", "UmgebungZiel");
      await seite.waitForSelector("#ZielDefination[open]");
      await seite.$eval("#ZielHScroll2", (e) => { e.value = "7"; e.dispatchEvent(new Event("input")); });
      await seite.click("#ZielCommand2");
      await seite.waitForSelector("#ZielDefination", { state: "hidden" });
      await fall.vorher(seite);
      await menue(seite, "M2", "RaumSpeichern");
      assert.deepEqual(await offeneMeldung(seite), { titel: "Fehler", text: MeldungSpeichern });
      await bestaetige(seite);
      await fall.danach(seite);
      await warteRuhe(seite);
      assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/raum.raum"');
      assert.deepEqual(seite.fehler, []);
      await seite.context().close();
    });
  }
});

// --- Two files of one name -------------------------------------------------------
// A room of the tests' own: the empty room with the robot on cell 380 facing
// up, walls under the cells `waendeUnter` (their LinksRechts bars) and the
// goal's seven lines.
function raumDatei({ waendeUnter = [], ziel = ["1", "1", "0", " 0", " 19", " 1", ""] } = {}) {
  const zeilen = [];
  for (let n = 0; n < 400; ++n) zeilen.push(n === 380 ? "RUDO" : "");
  for (let k = 0; k < 380; ++k) zeilen.push(waendeUnter.includes(k) ? "1" : "0");
  for (let k = 0; k < 380; ++k) zeilen.push("0");
  zeilen.push(...ziel, " 1", " 0", " 19");
  return Buffer.from(zeilen.map((z) => z + "\r\n").join(""), "latin1");
}
// The room opened: its goal is the cell one step up. The other room: a wall
// right above the robot. Both are named raum.raum, in folders a/ and b/.
const Hier = raumDatei({ ziel: ["1", "0", "0", " 0", " 18", " 0", ""] });
const Dort = raumDatei({ waendeUnter: [360] });
// `raum` with the goal's next room `datei` on.
function mitFolgeraum(raum, datei) {
  const zeilen = raum.toString("latin1").split("\r\n");
  zeilen[1162] = "1";
  zeilen[1166] = datei;
  return Buffer.from(zeilen.join("\r\n"), "latin1");
}

describe("a file opened under the name of another that is open", () => {
  let ordner;
  before(() => {
    // For the page's own file picker, the two files on the disk.
    ordner = mkdtempSync(path.join(tmpdir(), "rudo-zwei-"));
    for (const [o, bytes] of [["a", Hier], ["b", Dort]]) {
      mkdirSync(path.join(ordner, o));
      writeFileSync(path.join(ordner, o, "raum.raum"), bytes);
    }
  });
  after(() => rmSync(ordner, { recursive: true, force: true }));

  // The file raum.raum of folder `o` as the picker's answer to `klick`: the
  // browser's (its bytes `bytes`) or the page's own.
  async function waehle(seite, mitApi, o, bytes, klick) {
    if (mitApi) {
      await seite.evaluate((d) => { window.naechsteDatei = d; }, { name: "raum.raum", ordner: o, bytes: [...bytes] });
      await klick();
    } else {
      const [wahl] = await Promise.all([seite.waitForEvent("filechooser"), klick()]);
      await wahl.setFiles(path.join(ordner, o, "raum.raum"));
    }
  }

  const Faelle = [
    { name: "another file, through the browser's picker", mitApi: true, ziel: "b", text1: "/Dateien/2/raum.raum" },
    { name: "the same file again, through the browser's picker", mitApi: true, ziel: "a", text1: "/Dateien/raum.raum" },
    { name: "another file, through the page's file picker", mitApi: false, ziel: "b", text1: "/Dateien/2/raum.raum" },
  ];
  for (const fall of Faelle) {
    test(`the goal's next room is ${fall.name}: the room's file and the next room keep their bytes`, async () => {
      const seite = await seiteMitDateien(fall.mitApi ? echteDateien : ohneDateizugriff);
      await waehle(seite, fall.mitApi, "a", Hier, () => menue(seite, "M2", "RaumLaden"));
      await warteRuhe(seite);
      await menue(seite, "M1", "UmgebungZiel");
      await seite.waitForSelector("#ZielDefination[open]");
      await seite.check("#ZielCheck3");
      await waehle(seite, fall.mitApi, fall.ziel, fall.ziel === "a" ? Hier : Dort, () => seite.click("#ZielCommand1"));
      await seite.waitForFunction(() => document.getElementById("ZielText1").value !== "");
      const text1 = await seite.inputValue("#ZielText1");
      await seite.click("#ZielCommand2");
      await seite.waitForSelector("#ZielDefination", { state: "hidden" });

      await menue(seite, "M2", "RaumSpeichern");
      const gespeichert = mitFolgeraum(Hier, text1);
      if (fall.mitApi) {
        await bisDatei(seite, "a/raum.raum", gespeichert);
        if (fall.ziel === "b") assert.ok(Buffer.from(await datei(seite, "b/raum.raum")).equals(Dort), "the next room's file as it was");
        assert.equal(seite.downloads.length, 0);
      } else {
        assert.ok((await download(seite, 1)).bytes.equals(gespeichert));
      }
      if (fall.ziel === "b") {
        // After a reload too: the goal reached, the next room is the other
        // file, whose wall stops the next step.
        await neuGeladen(seite);
        await seite.click("#Command5");
        await seite.click("#nachoben");
        await warteRuhe(seite);
        await seite.click("#nachoben");
        assert.deepEqual(await offeneMeldung(seite), { titel: "Fehler", text: "Rudo ist gegen eine Wand gelaufen." });
        await bestaetige(seite);
      }
      assert.equal(text1, fall.text1);
      assert.deepEqual(seite.fehler, []);
      await seite.context().close();
    });
  }

  test("Speichern als into another file of the next room's name: the next room keeps its bytes", async () => {
    const seite = await seiteMitDateien();
    await waehle(seite, true, "a", Hier, () => menue(seite, "M2", "RaumLaden"));
    await warteRuhe(seite);
    await menue(seite, "M1", "UmgebungZiel");
    await seite.waitForSelector("#ZielDefination[open]");
    await seite.check("#ZielCheck3");
    await seite.evaluate((d) => { window.naechsteDatei = d; }, { name: "raum2.raum", ordner: "b", bytes: [...Dort] });
    await seite.click("#ZielCommand1");
    await seite.waitForFunction(() => document.getElementById("ZielText1").value === "/Dateien/raum2.raum");
    await seite.click("#ZielCommand2");
    await seite.waitForSelector("#ZielDefination", { state: "hidden" });
    await naechstesZiel(seite, "c/raum2.raum");
    await menue(seite, "M2", "RaumSpeichernAls");
    // The file chosen is a new one: no question.
    await bisDatei(seite, "c/raum2.raum", mitFolgeraum(Hier, "/Dateien/raum2.raum"));
    await keineBox(seite);
    assert.ok(Buffer.from(await datei(seite, "b/raum2.raum")).equals(Dort));
    await seite.click("#Command5");
    await seite.click("#nachoben");
    await warteRuhe(seite);
    await seite.click("#nachoben");
    assert.deepEqual(await offeneMeldung(seite), { titel: "Fehler", text: "Rudo ist gegen eine Wand gelaufen." });
    await bestaetige(seite);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
  });

  test("a room of that name that fails to load: Speichern still writes into the room's own file", async () => {
    const seite = await seiteMitDateien();
    await waehle(seite, true, "a", Hier, () => menue(seite, "M2", "RaumLaden"));
    await warteRuhe(seite);
    // Ends before its last line: what was read stays in the room, as on the desktop.
    const kaputt = Dort.subarray(0, Dort.length - " 19\r\n".length);
    await waehle(seite, true, "b", kaputt, () => menue(seite, "M2", "RaumLaden"));
    assert.equal((await offeneMeldung(seite)).text, "Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten.");
    await bestaetige(seite);
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/raum.raum"');
    await menue(seite, "M2", "RaumSpeichern");
    await bisDatei(seite, "a/raum.raum", Dort);
    assert.ok(Buffer.from(await datei(seite, "b/raum.raum")).equals(kaputt), "the file that failed as it was");
    assert.equal(seite.downloads.length, 0);
    assert.deepEqual(seite.fehler, []);
    await seite.context().close();
  });
});
