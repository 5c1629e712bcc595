// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, for the page's tests and benchmarks; the
// built page folder; a small static server on 127.0.0.1.
import { createRequire } from "node:module";
import { createHash } from "node:crypto";
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const hier = path.dirname(fileURLToPath(import.meta.url));
export const Quellen = path.resolve(hier, "../..");
export const Seitenordner = path.resolve(process.env.RUDO_WEB_ORDNER || path.join(Quellen, "build-web/rudo-web"));
export const SeitenURL = pathToFileURL(path.join(Seitenordner, "index.html")).href;

const require = createRequire(path.join(Quellen, "web/package.json"));
const { chromium } = require("playwright-core");

export async function starteBrowser() {
  const args = ["--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-gpu", "--disable-quic", "--allow-file-access-from-files"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: process.env.CHROMIUM || "/usr/bin/chromium", headless: true, args });
}

// A fresh context (its own storage) with the page opened and started. The
// page is a browser's without the File System Access API (as Firefox's and
// Safari's): it opens files with its file picker and saves them as
// downloads. `vorDemLaden` runs in the page before its scripts, on every
// load (a test's stand-in for the API).
export async function neueSeite(browser, url = SeitenURL, kontext = null, vorDemLaden = ohneDateizugriff) {
  const k = kontext || (await browser.newContext({ acceptDownloads: true, viewport: { width: 1400, height: 860 } }));
  const seite = await k.newPage();
  await seite.addInitScript(vorDemLaden);
  seite.fehler = [];
  seite.on("pageerror", (e) => seite.fehler.push(String(e) + " " + (e.stack || "") + " errno=" + e.errno));
  await seite.goto(url);
  await seite.waitForSelector("body[data-bereit='1']", { timeout: 20000 });
  return seite;
}

export function ohneDateizugriff() {
  for (const name of ["showOpenFilePicker", "showSaveFilePicker"]) {
    delete window[name];
    if (name in window) window[name] = undefined;
  }
}

const Arten = { ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".svg": "image/svg+xml", ".webmanifest": "application/manifest+json" };

// Serves the page folder on 127.0.0.1 at a free port; `typen` changes the
// type a file is served as, by its ending.
export async function starteServer(ordner = Seitenordner, typen = {}) {
  const arten = { ...Arten, ...typen };
  const server = createServer(async (anfrage, antwort) => {
    let p = decodeURIComponent(new URL(anfrage.url, "http://127.0.0.1").pathname);
    if (p.endsWith("/")) p += "index.html";
    const datei = path.join(ordner, path.normalize(p));
    if (!datei.startsWith(ordner)) { antwort.writeHead(403).end(); return; }
    try {
      const inhalt = await readFile(datei);
      // Validators as a static server sends them: a browser may keep a file
      // and ask again whether it is still the same.
      const marke = `"${createHash("sha1").update(inhalt).digest("hex")}"`;
      const kopf = { "Content-Type": arten[path.extname(datei)] || "application/octet-stream", "ETag": marke,
        "Cache-Control": "no-cache" };
      if (anfrage.headers["if-none-match"] === marke) { antwort.writeHead(304, kopf).end(); return; }
      antwort.writeHead(200, kopf);
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404).end();
    }
  });
  await new Promise((ja) => server.listen(0, "127.0.0.1", ja));
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}
