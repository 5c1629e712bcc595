// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a learner uses it: errors selected in the text, the room's
// pixels, single steps, manual control, the last state after a reload,
// files saved byte for byte, the page from a web server and offline, one
// RUDO per browser.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { Quellen, Seitenordner, neueSeite, ohneDateizugriff, starteBrowser, starteServer } from "./browser.mjs";
import {
  Aufgabenordner, Beispiele, auswahl, bestaetige, editorText, ladeAufgabe, ladeUeberDialog, leinwand, menue,
  meldungenBisStopp, offeneMeldung, pruefeJson, pruefer, setzeGeschwindigkeit, warteRuhe,
} from "./hilfen.mjs";

const tmp = mkdtempSync(path.join(os.tmpdir(), "rudo-web-"));
const datei = (name, bytes) => { const p = path.join(tmp, name); writeFileSync(p, bytes); return p; };
// The same, in a folder of its own: for two files of one name.
const eigenerOrdner = (name, bytes) => datei(path.join(path.basename(mkdtempSync(path.join(tmp, "ordner-"))), name), bytes);
const cp1252 = (text) => Buffer.from(text.replace(/\n/g, "\r\n"), "latin1");

let browser;
before(async () => { browser = await starteBrowser(); });
after(async () => { await browser?.close(); });

// Replaces the editor's text as typing would.
async function tippe(seite, text) {
  await seite.click("#Text1 .cm-content");
  await seite.keyboard.press("Control+A");
  await seite.keyboard.press("Delete");
  await seite.keyboard.insertText(text);
}

// The position of a selection as the checker names it: line, first and last
// character within the line (1-based, characters not UTF-16 units).
function stelle(text, von, bis) {
  const zeilenAnfang = text.lastIndexOf("\n", von - 1) + 1;
  const spalte = [...text.slice(zeilenAnfang, von)].length + 1;
  const laenge = [...text.slice(von, bis)].length;
  return { zeile: text.slice(0, von).split("\n").length, von: spalte, bis: spalte + Math.max(laenge, 1) - 1 };
}

describe("a parse error", () => {
  const faelle = [
    { name: "the example's name used twice", programm: path.join(Beispiele, "programme/fehler.programm") },
    // A character Windows-1252 lacks and an umlaut stand before the error:
    // each is one character for the parser, the emoji two units in the editor.
    { name: "after an emoji and an umlaut", getippt: ":VARIABLEN\n' 🙂 Tür\nweg\nweg\n:START\nvor\n",
      fuerPruefer: ":VARIABLEN\n' \x7F Tür\nweg\nweg\n:START\nvor\n" },
  ];
  for (const f of faelle) {
    test(`selects the characters the desktop selects: ${f.name}`, async () => {
      const seite = await neueSeite(browser);
      await ladeUeberDialog(seite, "M2", "RaumLaden", path.join(Beispiele, "beispiel.raum"));
      let pruefDatei = f.programm;
      if (f.programm) await ladeUeberDialog(seite, "M3", "ProgrammLaden", f.programm);
      else {
        await tippe(seite, f.getippt);
        pruefDatei = datei("getippt.programm", cp1252(f.fuerPruefer));
      }
      const erwartet = pruefeJson(path.join(Beispiele, "beispiel.raum"), pruefDatei).programme[0].meldungen[0];
      await seite.click("#Command1");
      const m = await offeneMeldung(seite);
      assert.deepEqual(m, { titel: erwartet.titel, text: erwartet.text });
      const a = await auswahl(seite);
      assert.equal(a.text, erwartet.markiert);
      assert.deepEqual(stelle(await editorText(seite), a.von, a.bis),
        { zeile: erwartet.zeile, von: erwartet.von, bis: erwartet.bis });
      await bestaetige(seite);
      await warteRuhe(seite);
      assert.equal(await seite.isEnabled("#Command1"), true);
      await seite.context().close();
    });
  }
});

test("arrays live in the page's memory as the desktop's scratch files, with the same limits", async () => {
  const seite = await neueSeite(browser);
  await setzeGeschwindigkeit(seite, 100);
  await menue(seite, "M2", "RaumNeu");
  await warteRuhe(seite);
  const raum = path.join(Beispiele, "beispiel.raum");
  const faelle = [
    ":VARIABLEN\nfeld(3,2)\nb(100,100)\n:START\nvor\n",
    ":VARIABLEN\nfeld(101)\n:START\nvor\n",
    ":VARIABLEN\nfeld(2,2,2,2)\n:START\nvor\n",
  ];
  await ladeUeberDialog(seite, "M2", "RaumLaden", raum);
  for (const programm of faelle) {
    const erwartet = pruefeJson(raum, datei("array.programm", cp1252(programm))).programme[0].meldungen
      .map(({ titel, text }) => ({ titel, text }));
    await tippe(seite, programm);
    await seite.click("#Command1");
    assert.deepEqual(await meldungenBisStopp(seite), erwartet, programm);
  }
  assert.deepEqual(seite.fehler, []);
  await seite.context().close();
});

test("a file dropped on the page loads as Laden would", async () => {
  const seite = await neueSeite(browser);
  const bytes = [...readFileSync(path.join(Aufgabenordner, "02-abbiegen/loesung.programm"))];
  await seite.evaluate((b) => {
    const d = new DataTransfer();
    d.items.add(new File([new Uint8Array(b)], "gezogen.programm"));
    document.getElementById("Text1").dispatchEvent(new DragEvent("drop", { dataTransfer: d, bubbles: true, cancelable: true }));
  }, bytes);
  await seite.waitForFunction(() => document.getElementById("ProgrammTitel").textContent.includes("gezogen"));
  assert.equal(await seite.textContent("#ProgrammTitel"), 'Editor - "/Dateien/gezogen.programm"');
  assert.equal((await editorText(seite)).replace(/\n/g, "\r\n") + "\r\n", Buffer.from(bytes).toString("latin1"));
  await seite.context().close();
});

test("the canvas shows the checker's picture while the wall message is open, and the room put back after OK", async () => {
  const seite = await neueSeite(browser);
  const raum = path.join(Beispiele, "beispiel.raum"), programm = path.join(Beispiele, "programme/wand.programm");
  await ladeUeberDialog(seite, "M2", "RaumLaden", raum);
  await ladeUeberDialog(seite, "M3", "ProgrammLaden", programm);
  await setzeGeschwindigkeit(seite, 100);
  const vorher = await leinwand(seite);
  const png = path.join(tmp, "wand.png");
  try { execFileSync(pruefer(), ["--bild", png, raum, programm]); } catch { /* exit 1: not reached */ }
  const erwartet = await pngPixel(seite, png);
  assert.notDeepEqual(erwartet, vorher, "the program moves RUDO");
  await seite.click("#Command1");
  let waehrend = null;
  const meldungen = await meldungenBisStopp(seite, async () => { waehrend ??= await leinwand(seite); });
  assert.equal(meldungen.length, 1);
  const anders = [];
  for (let i = 0; i < erwartet.length; i += 3)
    if (waehrend[i] !== erwartet[i] || waehrend[i + 1] !== erwartet[i + 1] || waehrend[i + 2] !== erwartet[i + 2])
      anders.push([(i / 3) % 476, Math.floor(i / 3 / 476)]);
  assert.deepEqual(anders.slice(0, 5), [], `${anders.length} pixels differ from the checker's picture`);
  assert.ok((await leinwand(seite)).equals(vorher), "the room is put back after OK");
  await seite.context().close();
});

// A PNG's pixels (RGB), decoded by the browser; it must be 476 x 476.
async function pngPixel(seite, png) {
  const bild = await seite.evaluate(async (b64) => {
    const img = new Image();
    img.src = "data:image/png;base64," + b64;
    await img.decode();
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext("2d");
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    let s = "";
    for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { breite: img.width, hoehe: img.height, rgb: btoa(s) };
  }, readFileSync(png).toString("base64"));
  assert.deepEqual([bild.breite, bild.hoehe], [476, 476]);
  return Buffer.from(bild.rgb, "base64");
}

// Whether the robot's sprite (black pixels) stands in cell (x, y).
async function roboterIn(seite, x, y) {
  const rgb = await leinwand(seite);
  for (let v = 0; v < 20; ++v)
    for (let u = 0; u < 20; ++u)
      if (rgb[3 * ((24 * y + v) * 476 + 24 * x + u)] === 0) return true;
  return false;
}

test("single step, nächster Befehl and Esc", async () => {
  const seite = await neueSeite(browser);
  await menue(seite, "M2", "RaumNeu");
  await warteRuhe(seite);
  await tippe(seite, ":VARIABLEN\n:START\nvor\nvor\nrechtsdrehen\n");
  const start = await leinwand(seite);
  await seite.click("#Command3");
  assert.deepEqual(
    await seite.$$eval(".knopf", (l) => l.filter((k) => !k.disabled).map((k) => k.id).sort()),
    ["Command2", "Command4"]);
  await seite.click("#Command4");
  await warteRuhe(seite);
  assert.equal((await auswahl(seite)).text, "vor");
  assert.deepEqual(stelle(await editorText(seite), (await auswahl(seite)).von, (await auswahl(seite)).bis).zeile, 3);
  assert.ok(await roboterIn(seite, 0, 18));
  await seite.click("#Command4");
  await warteRuhe(seite);
  assert.equal(stelle(await editorText(seite), (await auswahl(seite)).von, (await auswahl(seite)).bis).zeile, 4);
  assert.ok(await roboterIn(seite, 0, 17));
  // The text is locked while the single step is on.
  await seite.click("#Text1 .cm-content");
  await seite.keyboard.insertText("xyz");
  assert.equal(await editorText(seite), ":VARIABLEN\n:START\nvor\nvor\nrechtsdrehen\n");
  await seite.keyboard.press("Escape");
  await warteRuhe(seite);
  assert.equal(await seite.isEnabled("#Command1"), true);
  assert.ok((await leinwand(seite)).equals(start), "Esc puts the room back");
  await seite.context().close();
});

test("manual control by the arrow keys, and Abbruch", async () => {
  const seite = await neueSeite(browser);
  await menue(seite, "M2", "RaumNeu");
  await warteRuhe(seite);
  const start = await leinwand(seite);
  await seite.click("#Command5");
  assert.equal(await seite.isEnabled("#nachoben"), true);
  assert.equal(await seite.isEnabled("#Command1"), false);
  // The arrow keys work wherever the focus is, also in the (locked) editor.
  await seite.click("#Text1 .cm-content");
  await seite.keyboard.press("ArrowUp");
  await warteRuhe(seite);
  assert.ok(await roboterIn(seite, 0, 18));
  assert.ok(!(await roboterIn(seite, 0, 19)));
  await seite.keyboard.press("ArrowRight");
  await warteRuhe(seite);
  assert.ok(await roboterIn(seite, 1, 18));
  assert.equal(await editorText(seite), "", "the keys did not reach the text");
  await seite.click("#Command6");
  await warteRuhe(seite);
  assert.ok((await leinwand(seite)).equals(start), "Abbruch puts the room back");
  assert.equal(await seite.isEnabled("#nachoben"), false);
  await seite.context().close();
});

test("edit mode: tiles, walls and the robot with the mouse; the saved room is what the canvas shows; off again, the room drawn stays", async () => {
  const seite = await neueSeite(browser);
  await setzeGeschwindigkeit(seite, 42);
  await menue(seite, "M2", "RaumNeu");
  await warteRuhe(seite);
  await seite.click("#Command5");  // manual control saves the last state (this empty room)
  await seite.click("#Command6");
  await warteRuhe(seite);
  const leer = await leinwand(seite);
  await menue(seite, "M1", "Editirmodus");
  await warteRuhe(seite);
  assert.equal(await seite.isVisible("#Bedienung"), false);
  assert.equal(await seite.isVisible("#EditorBedienung"), true);
  const feld = await seite.$("#Feld");
  const box = await feld.boundingBox();
  const k = box.width / 476;
  const auf = (x, y) => ({ x: x * k, y: y * k });
  // Cell (3, 4): its middle; the bar under cell (5, 5) and the one right of (6, 7).
  await seite.mouse.move(box.x + (24 * 3 + 10) * k, box.y + (24 * 4 + 10) * k);
  assert.equal(await seite.textContent("#PaletteLabel1"), "X=3 Y=4");
  await seite.click(".kachel[data-kachel='1']");
  await feld.click({ position: auf(24 * 3 + 10, 24 * 4 + 10) });
  await seite.click(".kachel[data-kachel='2']");
  await feld.click({ position: auf(24 * 8 + 10, 24 * 8 + 10) });
  await feld.click({ position: auf(24 * 9 + 10, 24 * 8 + 10) });
  await feld.click({ position: auf(24 * 9 + 10, 24 * 8 + 10), button: "right" });  // cleared again
  await feld.click({ position: auf(24 * 5 + 10, 24 * 5 + 21) });
  await feld.click({ position: auf(24 * 6 + 21, 24 * 7 + 10) });
  await seite.click(".kachel[data-kachel='0']");
  await feld.click({ position: auf(24 * 2 + 10, 24 * 10 + 10) });  // the robot moves there
  await feld.click({ position: auf(24 * 2 + 10, 24 * 10 + 10) });  // and turns right
  const bearbeitet = await leinwand(seite);
  assert.notDeepEqual(bearbeitet, leer);
  const download = seite.waitForEvent("download");
  await menue(seite, "M2", "RaumSpeichernAls");
  await seite.fill("#Dateiname", "bearbeitet");
  await seite.press("#Dateiname", "Enter");
  const raum = await (await download).path();
  // The checker draws the saved room (an empty program leaves it as it is).
  const png = path.join(tmp, "bearbeitet.png");
  try { execFileSync(pruefer(), ["--bild", png, raum, datei("leer.programm", "\r\n")]); } catch { /* not reached */ }
  assert.ok((await pngPixel(seite, png)).equals(bearbeitet), "the saved room is the one on the canvas");
  await menue(seite, "M1", "Editirmodus");
  await warteRuhe(seite);
  assert.equal(await seite.isVisible("#Bedienung"), true);
  // As on the desktop, the stop that ends edit mode puts back the room drawn.
  assert.ok((await leinwand(seite)).equals(bearbeitet), "leaving edit mode keeps the room drawn");
  assert.equal(await seite.textContent("#Label1"), "42");
  assert.equal(await seite.textContent("#Label3"), "0");
  await seite.context().close();
});

test("Ziel definieren: the checks of OK, and a goal set there ends a run", async () => {
  const seite = await neueSeite(browser);
  await setzeGeschwindigkeit(seite, 100);
  await menue(seite, "M2", "RaumNeu");
  await warteRuhe(seite);
  await menue(seite, "M1", "UmgebungZiel");
  assert.equal(await seite.textContent("#ZielLabel1"), "X=0 Y=19");
  await seite.uncheck("#ZielCheck1");
  await seite.uncheck("#ZielCheck2");
  await seite.click("#ZielCommand2");
  assert.deepEqual(await offeneMeldung(seite),
    { titel: "Fehler", text: "Es muß mindestens ein Ziel definiert werden (entweder Standort oder Punkte)." });
  await bestaetige(seite);
  await seite.check("#ZielCheck3");
  await seite.check("#ZielCheck1");
  await seite.click("#ZielCommand2");
  assert.deepEqual(await offeneMeldung(seite), { titel: "Fehler", text: "Sie müssen eine Datei angeben." });
  await bestaetige(seite);
  assert.equal(await seite.isVisible("#ZielDefination"), true, "the dialog stays open");
  await seite.uncheck("#ZielCheck3");
  await seite.fill("#ZielVScroll1", "17");
  assert.equal(await seite.textContent("#ZielLabel1"), "X=0 Y=17");
  await seite.click("#ZielCommand2");
  await warteRuhe(seite);
  assert.equal(await seite.isVisible("#ZielDefination"), false);
  await tippe(seite, ":VARIABLEN\n:START\nvor\nvor\nvor\n");
  await seite.click("#Command1");
  assert.deepEqual(await meldungenBisStopp(seite), [{ titel: "Hinweis", text: "Rudo hat das Ziel ereicht!" }]);
  // Abbrechen keeps the goal as it was.
  await menue(seite, "M1", "UmgebungZiel");
  await seite.fill("#ZielVScroll1", "3");
  await seite.click("#ZielCommand3");
  await menue(seite, "M1", "UmgebungZiel");
  assert.equal(await seite.textContent("#ZielLabel1"), "X=0 Y=17");
  await seite.keyboard.press("Escape");
  await seite.context().close();
});

test("the sprite editor: Speichern redraws RUDO and keeps the sprite; Abbruch changes nothing", async () => {
  const seite = await neueSeite(browser);
  await menue(seite, "M2", "RaumNeu");
  await warteRuhe(seite);
  // RUDO stands on (0, 19) facing up: sprite pixel (0, 0) is the 2 x 2 block at (0, 456).
  const ecke = async () => (await leinwand(seite))[3 * (456 * 476)];
  const vorher = await ecke();
  await menue(seite, "M4", "BilderRUDO");
  assert.equal(await seite.textContent("#EditorTitel"), "Das soll RUDO sein");
  await seite.click("#EditorFeld button >> nth=0");
  await seite.click("#EditorCommand2");
  await warteRuhe(seite);
  assert.equal(await ecke(), vorher, "Abbruch");
  await menue(seite, "M4", "BilderRUDO");
  await seite.click("#EditorFeld button >> nth=0");
  await seite.click("#EditorCommand1");
  await warteRuhe(seite);
  // The dialog closes before the save and its redraw have begun; on a loaded
  // machine the picture can still be the old one for a moment.
  let nachher = await ecke();
  for (let i = 0; i < 50 && nachher !== 255 - vorher; ++i) {
    await seite.waitForTimeout(100);
    nachher = await ecke();
  }
  assert.equal(nachher, 255 - vorher, "Speichern");
  const bild = await leinwand(seite);
  await seite.reload();
  await seite.waitForSelector("body[data-bereit='1']");
  assert.ok((await leinwand(seite)).equals(bild), "the sprite comes back with the page");
  await seite.context().close();
});

// The marks of the editor's lines: colour and text of each.
const farbenDerZeilen = (seite) => seite.$$eval("#Text1 .cm-line", (zeilen) =>
  zeilen.map((z) => [...z.querySelectorAll("[class^='f-']")].map((s) => [s.className.slice(2), s.textContent])));

test("the program text's colours are the desktop's, also after an emoji and at the end of a long program", async () => {
  const seite = await neueSeite(browser);
  await tippe(seite, "' Weg \u{1F642} 5\nFUNCTION Zwei\n  VOR\nEND FUNCTION\n:VARIABLEN\nVOR\n:START\n" +
    "IF IstWand\nx \u{1F642} 7 ' 8\nEND IF");
  await seite.waitForSelector("#Text1 .f-zweig");
  assert.deepEqual(await farbenDerZeilen(seite), [
    [["kommentar", "' Weg \u{1F642} 5"]],
    [["abschnitt", "FUNCTION"]],
    [["befehl", "VOR"]],
    [["abschnitt", "END FUNCTION"]],
    [["abschnitt", ":VARIABLEN"]],
    [],  // a name in the declarations
    [["abschnitt", ":START"]],
    [["zweig", "IF"]],
    [["zahl", "7"], ["kommentar", "' 8"]],
    [["zweig", "END IF"]],
  ]);
  // Only the lines in sight are coloured, each in the section the lines
  // before it left.
  await tippe(seite, ":VARIABLEN\n:START\n" + "VOR\n".repeat(1000) + "END IF");
  await seite.keyboard.press("Control+End");
  await seite.waitForFunction(() => document.querySelector("#Text1 .cm-line:last-child")?.textContent === "END IF");
  const zeilen = await farbenDerZeilen(seite);
  assert.ok(zeilen.length < 200, `${zeilen.length} lines drawn`);
  assert.deepEqual(zeilen.at(-1), [["zweig", "END IF"]]);
  assert.deepEqual(zeilen.at(-2), [["befehl", "VOR"]]);
  await seite.context().close();
});

test("a typed program and the speed come back after a reload", async () => {
  const seite = await neueSeite(browser);
  const text = ":VARIABLEN\n:START\n' Grüße\nvor\n";
  await tippe(seite, text);
  await setzeGeschwindigkeit(seite, 37);
  await seite.reload();
  await seite.waitForSelector("body[data-bereit='1']");
  assert.equal(await editorText(seite), text);
  assert.equal(await seite.inputValue("#HScroll1"), "37");
  assert.equal(await seite.textContent("#Label1"), "37");
  await seite.context().close();
});

describe("saving", () => {
  async function speichernAls(seite, menueId, eintrag, name) {
    const download = seite.waitForEvent("download");
    await menue(seite, menueId, eintrag);
    await seite.fill("#Dateiname", name);
    await seite.press("#Dateiname", "Enter");
    const d = await download;
    return { name: d.suggestedFilename(), bytes: readFileSync(await d.path()) };
  }

  test("a room read from the disk and saved again is the same bytes, also with Speichern", async () => {
    const seite = await neueSeite(browser);
    const quelle = path.join(Aufgabenordner, "09-punkt-ablegen/raum.raum");
    await ladeUeberDialog(seite, "M2", "RaumLaden", quelle);
    const gespeichert = await speichernAls(seite, "M2", "RaumSpeichernAls", "kopie");
    assert.equal(gespeichert.name, "kopie.raum");
    assert.ok(gespeichert.bytes.equals(readFileSync(quelle)));
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/kopie.raum"');
    const nochmal = seite.waitForEvent("download");
    await menue(seite, "M2", "RaumSpeichern");
    assert.ok(readFileSync(await (await nochmal).path()).equals(readFileSync(quelle)));
    await seite.context().close();
  });

  test("a file the core refuses to load is not kept, and a kept file of its name keeps its bytes", async () => {
    const seite = await neueSeite(browser);
    // The learner's files the browser keeps: name -> bytes.
    const gespeichert = () => seite.evaluate(() => new Promise((ja, nein) => {
      const r = indexedDB.open("rudo");
      r.onerror = () => nein(r.error);
      r.onsuccess = () => {
        const t = r.result.transaction("dateien"), s = t.objectStore("dateien");
        const namen = s.getAllKeys(), inhalte = s.getAll();
        t.oncomplete = () => {
          r.result.close();
          const aus = {};
          namen.result.forEach((n, i) => { if (n.startsWith("Dateien/")) aus[n] = Array.from(inhalte.result[i]); });
          ja(aus);
        };
      };
    }));
    const laden = async (menueId, eintrag, pfad) => {
      const [wahl] = await Promise.all([seite.waitForEvent("filechooser"), menue(seite, menueId, eintrag)]);
      await wahl.setFiles(pfad);
    };
    const fehler = { titel: "Fehler", text: "Beim Laden der ausgewählten Datei ist ein Fehler aufgetreten." };
    // a.raum read and kept; another room read after it, so a.raum is no longer open.
    const raumA = readFileSync(path.join(Aufgabenordner, "01-erste-schritte/raum.raum"));
    await ladeUeberDialog(seite, "M2", "RaumLaden", eigenerOrdner("a.raum", raumA));
    await ladeUeberDialog(seite, "M2", "RaumLaden", path.join(Aufgabenordner, "02-abbiegen/raum.raum"));
    // A file one byte larger than the core reads, and another a.raum it cannot read.
    for (const [menueId, eintrag, datei] of [
      ["M3", "ProgrammLaden", eigenerOrdner("gross.programm", Buffer.alloc(16 * 1024 * 1024 + 1, 0x76))],
      ["M2", "RaumLaden", eigenerOrdner("a.raum", Buffer.from("kein Raum\r\n", "latin1"))],
    ]) {
      await laden(menueId, eintrag, datei);
      assert.deepEqual(await offeneMeldung(seite), fehler, path.basename(datei));
      await bestaetige(seite);
      await warteRuhe(seite);
    }
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/raum.raum"');
    await seite.reload();
    await seite.waitForSelector("body[data-bereit='1']");
    const kept = await gespeichert();
    assert.deepEqual(Object.keys(kept).sort(), ["Dateien/a.raum", "Dateien/raum.raum"]);
    assert.deepEqual(kept["Dateien/a.raum"], Array.from(raumA));
    await seite.context().close();
  });

  test("a program file named as the folder a second a.raum went into loads all the same", async () => {
    const seite = await neueSeite(browser);
    await ladeUeberDialog(seite, "M2", "RaumLaden", eigenerOrdner("a.raum", readFileSync(path.join(Aufgabenordner, "01-erste-schritte/raum.raum"))));
    await ladeUeberDialog(seite, "M2", "RaumLaden", eigenerOrdner("a.raum", readFileSync(path.join(Aufgabenordner, "02-abbiegen/raum.raum"))));
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/2/a.raum"');
    const text = ":VARIABLEN\n:START\nvor";
    await ladeUeberDialog(seite, "M3", "ProgrammLaden", eigenerOrdner("2", cp1252(text)));
    assert.equal(await seite.textContent("#ProgrammTitel"), 'Editor - "/Dateien/2/2"');
    assert.equal(await editorText(seite), text);
    await seite.context().close();
  });

  test("the overwrite question: Nein writes nothing; the page keeps its files over a reload", async () => {
    const seite = await neueSeite(browser);
    await speichernAls(seite, "M2", "RaumSpeichernAls", "a.raum");
    let geladen = 0;
    seite.on("download", () => ++geladen);
    await seite.reload();
    await seite.waitForSelector("body[data-bereit='1']");
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/a.raum"');
    await menue(seite, "M2", "RaumSpeichernAls");
    await seite.fill("#Dateiname", "a.raum");
    await seite.press("#Dateiname", "Enter");
    const frage = await offeneMeldung(seite);
    assert.equal(frage.text, "Die ausgewählte Datei ist bereits vorhanden. Wollen sie die Datei überschreiben?");
    await bestaetige(seite, "Nein");
    await warteRuhe(seite);
    await seite.waitForTimeout(300);
    assert.equal(geladen, 0);
    await seite.context().close();
  });

  test("a program in Windows-1252 with CR LF round-trips; typed characters become its bytes", async () => {
    const seite = await neueSeite(browser);
    const quelle = path.join(Aufgabenordner, "07-tuer-eins/falsch.programm");
    assert.ok(readFileSync(quelle).includes(0xfc), "the example holds an ü");
    await ladeUeberDialog(seite, "M3", "ProgrammLaden", quelle);
    const gleich = await speichernAls(seite, "M3", "ProgrammSpeichernAls", "p");
    assert.equal(gleich.name, "p.programm");
    assert.ok(gleich.bytes.equals(readFileSync(quelle)));
    await tippe(seite, ":START\n' äß€ → x\nvor");
    const getippt = await speichernAls(seite, "M3", "ProgrammSpeichernAls", "q.programm");
    assert.deepEqual([...getippt.bytes],
      [...Buffer.from(":START\r\n' ", "latin1"), 0xe4, 0xdf, 0x80, 0x20, 0x3f, ...Buffer.from(" x\r\nvor\r\n", "latin1")]);
    await seite.context().close();
  });
});

test("Hilfe opens the help pages; Über names the version", async () => {
  const seite = await neueSeite(browser);
  for (const [eintrag, titel] of [["HilfeAllgemein", "RUDO – Hilfe"], ["HilfeIndex", /RUDO/]]) {
    const [fenster] = await Promise.all([seite.waitForEvent("popup"), menue(seite, "M5", eintrag)]);
    await fenster.waitForLoadState();
    if (typeof titel === "string") assert.equal(await fenster.title(), titel);
    else assert.match(await fenster.title(), titel);
    await fenster.close();
  }
  await menue(seite, "M5", "HilfeUeber");
  const m = await offeneMeldung(seite);
  assert.equal(m.titel, "Über RUDO");
  assert.match(m.text, /^RUDO \d+\.\d+\.\d+/);
  await bestaetige(seite);
  await seite.context().close();
});

describe("where the page comes from", () => {
  test("from a server on 127.0.0.1: a task reaches its goal; installed, it starts offline", async () => {
    const { server, url } = await starteServer();
    try {
      const kontext = await browser.newContext({ acceptDownloads: true, viewport: { width: 1400, height: 860 } });
      const seite = await neueSeite(browser, url, kontext);
      await setzeGeschwindigkeit(seite, 100);
      await ladeAufgabe(seite, "01-erste-schritte");
      await ladeUeberDialog(seite, "M3", "ProgrammLaden", path.join(Aufgabenordner, "01-erste-schritte/loesung.programm"));
      await seite.click("#Command1");
      assert.deepEqual(await meldungenBisStopp(seite), [{ titel: "Hinweis", text: "Rudo hat das Ziel ereicht!" }]);
      assert.equal(await seite.evaluate(async () => {
        const r = await navigator.serviceWorker.ready;
        await new Promise((ja) => (r.active.state === "activated" ? ja() : r.active.addEventListener("statechange", ja)));
        return r.active.state;
      }), "activated");
      await seite.close();
      await kontext.setOffline(true);
      const offline = await neueSeite(browser, url, kontext);
      assert.match(await offline.textContent("#ProgrammTitel"), /^Editor - /);
      assert.equal(await offline.evaluate(() => document.querySelectorAll("[data-aufgabe]").length), 13);
      await kontext.close();
    } finally {
      server.close();
    }
  });

  test("installed, the page starts from its kept files; a school's changed page comes with the next load", async () => {
    const ordner = path.join(tmp, "schulserver");
    cpSync(Seitenordner, ordner, { recursive: true });
    const { server, url } = await starteServer(ordner);
    try {
      const kontext = await browser.newContext({ viewport: { width: 1400, height: 860 } });
      const seite = await neueSeite(browser, url, kontext);
      const kept = () => seite.evaluate(async () => {
        const r = await navigator.serviceWorker.ready;
        await new Promise((ja) => (r.active.state === "activated" ? ja() : r.active.addEventListener("statechange", ja)));
        return caches.keys();
      });
      const alt = await kept();
      assert.equal(alt.length, 1);
      // The school puts a new page on its server, built as ours is built.
      const index = path.join(ordner, "index.html");
      writeFileSync(index, readFileSync(index, "utf8").replace("<head>", '<head>\n<meta name="rudo-neu" content="1">'));
      execFileSync("node", [path.join(Quellen, "web/seite/einbetten.mjs"), "--fassung", path.join(ordner, "sw.js"),
        path.join(Quellen, "web/seite/sw.js"), ordner]);
      const neu = "rudo-" + readFileSync(path.join(ordner, "sw.js"), "utf8").match(/const Fassung = "([0-9a-f]+)"/)[1];
      assert.notDeepEqual([neu], alt, "a changed page is a changed keeper");
      const neuDa = () => seite.evaluate(() => !!document.querySelector('meta[name="rudo-neu"]'));
      // This visit comes from the kept files at once, all of the old page.
      await seite.reload();
      await seite.waitForSelector("body[data-bereit='1']");
      assert.equal(await neuDa(), false);
      // Meanwhile the browser found the new keeper; it keeps the new files
      // and drops the old ones; the next visit is the new page.
      await seite.evaluate(async (n) => {
        while (JSON.stringify(await caches.keys()) !== JSON.stringify([n])) await new Promise((ja) => setTimeout(ja, 50));
      }, neu);
      await seite.reload();
      await seite.waitForSelector("body[data-bereit='1']");
      assert.equal(await neuDa(), true);
      assert.equal(seite.fehler.length, 0, seite.fehler.join("\n"));
      await kontext.close();
    } finally {
      server.close();
    }
  });

  test("through file:// in a browser that cannot decode base64 into bytes itself: the core and the tasks all the same", async () => {
    const seite = await neueSeite(browser, undefined, null, () => {
      delete Uint8Array.fromBase64;
      for (const name of ["showOpenFilePicker", "showSaveFilePicker"]) delete window[name];
    });
    assert.equal(await seite.evaluate(() => typeof Uint8Array.fromBase64), "undefined");
    await ladeAufgabe(seite, "07-tuer-eins");
    assert.match(await seite.textContent("#HauptformTitel"), /07-tuer-eins\/raum\.raum/);
    assert.equal(await seite.textContent("#AufgabeTitel"), "Aufgabe 7: Tür 1");
    assert.ok((await leinwand(seite)).some((b) => b === 0), "the task's room is drawn (black walls or sprites)");
    assert.equal(seite.fehler.length, 0, seite.fehler.join("\n"));
    await seite.context().close();
  });

  test("a server that names the WebAssembly's type otherwise: the page starts all the same", async () => {
    const { server, url } = await starteServer(undefined, { ".wasm": "application/octet-stream" });
    try {
      const seite = await neueSeite(browser, url);
      await ladeAufgabe(seite, "02-abbiegen");
      assert.match(await seite.textContent("#HauptformTitel"), /raum\.raum/);
      await seite.context().close();
    } finally {
      server.close();
    }
  });

  test("a page folder that lacks the core's WebAssembly says so, from a server and through file://", async () => {
    const ordner = mkdtempSync(path.join(tmp, "ohne-kern-"));
    cpSync(Seitenordner, ordner, { recursive: true });
    rmSync(path.join(ordner, "rudo-kern.wasm"));
    rmSync(path.join(ordner, "rudo-kern-wasm.js"));
    const { server, url } = await starteServer(ordner);
    try {
      for (const adresse of [url, pathToFileURL(path.join(ordner, "index.html")).href]) {
        const kontext = await browser.newContext();
        const seite = await kontext.newPage();
        await seite.goto(adresse);
        await seite.waitForSelector("#Hinweis:not([hidden])");
        assert.match(await seite.textContent("#Hinweis"), /^RUDO lässt sich in diesem Browser nicht starten/, adresse);
        assert.equal(await seite.isVisible("#Feld"), false);
        await kontext.close();
      }
    } finally {
      server.close();
    }
  });

  test("the room comes before the code editor; what the learner types meanwhile is kept", async () => {
    const { server, url } = await starteServer();
    try {
      const kontext = await browser.newContext({ viewport: { width: 1400, height: 860 } });
      let editorFrei;
      const frei = new Promise((ja) => { editorFrei = ja; });
      await kontext.route("**/rudo-editor.js", async (r) => { await frei; await r.continue(); });
      const seite = await kontext.newPage();
      await seite.addInitScript(ohneDateizugriff);
      // The held-back file holds back the page's load event too.
      await seite.goto(url, { waitUntil: "commit" });
      await seite.waitForFunction(() => performance.getEntriesByName("rudo-raum-gezeichnet").length);
      assert.equal(await seite.$("#Text1 .cm-editor"), null, "the editor is held back");
      const bild = await leinwand(seite);
      assert.ok(bild.some((b) => b === 255), "the room is drawn (white cells)");
      await seite.click("#Text1 textarea");
      await seite.keyboard.type(":START\nvor\n");
      editorFrei();
      await seite.waitForSelector("body[data-bereit='1']");
      assert.equal(await editorText(seite), ":START\nvor\n");
      await seite.keyboard.type("linksdrehen");
      assert.equal(await editorText(seite), ":START\nvor\nlinksdrehen", "typing goes on where it was");
      await kontext.close();
    } finally {
      server.close();
    }
  });

  test("a second tab gets the desktop's message for a second start; the first goes on", async () => {
    const erste = await neueSeite(browser);
    const zweite = await erste.context().newPage();
    await zweite.goto(erste.url());
    await zweite.waitForSelector("#Meldung[open]");
    assert.deepEqual(await offeneMeldung(zweite), { titel: "Fehler", text: "Das Programm kann nicht mehrmals gestartet werden." });
    await bestaetige(zweite);
    await zweite.waitForSelector("#Hinweis:not([hidden])");
    assert.equal(await zweite.isVisible("#Feld"), false);
    assert.equal(await erste.isEnabled("#Command1"), true);
    await erste.context().close();
  });
});
