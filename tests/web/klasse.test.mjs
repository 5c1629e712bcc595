// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// "Klasse prüfen": a class checked in the page's worker gives the documents
// rudo-pruefen gives for the same files (the checker of the native build is
// the oracle), shows hostile names as text, and leaves the page answering
// while a large class is checked.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { starteBrowser, starteServer, Seitenordner, Quellen } from "./browser.mjs";
import { pruefer } from "./hilfen.mjs";

const KlasseURL = pathToFileURL(path.join(Seitenordner, "klasse.html")).href;
const Beispielraum = path.join(Quellen, "examples/beispiel.raum");
const Beispielordner = path.join(Quellen, "examples/programme");

// rudo-pruefen's stdout (any exit status) and, with `bericht`, its report.
function rudoPruefen(argumente) {
  try {
    return execFileSync(pruefer(), argumente, { encoding: "utf8", maxBuffer: 1 << 28 });
  } catch (e) {
    return e.stdout;
  }
}

let browser, arbeit;
before(async () => {
  browser = await starteBrowser();
  arbeit = mkdtempSync(path.join(tmpdir(), "rudo-klasse-"));
});
after(async () => {
  await browser?.close();
  rmSync(arbeit, { recursive: true, force: true });
});

async function neueKlasse(url = KlasseURL) {
  const k = await browser.newContext({ acceptDownloads: true, viewport: { width: 1300, height: 900 } });
  const seite = await k.newPage();
  seite.fehler = [];
  seite.dialoge = [];
  seite.on("pageerror", (e) => seite.fehler.push(String(e)));
  seite.on("dialog", (d) => { seite.dialoge.push(d.message()); d.dismiss(); });
  await seite.goto(url);
  await seite.waitForSelector("body[data-bereit='1']", { timeout: 20000 });
  return seite;
}

// The chosen files taken in: the room and `anzahl` programs.
async function warteAuswahl(seite, anzahl) {
  await seite.waitForFunction((n) => document.getElementById("ProgrammZahl").textContent === `${n} Programme.` &&
    !document.getElementById("Pruefen").disabled, anzahl);
}

// Checks the chosen files; resolves when the page shows the result.
async function pruefe(seite) {
  const vorher = Number((await seite.getAttribute("body", "data-fertig")) || 0);
  await seite.click("#Pruefen");
  await seite.waitForFunction((n) => Number(document.body.dataset.fertig || 0) > n, vorher, { timeout: 120000 });
}

async function laden(seite, knopf) {
  const [d] = await Promise.all([seite.waitForEvent("download"), seite.click(knopf)]);
  return readFileSync(await d.path(), "utf8");
}

// The report's rows as the page shows them.
const zeilen = (seite) => seite.frameLocator("#Bericht").locator("tbody tr").evaluateAll((rs) => rs.map((r) => ({
  datei: r.querySelector(".name").textContent,
  ergebnis: r.querySelector(".ergebnis").textContent,
  schritte: r.querySelector(".schritte")?.textContent ?? null,
})));

// The pictures are the same pixels; only their packing differs.
const ohneBilder = (html) => html.replace(/data:image\/png;base64,[A-Za-z0-9+/=]+/g, "data:image/png;base64,…");
const bilderVon = (html) => [...html.matchAll(/data:image\/png;base64,[A-Za-z0-9+/=]+/g)].map((m) => m[0]);

describe("the examples", () => {
  let seite, json, bericht;
  before(async () => {
    seite = await neueKlasse();
    await seite.setInputFiles("#RaumWahl", Beispielraum);
    await seite.setInputFiles("#ProgrammWahl", readdirSync(Beispielordner).map((n) => path.join(Beispielordner, n)));
    await warteAuswahl(seite, 3);
    await pruefe(seite);
    json = await laden(seite, "#JsonLaden");
    bericht = await laden(seite, "#BerichtLaden");
  });

  test("the JSON document is rudo-pruefen's, byte for byte", () => {
    assert.equal(json, rudoPruefen(["--json", Beispielraum, Beispielordner]));
  });

  test("the report is rudo-pruefen's, its rows those of the JSON document", async () => {
    const ziel = path.join(arbeit, "bericht.html");
    rudoPruefen(["--bericht", ziel, Beispielraum, Beispielordner]);
    const erwartet = readFileSync(ziel, "utf8");
    assert.equal(ohneBilder(bericht), ohneBilder(erwartet));
    const dokument = JSON.parse(json);
    assert.deepEqual(await zeilen(seite), dokument.programme.map((p) => ({
      datei: p.datei, ergebnis: p.erreicht ? "Ziel erreicht" : "Ziel nicht erreicht", schritte: String(p.schritte),
    })));
    assert.match(await seite.textContent("#Stand"), /^3 Programme geprüft: 1 erreicht, 2 nicht erreicht$/);
    // Each picture shows the checker's pixels.
    const gleich = await seite.evaluate(async ([a, b]) => {
      const pixel = async (url) => {
        const bild = await createImageBitmap(await (await fetch(url)).blob());
        const c = new OffscreenCanvas(bild.width, bild.height), g = c.getContext("2d");
        g.drawImage(bild, 0, 0);
        return [bild.width, Array.from(g.getImageData(0, 0, bild.width, bild.height).data)];
      };
      const aus = [];
      for (let i = 0; i < a.length; ++i) aus.push(JSON.stringify(await pixel(a[i])) === JSON.stringify(await pixel(b[i])));
      return aus;
    }, [bilderVon(bericht), bilderVon(erwartet)]);
    assert.deepEqual(gleich, [true, true, true]);
    // A picture's link shows it full size over the report, without a script.
    const rahmen = seite.frameLocator("#Bericht");
    await rahmen.locator(".bild a").first().click();
    assert.equal(await rahmen.locator(".bild:target img").evaluate((b) => b.getBoundingClientRect().width), 476);
    assert.deepEqual(seite.fehler, []);
  });
});

test("served from a web server the page checks the same", async () => {
  const { server, url } = await starteServer();
  try {
    const seite = await neueKlasse(url + "klasse.html");
    await seite.setInputFiles("#RaumWahl", Beispielraum);
    await seite.setInputFiles("#ProgrammWahl", readdirSync(Beispielordner).map((n) => path.join(Beispielordner, n)));
    await warteAuswahl(seite, 3);
    await pruefe(seite);
    assert.equal(await laden(seite, "#JsonLaden"), rudoPruefen(["--json", Beispielraum, Beispielordner]));
    await seite.context().close();
  } finally {
    server.close();
  }
});

describe("hostile and unreadable files", () => {
  test("names are shown as text; a file too large is not lesbar as in the checker", async () => {
    const ordner = path.join(arbeit, "feindlich");
    execFileSync("mkdir", ["-p", ordner]);
    const ziel = readFileSync(path.join(Beispielordner, "ziel.programm"));
    const dateien = [
      ["<img src=x onerror=alert(1)>.programm", ziel],
      ['"><b onmouseover=alert(2)>&amp;.programm', Buffer.from(":VARIABLEN\r\n:START\r\n<b>vor<\\b>\r\n")],
      ["zeile\nbruch.programm", ziel],
      ["gross.programm", Buffer.alloc(16 * 1024 * 1024 + 10, 0x20)],
    ];
    for (const [name, bytes] of dateien) writeFileSync(path.join(ordner, name), bytes);
    const seite = await neueKlasse();
    await seite.setInputFiles("#RaumWahl", Beispielraum);
    await seite.setInputFiles("#ProgrammWahl", dateien.map(([name, buffer]) => ({ name, mimeType: "text/plain", buffer })));
    await warteAuswahl(seite, dateien.length);
    await pruefe(seite);
    const json = await laden(seite, "#JsonLaden");
    assert.equal(json, rudoPruefen(["--json", Beispielraum, ordner]));
    const doc = JSON.parse(json);
    assert.equal(doc.programme.find((p) => p.datei === "gross.programm").nicht_lesbar, "größer als 16 MiB");
    const rahmen = seite.frameLocator("#Bericht");
    assert.equal(await rahmen.locator("img[src='x']").count(), 0);
    assert.equal(await rahmen.locator("tbody b[onmouseover]").count(), 0);
    const namen = (await zeilen(seite)).map((z) => z.datei);
    assert.ok(namen.includes("<img src=x onerror=alert(1)>.programm"));
    assert.ok(namen.includes('"><b onmouseover=alert(2)>&amp;.programm'));
    assert.ok(namen.includes("zeile\\nbruch.programm"), "a line break shows as \\n");
    assert.deepEqual(seite.dialoge, []);
    assert.deepEqual(seite.fehler, []);
  });

  test("a ZIP file's programs are checked as the same files in a folder", async () => {
    const ordner = path.join(arbeit, "zip");
    execFileSync("mkdir", ["-p", ordner]);
    const zip = path.join(arbeit, "klasse.zip");
    execFileSync("python3", ["-c", `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.write(sys.argv[2] + "/ziel.programm", "abgabe/ziel.programm", compress_type=zipfile.ZIP_DEFLATED)
    z.write(sys.argv[2] + "/wand.programm", "wand.programm", compress_type=zipfile.ZIP_STORED)
    z.writestr("notizen.txt", "kein Programm")
`, zip, Beispielordner]);
    for (const n of ["ziel.programm", "wand.programm"]) writeFileSync(path.join(ordner, n), readFileSync(path.join(Beispielordner, n)));
    const seite = await neueKlasse();
    await seite.setInputFiles("#RaumWahl", Beispielraum);
    await seite.setInputFiles("#ZipWahl", zip);
    await warteAuswahl(seite, 2);
    await pruefe(seite);
    assert.equal(await laden(seite, "#JsonLaden"), rudoPruefen(["--json", Beispielraum, ordner]));
  });
});

describe("dropped on the page", () => {
  test("a room and programs dropped as files are checked as by rudo-pruefen", async () => {
    const seite = await neueKlasse();
    const dateien = [["beispiel.raum", readFileSync(Beispielraum)],
      ...readdirSync(Beispielordner).map((n) => [n, readFileSync(path.join(Beispielordner, n))])];
    // What a drop from the file manager hands the page: a DataTransfer of files.
    const transfer = await seite.evaluateHandle((liste) => {
      const t = new DataTransfer();
      for (const [name, b64] of liste) t.items.add(new File([Uint8Array.from(atob(b64), (c) => c.charCodeAt(0))], name));
      return t;
    }, dateien.map(([n, b]) => [n, b.toString("base64")]));
    await seite.dispatchEvent("#Ablage", "drop", { dataTransfer: transfer });
    await warteAuswahl(seite, 3);
    assert.equal(await seite.textContent("#RaumName"), "Raum: beispiel.raum.");
    await pruefe(seite);
    assert.equal(await laden(seite, "#JsonLaden"), rudoPruefen(["--json", Beispielraum, Beispielordner]));
  });
});

describe("a large class", () => {
  test("200 programs: the page answers while the worker checks, and can stop it", async () => {
    let programm = ":VARIABLEN\r\n:START\r\n";
    for (let i = 0; i < 998; ++i) programm += i % 2 ? "rechtsdrehen\r\n" : "linksdrehen\r\n";
    const dateien = Array.from({ length: 200 }, (_, n) => ({ name: `p${100 + n}.programm`, mimeType: "text/plain", buffer: Buffer.from(programm) }));
    const seite = await neueKlasse();
    await seite.setInputFiles("#RaumWahl", Beispielraum);
    await seite.setInputFiles("#ProgrammWahl", dateien);
    await warteAuswahl(seite, 200);
    // Midway the page takes a click: "Abbrechen" stops the check.
    await seite.click("#Pruefen");
    await seite.waitForFunction(() => document.getElementById("Fortschritt").value >= 5);
    await seite.click("#Abbrechen");
    assert.equal(await seite.textContent("#Stand"), "Abgebrochen.");
    assert.ok(await seite.$eval("#Fortschritt", (p) => p.value < p.max), "stopped before the end");
    assert.equal(await seite.isVisible("#Ergebnis"), false);
    // Once more to the end: while it runs, keys move the focus.
    await seite.click("#Pruefen");
    await seite.waitForFunction(() => document.getElementById("Fortschritt").value >= 5);
    await seite.focus("#Leeren");
    await seite.keyboard.press("Shift+Tab");
    const waehrend = await seite.evaluate(() => ({ fokus: document.activeElement.id, stand: document.getElementById("Fortschritt").value }));
    assert.equal(waehrend.fokus, "Abbrechen");
    assert.ok(waehrend.stand < 200, "the key was taken while the check ran");
    await seite.waitForFunction(() => Number(document.body.dataset.fertig || 0) >= 1, null, { timeout: 120000 });
    assert.equal(await seite.textContent("#Stand"), "200 Programme geprüft: 0 erreicht, 200 nicht erreicht");
    assert.equal((await zeilen(seite)).length, 200);
    assert.deepEqual(seite.fehler, []);
  });
});
