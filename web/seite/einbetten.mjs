// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes files as a string in a classic script, for a page opened through
// file://, which may start a worker only from a blob and may fetch no file:
//   node einbetten.mjs ZIEL NAME TEIL.js ...          ->  var NAME = "...";  (scripts joined)
//   node einbetten.mjs --base64 ZIEL NAME DATEI.wasm  ->  var NAME = "...";  (the bytes in base64)
// and a script into a page, in the place of its <script src="NAME">:
//   node einbetten.mjs --seite ZIEL SEITE.html NAME SKRIPT.js
import { readFileSync, writeFileSync } from "node:fs";
import path from "node:path";

const argumente = process.argv.slice(2);
if (argumente[0] === "--seite") {
  const [, ziel, seite, name, skript] = argumente;
  const html = readFileSync(seite, "utf8"), marke = `<script src="${name}"></script>`;
  if (!html.includes(marke)) throw new Error(`${path.basename(seite)} lädt ${name} nicht`);
  const text = readFileSync(skript, "utf8").replace(/<\/script/gi, "<\\/script");
  writeFileSync(ziel, html.replace(marke, () => `<script>\n${text.trimEnd()}\n</script>`));
  process.exit(0);
}
const base64 = argumente[0] === "--base64";
const [ziel, name, ...teile] = base64 ? argumente.slice(1) : argumente;
const text = base64 ? readFileSync(teile[0]).toString("base64")
  : teile.map((t) => readFileSync(t, "utf8")).join("\n;\n");
// The joined file carries the licence of its parts.
const kopf = ["FileCopyrightText: 2026 Die RUDO-Entwickler", "License-Identifier: GPL-3.0-or-later"].map((z) => `// SPDX-${z}\n`).join("");
writeFileSync(ziel, `${kopf}var ${name} = ${JSON.stringify(text)};\n`);
