// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The goal dialog "Ziel definieren": its controls show what the core's
// goal input holds and hand every change to it; OK's checks and what is
// stored are the core's.
const $ = (id) => document.getElementById(id);
let seite = null;

function element(art, eigenschaften = {}, kinder = []) {
  const e = document.createElement(art);
  for (const [k, v] of Object.entries(eigenschaften)) {
    if (k === "text") e.textContent = v;
    else if (k in e) e[k] = v;
    else e.setAttribute(k, v);
  }
  e.append(...kinder);
  return e;
}

function rahmen(id, legende, kinder) {
  return element("fieldset", { id, className: "zielrahmen" }, [element("legend", { text: legende }), ...kinder]);
}

function check(id) {
  const c = element("input", { type: "checkbox", id });
  return element("label", { className: "zielcheck", htmlFor: id }, [c, " aktiviert"]);
}

function baue() {
  const d = element("dialog", { id: "ZielDefination", "aria-labelledby": "ZielTitel" }, [
    element("h2", { className: "titel", id: "ZielTitel", text: "Ziel definieren" }),
    element("div", { className: "zielflaeche" }, [
      rahmen("ZielFrame1", "Standort", [
        check("Check1"),
        element("canvas", { id: "Picture1", width: 80, height: 80 }),
        element("input", { type: "range", id: "VScroll1", min: 0, max: 19, step: 1, "aria-label": "Zeile des Ziels" }),
        element("input", { type: "range", id: "HScroll1Ziel", min: 0, max: 19, step: 1, "aria-label": "Spalte des Ziels" }),
        element("output", { id: "ZielLabel1" }),
      ]),
      rahmen("ZielFrame2", "Punkte", [
        check("Check2"),
        element("output", { id: "ZielLabel2" }),
        element("input", { type: "range", id: "HScroll2", min: 0, max: 399, step: 1, "aria-label": "Punkte des Ziels" }),
      ]),
      rahmen("ZielFrame3", "neuer Raum bei Ziel", [
        check("Check3"),
        element("span", { id: "ZielLabel3", text: "Datei:" }),
        element("button", { type: "button", id: "ZielCommand1", text: "Durchsuchen" }),
        element("input", { type: "text", id: "Text1Ziel", readOnly: true, spellcheck: false, "aria-label": "Datei" }),
      ]),
    ]),
    element("div", { className: "knoepfe" }, [
      element("button", { type: "button", id: "ZielCommand2", text: "OK" }), " ",
      element("button", { type: "button", id: "ZielCommand3", text: "Abbrechen" }),
    ]),
  ]);
  document.body.append(d);
  const k = () => seite.kern;
  const balken = [["HScroll1Ziel", 1], ["VScroll1", 2], ["HScroll2", 3]];
  for (const [id, n] of balken) $(id).addEventListener("input", () => { k().zielSetzeBalken(n, Number($(id).value)); zeige(); });
  for (const n of [1, 2, 3]) $("Check" + n).addEventListener("change", () => k().zielSetzeCheck(n, $("Check" + n).checked));
  $("ZielCommand1").addEventListener("click", async () => {
    await rufe("rudo_ziel_durchsuchen");
    zeige();
  });
  $("ZielCommand2").addEventListener("click", async () => {
    await rufe("rudo_ziel_ok");
    if (k().zielGespeichert()) d.close();
  });
  $("ZielCommand3").addEventListener("click", () => d.close());
  // Esc is "Abbrechen"; Enter on a control is "OK" (the default button).
  d.addEventListener("keydown", (e) => {
    if (e.key === "Enter" && e.target.tagName !== "BUTTON") { e.preventDefault(); $("ZielCommand2").click(); }
  });
  d.addEventListener("close", () => { offen = false; });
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
  for (const n of [1, 2, 3]) $("Check" + n).checked = k.zielCheck(n);
  $("HScroll1Ziel").value = String(k.zielBalken(1));
  $("VScroll1").value = String(k.zielBalken(2));
  $("HScroll2").value = String(k.zielBalken(3));
  $("ZielLabel1").textContent = k.zielText(1);
  $("ZielLabel2").textContent = k.zielText(2);
  $("Text1Ziel").value = k.zielText(3);
  const [links, oben] = k.zielVorschau();
  const g = $("Picture1").getContext("2d");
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
  baue();
  const item = $("UmgebungZiel");
  item.disabled = false;
  item.removeAttribute("title");
  item.addEventListener("click", oeffne);
}
