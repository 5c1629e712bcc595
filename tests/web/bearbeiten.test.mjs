// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Edit mode, the goal dialog and the sprite editor in the page. The room
// file of daten/bearbeitet.raum was saved by the desktop program for the
// same clicks (tests/e2e/bearbeiten_test.sh makes them on the real window).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { starteBrowser, neueSeite, Quellen } from "./browser.mjs";
import { bestaetige, ladeUeberDialog, menue, offeneMeldung, warteRuhe } from "./hilfen.mjs";

const Daten = path.join(path.dirname(fileURLToPath(import.meta.url)), "daten");
const Desktopraum = readFileSync(path.join(Daten, "bearbeitet.raum"));

let browser;
before(async () => { browser = await starteBrowser(); });
after(async () => { await browser?.close(); });

// A click (or press) at pixel (x, y) of the room's picture, whatever size
// the canvas is shown at.
async function klickBild(seite, x, y, knopf = "left") {
  const r = await seite.$eval("#Feld", (c) => { const b = c.getBoundingClientRect(); return { l: b.left, t: b.top, w: b.width }; });
  const k = r.w / 476;
  await seite.mouse.click(r.l + (x + 0.5) * k, r.t + (y + 0.5) * k, { button: knopf });
}
const feld = (seite, x, y, knopf) => klickBild(seite, 24 * x + 10, 24 * y + 10, knopf);
const unter = (seite, x, y) => klickBild(seite, 24 * x + 10, 24 * y + 22);
const rechts = (seite, x, y) => klickBild(seite, 24 * x + 22, 24 * y + 10);
const kachel = (seite, i) => seite.click(`.kachel[data-kachel='${i}']`);

// "Raum" > "Speichern als" with a name: the bytes the page hands over.
async function speichernAls(seite, name) {
  await menue(seite, "M2", "RaumSpeichernAls");
  await seite.waitForSelector("#Speichern[open]");
  await seite.fill("#Dateiname", name);
  const [download] = await Promise.all([seite.waitForEvent("download"), seite.click("#SpeichernOk")]);
  await warteRuhe(seite);
  return readFileSync(await download.path());
}

const pixel = (seite, x, y) => seite.$eval("#Feld", (c, [px, py]) => Array.from(c.getContext("2d").getImageData(px, py, 1, 1).data.slice(0, 3)), [x, y]);

describe("edit mode", () => {
  let seite;
  before(async () => {
    seite = await neueSeite(browser);
    // Manual control on and off: its start writes the last state.
    await seite.click("#Command5");
    await seite.click("#Command6");
    await warteRuhe(seite);
  });

  test("the palette takes the panel's place; the coordinates under the mouse", async () => {
    await menue(seite, "M1", "Editirmodus");
    assert.equal(await seite.isVisible("#EditorBedienung"), true);
    assert.equal(await seite.isVisible("#Bedienung"), false);
    assert.equal(await seite.$eval(".kachel[data-kachel='0']", (k) => k.classList.contains("makiert")), true);
    const r = await seite.$eval("#Feld", (c) => { const b = c.getBoundingClientRect(); return { l: b.left, t: b.top, w: b.width }; });
    for (const [x, y, text] of [[0, 19, "X=0 Y=19"], [0, 0, "X=0 Y=0"], [19, 19, "X=19 Y=19"]]) {
      await seite.mouse.move(r.l + (24 * x + 10) * r.w / 476, r.t + (24 * y + 10) * r.w / 476);
      assert.equal(await seite.textContent("#PaletteLabel1"), text);
    }
  });

  test("the clicks give the desktop's room file byte for byte", async () => {
    await kachel(seite, 1); await feld(seite, 3, 5); await feld(seite, 4, 5);
    await kachel(seite, 2); await feld(seite, 6, 7);
    await kachel(seite, 3); await feld(seite, 8, 9);
    await feld(seite, 4, 5, "right");
    await kachel(seite, 0); await feld(seite, 10, 10); await feld(seite, 10, 10);
    await rechts(seite, 1, 1);
    await unter(seite, 2, 2);
    await unter(seite, 5, 5); await unter(seite, 5, 5);
    const bytes = await speichernAls(seite, "bearbeitet.raum");
    assert.equal(bytes.length, Desktopraum.length);
    assert.ok(bytes.equals(Desktopraum), "the same bytes as the desktop's file");
    assert.equal(await seite.textContent("#HauptformTitel"), 'RUDO - "/Dateien/bearbeitet.raum"');
    // The wall right of (1, 1) shows black, the bar clicked twice grey again.
    assert.deepEqual(await pixel(seite, 24 * 1 + 21, 24 * 1 + 10), [0, 0, 0]);
    assert.deepEqual(await pixel(seite, 24 * 5 + 10, 24 * 5 + 21), [200, 200, 200]);
  });

  test("leaving edit mode brings back the panel and keeps the room drawn, as the desktop does", async () => {
    await menue(seite, "M1", "Editirmodus");
    assert.equal(await seite.isVisible("#Bedienung"), true);
    assert.equal(await seite.isVisible("#EditorBedienung"), false);
    assert.equal(await seite.textContent("#Label3"), "0");
    // The room of manual control's start (the empty one) does not come back:
    // the stop puts back the room drawn, so the wall right of (1, 1) stays
    // and a run starts from it.
    assert.deepEqual(await pixel(seite, 24 * 1 + 21, 24 * 1 + 10), [0, 0, 0]);
    await seite.click("#Command5");
    await seite.click("#Command6");
    await warteRuhe(seite);
    assert.deepEqual(await pixel(seite, 24 * 1 + 21, 24 * 1 + 10), [0, 0, 0]);
    assert.deepEqual(seite.fehler, []);
  });

  test("with edit mode off the mouse does nothing to the room", async () => {
    const vorher = await pixel(seite, 24 * 3 + 8, 24 * 5 + 8);
    await unter(seite, 2, 2);
    await feld(seite, 3, 5, "right");
    assert.deepEqual(await pixel(seite, 24 * 2 + 10, 24 * 2 + 21), [0, 0, 0], "the wall under (2, 2) stays");
    assert.deepEqual(await pixel(seite, 24 * 3 + 8, 24 * 5 + 8), vorher, "the point on (3, 5) stays");
  });
});

describe("goal dialog", () => {
  let seite;
  before(async () => { seite = await neueSeite(browser); });

  const oeffne = async () => {
    await menue(seite, "M1", "UmgebungZiel");
    await seite.waitForSelector("#ZielDefination[open]");
  };
  const setze = (id, wert) => seite.$eval(`#${id}`, (e, w) => { e.value = String(w); e.dispatchEvent(new Event("input")); }, wert);
  const ok = async () => { await seite.click("#ZielCommand2"); };

  test("opens on the default goal; the bars move the preview and the labels", async () => {
    await oeffne();
    assert.equal(await seite.isChecked("#ZielCheck1"), true);
    assert.equal(await seite.isChecked("#ZielCheck2"), true);
    assert.equal(await seite.isChecked("#ZielCheck3"), false);
    assert.equal(await seite.textContent("#ZielLabel1"), "X=0 Y=19");
    assert.equal(await seite.textContent("#ZielLabel2"), "1");
    for (const [x, y] of [[19, 19], [0, 19], [7, 3]]) {
      await setze("ZielHScroll1", x);
      await setze("ZielVScroll1", y);
      assert.equal(await seite.textContent("#ZielLabel1"), `X=${x} Y=${y}`);
      const schwarz = await seite.$eval("#ZielPicture1", (c) => {
        const d = c.getContext("2d").getImageData(0, 0, 80, 80).data, aus = [];
        for (let i = 0; i < 6400; ++i) if (d[4 * i] === 0) aus.push([i % 80, Math.floor(i / 80)]);
        return [aus.length, aus[0], aus[aus.length - 1]];
      });
      assert.deepEqual(schwarz, [16, [4 * x, 4 * y], [4 * x + 3, 4 * y + 3]]);
    }
    await setze("ZielHScroll2", 399);
    assert.equal(await seite.textContent("#ZielLabel2"), "399");
    await seite.click("#ZielCommand3");  // Abbrechen: nothing stored
    await oeffne();
    assert.equal(await seite.textContent("#ZielLabel1"), "X=0 Y=19");
    await seite.keyboard.press("Escape");
    await seite.waitForSelector("#ZielDefination", { state: "hidden" });
  });

  // Each failing check of OK, in order: its message, and the dialog stays open.
  const Faelle = [
    { name: "no goal ticked", check1: false, check2: false, check3: false,
      meldung: "Es muß mindestens ein Ziel definiert werden (entweder Standort oder Punkte)." },
    { name: "next room without a file", check1: true, check2: false, check3: true,
      meldung: "Sie müssen eine Datei angeben." },
  ];
  for (const f of Faelle) {
    test(`OK refuses: ${f.name}`, async () => {
      await oeffne();
      for (const [n, an] of [[1, f.check1], [2, f.check2], [3, f.check3]]) await seite.setChecked(`#ZielCheck${n}`, an);
      await ok();
      assert.deepEqual(await offeneMeldung(seite), { titel: "Fehler", text: f.meldung });
      await bestaetige(seite);
      assert.equal(await seite.isVisible("#ZielDefination"), true);
      await seite.click("#ZielCommand3");
    });
  }

  test("a stored next room that is not there: OK refuses; a chosen one is stored", async () => {
    await ladeUeberDialog(seite, "M2", "RaumLaden", path.join(Daten, "ziel_ausserhalb.raum"));
    await oeffne();
    // A goal outside the bars' ranges shows at the bars' ends.
    assert.equal(await seite.textContent("#ZielLabel1"), "X=19 Y=3");
    assert.equal(await seite.textContent("#ZielLabel2"), "399");
    assert.equal(await seite.inputValue("#ZielText1"), "/nirgends/zwei.raum");
    await ok();
    assert.deepEqual(await offeneMeldung(seite), { titel: "Fehler", text: "Die angegebe Datei wurde nicht gefunden." });
    await bestaetige(seite);
    // "Durchsuchen" and a cancelled picker keep Text1.
    const [wahl1] = await Promise.all([seite.waitForEvent("filechooser"), seite.click("#ZielCommand1")]);
    await wahl1.setFiles([]);
    await seite.waitForFunction(() => document.body.dataset.beschaeftigt !== "1");
    assert.equal(await seite.inputValue("#ZielText1"), "/nirgends/zwei.raum");
    const [wahl] = await Promise.all([seite.waitForEvent("filechooser"), seite.click("#ZielCommand1")]);
    await wahl.setFiles(path.join(Quellen, "examples/beispiel.raum"));
    await seite.waitForFunction(() => document.getElementById("ZielText1").value === "/Dateien/beispiel.raum");
    await ok();
    await seite.waitForSelector("#ZielDefination", { state: "hidden" });
    const zeilen = (await speichernAls(seite, "ziel.raum")).toString("latin1").split("\r\n");
    // The bars were not moved: the goal outside their ranges is stored again.
    assert.deepEqual(zeilen.slice(1160, 1167), ["1", "1", "1", " 25", " 3", " 500", "/Dateien/beispiel.raum"]);
  });

  test("OK stores what the controls show; the file box is kept with its check box off", async () => {
    await oeffne();
    await setze("ZielHScroll1", 4);
    await setze("ZielVScroll1", 0);
    await setze("ZielHScroll2", 0);
    await seite.setChecked("#ZielCheck1", false);
    await seite.setChecked("#ZielCheck3", false);
    await ok();
    await seite.waitForSelector("#ZielDefination", { state: "hidden" });
    const zeilen = (await speichernAls(seite, "ziel2.raum")).toString("latin1").split("\r\n");
    assert.deepEqual(zeilen.slice(1160, 1167), ["0", "1", "0", " 4", " 0", " 0", "/Dateien/beispiel.raum"]);
    assert.deepEqual(seite.fehler, []);
  });
});

describe("sprite editor", () => {
  const Punkt = readFileSync(path.join(Quellen, "data/Punkt.Dat"));

  test("a cell clicked and saved: the file and the room change, and stay after a reload", async () => {
    const kontext = await browser.newContext({ acceptDownloads: true, viewport: { width: 1400, height: 860 } });
    let seite = await neueSeite(browser, undefined, kontext);
    // A point on cell (0, 0) to see the new picture on.
    await menue(seite, "M1", "Editirmodus");
    await kachel(seite, 1);
    await feld(seite, 0, 0);
    await menue(seite, "M4", "BilderPunkt");
    await seite.waitForSelector("#Editor[open]");
    assert.equal(await seite.textContent("#EditorTitel"), "Ein Punkt");
    // Three clicks on the top row's third cell (pixel (2, 0)) end opposite to
    // its start; "Abbruch" keeps the sprite.
    const vorher = Punkt[2 * 12] === 0x31;
    for (let i = 0; i < 3; ++i) await seite.click("#EditorZelle2");
    assert.equal(await seite.$eval("#EditorZelle2", (e) => e.classList.contains("gesetzt")), !vorher);
    await seite.click("#EditorCommand2");
    await warteRuhe(seite);
    await menue(seite, "M4", "BilderPunkt");
    assert.equal(await seite.$eval("#EditorZelle2", (e) => e.classList.contains("gesetzt")), vorher);
    await seite.click("#EditorZelle2");
    const [download] = await Promise.all([seite.waitForEvent("download"), seite.click("#EditorCommand1")]);
    await warteRuhe(seite);
    assert.equal(download.suggestedFilename(), "Punkt.Dat");
    const erwartet = Buffer.from(Punkt);
    erwartet[2 * 12] = vorher ? 0x30 : 0x31;  // line 3 (column x = 2), first character (row 0)
    assert.ok(readFileSync(await download.path()).equals(erwartet), "the sprite file with pixel (2, 0) changed");
    // The point on (0, 0) is drawn with the new picture: block (4, 0) of the cell.
    assert.deepEqual(await pixel(seite, 4, 0), vorher ? [255, 255, 255] : [0, 0, 0]);
    assert.deepEqual(seite.fehler, []);
    await seite.reload();
    await seite.waitForSelector("body[data-bereit='1']");
    await menue(seite, "M4", "BilderPunkt");
    assert.equal(await seite.$eval("#EditorZelle2", (e) => e.classList.contains("gesetzt")), !vorher);
    await seite.click("#EditorCommand2");
    await kontext.close();
  });
});
