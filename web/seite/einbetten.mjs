// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes files as a string in a classic script, for a page opened through
// file://, which may start a worker only from a blob and may fetch no file:
//   node einbetten.mjs ZIEL NAME TEIL.js ...          ->  var NAME = "...";  (scripts joined)
//   node einbetten.mjs --base64 ZIEL NAME DATEI.wasm  ->  var NAME = "...";  (the bytes in base64)
import { readFileSync, writeFileSync } from "node:fs";

const argumente = process.argv.slice(2);
const base64 = argumente[0] === "--base64";
const [ziel, name, ...teile] = base64 ? argumente.slice(1) : argumente;
const text = base64 ? readFileSync(teile[0]).toString("base64")
  : teile.map((t) => readFileSync(t, "utf8")).join("\n;\n");
// The joined file carries the licence of its parts.
const kopf = ["FileCopyrightText: 2026 Die RUDO-Entwickler", "License-Identifier: GPL-3.0-or-later"].map((z) => `// SPDX-${z}\n`).join("");
writeFileSync(ziel, `${kopf}var ${name} = ${JSON.stringify(text)};\n`);
