// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// A file handed to the browser as a download: the page's way of saving, on
// the learner's page and on the class check's alike.
export function herunterladen(name, inhalt, art = "application/octet-stream") {
  const url = URL.createObjectURL(new Blob([inhalt], { type: art }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  // Late enough for the browser to have read it, even on a slow machine.
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}
