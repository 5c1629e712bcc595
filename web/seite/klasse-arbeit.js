// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The worker of "Klasse prüfen": the room and the programs into the
// module's own file system, then rudo-pruefen's command line on them
// (--json, --bericht). The page hears which program is read, and at the
// end the JSON document, the report and the checker's messages.
/* global RudoKlasseKern */
const Ordner = "/klasse/", Programme = "/klasse/programme/", Bericht = "/klasse/bericht.html";

// The module once; the page learns how many bytes of a file the checker
// reads at most, and hands over no more.
const geladen = RudoKlasseKern().then((kern) => {
  self.postMessage({ art: "bereit", groesste: kern.groessteDatei() });
  return kern;
});

self.onmessage = async (e) => {
  const { raum, programme } = e.data;
  const kern = await geladen;
  const FS = kern.FS;
  FS.mkdir(Ordner);
  FS.mkdir(Programme);
  FS.writeFile(Ordner + raum.name, new Uint8Array(raum.bytes));
  for (const p of programme) FS.writeFile(Programme + p.name, new Uint8Array(p.bytes));
  // The checker opens each program file as it comes to it.
  const gelesen = new Set(), oeffnen = FS.open;
  FS.open = function (pfad, ...rest) {
    if (typeof pfad === "string" && pfad.startsWith(Programme) && !gelesen.has(pfad)) {
      gelesen.add(pfad);
      self.postMessage({ art: "fortschritt", fertig: gelesen.size - 1, von: programme.length });
    }
    return oeffnen.call(this, pfad, ...rest);
  };
  const status = kern.pruefen(Ordner + raum.name, Programme, Bericht);
  FS.open = oeffnen;
  let bericht = null;
  try { bericht = FS.readFile(Bericht, { encoding: "utf8" }); } catch { /* a usage error: no report */ }
  self.postMessage({ art: "fertig", status, json: kern.json(), fehler: kern.fehler(), bericht });
};
