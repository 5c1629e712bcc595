// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes files as a string in a classic script, for a page opened through
// file://, which may start a worker only from a blob and may fetch no file:
//   node einbetten.mjs ZIEL NAME TEIL.js ...          ->  var NAME = "...";  (scripts joined)
//   node einbetten.mjs --base64 ZIEL NAME DATEI.wasm  ->  var NAME = "...";  (the bytes in base64)
// and scripts and style sheets into a page, each in the place of its
// <script src="NAME"></script> or <link rel="stylesheet" href="NAME">:
//   node einbetten.mjs --seite ZIEL SEITE.html NAME DATEI [NAME DATEI ...]
// and the files of a folder, each as its bytes in base64 by its path in it:
//   node einbetten.mjs --ordner ZIEL NAME ORDNER      ->  var NAME = {"a/b.txt": "...", ...};
// and the offline keeper with the version of the page's files it keeps
// (their names and bytes), so that a changed page is a changed keeper:
//   node einbetten.mjs --fassung ZIEL sw.js ORDNER
import { createHash } from "node:crypto";
import { readFileSync, readdirSync, statSync, writeFileSync } from "node:fs";
import path from "node:path";

const argumente = process.argv.slice(2);
if (argumente[0] === "--fassung") {
  const [, ziel, dienst, ordner] = argumente;
  const text = readFileSync(dienst, "utf8"), liste = text.match(/const Dateien = \[([^\]]*)\]/);
  if (!liste || !text.includes('const Fassung = "entwicklung";')) throw new Error(`${path.basename(dienst)}: keine Fassung`);
  const h = createHash("sha256");
  for (const d of [...liste[1].matchAll(/"([^"]+)"/g)].map((m) => m[1]).filter((d) => d !== "./").sort())
    h.update(d + "\0").update(readFileSync(path.join(ordner, d))).update("\0");
  const fassung = h.digest("hex").slice(0, 16);
  writeFileSync(ziel, text.replace('const Fassung = "entwicklung";', () => `const Fassung = "${fassung}";`));
  process.exit(0);
}
if (argumente[0] === "--seite") {
  const [, ziel, seite, ...paare] = argumente;
  let html = readFileSync(seite, "utf8");
  for (let i = 0; i + 1 < paare.length; i += 2) {
    const [name, datei] = [paare[i], paare[i + 1]], stil = name.endsWith(".css");
    const marke = stil ? `<link rel="stylesheet" href="${name}">` : `<script src="${name}"></script>`;
    if (!html.includes(marke)) throw new Error(`${path.basename(seite)} lädt ${name} nicht`);
    const text = readFileSync(datei, "utf8").trimEnd();
    // The text must not end its element early: a script's "</script" is
    // escaped; a style sheet has no escape for it.
    if (stil && /<\/style/i.test(text)) throw new Error(`${name} enthält </style`);
    const element = stil ? "style" : "script";
    const sicher = stil ? text : text.replace(/<\/script/gi, "<\\/script");
    html = html.replace(marke, () => `<${element}>\n${sicher}\n</${element}>`);
  }
  writeFileSync(ziel, html);
  process.exit(0);
}
const kopf = ["FileCopyrightText: 2026 Die RUDO-Entwickler", "License-Identifier: GPL-3.0-or-later"].map((z) => `// SPDX-${z}\n`).join("");
if (argumente[0] === "--ordner") {
  const [, ziel, name, ordner] = argumente, dateien = {};
  const lies = (unter) => {
    for (const n of readdirSync(path.join(ordner, unter)).sort()) {
      const p = unter ? unter + "/" + n : n;
      if (statSync(path.join(ordner, p)).isDirectory()) lies(p);
      else dateien[p] = readFileSync(path.join(ordner, p)).toString("base64");
    }
  };
  lies("");
  writeFileSync(ziel, `${kopf}var ${name} = ${JSON.stringify(dateien)};\n`);
  process.exit(0);
}
const base64 = argumente[0] === "--base64";
const [ziel, name, ...teile] = base64 ? argumente.slice(1) : argumente;
const text = base64 ? readFileSync(teile[0]).toString("base64")
  : teile.map((t) => readFileSync(t, "utf8")).join("\n;\n");
// The joined file carries the licence of its parts.
writeFileSync(ziel, `${kopf}var ${name} = ${JSON.stringify(text)};\n`);
