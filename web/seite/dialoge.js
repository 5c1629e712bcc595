// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and the save box as modal dialogs. A box never covers
// RUDO's cell: the learner reads the message while seeing where RUDO stands.
const $ = (id) => document.getElementById(id);

// The screen rectangle of room cell `feld` (-1: none).
function zellRechteck(feld) {
  const c = $("Feld").getBoundingClientRect();
  if (feld < 0 || feld > 399) return null;
  const k = c.width / 476;
  const x = c.left + 24 * (feld % 20) * k, y = c.top + 24 * Math.floor(feld / 20) * k;
  return { left: x, top: y, right: x + 20 * k, bottom: y + 20 * k };
}

const ueberlappt = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

// Beside the room where there is room for it, else above or below the cell.
export function platziere(dialog, feld) {
  dialog.style.left = "0px";
  dialog.style.top = "0px";
  const b = dialog.offsetWidth, h = dialog.offsetHeight;
  const vw = document.documentElement.clientWidth, vh = document.documentElement.clientHeight;
  const raum = $("Feld").getBoundingClientRect();
  const zelle = zellRechteck(feld);
  const mitte = (a, g) => Math.max(8, Math.min(a, g - 8));
  const y0 = mitte(raum.top + 40, vh - h);
  const kandidaten = [
    { left: raum.right + 24, top: y0 },
    { left: raum.left - b - 24, top: y0 },
  ];
  if (zelle) {
    const x = mitte(zelle.left + 10 - b / 2, vw - b);
    kandidaten.push({ left: x, top: zelle.bottom + 16 }, { left: x, top: zelle.top - h - 16 });
    kandidaten.push({ left: zelle.left < vw / 2 ? vw - b - 8 : 8, top: mitte((vh - h) / 2, vh - h) });
  }
  kandidaten.push({ left: (vw - b) / 2, top: (vh - h) / 2 });
  const passt = (k) => k.left >= 0 && k.top >= 0 && k.left + b <= vw && k.top + h <= vh;
  let wahl = kandidaten.find((k) => passt(k) && !(zelle && ueberlappt(zelle, { ...k, right: k.left + b, bottom: k.top + h })));
  if (!wahl) wahl = kandidaten[kandidaten.length - 1];
  dialog.style.left = Math.round(wahl.left) + "px";
  dialog.style.top = Math.round(wahl.top) + "px";
}

// The box with `knoepfe` ([caption, value]); resolves with the value of the
// button pressed, Esc gives `beiEsc`.
function box(text, titel, feld, knoepfe, beiEsc) {
  const d = $("Meldung");
  $("MeldungTitel").textContent = titel;
  $("MeldungText").textContent = text;
  const leiste = $("MeldungKnoepfe");
  leiste.replaceChildren();
  for (const [aufschrift, wert] of knoepfe) {
    const k = document.createElement("button");
    k.textContent = aufschrift;
    k.value = wert;
    leiste.append(k, " ");
  }
  return new Promise((fertig) => {
    const abbruch = (e) => {
      e.preventDefault();
      if (beiEsc !== null) { d.returnValue = beiEsc; d.close(beiEsc); }
    };
    d.addEventListener("cancel", abbruch);
    d.addEventListener("close", () => {
      d.removeEventListener("cancel", abbruch);
      fertig(d.returnValue);
    }, { once: true });
    d.returnValue = "";
    d.showModal();
    platziere(d, feld);
    leiste.firstChild.focus();
  });
}

export async function zeige(text, titel, feld) {
  await box(text, titel, feld, [["OK", "ok"]], "ok");
}

// Ja and Nein; Esc answers Nein, as on the desktop.
export async function frage(text, titel, feld) {
  return (await box(text, titel, feld, [["Ja", "ja"], ["Nein", "nein"]], "nein")) === "ja";
}

// The save box: a file name, or null when cancelled.
export function frageDateiname(vorschlag) {
  const d = $("Speichern"), feld = $("Dateiname");
  feld.value = vorschlag;
  return new Promise((fertig) => {
    d.addEventListener("close", () => fertig(d.returnValue === "ok" ? feld.value.trim() : null), { once: true });
    d.returnValue = "";
    d.showModal();
    platziere(d, -1);
    feld.focus();
    feld.select();
  });
}
