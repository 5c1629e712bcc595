// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The goal dialog "Ziel definieren": its controls show what the core's
// goal input holds and hand every change to it; OK's checks and what is
// stored are the core's.
const $ = (id) => document.getElementById(id);
let seite = null;

// The dialog of index.html; its controls are bound here.
function verdrahte() {
  const d = $("ZielDefination");
  const k = () => seite.kern;
  const balken = [["ZielHScroll1", 1], ["ZielVScroll1", 2], ["ZielHScroll2", 3]];
  for (const [id, n] of balken) $(id).addEventListener("input", () => { k().zielSetzeBalken(n, Number($(id).value)); zeige(); });
  for (const n of [1, 2, 3]) $("ZielCheck" + n).addEventListener("change", () => k().zielSetzeCheck(n, $("ZielCheck" + n).checked));
  $("ZielCommand1").addEventListener("click", async () => {
    await rufe("rudo_ziel_durchsuchen");
    zeige();
  });
  // "OK" is the form's default button (Enter).
  d.addEventListener("submit", async (e) => {
    e.preventDefault();
    await rufe("rudo_ziel_ok");
    if (k().zielGespeichert()) d.close();
  });
  $("ZielCommand3").addEventListener("click", () => d.close());
  d.addEventListener("close", () => {
    offen = false;
    // (Closed during a call of its own, it is forgotten at the next opening.)
    if (seite.frei()) seite.kern.zielSchliessen();
  });
}

let offen = false;
// The dialog's own calls wait for a message box of the core but not for
// the page's guard (the dialog is modal: nothing else runs meanwhile).
async function rufe(name) {
  if (!offen) return;
  await seite.rufe(name);
}

// Every control from the core's goal input.
function zeige() {
  const k = seite.kern;
  for (const n of [1, 2, 3]) $("ZielCheck" + n).checked = k.zielCheck(n);
  $("ZielHScroll1").value = String(k.zielBalken(1));
  $("ZielVScroll1").value = String(k.zielBalken(2));
  $("ZielHScroll2").value = String(k.zielBalken(3));
  $("ZielLabel1").textContent = k.zielText(1);
  $("ZielLabel2").textContent = k.zielText(2);
  $("ZielText1").value = k.zielText(3);
  const [links, oben] = k.zielVorschau();
  const g = $("ZielPicture1").getContext("2d");
  g.fillStyle = "#fff";
  g.fillRect(0, 0, 80, 80);
  g.fillStyle = "#000";
  g.fillRect(links, oben, 4, 4);
}

// Centred on the screen, as the desktop's dialog opens.
export function mitte(d) {
  d.style.left = Math.max(0, Math.round((document.documentElement.clientWidth - d.offsetWidth) / 2)) + "px";
  d.style.top = Math.max(0, Math.round((document.documentElement.clientHeight - d.offsetHeight) / 2)) + "px";
}

function oeffne() {
  if (!seite.frei()) return;
  seite.kern.zielOeffnen();
  zeige();
  offen = true;
  const d = $("ZielDefination");
  d.showModal();
  mitte(d);
  $("ZielCommand2").focus();
}

export function verbindeZiel(teile) {
  seite = teile;
  verdrahte();
  $("UmgebungZiel").addEventListener("click", oeffne);
}
