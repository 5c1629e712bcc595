// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads of a page as a learner's browser takes them: Debian's Chromium,
// headless, driven over its DevTools pipe (fd 3 and 4, JSON messages ended
// by a NUL) from the browser's side only. Playwright attaches DevTools'
// Runtime to every page, and with it V8 records a stack for every thrown
// exception, caught ones too (the core's file system throws and catches
// for a missing file); here no agent is in the page while it loads: a tab
// is sent to the page and left alone for a fixed time, and only then
// attached to, to read the times the page has marked.
import { spawn } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import os from "node:os";
import path from "node:path";

// vorsatz: a command that starts the browser, such as taskset with its
// CPUs (the browser's path and arguments follow it).
export async function starteChromium(args, groesse, vorsatz = []) {
  const profil = mkdtempSync(path.join(os.tmpdir(), "rudo-ohne-agent-"));
  const programm = process.env.CHROMIUM || "/usr/bin/chromium";
  const [befehl, ...davor] = vorsatz.length ? [...vorsatz, programm] : [programm];
  const kind = spawn(befehl, [...davor, ...args, "--headless",
    `--user-data-dir=${profil}`, "--remote-debugging-pipe", "--no-startup-window",
    // Without the sandbox, as Playwright starts it for the loads beside
    // these: the agent is what differs.
    "--no-sandbox",
    // A page of a headless browser no one looks at would count as in the
    // background; a learner's page in front is not held back.
    "--disable-background-timer-throttling", "--disable-backgrounding-occluded-windows",
    "--disable-renderer-backgrounding"], { stdio: ["ignore", "ignore", "ignore", "pipe", "pipe"] });
  const [hin, her] = [kind.stdio[3], kind.stdio[4]];
  let nummer = 0, rest = "";
  const offen = new Map();
  her.on("data", (stueck) => {
    const teile = (rest + stueck.toString("utf8")).split("\0");
    rest = teile.pop();
    for (const t of teile) {
      const n = JSON.parse(t);
      const f = n.id !== undefined && offen.get(n.id);
      if (!f) continue;  // an event: none is asked for
      offen.delete(n.id);
      if (n.error) f.nein(new Error(`${f.methode}: ${n.error.message}`));
      else f.ja(n.result);
    }
  });
  const zu = new Promise((ja) => kind.on("exit", ja));
  zu.then(() => { for (const f of offen.values()) f.nein(new Error(`Chromium ended (${f.methode})`)); });
  const sende = (methode, params = {}, sessionId) => new Promise((ja, nein) => {
    const id = ++nummer;
    offen.set(id, { ja, nein, methode });
    hin.write(JSON.stringify({ id, method: methode, params, ...(sessionId ? { sessionId } : {}) }) + "\0");
  });
  // A headless window counts its frame in its size: a blank page, asked,
  // tells how much, so that the measured pages get the viewport asked for.
  const probe = (await sende("Target.createTarget", { url: "about:blank", ...groesse })).targetId;
  const { sessionId } = await sende("Target.attachToTarget", { targetId: probe, flatten: true });
  const [rahmenX, rahmenY] = (await sende("Runtime.evaluate", { expression: "[outerWidth - innerWidth, outerHeight - innerHeight]",
    returnByValue: true }, sessionId)).result.value;
  await sende("Target.closeTarget", { targetId: probe });
  return {
    sende, fenster: { width: groesse.width + rahmenX, height: groesse.height + rahmenY },
    async schliesse() {
      await sende("Browser.close").catch(() => {});
      await zu;
      rmSync(profil, { recursive: true, force: true });
    },
  };
}

const warte = (ms) => new Promise((ja) => setTimeout(ja, ms));

// What the page marked, read once attached. The blank page sets
// window.fertig in its first frame; this page marks the frame in which the
// room is painted. A build of the page without that mark cannot be timed
// without an agent (the other loads watch it load): it counts as NaN.
const Lesen = `(async () => {
  const raum = performance.getEntriesByName("rudo-raum-gezeichnet")[0];
  return { t: raum ? raum.startTime : window.fertig, bereit: document.body?.dataset.bereit === "1",
    marken: performance.getEntriesByType("mark").filter((m) => m.name.startsWith("rudo")).map((m) => [m.name, m.startTime]),
    hinweis: document.getElementById("Hinweis")?.hidden === false };
})()`;
const Bereit = `new Promise((ja) => { const f = () => document.body.dataset.bereit === "1" ? ja(true) : setTimeout(f, 20); f(); })`;

// One load of `url` in the browser context `kontext` (undefined: the
// browser's own). `ruhe` ms after the navigation the load is taken to be
// done; a load whose time is not yet marked by then had an agent in it
// while it loaded and is taken again, left alone twice as long.
export async function ladezeitOhneAgent(chromium, kontext, url, leer, ruhe = 1500) {
  for (let warten = ruhe; warten <= 8 * ruhe; warten *= 2) {
    // A tab open on a blank page, sent to the page as a learner types its
    // address: a tab opened at the page's address would count its renderer
    // process starting too (some 30 ms), which the loads above do not. The
    // session that sends it enables no domain and is detached at once,
    // while the page's file is still being fetched.
    const { targetId } = await chromium.sende("Target.createTarget", { url: "about:blank", ...chromium.fenster,
      ...(kontext ? { browserContextId: kontext } : {}) });
    await warte(300);  // the blank page's renderer up, as in a tab open before
    const hin = (await chromium.sende("Target.attachToTarget", { targetId, flatten: true })).sessionId;
    chromium.sende("Page.navigate", { url }, hin).catch(() => {});  // its answer comes to no one
    await chromium.sende("Target.detachFromTarget", { sessionId: hin });
    await warte(warten);
    const { sessionId } = await chromium.sende("Target.attachToTarget", { targetId, flatten: true });
    const auswerten = async (expression) => (await chromium.sende("Runtime.evaluate",
      { expression, awaitPromise: true, returnByValue: true }, sessionId)).result.value;
    const l = await auswerten(Lesen);
    if (l.hinweis) throw new Error(`${url}: the page says another RUDO is open in this browser`);
    const fertig = leer ? l.t !== undefined : l.bereit || l.marken.some(([n]) => n === "rudo-raum-gezeichnet");
    // Closed only once the page is ready: it stores its last state then.
    if (!leer) await auswerten(Bereit);
    await chromium.sende("Target.closeTarget", { targetId });
    // Gone from the browser (its lock of one RUDO too) before the next load.
    while ((await chromium.sende("Target.getTargets")).targetInfos.some((z) => z.targetId === targetId)) await warte(10);
    if (fertig) return { t: l.t ?? NaN, m: leer ? null : l.marken, warten };
  }
  throw new Error(`${url}: not loaded after ${8 * ruhe} ms`);
}
