// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the core and the page's later parts. The core's WebAssembly has
// begun to compile in the page's head (vorab.js) while the scripts load.
import { verbinde } from "./kernschnittstelle.js";

export const Wasm = "rudo-kern.wasm";

// A classic script added to the page (file:// allows these, not modules).
export function ladeSkript(quelle) {
  return new Promise((ja, nein) => {
    const s = document.createElement("script");
    s.src = quelle;
    s.onload = () => ja();
    s.onerror = () => nein(new Error(quelle + " fehlt"));
    document.head.append(s);
  });
}

async function modul() {
  try {
    return await self.rudoVorab.wasm;
  } catch (e) {
    if (!/^https?:$/.test(location.protocol)) throw e;
    // A server that names the file's type otherwise: compiled from its bytes.
    const antwort = await fetch(Wasm, { credentials: "same-origin" });
    if (!antwort.ok) throw e;
    return WebAssembly.compile(await antwort.arrayBuffer());
  }
}

// The core's module (rudo-kern.js) with `seite`, the page's side of the
// windows; rejected when the core cannot load (a file missing, a browser
// without what it needs): the page then says so.
export function ladeKern(seite) {
  return new Promise((ja, nein) => {
    self.RudoKern({
      seite,
      instantiateWasm(imports, fertig) {
        modul()
          .then((m) => WebAssembly.instantiate(m, imports).then((instanz) => fertig(instanz, m)))
          .catch((e) => {
            console.error("RUDO: der Kern lädt nicht", e);
            nein(e);
          });
        return {};
      },
    }).then((k) => ja(verbinde(k)), nein);
  });
}
