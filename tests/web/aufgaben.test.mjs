// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped task in the page: the sample solution reaches its goal, the
// wrong attempt fails, each with the messages the desktop program shows
// (the checker runs the same core natively and says which).
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import path from "node:path";
import { starteBrowser, neueSeite } from "./browser.mjs";
import { Aufgabenordner, ladeAufgabe, ladeUeberDialog, meldungenBisStopp, pruefeJson, setzeGeschwindigkeit } from "./hilfen.mjs";

let browser, seite;
before(async () => {
  browser = await starteBrowser();
  seite = await neueSeite(browser);
  await setzeGeschwindigkeit(seite, 100);
});
after(async () => { await browser?.close(); });

const aufgaben = readdirSync(Aufgabenordner).filter((n) => /^\d\d-/.test(n)).sort();

test("all thirteen tasks are in the menu, each with its text", async () => {
  const namen = await seite.$$eval("[data-aufgabe]", (l) => l.map((e) => e.dataset.aufgabe));
  assert.deepEqual(namen, aufgaben);
  await ladeAufgabe(seite, "07-tuer-eins");
  assert.equal(await seite.textContent("#AufgabeTitel"), "Aufgabe 7: Tür 1");
  assert.match(await seite.textContent("#AufgabeText"), /Eine Tür 1 lässt Rudo nur durch/);
});

for (const aufgabe of aufgaben) {
  for (const programm of ["loesung.programm", "falsch.programm"]) {
    test(`${aufgabe}/${programm}`, async () => {
      const ordner = path.join(Aufgabenordner, aufgabe);
      const erwartet = pruefeJson(path.join(ordner, "raum.raum"), path.join(ordner, programm)).programme[0];
      assert.equal(erwartet.erreicht, programm === "loesung.programm", "the checker's verdict on the example");
      await ladeAufgabe(seite, aufgabe);
      await ladeUeberDialog(seite, "M3", "ProgrammLaden", path.join(ordner, programm));
      await seite.click("#Command1");
      const meldungen = await meldungenBisStopp(seite);
      assert.deepEqual(meldungen, erwartet.meldungen.map(({ titel, text }) => ({ titel, text })));
      assert.deepEqual(seite.fehler, []);
    });
  }
}
