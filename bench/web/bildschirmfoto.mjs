// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The README's picture of the page: a task loaded, its solution a few single
// steps in, taken by headless Chromium.   node bench/web/bildschirmfoto.mjs [ziel.png]
import path from "node:path";
import { neueSeite, starteBrowser, Quellen } from "../../tests/web/browser.mjs";
import { Aufgabenordner, ladeAufgabe, ladeUeberDialog, warteRuhe } from "../../tests/web/hilfen.mjs";

const ziel = process.argv[2] || path.join(Quellen, "docs/seite.png");
const browser = await starteBrowser();
const kontext = await browser.newContext({ viewport: { width: 1280, height: 760 } });
const seite = await neueSeite(browser, undefined, kontext);
await ladeAufgabe(seite, "06-punkte-sammeln");
await ladeUeberDialog(seite, "M3", "ProgrammLaden", path.join(Aufgabenordner, "06-punkte-sammeln/loesung.programm"));
await seite.click("#Command3");
for (let i = 0; i < 6; ++i) {
  await seite.click("#Command4");
  await warteRuhe(seite);
}
await seite.screenshot({ path: ziel });
await browser.close();
console.log(ziel);
