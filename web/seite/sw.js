// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files, so that the installed page works offline: served
// from the cache first, the cache brought up to date when the network answers.
const Ablage = "rudo-v1";
const Dateien = ["./", "index.html", "rudo.css", "rudo.js", "rudo-kern.js", "rudo.svg", "manifest.webmanifest",
  "hilfe/hilfe.html", "hilfe/index.html", "bearbeiten.css",
  "klasse.html", "klasse.css", "klasse.js", "klasse-arbeit.js"];

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(Ablage).then((c) => c.addAll(Dateien)).then(() => self.skipWaiting()));
});
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
    .then((namen) => Promise.all(namen.filter((n) => n !== Ablage).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});
self.addEventListener("fetch", (e) => {
  if (e.request.method !== "GET") return;
  e.respondWith(caches.open(Ablage).then(async (c) => {
    const alt = await c.match(e.request, { ignoreSearch: true });
    const neu = fetch(e.request).then((antwort) => {
      if (antwort.ok) c.put(e.request, antwort.clone());
      return antwort;
    }).catch(() => alt);
    return alt || neu;
  }));
});
