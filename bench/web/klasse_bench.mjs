// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark (not a test): a class of 100 programs of 1000 lines each (two
// header lines and 998 turns, every line executed) checked in the page's
// worker against rudo-pruefen on the same files, both making the JSON
// document and the class report. Best of three; prints both and the ratio.
//   node bench/web/klasse_bench.mjs [path/to/rudo-pruefen]
import { execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { starteBrowser, Seitenordner, Quellen } from "../../tests/web/browser.mjs";

const pruefer = process.argv[2] || path.join(Quellen, "build/tools/rudo-pruefen");
const Runden = 3;
const arbeit = mkdtempSync(path.join(tmpdir(), "rudo-klasse-bench-"));
try {
  const raum = path.join(Quellen, "examples/beispiel.raum");
  const ordner = path.join(arbeit, "klasse");
  mkdirSync(ordner);
  let programm = ":VARIABLEN\r\n:START\r\n";
  for (let i = 0; i < 998; ++i) programm += i % 2 ? "rechtsdrehen\r\n" : "linksdrehen\r\n";
  for (let n = 0; n < 100; ++n) writeFileSync(path.join(ordner, `p${100 + n}.programm`), programm);

  let nativ = Infinity;
  for (let r = 0; r < Runden; ++r) {
    const anfang = process.hrtime.bigint();
    try {
      execFileSync(pruefer, ["--json", "--bericht", path.join(arbeit, "bericht.html"), raum, ordner], { stdio: "ignore" });
    } catch { /* exit 1: not every program reached the goal */ }
    nativ = Math.min(nativ, Number(process.hrtime.bigint() - anfang) / 1e6);
  }

  const browser = await starteBrowser();
  let seite = Infinity;
  try {
    const s = await (await browser.newContext({ viewport: { width: 1300, height: 900 } })).newPage();
    await s.goto(pathToFileURL(path.join(Seitenordner, "klasse.html")).href);
    await s.waitForSelector("body[data-bereit='1']", { timeout: 20000 });
    await s.setInputFiles("#RaumWahl", raum);
    await s.setInputFiles("#ProgrammWahl", readdirSync(ordner).map((n) => path.join(ordner, n)));
    await s.waitForFunction(() => !document.getElementById("Pruefen").disabled);
    for (let r = 0; r < Runden; ++r) {
      // From the click to the report shown: the worker's start, the files
      // handed over, the runs, the documents, the report in its frame.
      const ms = await s.evaluate((runde) => new Promise((ja) => {
        const anfang = performance.now();
        new MutationObserver((_, b) => {
          if (Number(document.body.dataset.fertig || 0) > runde) { b.disconnect(); ja(performance.now() - anfang); }
        }).observe(document.body, { attributes: true });
        document.getElementById("Pruefen").click();
      }), r);
      seite = Math.min(seite, ms);
    }
  } finally {
    await browser.close();
  }
  console.log(`100 Programme zu 1000 Zeilen, JSON und Bericht (beste von ${Runden}):`);
  console.log(`  rudo-pruefen: ${nativ.toFixed(0)} ms`);
  console.log(`  Seite (Worker): ${seite.toFixed(0)} ms`);
  console.log(`  Verhältnis Seite / rudo-pruefen: ${(seite / nativ).toFixed(2)} (Ziel höchstens 3)`);
} finally {
  rmSync(arbeit, { recursive: true, force: true });
}
