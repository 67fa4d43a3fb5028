// The keys: each point's key under a rule, the points per key, and how a
// wrong rule's keys differ from the exercise's. The exercise's rule is the
// model answer's own gcd, passed in (tally.wasm's _Z3gcdii in the page):
// the page has no key rule of its own. The wrong rules are those that the
// README explains, as the judge package's wrong submissions compute them;
// they are the page's own and never judge.
// A pure part of tally.html (globalThis.Keys), a module in Node.
(function (root) {
  "use strict";

  const absGcd = (a, b) => {  // std::gcd: never negative, gcd(0, b) = |b|
    a = Math.abs(a), b = Math.abs(b);
    while (b) [a, b] = [b, a % b];
    return a;
  };
  const signedGcd = (a, b) => {  // the textbook's loop on signed values; % truncates, as in C
    while (b) [a, b] = [b, a % b];
    return a;
  };
  // Euclid's pairs from (a, b), as a rule takes them: on their absolute values, or signed.
  function euclid(a, b, signed) {
    if (!signed) a = Math.abs(a), b = Math.abs(b);
    const out = [[a, b]];
    while (b) [a, b] = [b, a % b], out.push([a, b]);
    return out;
  }
  // Each rule's key of an offset (dx, dy); the exercise's is the model answer's.
  const RULES = {
    exercise: null,
    std: (dx, dy) => { const g = absGcd(dx, dy); return [dx / g, dy / g]; },
    signed: (dx, dy) => { const g = signedGcd(dx, dy); return [dx / g, dy / g]; },
    lines: (dx, dy) => {
      const g = absGcd(dx, dy), a = dx / g, b = dy / g;
      return a < 0 || (a === 0 && b < 0) ? [-a, -b] : [a, b];
    },
    axes: (dx, dy) => (dx === 0 ? [0, Math.abs(dy)] : dy === 0 ? [Math.abs(dx), 0] : RULES.std(dx, dy)),
  };

  // The points per key, numbered in the order of their first points: for key j
  // its components (tx, ty) and its count (tc), for each point its key (slot);
  // keys, how many; best, the largest count. A table of open addressing over
  // typed arrays finds them; its hash mixes both components, so that no line
  // of keys crowds one slot. O(n).
  function tally(kx, ky, n) {
    let size = 16;
    while (size < 2 * n) size *= 2;
    const table = new Int32Array(size);  // key + 1, or 0 where empty
    const tx = new Int32Array(n), ty = new Int32Array(n), tc = new Int32Array(n), slot = new Int32Array(n);
    let keys = 0, best = 0;
    for (let i = 0; i < n; ++i) {
      const a = kx[i], b = ky[i];
      let h = Math.imul(a ^ (a >>> 16), 0x85ebca6b) ^ Math.imul(b ^ (b >>> 13), 0xc2b2ae35);
      h = Math.imul(h ^ (h >>> 16), 0x7feb352d);
      h = (h ^ (h >>> 15)) & (size - 1);
      let j;
      for (;;) {
        j = table[h] - 1;
        if (j < 0) { j = keys++, table[h] = keys, tx[j] = a, ty[j] = b; break; }
        if (tx[j] === a && ty[j] === b) break;
        h = (h + 1) & (size - 1);
      }
      if (++tc[j] > best) best = tc[j];
      slot[i] = j;
    }
    return { tx, ty, tc, slot, keys, best };
  }
  // The `count` keys of a tally with the most points, most first (ties in key order).
  function most(t, count) {
    const top = [], tc = t.tc;
    for (let h = 0; h < t.keys; ++h) {
      if (top.length === count && tc[h] <= tc[top[count - 1]]) continue;
      let i = Math.min(top.length, count - 1);
      top[i] = h;
      for (; i > 0 && tc[top[i]] > tc[top[i - 1]]; --i) [top[i], top[i - 1]] = [top[i - 1], top[i]];
    }
    return top;
  }

  // The keys of an instance read (c: x0, y0, n, xs, ys) under a rule: each
  // point's key (kx, ky) and what its offset was divided by (gs; 0 where it
  // was not: an axis under "axes"), and their tally (t). gcd: the exercise's.
  function keys(c, rule, gcd) {
    const { n, xs, ys, x0, y0 } = c, f = RULES[rule];
    const kx = new Int32Array(n), ky = new Int32Array(n), gs = new Int32Array(n);
    for (let i = 0; i < n; ++i) {
      const dx = xs[i] - x0, dy = ys[i] - y0;
      if (!f) {
        const g = gcd(dx, dy);
        kx[i] = dx / g, ky[i] = dy / g, gs[i] = g;  // g divides both: the quotients are exact
      } else {
        const [a, b] = f(dx, dy);
        kx[i] = a, ky[i] = b, gs[i] = rule === "axes" && (!dx || !dy) ? 0 : a ? dx / a : dy / b;
      }
    }
    return { kx, ky, gs, t: tally(kx, ky, n) };
  }

  // How the tally k of a wrong rule differs from the exercise's, e, on the
  // same n points: the exercise's keys that it splits (splitE) and its keys
  // that merge several (mergedW). O(n).
  //   point(i)  whether point i is in a key split or merged
  //   from(h)   the exercise's keys of k's key h: {one: key of e} where it is
  //             one key, whole; else {list: [[key of e, count]], merged}
  //   splits()  [[key of e, [[key of k, count]]]]: each key split, into what
  //   merges()  [[key of k, [[key of e, count]]]]: each key merged, of what
  function compare(e, k, n) {
    const toW = new Int32Array(e.tx.length).fill(-1), toE = new Int32Array(k.tx.length).fill(-1);
    const splitE = new Uint8Array(e.tx.length), mergedW = new Uint8Array(k.tx.length);
    for (let i = 0; i < n; ++i) {
      const a = e.slot[i], b = k.slot[i];
      if (toW[a] < 0) toW[a] = b; else if (toW[a] !== b) splitE[a] = 1;
      if (toE[b] < 0) toE[b] = a; else if (toE[b] !== a) mergedW[b] = 1;
    }
    const wide = k.tx.length, parts = new Map();  // for each key split or merged: its parts and their counts
    for (let i = 0; i < n; ++i) {
      const a = e.slot[i], b = k.slot[i];
      if (!splitE[a] && !mergedW[b]) continue;
      const id = a * wide + b;
      parts.set(id, (parts.get(id) || 0) + 1);
    }
    const per = (pick, keep) => {  // the parts by one side's key, in the order of their first points
      const m = new Map();
      for (const [id, count] of parts) {
        const [x, y] = pick(Math.floor(id / wide), id % wide);
        if (!keep[x]) continue;
        if (!m.has(x)) m.set(x, []);
        m.get(x).push([y, count]);
      }
      return [...m];
    };
    return {
      splitE, mergedW,
      point: (i) => !!(splitE[e.slot[i]] || mergedW[k.slot[i]]),
      from(h) {
        if (!mergedW[h] && toE[h] >= 0 && !splitE[toE[h]]) return { one: toE[h] };
        const list = [];
        for (const [id, count] of parts) if (id % wide === h) list.push([Math.floor(id / wide), count]);
        return { list, merged: !!mergedW[h] };
      },
      splits: () => per((a, b) => [a, b], splitE),
      merges: () => per((a, b) => [b, a], mergedW),
    };
  }

  const Keys = { RULES, absGcd, signedGcd, euclid, tally, most, keys, compare };
  if (typeof module === "object" && module.exports) module.exports = Keys;
  else root.Keys = Keys;
})(globalThis);
