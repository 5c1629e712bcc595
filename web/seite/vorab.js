// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page begins at once, in its head (the build writes this script
// into index.html), while its scripts and styles load: the core's
// WebAssembly compiling, the lock of one RUDO per browser and the last
// state read from the browser's storage. haupt.js takes them from
// self.rudoVorab.
import { lies } from "./speicher.js";

// Compiled as it downloads where the browser can (Safari before 15 cannot).
const kompiliere = (antwort) => (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(antwort)
  : antwort.then((a) => a.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

// From a web server the WebAssembly is its own file; through file://, which
// lets a page fetch no file, it comes as the text of a classic script.
function wasm() {
  if (/^https?:$/.test(location.protocol)) return kompiliere(fetch("rudo-kern.wasm", { credentials: "same-origin" }));
  return new Promise((ja, nein) => {
    const s = document.createElement("script");
    s.src = "rudo-kern-wasm.js";
    s.onload = ja;
    s.onerror = nein;
    document.head.append(s);
  }).then(() => {
    const url = "data:application/wasm;base64," + self.RudoKernWasm;
    self.RudoKernWasm = null;
    return kompiliere(fetch(url));
  });
}

// true: this page may be RUDO; it keeps the lock while it is open. Without
// the lock API haupt.js asks the other tabs itself (null).
function sperre() {
  if (!navigator.locks) return null;
  return new Promise((ja) => navigator.locks.request("rudo", { ifAvailable: true }, (s) => {
    ja(!!s);
    return s ? new Promise(() => {}) : undefined;
  }));
}

const vorab = { wasm: wasm(), sperre: sperre(), gespeichert: lies().catch(() => ({})) };
vorab.wasm.catch(() => {});
self.rudoVorab = vorab;
