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
import { neueSeite, starteBrowser, Quellen } from "./browser.mjs";
import { Aufgabenordner, bestaetige, menue, offeneMeldung, warteRuhe } from "./hilfen.mjs";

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
