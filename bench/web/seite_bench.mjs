// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark (not a test) of the browser page in headless Chromium:
//  - the weight of the page folder, each file gzip-compressed (goal <= 1.5 MB);
//  - the time from navigation to the room drawn, against a blank page with
//    one canvas (goal <= 3 x), median of several loads taken in turns with
//    the blank page's, through file:// and from a server on 127.0.0.1, each
//    cold (first visit) and warm (cached); then without a DevTools agent,
//    and without one on two CPUs (a school's two-core laptop); other builds
//    of the page beside it where RUDO_WEB_VERGLEICH names their folders;
//  - a run of 1000 executed lines at speed 100: wall time against the ideal
//    10 s (goal <= 1.02), and the browser's CPU time per executed line.
// Prints one line per figure; the last line is the page's CPU per line in
// microseconds, for scripts/web_bench.sh to print beside the desktop's.
import { mkdtempSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";
import { SeitenURL, Seitenordner, Quellen, starteServer } from "../../tests/web/browser.mjs";
import { ladezeitOhneAgent, starteChromium } from "./ohne_agent.mjs";

const require = createRequire(path.join(Quellen, "web/package.json"));
const { chromium } = require("playwright-core");

function dateien(ordner) {
  return readdirSync(ordner).flatMap((n) => {
    const p = path.join(ordner, n);
    return statSync(p).isDirectory() ? dateien(p) : [p];
  });
}
let roh = 0, gz = 0;
for (const d of dateien(Seitenordner)) {
  const b = readFileSync(d);
  roh += b.length;
  gz += gzipSync(b, { level: 9 }).length;
}
console.log(`page weight: ${(roh / 1e6).toFixed(3)} MB, gzip ${(gz / 1e6).toFixed(3)} MB (goal <= 1.5 MB)`);

const profil = mkdtempSync(path.join(os.tmpdir(), "rudo-bench-"));
const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
  "--no-first-run", "--disable-gpu", "--disable-quic"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const kontext = await chromium.launchPersistentContext(profil, {
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args,
  viewport: { width: 1400, height: 860 },
});

// The CPU time (s) of every process of this browser (its profile is ours).
function browserCpu() {
  const tick = 100;  // USER_HZ on Linux
  let summe = 0;
  for (const pid of readdirSync("/proc").filter((n) => /^\d+$/.test(n))) {
    try {
      if (!readFileSync(`/proc/${pid}/cmdline`, "latin1").includes(profil)) continue;
      const felder = readFileSync(`/proc/${pid}/stat`, "latin1").split(") ")[1].split(" ");
      summe += (Number(felder[11]) + Number(felder[12])) / tick;
    } catch { /* ended meanwhile */ }
  }
  return summe;
}

const median = (l) => [...l].sort((a, b) => a - b)[Math.floor(l.length / 2)];
const leerOrdner = mkdtempSync(path.join(os.tmpdir(), "rudo-leer-"));
writeFileSync(path.join(leerOrdner, "index.html"), `<!DOCTYPE html><html><body><canvas id="c" width="476" height="476"></canvas><script>
const g = document.getElementById("c").getContext("2d"); g.fillStyle = "#c8c8c8"; g.fillRect(0, 0, 476, 476);
requestAnimationFrame(() => { window.fertig = performance.now(); });</script></body></html>`);

// The moment the room is drawn, against navigation start (0 of
// performance.now()): the frame in which the browser paints the room the
// core drew from the last state. The page marks it itself; a page without
// the mark counts from its being ready (body[data-bereit]), seen the moment
// it is set, to the next frame.
const VorDemLaden = () => {
  new MutationObserver(() => {
    if (document.body.dataset.bereit === "1" && !window.bereitGesehen) {
      window.bereitGesehen = true;
      requestAnimationFrame(() => { window.fertig = performance.now(); });
    }
  }).observe(document, { attributes: true, subtree: true, attributeFilter: ["data-bereit"] });
};
async function ladezeit(kontext, url, leer) {
  const s = await kontext.newPage();
  if (!leer) await s.addInitScript(VorDemLaden);
  await s.goto(url);
  let t, m = null;
  if (leer) {
    await s.waitForFunction(() => window.fertig);
    t = await s.evaluate(() => window.fertig);
  } else {
    await s.waitForFunction(() => performance.getEntriesByName("rudo-raum-gezeichnet").length || window.fertig,
      null, { timeout: 20000 });
    await s.waitForSelector("body[data-bereit='1']");
    t = await s.evaluate(() => performance.getEntriesByName("rudo-raum-gezeichnet")[0]?.startTime ?? window.fertig);
    m = await s.evaluate(() => performance.getEntriesByType("mark").filter((m) => m.name.startsWith("rudo"))
      .map((m) => [m.name, m.startTime]));
  }
  await s.close();
  return { t, m };
}
// Beside this page, other builds of it (RUDO_WEB_VERGLEICH: folders
// separated by ":"), measured in the same rounds, e.g. main's.
const vergleich = (process.env.RUDO_WEB_VERGLEICH || "").split(":").filter(Boolean).map((o) => path.resolve(o));
const server = [];
const ziele = [{ name: "blank canvas page", leer: true, file: "file://" + path.join(leerOrdner, "index.html") }];
for (const ordner of [Seitenordner, ...vergleich]) {
  const { server: sv, url } = await starteServer(ordner);
  server.push(sv);
  ziele.push({ name: ordner === Seitenordner ? "room drawn" : ordner, leer: false, http: url,
    file: pathToFileURL(path.join(ordner, "index.html")).href });
}
{
  const { server: sv, url } = await starteServer(leerOrdner);
  server.push(sv);
  ziele[0].http = url;
}
const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args });
// Loads taken in turns (the blank page, this page, the others; the order
// turned round every other round), so that a machine busy for a while
// weighs on all alike.
const Proben = Number(process.env.RUDO_BENCH_LADUNGEN || 11);
// How long a load without an agent is left alone before its times are read.
const Ruhe = 1500;
console.log(`time from navigation to the room drawn (median of ${Proben} loads, taken in turns with the blank page), ` +
  "against a blank page with one canvas (goal <= 3 x):");
const kontextArgs = { viewport: { width: 1400, height: 860 } };
// One line for this page and each other build: its median against the
// blank page's, the range of its loads, and each of its marks' median.
function drucke(wie, art, zeiten, marken) {
  const tl = median(zeiten[0]);
  const zeile = wie === "file" ? "file://" : "http";
  for (const [j, z] of ziele.entries()) {
    if (z.leer) continue;
    const ts = median(zeiten[j]);
    console.log(`  ${zeile.padEnd(7)} ${art}: ${z.name} after ${ts.toFixed(1)} ms, blank canvas page ${tl.toFixed(1)} ms: ` +
      `${(ts / tl).toFixed(2)} x (loads ${Math.min(...zeiten[j]).toFixed(0)}..${Math.max(...zeiten[j]).toFixed(0)} ms)`);
    // Each mark's median over the loads.
    const namen = marken[j][0].map(([n]) => n);
    console.log(`    the page's marks (ms, median): ${namen.map((n) =>
      `${n} ${median(marken[j].map((l) => l.find(([x]) => x === n)?.[1] ?? NaN)).toFixed(0)}`).join(", ")}`);
  }
}
for (const wie of ["file", "http"]) {
  for (const art of ["cold", "warm"]) {
    const zeiten = ziele.map(() => []), marken = ziele.map(() => []);
    // Cold: a fresh browser profile for each load (nothing cached, nothing
    // stored); warm: one profile for each page, visited once before.
    const warm = art === "warm" ? await Promise.all(ziele.map(() => browser.newContext(kontextArgs))) : null;
    if (warm) for (const [j, z] of ziele.entries()) await ladezeit(warm[j], z[wie], z.leer);
    for (let i = 0; i < Proben; ++i) {
      const reihe = [...ziele.keys()];
      if (i % 2) reihe.reverse();
      for (const j of reihe) {
        const k = warm ? warm[j] : await browser.newContext(kontextArgs);
        const { t, m } = await ladezeit(k, ziele[j][wie], ziele[j].leer);
        zeiten[j].push(t);
        if (m) marken[j].push(m);
        if (!warm) await k.close();
      }
    }
    if (warm) for (const k of warm) await k.close();
    drucke(wie, art, zeiten, marken);
  }
}
await browser.close();

// The same four figures once more, with no DevTools agent in the page while
// it loads (ohne_agent.mjs), as a learner's browser loads it: cold in a
// fresh browser context for each load, warm in one context for each page,
// visited once before, as above; in turns with the blank page alike.
async function ohneAgent(titel, vorsatz) {
  console.log(titel);
  const pfeife = await starteChromium(args, kontextArgs.viewport, vorsatz);
  let nochmals = 0;
  for (const wie of ["file", "http"]) {
    for (const art of ["cold", "warm"]) {
      const zeiten = ziele.map(() => []), marken = ziele.map(() => []);
      const neuerKontext = async () => (await pfeife.sende("Target.createBrowserContext")).browserContextId;
      const weg = (k) => pfeife.sende("Target.disposeBrowserContext", { browserContextId: k });
      const warm = art === "warm" ? await Promise.all(ziele.map(neuerKontext)) : null;
      if (warm) for (const [j, z] of ziele.entries()) await ladezeitOhneAgent(pfeife, warm[j], z[wie], z.leer, Ruhe);
      for (let i = 0; i < Proben; ++i) {
        const reihe = [...ziele.keys()];
        if (i % 2) reihe.reverse();
        for (const j of reihe) {
          const k = warm ? warm[j] : await neuerKontext();
          const { t, m, warten } = await ladezeitOhneAgent(pfeife, k, ziele[j][wie], ziele[j].leer, Ruhe);
          if (warten > Ruhe) ++nochmals;
          zeiten[j].push(t);
          if (m) marken[j].push(m);
          if (!warm) await weg(k);
        }
      }
      if (warm) for (const k of warm) await weg(k);
      drucke(wie, art, zeiten, marken);
    }
  }
  if (nochmals) console.log(`  (${nochmals} loads not done in ${Ruhe} ms, taken again left alone longer)`);
  await pfeife.schliesse();
}
await ohneAgent("the same without a DevTools agent in the page (as a learner's browser), " +
  `left alone ${Ruhe} ms each, then read:`, []);
// A school's small laptop or Chromebook has two cores: the browser (all of
// its processes) confined to two of this machine's (the last two, where the
// system's own work is least), the blank page alike. Headless Chromium
// loads its own address bar's popup (a page of its own) with every new tab;
// on two cores that work competes with the measured page's most of all.
// The CPUs this process may use ("0-3,8" in /proc/self/status).
const erlaubt = (readFileSync("/proc/self/status", "latin1").match(/^Cpus_allowed_list:\s*(\S+)/m)?.[1] ?? "")
  .split(",").filter(Boolean).flatMap((t) => {
    const [von, bis = von] = t.split("-").map(Number);
    return Array.from({ length: bis - von + 1 }, (_, i) => von + i);
  });
if (erlaubt.length > 2) {
  const zwei = erlaubt.slice(-2).join(",");
  await ohneAgent(`the same with the browser on two CPUs (${zwei} of ${erlaubt.length}, taskset), as a two-core machine:`,
    ["taskset", "-c", zwei]);
}
for (const sv of server) sv.close();

// The run: 1000 lines that never reach the goal, at speed 100.
const seite = await kontext.newPage();
await seite.goto(SeitenURL);
await seite.waitForSelector("body[data-bereit='1']");
const programm = ":VARIABLEN\n:START\n" + "linksdrehen\n".repeat(1000);
await seite.click("#Text1 .cm-content");
await seite.keyboard.press("Control+A");
await seite.keyboard.insertText(programm);
await seite.fill("#HScroll1", "100");
await seite.waitForTimeout(500);
// Measured in the page: from the click on "Programmstart" to the box of the
// end of the program (the 1001st tick) opening.
await seite.evaluate(() => {
  document.getElementById("Command1").addEventListener("click", () => { window.laufStart = performance.now(); }, true);
  const m = document.getElementById("Meldung");
  new MutationObserver(() => { if (m.open && !window.laufEnde) window.laufEnde = performance.now(); })
    .observe(m, { attributes: true });
});
const cdp = await kontext.newCDPSession(seite);
await cdp.send("Performance.enable");
const aufgaben = async () => (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
const haupt0 = await aufgaben();
const cpu0 = browserCpu();
await seite.click("#Command1");
// Polled seldom from outside: a poll at every frame would cost the browser more than the run.
await seite.waitForFunction(() => window.laufEnde, null, { polling: 1000, timeout: 60000 });
const cpu = browserCpu() - cpu0;
const haupt = (await aufgaben()) - haupt0;
const wand = (await seite.evaluate(() => window.laufEnde - window.laufStart)) / 1000;
const meldung = await seite.textContent("#MeldungText");
console.log(`1000 lines at speed 100: ${wand.toFixed(3)} s, ideal 10 s, ratio ${(wand / 10).toFixed(4)} (goal <= 1.02); end message "${meldung}"`);
console.log(`page CPU per executed line: ${(cpu / 1000 * 1e6).toFixed(0)} us (all browser processes, ${cpu.toFixed(2)} s in all), ` +
  `of which the page's main thread ${(haupt / 1000 * 1e6).toFixed(0)} us`);

// Typing into a program of 1000 lines at its first line: every keystroke
// walks the sections of all lines and colours the lines in sight. One RUDO
// to a browser: the run's page goes first.
await seite.close();
const tippen = await kontext.newPage();
await tippen.goto(SeitenURL);
await tippen.waitForSelector("body[data-bereit='1']");
const lang = ":VARIABLEN\na[10]\n:START\n" +
  Array.from({ length: 1000 }, (_, i) => (i % 3 ? `  VOR ' Schritt ${i}` : "IF IstWand")).join("\n");
await tippen.click("#Text1 .cm-content");
await tippen.keyboard.press("Control+A");
await tippen.keyboard.insertText(lang);
await tippen.keyboard.press("Control+Home");
const tcdp = await kontext.newCDPSession(tippen);
await tcdp.send("Performance.enable");
const tAufgaben = async () => (await tcdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
const tasten = "' x = 12 VOR ".repeat(8);
const t0 = await tAufgaben();
await tippen.keyboard.type(tasten);
await tippen.waitForTimeout(200);
const proTaste = ((await tAufgaben()) - t0) / tasten.length;
console.log(`typing at the top of 1003 lines: ${(proTaste * 1000).toFixed(2)} ms of the page's main thread per keystroke`);
await kontext.close();
console.log((cpu / 1000 * 1e6).toFixed(0));
