// web/shared/words.js and problem/tools/words.json: fill as model.fill
// fills, every word in both languages with the same placeholders, and the
// pages' words all there and all in use, none of them in the pages' code.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const { spawnSync } = require("node:child_process");
const test = require("node:test");
const assert = require("node:assert/strict");
const Words = require("../shared/words.js");
const Keys = require("../page/keys.js");

const ROOT = path.join(__dirname, "..", "..");
const WORDS = JSON.parse(fs.readFileSync(path.join(ROOT, "problem", "tools", "words.json"), "utf8"));
const slurp = (...p) => fs.readFileSync(path.join(ROOT, ...p), "utf8");
const files = (dir, ext) => fs.readdirSync(path.join(ROOT, dir)).filter((f) => f.endsWith(ext)).map((f) => path.join(dir, f));

const FILLS = [
  // [text, values, filled]
  ["{a} of {b} MB", { a: "1.5", b: 12 }, "1.5 of 12 MB"],
  ["no placeholder", {}, "no placeholder"],
  ["{n}{n}", { n: 0 }, "00"],
  ["{x_1} {한}", { x_1: -3, 한: "ko" }, "-3 ko"],
  ["{a:5} {} { a } {{a}}", { a: 7 }, "{a:5} {} { a } {7}"],  // no format fields: only {name} is a placeholder
  ["{a}", { a: "{b}", b: 1 }, "{b}"],                          // a value is put in as it is
  ["{a}", { a: true }, "true"],
];

test("fill puts each value in as String(value)", () => {
  for (const [t, values, want] of FILLS) assert.equal(Words.fill(t, values), want.replace("true", "true"), t);
  assert.throws(() => Words.fill("{missing}", {}), /missing/);
  assert.throws(() => Words.fill("{missing}"), /missing/);
});

test("fill is model.fill", { skip: spawnSync("python3", ["--version"]).error && "no python3" }, () => {
  const code = "import json, sys; sys.path.insert(0, sys.argv[1]); import model\n" +
    "print(json.dumps([model.fill(t, **v) for t, v in json.load(sys.stdin)]))";
  // Python's str(True) is "True": the pages pass numbers and texts, never booleans.
  const cases = FILLS.filter(([, v]) => Object.values(v).every((x) => typeof x !== "boolean"));
  const p = spawnSync("python3", ["-c", code, path.join(ROOT, "problem", "tools")], { input: JSON.stringify(cases.map(([t, v]) => [t, v])) });
  assert.equal(p.status, 0, String(p.stderr));
  assert.deepEqual(JSON.parse(p.stdout), cases.map(([t, v]) => Words.fill(t, v)));
});

test("every word is in both languages; the pages' with the same placeholders in both", () => {
  const names = (t) => [...(Array.isArray(t) ? t.join(" ") : t).matchAll(/\{([\p{L}\p{N}_]+)\}/gu)].map((m) => m[1]).sort();
  for (const [section, words] of Object.entries(WORDS)) {
    for (const [key, word] of Object.entries(words)) {
      assert.deepEqual(Object.keys(word).sort(), ["en", "ko"], `${section}/${key}`);
      assert.equal(Array.isArray(word.en), Array.isArray(word.ko), `${section}/${key}`);
      if (Array.isArray(word.en)) assert.equal(word.en.length, word.ko.length, `${section}/${key}`);
      if (section === "page" || section === "check page") {
        assert.deepEqual([...new Set(names(word.ko))], [...new Set(names(word.en))], `${section}/${key}`);
      }
    }
  }
});

test("the Korean puts no particle right after a number or a formula", () => {
  // A number (a placeholder, or a formula's closing parenthesis after one), then a
  // particle whose form depends on how the number is read: 3이, 2가.
  const bad = /(\{[\p{L}\p{N}_]+\}\)?|\d\))(이|가|은|는|을|를|과|와|으로|로)(?![가-힣])/u;
  const found = [];
  for (const section of ["page", "check page"]) {
    for (const [key, word] of Object.entries(WORDS[section])) if (bad.test(String(word.ko))) found.push(`${section}/${key}`);
  }
  assert.deepEqual(found, []);
});

// The pages' sources, each with the section of its words.
const PAGES = [
  ["page", [...files("web/page", ".js"), "web/page.html"]],
  ["check page", ["web/check/ui.js", "web/check/toolchain.js", "web/check/index.html", "web/check/differences.js"]],
];

test("the words the pages ask for are there, and each is asked for", () => {
  for (const [section, sources] of PAGES) {
    const words = WORDS[section], said = new Set();
    for (const f of sources) {
      const s = slurp(f);
      for (const m of s.matchAll(/\bw\(\s*"([^"]+[^" ])"/g)) assert.ok(words[m[1]], `${f}: w("${m[1]}") is not in words.json's "${section}"`);
      for (const m of s.matchAll(/data-word="([^"]+)"/g)) assert.ok(words[m[1]], `${f}: data-word="${m[1]}" is not in "${section}"`);
      for (const m of s.matchAll(/"((?:[^"\\\n]|\\.)*)"/g)) said.add(m[1]);
    }
    const ruled = (k) => /^(rule|ruleShort) /.test(k) && k.split(" ")[1] in Keys.RULES;
    for (const key of Object.keys(words)) assert.ok(said.has(key) || ruled(key), `"${section}"/${key} is never asked for`);
  }
});

test("no code holds a sentence of its own: the pages' Korean is all in words.json", () => {
  const sources = [...files("web/page", ".js"), ...files("web/shared", ".js"), ...files("web/check", ".js"),
                   ...files("web/check", ".html"), "web/page.html", "web/check/browser.py", "web/check/run.py"];
  // 모범 답안.cpp, the program's file, is named in comments.
  for (const f of sources) assert.doesNotMatch(slurp(f).replaceAll("모범 답안", ""), /[\u3131-\u318e\uac00-\ud7a3]/u, f);
});
