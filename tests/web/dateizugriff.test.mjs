// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Files in a browser with the File System Access API: a room, a program or
// a sprite goes back into the file on the disk it belongs to, byte for
// byte, and a learner who cancels the picker gets no error. The pickers are
// the test's stand-ins with the API's interface (a headless browser shows
// none); they record what the page asked and the bytes it wrote.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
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
    const punkt = readFileSync(path.join(Quellen, "data/Punkt.Dat"));
    const speichern = async () => {
      await menue(seite, "M4", "BilderPunkt");
      await seite.waitForSelector("#Editor[open]");
      await seite.click("#EditorZelle2");
      await seite.click("#EditorCommand1");
      await warteRuhe(seite);
    };
    await naechstesZiel(seite, "Punkt.Dat");
    await speichern();
    const [erste] = await geschrieben(seite, 1);
    const erwartet = Buffer.from(punkt);
    erwartet[2 * 12] = punkt[2 * 12] === 0x31 ? 0x30 : 0x31;  // pixel (2, 0) toggled
    assert.equal(erste.name, "Punkt.Dat");
    assert.ok(Buffer.from(erste.bytes).equals(erwartet));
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
// makes the save picker fail as a browser's refusal does.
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
    const g = await (await ordner()).getFileHandle(d.name, { create: true });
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
    const g = await (await ordner()).getFileHandle(name, { create: true });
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
// The bytes of a file in the browser's own file system, null when there is none.
const datei = (seite, name) => seite.evaluate(async (n) => {
  try {
    const g = await (await navigator.storage.getDirectory()).getFileHandle(n);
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
  assert.fail(`${name} holds ${JSON.stringify(await datei(seite, name))}`);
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
      tu: (seite) => ladeAufgabe(seite, "01-erste-schritte") },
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
    const punkt = readFileSync(path.join(Quellen, "data/Punkt.Dat"));
    const speichern = async () => {
      await menue(seite, "M4", "BilderPunkt");
      await seite.waitForSelector("#Editor[open]");
      await seite.click("#EditorZelle2");
      await seite.click("#EditorCommand1");
      await warteRuhe(seite);
    };
    await naechstesZiel(seite, "Punkt.Dat");
    await speichern();
    const erwartet = Buffer.from(punkt);
    erwartet[2 * 12] = punkt[2 * 12] === 0x31 ? 0x30 : 0x31;  // pixel (2, 0) toggled
    await bisDatei(seite, "Punkt.Dat", erwartet);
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
