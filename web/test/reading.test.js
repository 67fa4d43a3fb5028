// web/page/instance.js: an instance read as the page reads one the model
// answer accepted (its values, where each token is), and its edits.
"use strict";
const test = require("node:test");
const assert = require("node:assert/strict");
const Instance = require("../page/instance.js");

const bytes = (s) => new TextEncoder().encode(s);
const str = (b) => new TextDecoder().decode(b);

test("values and where each token is", () => {
  // [text, x0, y0, [points], [[start, end] of each token]]
  const cases = [
    ["0 0\n2\n1 2\n-3 4\n", 0, 0, [[1, 2], [-3, 4]], [[0, 1], [2, 3], [4, 5], [6, 7], [8, 9], [10, 12], [13, 14]]],
    ["  +5\t-7\r\n0\r\n", 5, -7, [], [[2, 4], [5, 7], [9, 10]]],  // a plus sign, tabs, CR LF
    ["1 1 2 5-3 +2\v\f-2", 1, 1, [[5, -3], [2, -2]], [[0, 1], [2, 3], [4, 5], [6, 7], [7, 9], [10, 12], [14, 16]]],  // 5-3 is 5 and -3
    ["2147483647 -2147483648\n1\n-2147483648 2147483647\nwhat follows\n", 2147483647, -2147483648,
      [[-2147483648, 2147483647]], [[0, 10], [11, 22], [23, 24], [25, 36], [37, 47]]],
    ["0 0\n0\n", 0, 0, [], [[0, 1], [2, 3], [4, 5]]],
  ];
  for (const [text, x0, y0, points, toks] of cases) {
    const c = Instance.read(bytes(text));
    assert.deepEqual([c.x0, c.y0, c.n], [x0, y0, points.length], text);
    assert.deepEqual(Array.from(c.xs, (x, i) => [x, c.ys[i]]), points, text);
    assert.deepEqual(Array.from({ length: toks.length }, (_, k) => [c.tok[2 * k], c.tok[2 * k + 1]]), toks, text);
    assert.equal(c.bytes.length, bytes(text).length);
  }
});

test("edits change only their tokens, in the instance's own whitespace", () => {
  const text = "1 2\r\n2\r\n3  4\r\n5  6\r\n# kept\n";
  const c = Instance.read(bytes(text));
  const cases = [
    [Instance.moved(c, -10, 20), "-10 20\r\n2\r\n3  4\r\n5  6\r\n# kept\n"],
    [Instance.added(c, 7, "-8"), "1 2\r\n3\r\n3  4\r\n5  6\r\n7  -8\r\n# kept\n"],
    [Instance.removed(c, 0), "1 2\r\n1\r\n5  6\r\n# kept\n"],
    [Instance.removed(c, 1), "1 2\r\n1\r\n3  4\r\n# kept\n"],
    [Instance.added(Instance.read(bytes("0 0 0")), 1, 1), "0 0 1\n1 1"],  // no point yet: the usual whitespace
  ];
  for (const [got, want] of cases) assert.equal(str(got), want);
  assert.equal(str(c.bytes), text, "never in place");
});

test("the one splice between two byte strings, and back", () => {
  const cases = [["abc", "abc"], ["abc", "abXc"], ["abc", ""], ["", "xyz"], ["aaaa", "aa"], ["1 2\n3", "1 22\n3"]];
  for (const [a, b] of cases) {
    const d = Instance.diff(bytes(a), bytes(b));
    assert.equal(str(Instance.splice(bytes(a), d.at, d.del.length, d.ins)), b, `${a} -> ${b}`);
    assert.equal(str(Instance.splice(bytes(b), d.at, d.ins.length, d.del)), a, `${b} -> ${a}`);
    assert.ok(d.del.length + d.ins.length <= Math.max(a.length, b.length) * 2);
  }
  assert.deepEqual(Instance.diff(bytes("0 0\n1\n5 5\n"), bytes("0 0\n1\n15 5\n")), { at: 6, del: bytes(""), ins: bytes("1") });
});
