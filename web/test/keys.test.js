// web/page/keys.js: the keys under the exercise's gcd (the model answer's,
// tally.wasm's where $TALLY_WASM names it, and the exercise's rule in
// JavaScript), under the wrong rules, and how a wrong rule's keys differ.
"use strict";
const fs = require("node:fs");
const test = require("node:test");
const assert = require("node:assert/strict");
const Keys = require("../page/keys.js");
const Instance = require("../page/instance.js");
const Wasi = require("../shared/wasi.js");

// The exercise's gcd: a + b where either is 0, its sign kept; else Euclid on the absolute values.
function exerciseGcd(a, b) {
  if (a === 0 || b === 0) return a + b;
  a = Math.abs(a), b = Math.abs(b);
  while (b) [a, b] = [b, a % b];
  return a;
}
const gcds = [["the exercise's rule in JavaScript", exerciseGcd]];
const wasm = process.env.TALLY_WASM;
if (wasm && fs.existsSync(wasm)) {
  const module = new WebAssembly.Module(fs.readFileSync(wasm));
  const p = Wasi.prepare(module);
  gcds.push(["tally.wasm's", p.initialize(new WebAssembly.Instance(module, p.imports))._Z3gcdii]);
}

const read = (points, x0 = 0, y0 = 0) =>
  Instance.read(new TextEncoder().encode(`${x0} ${y0}\n${points.length}\n${points.map((p) => p.join(" ")).join("\n")}\n`));
const keyList = (k) => Array.from(k.kx, (a, i) => [a, k.ky[i]]);

// Each offset's key under each rule: exercise, std, signed, lines, axes.
const KEYS = [
  [[0, 3], [0, 1], [0, 1], [0, 1], [0, 1], [0, 3]],
  [[0, -4], [0, 1], [0, -1], [0, 1], [0, 1], [0, 4]],
  [[5, 0], [1, 0], [1, 0], [1, 0], [1, 0], [5, 0]],
  [[-5, 0], [1, 0], [-1, 0], [1, 0], [1, 0], [5, 0]],
  [[4, 6], [2, 3], [2, 3], [2, 3], [2, 3], [2, 3]],
  [[-4, -6], [-2, -3], [-2, -3], [2, 3], [2, 3], [-2, -3]],
  [[-6, 4], [-3, 2], [-3, 2], [3, -2], [3, -2], [-3, 2]],
  [[3, -6], [1, -2], [1, -2], [1, -2], [1, -2], [1, -2]],
  [[-7, 7], [-1, 1], [-1, 1], [-1, 1], [1, -1], [-1, 1]],
  [[2147483647, -2147483647], [1, -1], [1, -1], [-1, 1], [1, -1], [1, -1]],
];
const RULES = ["exercise", "std", "signed", "lines", "axes"];

test("each rule's key of an offset", () => {
  assert.deepEqual(Object.keys(Keys.RULES), RULES);
  const c = read(KEYS.map(([d]) => d), 0, 0);
  for (const [name, gcd] of gcds) {
    for (const [r, rule] of RULES.entries()) {
      assert.deepEqual(keyList(Keys.keys(c, rule, gcd)), KEYS.map((row) => row[r + 1]), `${rule}, ${name}`);
    }
  }
});

test("the offsets are from the reference point, and what each was divided by", () => {
  const c = read([[5, 8], [5, 1], [9, 5], [1, 5], [7, 9]], 5, 5);  // (0, 3), (0, -4), (4, 0), (-4, 0), (2, 4)
  for (const [name, gcd] of gcds) {
    const k = Keys.keys(c, "exercise", gcd);
    assert.deepEqual(keyList(k), [[0, 1], [0, 1], [1, 0], [1, 0], [1, 2]], name);
    assert.deepEqual(Array.from(k.gs), [3, -4, 4, -4, 2], name);
  }
  assert.deepEqual(Array.from(Keys.keys(c, "axes").gs), [0, 0, 0, 0, 2], "an axis is not divided");
  assert.deepEqual(Array.from(Keys.keys(c, "std").gs), [3, 4, 4, 4, 2]);
});

test("the gcds and Euclid's pairs as the steps show them", () => {
  for (const [a, b, abs, signed] of [[0, 3, 3, 3], [0, -4, 4, -4], [-6, 4, 2, -2], [-4, -6, 2, -2], [12, -18, 6, -6], [7, 0, 7, 7]]) {
    assert.equal(Keys.absGcd(a, b), abs, `std::gcd(${a}, ${b})`);
    assert.equal(Keys.signedGcd(a, b) + 0, signed, `signed Euclid (${a}, ${b})`);
  }
  assert.deepEqual(Keys.euclid(-6, 4, false), [[6, 4], [4, 2], [2, 0]]);
  assert.deepEqual(Keys.euclid(-6, 4, true), [[-6, 4], [4, -2], [-2, 0]]);
});

test("the points per key, in the order of their first points, and the keys with the most", () => {
  const kx = Int32Array.from([0, 1, 0, 2, 1, 0, -1]), ky = Int32Array.from([1, 0, 1, 3, 0, 1, 0]);
  const t = Keys.tally(kx, ky, kx.length);
  assert.equal(t.keys, 4);
  assert.deepEqual([...t.tx.subarray(0, 4)].map((a, j) => [a, t.ty[j], t.tc[j]]), [[0, 1, 3], [1, 0, 2], [2, 3, 1], [-1, 0, 1]]);
  assert.deepEqual(Array.from(t.slot), [0, 1, 0, 2, 1, 0, 3]);
  assert.equal(t.best, 3);
  assert.deepEqual(Keys.most(t, 2), [0, 1]);
  assert.deepEqual(Keys.most(t, 9), [0, 1, 2, 3]);
  const many = Int32Array.from({ length: 5000 }, (_, i) => (i * 7919) % 1000 - 500);  // a table that grows
  assert.equal(Keys.tally(many, new Int32Array(5000), 5000).keys, 1000);
});

test("what a wrong rule splits and merges", () => {
  const sample2 = [[5, 8], [5, 1], [5, 11], [9, 5], [0, 5]];  // examples/axes.txt: 3 for the exercise, 2 for std::gcd
  const cases = [
    // [points, x0, y0, rule, splits, merges, the wrong rule's answer]
    [sample2, 5, 5, "std", [["0,1", [["0,1", 2], ["0,-1", 1]]], ["1,0", [["1,0", 1], ["-1,0", 1]]]], [], 2],
    [sample2, 5, 5, "signed", [], [], 3],
    [sample2, 5, 5, "axes", [["0,1", [["0,3", 1], ["0,4", 1], ["0,6", 1]]], ["1,0", [["4,0", 1], ["5,0", 1]]]], [], 1],
    [[[1, 1], [2, 2], [-1, -1], [3, 1]], 0, 0, "lines", [], [["1,1", [["1,1", 2], ["-1,-1", 1]]]], 3],
    [[[1, 1], [2, 2], [-1, -1], [3, 1]], 0, 0, "std", [], [], 2],
  ];
  for (const [points, x0, y0, rule, splits, merges, answer] of cases) {
    const c = read(points, x0, y0), e = Keys.keys(c, "exercise", exerciseGcd).t, k = Keys.keys(c, rule).t;
    const d = Keys.compare(e, k, c.n), name = (t) => (h) => `${t.tx[h]},${t.ty[h]}`;
    const named = (list, a, b) => list.map(([x, parts]) => [name(a)(x), parts.map(([y, count]) => [name(b)(y), count])]);
    assert.deepEqual(named(d.splits(), e, k), splits, `${rule}: split`);
    assert.deepEqual(named(d.merges(), k, e), merges, `${rule}: merged`);
    assert.equal(k.best, answer, `${rule}: the answer`);
    const changed = new Set([...splits.flatMap(([a]) => [a]), ...merges.flatMap(([, p]) => p.map(([a]) => a))]);
    for (let i = 0; i < c.n; ++i) {
      assert.equal(d.point(i), changed.has(name(e)(e.slot[i])), `${rule}: point ${i}`);
    }
    for (let h = 0; h < k.keys; ++h) {  // each wrong key's points come from the exercise's keys
      const f = d.from(h), from = f.one !== undefined ? [[f.one, k.tc[h]]] : f.list;
      assert.equal(from.reduce((s, [, n]) => s + n, 0), k.tc[h], `${rule}: key ${name(k)(h)}'s points`);
      assert.equal(!!f.merged, merges.some(([b]) => b === name(k)(h)));
    }
  }
});
