// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Joins scripts into one and writes it as a string in a classic script:
//   node einbetten.mjs ZIEL NAME TEIL.js ...  ->  var NAME = "...";
import { readFileSync, writeFileSync } from "node:fs";

const [ziel, name, ...teile] = process.argv.slice(2);
const text = teile.map((t) => readFileSync(t, "utf8")).join("\n;\n");
writeFileSync(ziel, `// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler\n// SPDX-License-Identifier: GPL-3.0-or-later\nvar ${name} = ${JSON.stringify(text)};\n`);
