// web/check/source.js: a file's text (UTF-8 or CP949), a pasted text's
// language, the first difference of two outputs, long lines cut; and
// web/check/differences.js: each of the page's differences from a judge is
// a word of words.json in both languages, found where it applies.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const assert = require("node:assert/strict");
const Source = require("../check/source.js");
const Differences = require("../check/differences.js");

const WORDS = JSON.parse(fs.readFileSync(path.join(__dirname, "..", "..", "problem", "tools", "words.json"), "utf8"));

test("a file's text: UTF-8, else CP949 as Windows' Korean editors save it", () => {
  const utf8 = new TextEncoder().encode("// 한국어 주석\nint main() {}\n");
  assert.deepEqual(Source.decode(utf8), { text: "// 한국어 주석\nint main() {}\n", encoding: "utf-8" });
  // "// 한국어" in CP949: 0xC7D1 0xB1B9 0xBEEE
  const cp949 = Uint8Array.from([0x2f, 0x2f, 0x20, 0xc7, 0xd1, 0xb1, 0xb9, 0xbe, 0xee, 0x0a]);
  assert.deepEqual(Source.decode(cp949), { text: "// 한국어\n", encoding: "euc-kr" });
  assert.equal(Source.decode(Uint8Array.from([0xff, 0xfe, 0xfd])).encoding, "binary");
});

test("a pasted text's language: C, C++ or Python by what only each has", () => {
  const cases = [
    ["#include <stdio.h>\nint main(void) { int n; scanf(\"%d\", &n); int *a = malloc(4); }\n", ".c"],
    ["#include <bits/stdc++.h>\nusing namespace std;\nint main() {}\n", ".cpp"],
    ["#include <stdio.h>\n#include <map>\nint main() { std::map<int, int> m; }\n", ".cpp"],
    ["#include <iostream>\nint main() { std::cout << 1; }\n", ".cpp"],
    ["import sys\nx0, y0 = map(int, input().split())\nprint(x0)\n", ".py"],
    ["def main():\n    pass\n\nmain()\n", ".py"],
    ["// printf(\"std::\")\n#include <stdio.h>\nint main(void) { return 0; }\n", ".c"],  // words in comments and strings do not count
    ["hello\n", null],
  ];
  for (const [text, ext] of cases) assert.equal(Source.guess(text), ext, text);
});

test("the first difference of two outputs, token by token, case aside", () => {
  assert.equal(Source.difference("2\n", "2\n"), null);
  assert.equal(Source.difference("YES 2\n", "yes  2"), null);
  assert.deepEqual(Source.difference("2\n", "3\n"), { index: 0, at: 0, length: 1 });
  assert.deepEqual(Source.difference("1 2\n", "1  20\n"), { index: 1, at: 3, length: 2 });
  assert.deepEqual(Source.difference("1 2\n", "1\n"), { index: 1, at: 2, length: 0 });  // fewer tokens: the end
  assert.deepEqual(Source.difference("1\n", "1 2\n"), { index: 1, at: 2, length: 1 });
});

test("long lines cut, each saying how much more it had", () => {
  const more = (n) => ` (+${n})`;
  assert.equal(Source.cut("ab\ncd", 5, more), "ab\ncd");
  assert.equal(Source.cut("abcdefgh\nij", 3, more), "abc (+5)\nij");
});

test("each difference from a judge is a word in both languages, said where it applies", () => {
  const words = WORDS["check page"];
  const u = { lines: (l) => l.join(","), judge: "DOMjudge", python: "PyPy 3.9" };
  for (const d of Differences.DIFFERENCES) {
    assert.ok(words[d.key] && words[d.key].en && words[d.key].ko, d.key);
  }
  const built = (more) => ({ compile: { status: 0, log: "", uses: { long: [], longDouble: [], qsort: [] } }, traps: [],
                             lang: "cpp", verdict: "AC", source: "", ...more });
  const keys = (r) => Differences.applying(r, u).map((d) => d.key);
  assert.deepEqual(keys(built()), []);
  assert.deepEqual(keys(built({ compile: { status: 0, log: "", uses: { long: [3, 6], longDouble: [], qsort: [] } }, verdict: "WA" })),
                   ["long", "longWrong"]);
  assert.deepEqual(keys(built({ traps: ["Maximum call stack size exceeded"], verdict: "RTE" })), ["stack"]);
  assert.deepEqual(keys(built({ verdict: "WA", source: "int *p = NULL;" })), ["nullRead"]);
  assert.deepEqual(keys(built({ compile: { status: 0, uses: { long: [], longDouble: [], qsort: [] },
    log: "wasm-ld: warning: function signature mismatch: main\n>>> defined as (i32, i32) -> i32 in libc.a\n>>> defined as () -> void in x.o" } })),
  ["voidMain"]);
  assert.deepEqual(keys({ compile: null, traps: [], lang: "py", verdict: "AC" }), ["python"]);
  // a failed build: no note of what the build would have run (qsort, long)
  assert.deepEqual(keys(built({ compile: { status: 1, log: "", uses: { long: [1], longDouble: [], qsort: [2] } }, verdict: "CE" })), []);
});
