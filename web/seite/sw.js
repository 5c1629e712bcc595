// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the page's files, so that the installed page works offline: each is
// fetched from the server while it answers (so a school's update arrives at
// once, all files of one version together) and kept; without a network the
// kept copy serves.
const Ablage = "rudo-v2";
const Dateien = ["./", "index.html", "rudo.css", "rudo.js", "rudo-editor.js", "rudo-kern.js", "rudo-kern.wasm", "rudo.svg", "manifest.webmanifest",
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
  e.respondWith(caches.open(Ablage).then((c) =>
    fetch(e.request).then((antwort) => {
      if (antwort.ok) c.put(e.request, antwort.clone());
      return antwort;
    }).catch(async () => (await c.match(e.request, { ignoreSearch: true })) || Response.error())));
});
