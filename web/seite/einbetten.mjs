// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Joins scripts into one and writes it as a string in a classic script:
//   node einbetten.mjs ZIEL NAME TEIL.js ...  ->  var NAME = "...";
import { readFileSync, writeFileSync } from "node:fs";

const [ziel, name, ...teile] = process.argv.slice(2);
const text = teile.map((t) => readFileSync(t, "utf8")).join("\n;\n");
// The joined file carries the licence of its parts.
const kopf = ["FileCopyrightText: 2026 Die RUDO-Entwickler", "License-Identifier: GPL-3.0-or-later"].map((z) => `// SPDX-${z}\n`).join("");
writeFileSync(ziel, `${kopf}var ${name} = ${JSON.stringify(text)};\n`);
