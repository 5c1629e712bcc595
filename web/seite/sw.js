// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files, so that the installed page works offline and
// starts without waiting for the network. The kept files answer at once,
// all of one version together. A school's update arrives with the next
// load: the build writes the version of the page's files into this script
// (Fassung), so that a changed page is a changed script; the browser checks
// the script on each visit, and the new one keeps the new files (asked of
// the server itself, past any cache in between) before it takes over and
// drops the old ones. The open page goes on with the files it started with.
const Fassung = "entwicklung";
const Ablage = "rudo-" + Fassung;
const Dateien = ["./", "index.html", "rudo.js", "rudo-editor.js", "rudo-kern.js", "rudo-kern.wasm", "rudo-aufgaben.js", "rudo.svg", "manifest.webmanifest",
  "hilfe/hilfe.html", "hilfe/index.html",
  "klasse.html", "klasse.css", "klasse.js", "klasse-arbeit.js"];

// Where the browser can, it answers the kept files from the kept ones itself,
// without starting this script first (the script's start would hold up
// every file of the page's load).
const Muster = (pfad) => new URL(pfad, self.registration.scope).pathname.replace(/[:*?+(){}\\]/g, "\\$&");
self.addEventListener("install", (e) => {
  try {
    if (e.addRoutes) {
      e.addRoutes(Dateien.map((d) => ({
        condition: { urlPattern: new URLPattern({ pathname: Muster(d), search: "" }), requestMethod: "get" },
        source: { cacheName: Ablage },
      }))).catch(() => {});
    }
  } catch { /* the fetch handler below answers all */ }
  e.waitUntil(caches.open(Ablage)
    .then((c) => c.addAll(Dateien.map((d) => new Request(d, { cache: "reload", credentials: "same-origin" }))))
    .then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((namen) => Promise.all(namen.filter((n) => n.startsWith("rudo-") && n !== Ablage).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});
// A kept file at once; any other from the server, and kept for offline use.
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET" || new URL(e.request.url).origin !== location.origin) return;
  e.respondWith(caches.open(Ablage).then(async (c) => {
    const gehalten = await c.match(e.request, { ignoreSearch: true });
    if (gehalten) return gehalten;
    try {
      const antwort = await fetch(e.request);
      if (antwort.ok) c.put(e.request, antwort.clone());
      return antwort;
    } catch {
      return Response.error();
    }
  }));
});
