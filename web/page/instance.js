// An instance as bytes, never changed in place: reading one that the model
// answer accepted (its values and where each token is), and the splices
// that edit it.
// A pure part of tally.html (globalThis.Instance), a module in Node.
(function (root) {
  "use strict";
  const enc = new TextEncoder();

  // The values that the model answer read from bytes it accepted, each after
  // whitespace, an optional sign and digits, ending where a digit does not
  // follow (so that "5-3" is 5 and -3, as std::cin >> reads it); where each
  // token starts and ends (tok[2k], tok[2k + 1] for the k-th value: x0, y0,
  // n, then x and y of each point), for edits that change only it. O(bytes).
  function read(b) {
    const len = b.length;
    let i = 0, n = 0, count = 3, tok = new Int32Array(6), xs = null, ys = null;
    const v = [0, 0, 0];
    for (let k = 0; k < count; ++k) {
      let c = i < len ? b[i] : 0;
      while (c === 32 || (c >= 9 && c <= 13)) c = ++i < len ? b[i] : 0;
      const from = i, neg = c === 45;
      if (c === 45 || c === 43) c = ++i < len ? b[i] : 0;
      let x = 0;
      while (c >= 48 && c <= 57) x = x * 10 + (c - 48), c = ++i < len ? b[i] : 0;
      if (neg) x = -x;
      if (k < 3) {
        v[k] = x;
        tok[2 * k] = from, tok[2 * k + 1] = i;
        if (k === 2) {  // n: room for the points
          n = Math.max(0, x), count = 3 + 2 * n;
          const t = new Int32Array(2 * count);
          t.set(tok), tok = t, xs = new Int32Array(n), ys = new Int32Array(n);
        }
        continue;
      }
      tok[2 * k] = from, tok[2 * k + 1] = i;
      if (k & 1) xs[(k - 3) >> 1] = x; else ys[(k - 4) >> 1] = x;
    }
    return { bytes: b, x0: v[0], y0: v[1], n, xs, ys, tok };
  }

  const splice = (b, at, len, ins) => {
    const r = new Uint8Array(b.length - len + ins.length);
    r.set(b.subarray(0, at)), r.set(ins, at), r.set(b.subarray(at + len), at + ins.length);
    return r;
  };
  const join = (parts) => {
    const r = new Uint8Array(parts.reduce((s, p) => s + p.length, 0));
    let at = 0;
    for (const p of parts) r.set(p, at), (at += p.length);
    return r;
  };
  // The one splice that makes b of a: its common ends kept. O(bytes).
  function diff(a, b) {
    const m = Math.min(a.length, b.length);
    let p = 0, s = 0;
    while (p < m && a[p] === b[p]) ++p;
    while (s < m - p && a[a.length - 1 - s] === b[b.length - 1 - s]) ++s;
    return { at: p, del: a.slice(p, a.length - s), ins: b.slice(p, b.length - s) };
  }

  // ---- edits of an instance read (c), as splices of its bytes ----------------------
  // Each changes only the tokens it must: the student's layout and whatever
  // follows the instance stay as they are.
  function edits(b, list) {  // list: [at, length, bytes], in any order, not overlapping
    list.sort((p, q) => q[0] - p[0]);
    for (const [at, len, ins] of list) b = splice(b, at, len, ins);
    return b;
  }
  const retoken = (c, k, v) => [c.tok[2 * k], c.tok[2 * k + 1] - c.tok[2 * k], enc.encode(String(v))];
  // The reference point at (x, y).
  const moved = (c, x, y) => edits(c.bytes, [retoken(c, 0, x), retoken(c, 1, y)]);
  // A point (x, y) after the last: x and y numbers, or the digits as typed.
  function added(c, x, y) {
    const n = c.n, last = 2 + 2 * n;  // the last value read: y of the last point, or n
    // The whitespace the student put before the last point and inside it, or the usual.
    const ws = (k) => c.bytes.subarray(c.tok[2 * k - 1], c.tok[2 * k]);
    let before = n ? ws(1 + 2 * n) : enc.encode("\n"), inside = n ? ws(2 + 2 * n) : enc.encode(" ");
    if (!before.length) before = enc.encode(" ");
    if (!inside.length) inside = enc.encode(" ");
    const ins = join([before, enc.encode(String(x)), inside, enc.encode(String(y))]);
    return edits(c.bytes, [retoken(c, 2, n + 1), [c.tok[2 * last + 1], 0, ins]]);
  }
  // Point i gone, with the whitespace before it.
  function removed(c, i) {
    const from = c.tok[2 * (2 + 2 * i) + 1], to = c.tok[2 * (4 + 2 * i) + 1];
    return edits(c.bytes, [retoken(c, 2, c.n - 1), [from, to - from, new Uint8Array(0)]]);
  }

  const Instance = { read, splice, join, diff, moved, added, removed };
  if (typeof module === "object" && module.exports) module.exports = Instance;
  else root.Instance = Instance;
})(globalThis);
