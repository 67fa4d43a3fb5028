// The page's logic: the model answer, compiled to WebAssembly from 모범 답안.cpp,
// answers the instance in the text box on every change, and the plane and the
// tables show its keys. The key of a point is the model answer's own: its
// gcd, exported from the same module, divides the offset. Nothing here
// decides a key or an answer by a rule of its own.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const data = JSON.parse($("data").textContent);  // the samples, put in by web/build.py
  const DRAWN = 2000;  // the most points drawn; a larger instance is drawn with a sample
  const RAYS = 20;     // the most keys drawn with their rays
  const ROWS = 20;     // the most rows of each table
  const COLOURS = ["#0072B2", "#D55E00", "#009E73", "#CC79A7", "#E69F00", "#56B4E9", "#000000"];
  const SHAPES = ["circle", "square", "up", "diamond", "down", "pentagon"];  // then the same, open

  // ---- words ---------------------------------------------------------------------
  const WORDS = {
    en: {
      title: "Direction Tally", lang: "한국어", langName: "Korean",
      intro: "Each point gets the direction key of its offset from the reference point, divided by the " +
        "exercise's gcd: off the axes through the reference point a key is a ray, and on each axis both " +
        "halves share one key. The model answer, compiled to WebAssembly, counts them.",
      instance: "Instance, in the judge's format: x0 y0, n, then n lines x y",
      samples: "Samples:", sample: "Sample", file: "Open a file…", drop: "or drop a file on the page.",
      add: "Add a point:", addButton: "Add", answer: "Answer",
      plane: "The plane", hint: "Click the plane to add a point, click a point to remove it, drag the " +
        "reference point. From the keyboard: Tab to a point and press Delete; Tab to the reference point " +
        "and move it with the arrow keys.",
      planeLabel: (n, k) => `${n} points on ${k} keys`, ref: "reference point",
      pointLabel: (p, k) => `point ${p}, key ${k}`,
      sampleNote: (d, n, r) => `Drawn with ${d} of its ${n} points, one in every ${r}` +
        `, and the rays of the ${RAYS} keys with the most points; the tables show the first rows. ` +
        "The answer is the model answer's, on every point.",
      someRays: (k) => `The rays of the ${RAYS} keys with the most points of ${k} are drawn.`,
      rejected: "The model answer rejects this instance; it is not drawn.",
      points: (r) => `The model answer's keys, from the reference point ${r}`, point: "point", offset: "offset", gcd: "gcd", key: "key",
      keys: "Points per key", count: "points", largest: "← the largest",
      more: (k) => `… and ${k} more`, noPoints: "No points: the answer is 0.",
      badAdd: "Give two whole numbers.",
    },
    ko: {
      title: "방향이 같은 점", lang: "English", langName: "영어",
      intro: "점마다 기준점에서 본 변위를 이 문제의 gcd로 나누어 방향 벡터를 구합니다. 기준점을 지나는 " +
        "두 축 밖에서는 반직선마다 방향 벡터가 하나이고, 축 위에서는 양쪽이 같은 방향 벡터를 받습니다. " +
        "WebAssembly로 컴파일한 모범 답안이 개수를 셉니다.",
      instance: "입력 (채점 형식): x0 y0, n, 그리고 x y 줄 n개",
      samples: "예제:", sample: "예제", file: "파일 열기…", drop: "또는 파일을 페이지에 끌어다 놓으세요.",
      add: "점 추가:", addButton: "추가", answer: "답",
      plane: "평면", hint: "평면을 클릭하면 점이 추가되고, 점을 클릭하면 지워집니다. 기준점은 끌어서 " +
        "옮깁니다. 키보드로는 Tab으로 점에 가서 Delete를 누르고, 기준점에 가서 화살표 키로 옮깁니다.",
      planeLabel: (n, k) => `방향 벡터 ${k}개 위의 점 ${n}개`, ref: "기준점",
      pointLabel: (p, k) => `점 ${p}, 방향 벡터 ${k}`,
      sampleNote: (d, n, r) => `점 ${n}개 가운데 ${r}개마다 하나씩 ${d}개만 그렸고, 점이 가장 많은 ` +
        `방향 벡터 ${RAYS}개만 선을 그었습니다. 표에는 앞의 몇 줄만 보입니다. 답은 모든 점에 대한 모범 답안의 답입니다.`,
      someRays: (k) => `방향 벡터 ${k}개 가운데 점이 가장 많은 ${RAYS}개만 선을 그었습니다.`,
      rejected: "모범 답안이 이 입력을 거부했으므로 그리지 않습니다.",
      points: (r) => `기준점 ${r}에서 본 모범 답안의 방향 벡터`, point: "점", offset: "변위", gcd: "gcd", key: "방향 벡터",
      keys: "방향 벡터별 점 개수", count: "점 개수", largest: "← 가장 많음",
      more: (k) => `… 그 밖에 ${k}줄`, noPoints: "점이 없으므로 답은 0입니다.",
      badAdd: "정수 두 개를 주세요.",
    },
  };
  let lang = /^ko\b/i.test(navigator.language || "") ? "ko" : "en";
  const w = (k, ...a) => (typeof WORDS[lang][k] === "function" ? WORDS[lang][k](...a) : WORDS[lang][k]);
  const grouped = (n) => n.toLocaleString("en-US");

  // ---- the model answer ------------------------------------------------------------
  // A WASI command's few system calls, over one input: it reads standard
  // input, which can seek (so that it reads the bytes in bulk), and writes
  // standard output and standard error.
  class Exit { constructor(code) { this.code = code; } }
  function system(input, out, err, memory) {
    const view = () => new DataView(memory().buffer);
    const bytes = () => new Uint8Array(memory().buffer);
    let at = 0;
    const EBADF = 8, EINVAL = 28, ESPIPE = 70;
    return {
      environ_sizes_get(count, size) { view().setUint32(count, 0, true); view().setUint32(size, 0, true); return 0; },
      environ_get() { return 0; },
      fd_close() { return 0; },
      fd_fdstat_get(fd, stat) {
        if (fd > 2) return EBADF;
        const v = view();
        v.setUint8(stat, fd === 0 ? 4 : 2);  // a regular file, or a character device
        v.setUint16(stat + 2, 0, true);
        v.setBigUint64(stat + 8, 0xffffffffn, true);
        v.setBigUint64(stat + 16, 0xffffffffn, true);
        return 0;
      },
      fd_read(fd, iovs, count, read) {
        if (fd !== 0) return EBADF;
        const v = view();
        let total = 0;
        for (let i = 0; i < count; ++i) {
          const ptr = v.getUint32(iovs + 8 * i, true), len = v.getUint32(iovs + 8 * i + 4, true);
          const k = Math.min(len, input.length - at);
          bytes().set(input.subarray(at, at + k), ptr);
          at += k, total += k;
          if (k < len) break;
        }
        v.setUint32(read, total, true);
        return 0;
      },
      fd_seek(fd, offset, whence, to) {
        if (fd !== 0) return ESPIPE;
        const p = [0, at, input.length][whence] + Number(offset);
        if (whence > 2 || p < 0) return EINVAL;
        at = p;
        view().setBigUint64(to, BigInt(p), true);
        return 0;
      },
      fd_write(fd, iovs, count, written) {
        if (fd !== 1 && fd !== 2) return EBADF;
        const v = view();
        let total = 0;
        for (let i = 0; i < count; ++i) {
          const ptr = v.getUint32(iovs + 8 * i, true), len = v.getUint32(iovs + 8 * i + 4, true);
          (fd === 1 ? out : err).push(bytes().slice(ptr, ptr + len));
          total += len;
        }
        v.setUint32(written, total, true);
        return 0;
      },
      proc_exit(code) { throw new Exit(code); },
    };
  }

  let wasm = null, gcd = null;
  async function load() {
    const b64 = $("wasm").textContent.trim();
    const raw = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    wasm = await WebAssembly.compile(raw);
    // One instance for the gcd, which is pure; its main never runs.
    const g = await instance(new Uint8Array(0), [], []);
    gcd = g.exports._Z3gcdii;
  }
  async function instance(input, out, err) {
    let inst = null;
    const imports = { wasi_snapshot_preview1: system(input, out, err, () => inst.exports.memory) };
    inst = await WebAssembly.instantiate(wasm, imports);
    inst.exports._initialize();
    return inst;
  }
  // Runs the model answer on the text: its exit status, standard output and standard error.
  async function tally(text) {
    const out = [], err = [];
    const inst = await instance(new TextEncoder().encode(text), out, err);
    let code;
    try {
      code = inst.exports.__main_void();
    } catch (e) {
      if (!(e instanceof Exit)) throw e;
      code = e.code;
    }
    const dec = (parts) => new TextDecoder().decode(new Uint8Array(parts.flatMap((p) => Array.from(p))));
    return { code, out: dec(out), err: dec(err) };
  }

  // ---- the instance ----------------------------------------------------------------
  // The values that the model answer read, from an instance it accepted: each
  // after whitespace, an optional sign and digits, ending where a digit does not
  // follow (so that "5-3" is 5 and -3, as std::cin >> reads it). O(bytes).
  function values(text, count) {
    const v = new Float64Array(count);
    for (let k = 0, i = 0, c = text.charCodeAt(0); k < count && i < text.length; ++k) {
      while (c === 32 || (c >= 9 && c <= 13)) c = text.charCodeAt(++i);
      const neg = c === 45;
      if (c === 45 || c === 43) c = text.charCodeAt(++i);
      let x = 0;
      for (; c >= 48 && c <= 57; c = text.charCodeAt(++i)) x = x * 10 + (c - 48);
      v[k] = neg ? -x : x;
    }
    return v;
  }
  function parse(text) {
    const n = Math.max(0, values(text, 3)[2]), v = values(text, 3 + 2 * n);
    const xs = new Float64Array(n), ys = new Float64Array(n);
    for (let i = 0; i < n; ++i) xs[i] = v[3 + 2 * i], ys[i] = v[4 + 2 * i];
    return { x0: v[0], y0: v[1], n, xs, ys };
  }
  const points = () => Array.from(current.xs, (x, i) => [x, current.ys[i]]);
  const write = (x0, y0, pts) => `${x0} ${y0}\n${pts.length}\n` + pts.map(([x, y]) => `${x} ${y}\n`).join("");
  const pair = (a, b) => `(${a}, ${b})`;

  // The points per key, in a table of open addressing over typed arrays:
  // for each slot its key (tx, ty), its count (tc, 0 where empty) and the
  // order of its first point (tj); for each point its slot. The hash mixes
  // both components, so that no line of keys crowds one slot. O(n).
  function tallyKeys(kx, ky, n) {
    let size = 16;
    while (size < 2 * n) size *= 2;
    const tx = new Int32Array(size), ty = new Int32Array(size), tc = new Int32Array(size), tj = new Int32Array(size);
    const slot = new Int32Array(n);
    let keys = 0;
    for (let i = 0; i < n; ++i) {
      const a = kx[i], b = ky[i];
      let h = Math.imul(a ^ (a >>> 16), 0x85ebca6b) ^ Math.imul(b ^ (b >>> 13), 0xc2b2ae35);
      h = Math.imul(h ^ (h >>> 16), 0x7feb352d);
      h = (h ^ (h >>> 15)) & (size - 1);
      while (tc[h] && (tx[h] !== a || ty[h] !== b)) h = (h + 1) & (size - 1);
      if (!tc[h]) tx[h] = a, ty[h] = b, tj[h] = keys++;
      ++tc[h];
      slot[i] = h;
    }
    const all = [];  // the used slots, in the order of their keys' first points
    for (let h = 0; h < size; ++h) if (tc[h]) all.push(h);
    all.sort((p, q) => tj[p] - tj[q]);
    return { tx, ty, tc, tj, slot, all };
  }
  // The `count` slots with the most points, most first (ties in key order).
  function most(t, count) {
    const top = [];
    for (const h of t.all) {
      if (top.length === count && t.tc[h] <= t.tc[top[count - 1]]) continue;
      let i = Math.min(top.length, count - 1);
      top[i] = h;
      for (; i > 0 && t.tc[top[i]] > t.tc[top[i - 1]]; --i) [top[i], top[i - 1]] = [top[i - 1], top[i]];
    }
    return top;
  }

  // ---- state and runs ----------------------------------------------------------------
  let current = null;  // the instance shown, its keys and their counts
  let run = 0;         // the latest run: an older one that ends later is dropped
  let scheduled = false;
  let dragging = false, dragged = false;  // the reference point is being dragged; it moved

  function schedule() {
    if (scheduled) return;
    scheduled = true;
    requestAnimationFrame(() => { scheduled = false; answer(); });
  }

  async function answer() {
    const start = performance.now();
    const text = $("instance").value, mine = ++run;
    const r = await tally(text);
    if (mine !== run) return;
    $("answer").textContent = r.code === 0 ? r.out : "";
    $("message").textContent = r.err.trim();
    if (r.code !== 0) {
      current = null;
      $("note").textContent = w("rejected");
      show();
      document.body.dataset.ms = Math.round(performance.now() - start);
      return;
    }
    const c = parse(text), { n, xs, ys, x0, y0 } = c;
    const kx = new Int32Array(n), ky = new Int32Array(n), gs = new Int32Array(n);
    for (let i = 0; i < n; ++i) {
      const dx = xs[i] - x0, dy = ys[i] - y0, g = gcd(dx, dy);
      kx[i] = dx / g, ky[i] = dy / g, gs[i] = g;  // g divides both: the quotients are exact
    }
    const t = tallyKeys(kx, ky, n);
    let best = 0;
    for (const h of t.all) if (t.tc[h] > best) best = t.tc[h];
    current = { ...c, kx, ky, gs, t, best };
    $("note").textContent = n > DRAWN ? w("sampleNote", grouped(drawn().length), grouped(n), grouped(stride()))
      : t.all.length > RAYS ? w("someRays", grouped(t.all.length)) : "";
    show();
    document.body.dataset.ms = Math.round(performance.now() - start);  // the time of one answer, for who measures it
  }

  function edit(x0, y0, pts) {
    $("instance").value = write(x0, y0, pts);
    answer();
  }

  // ---- the plane ---------------------------------------------------------------------
  const SIZE = 600, PAD = 24;
  const svg = $("plane"), NS = "http://www.w3.org/2000/svg";
  const stride = () => Math.ceil(current.n / DRAWN);
  const drawn = () => { const s = stride(), d = []; for (let i = 0; i < current.n; i += s) d.push(i); return d; };
  let view = null;  // the square of the plane that is shown: {xl, yl, span}

  function frame() {
    let xl = current.x0, x1 = xl, yl = current.y0, y1 = yl;
    const { xs, ys } = current;
    for (let i = 0; i < current.n; ++i) {
      if (xs[i] < xl) xl = xs[i]; if (xs[i] > x1) x1 = xs[i]; if (ys[i] < yl) yl = ys[i]; if (ys[i] > y1) y1 = ys[i];
    }
    const span = Math.max(x1 - xl, y1 - yl, 4) * 1.2;
    return { xl: (xl + x1) / 2 - span / 2, yl: (yl + y1) / 2 - span / 2, span };
  }
  const sx = (x) => PAD + ((x - view.xl) / view.span) * (SIZE - 2 * PAD);
  const sy = (y) => SIZE - PAD - ((y - view.yl) / view.span) * (SIZE - 2 * PAD);
  const wx = (px) => view.xl + ((px - PAD) / (SIZE - 2 * PAD)) * view.span;
  const wy = (py) => view.yl + ((SIZE - PAD - py) / (SIZE - 2 * PAD)) * view.span;

  function el(name, attrs, parent = svg) {
    const e = document.createElementNS(NS, name);
    for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
    parent.appendChild(e);
    return e;
  }
  // Where the ray from (px, py) towards (dx, dy), in screen units, leaves the plane.
  function edge(px, py, dx, dy) {
    let t = Infinity;
    if (dx > 0) t = Math.min(t, (SIZE - px) / dx);
    if (dx < 0) t = Math.min(t, -px / dx);
    if (dy > 0) t = Math.min(t, (SIZE - py) / dy);
    if (dy < 0) t = Math.min(t, -py / dy);
    return [px + t * dx, py + t * dy];
  }
  function shape(kind, x, y, colour, open, parent) {
    const r = 7, fill = open ? "white" : colour;
    const common = { fill, stroke: colour, "stroke-width": open ? 2.5 : 1 };
    const poly = (pts) => el("polygon", { ...common, points: pts.map(([a, b]) => `${x + a},${y + b}`).join(" ") }, parent);
    if (kind === "circle") return el("circle", { ...common, cx: x, cy: y, r }, parent);
    if (kind === "square") return el("rect", { ...common, x: x - r * 0.85, y: y - r * 0.85, width: r * 1.7, height: r * 1.7 }, parent);
    if (kind === "up") return poly([[0, -r * 1.1], [r, r * 0.8], [-r, r * 0.8]]);
    if (kind === "down") return poly([[0, r * 1.1], [r, -r * 0.8], [-r, -r * 0.8]]);
    if (kind === "diamond") return poly([[0, -r * 1.2], [r * 1.1, 0], [0, r * 1.2], [-r * 1.1, 0]]);
    return poly([0, 1, 2, 3, 4].map((i) => [r * 1.1 * Math.sin((2 * Math.PI * i) / 5), -r * 1.1 * Math.cos((2 * Math.PI * i) / 5)]));
  }
  // A key's look, from the order of its first point: 7 colours and 6 shapes,
  // filled and then open, so that 84 keys look each their own.
  const look = (j) => ({ colour: COLOURS[j % 7], shape: SHAPES[j % 6], open: Math.floor(j / 42) % 2 === 1 });

  // Whole-number grid lines, 1, 2 or 5 times a power of ten apart, named at the edges.
  function grid() {
    const raw = view.span / 10, p = 10 ** Math.floor(Math.log10(raw));
    const st = Math.max(1, [1, 2, 5, 10].map((m) => m * p).find((v) => v >= raw));
    const g = el("g", { class: "grid", "aria-hidden": "true" });
    const name = (v) => (Math.abs(v) >= 1e6 ? v.toExponential(1).replace("e+", "e") : String(v));
    for (let v = Math.ceil(view.xl / st) * st; v <= view.xl + view.span; v += st) {
      el("line", { x1: sx(v), y1: 0, x2: sx(v), y2: SIZE }, g);
      el("text", { x: sx(v), y: SIZE - 6, "text-anchor": "middle" }, g).textContent = name(v);
    }
    for (let v = Math.ceil(view.yl / st) * st; v <= view.yl + view.span; v += st) {
      el("line", { x1: 0, y1: sy(v), x2: SIZE, y2: sy(v) }, g);
      el("text", { x: 4, y: sy(v) - 3 }, g).textContent = name(v);
    }
  }

  function show() {
    svg.replaceChildren();
    const tables = $("tables");
    tables.replaceChildren();
    if (!current) {
      svg.setAttribute("aria-label", w("rejected"));
      return;
    }
    if (!dragging || !view) view = frame();  // while the reference point moves, the plane holds still
    const { x0, y0, n, xs, ys, kx, ky, t, best } = current;
    const rx = sx(x0), ry = sy(y0);
    svg.setAttribute("aria-label", w("planeLabel", grouped(n), grouped(t.all.length)));
    el("rect", { x: 0, y: 0, width: SIZE, height: SIZE, fill: "white", class: "background" });
    grid();
    // The two lines through the reference point: the axes of the rule.
    el("line", { x1: rx, y1: 0, x2: rx, y2: SIZE, class: "axis" });
    el("line", { x1: 0, y1: ry, x2: SIZE, y2: ry, class: "axis" });
    el("text", { x: rx + 6, y: 16, class: "axis-name" }).textContent = "dx = 0";
    el("text", { x: SIZE - 6, y: ry - 6, class: "axis-name", "text-anchor": "end" }).textContent = "dy = 0";
    // Each key's ray from the reference point, or the whole line for an axis
    // key: those of the keys with the most points, in the order of their first points.
    const rays = el("g", { class: "rays" });
    for (const h of most(t, RAYS).sort((p, q) => t.tj[p] - t.tj[q])) {
      const a = t.tx[h], b = t.ty[h], { colour } = look(t.tj[h]);
      const attrs = { stroke: colour, class: "ray" + (t.tc[h] === best ? " winner" : ""), "data-key": `${a},${b}` };
      const [ax, ay] = edge(rx, ry, a, -b);  // screen y grows downwards
      const [bx, by] = a === 0 || b === 0 ? edge(rx, ry, -a, b) : [rx, ry];
      el("line", { ...attrs, x1: bx, y1: by, x2: ax, y2: ay }, rays);
    }
    const small = n <= 50;
    const dots = el("g", { class: "points" });
    for (const i of n > DRAWN ? drawn() : xs.keys()) {
      const h = t.slot[i], { colour, shape: kind, open } = look(t.tj[h]);
      const s = shape(kind, sx(xs[i]), sy(ys[i]), colour, open, dots);
      s.classList.add("point");
      if (t.tc[h] === best) s.classList.add("winner");
      s.setAttribute("data-key", `${kx[i]},${ky[i]}`);
      s.setAttribute("data-index", i);
      s.setAttribute("aria-label", w("pointLabel", pair(xs[i], ys[i]), pair(kx[i], ky[i])));
      s.setAttribute("role", "button");
      if (small) s.setAttribute("tabindex", "0");
    }
    const ref = el("circle", { cx: rx, cy: ry, r: 10, class: "ref", tabindex: 0, role: "button",
      "aria-label": `${w("ref")} ${pair(x0, y0)}` });
    ref.id = "ref";
    tablesFor(tables);
  }

  // ---- the tables, as check prints them ------------------------------------------------
  function tablesFor(box) {
    const { x0, y0, n, xs, ys, kx, ky, gs, t, best } = current;
    if (!n) {
      box.appendChild(Object.assign(document.createElement("p"), { textContent: w("noPoints") }));
      return;
    }
    const table = (caption, head, rows, extra) => {
      const tb = document.createElement("table");
      tb.createCaption().textContent = caption;
      const hr = tb.createTHead().insertRow();
      for (const c of head) hr.appendChild(Object.assign(document.createElement("th"), { textContent: c, scope: "col" }));
      const body = tb.createTBody();
      for (const r of rows) {
        const tr = body.insertRow();
        for (const c of r.cells) tr.insertCell().textContent = c;
        if (r.mark) tr.classList.add("winner");
      }
      if (extra) body.insertRow().insertCell().textContent = extra;
      box.appendChild(tb);
      return tb;
    };
    const shown = [];
    for (let i = 0; i < Math.min(n, ROWS); ++i)
      shown.push({ cells: [pair(xs[i], ys[i]), pair(xs[i] - x0, ys[i] - y0), String(gs[i]), pair(kx[i], ky[i])] });
    table(w("points", pair(x0, y0)), [w("point"), w("offset"), w("gcd"), w("key")], shown,
      n > ROWS ? w("more", grouped(n - ROWS)) : "").id = "point-table";
    // All the keys in their order, as check lists them; of many, those with the most points.
    const ks = t.all.length > ROWS ? most(t, ROWS)
      : t.all.slice().sort((p, q) => t.tx[p] - t.tx[q] || t.ty[p] - t.ty[q]);
    const kt = table(w("keys"), [w("key"), w("count"), ""], ks.map((h) => ({
      cells: [pair(t.tx[h], t.ty[h]), String(t.tc[h]), t.tc[h] === best ? w("largest") : ""], mark: t.tc[h] === best,
    })), t.all.length > ROWS ? w("more", grouped(t.all.length - ROWS)) : "");
    kt.id = "key-table";
    // Each key's look beside it, as on the plane: the table is the plane's legend.
    ks.forEach((h, i) => {
      const { colour, shape: kind, open } = look(t.tj[h]);
      const icon = document.createElementNS(NS, "svg");
      icon.setAttribute("viewBox", "0 0 20 20"), icon.setAttribute("class", "swatch"), icon.setAttribute("aria-hidden", "true");
      shape(kind, 10, 10, colour, open, icon);
      kt.tBodies[0].rows[i].cells[0].prepend(icon);
    });
  }

  // ---- what the student does -------------------------------------------------------------
  function local(e) {  // the event's place in the plane's units
    const m = svg.getScreenCTM().inverse(), p = new DOMPoint(e.clientX, e.clientY).matrixTransform(m);
    return [p.x, p.y];
  }
  svg.addEventListener("click", (e) => {
    if (!current || dragged) return;
    const target = e.target.closest(".point, .ref");
    if (target && target.classList.contains("point")) {
      const i = Number(target.getAttribute("data-index"));
      edit(current.x0, current.y0, points().filter((_, j) => j !== i));
    } else if (!target) {
      const [px, py] = local(e), x = Math.round(wx(px)), y = Math.round(wy(py));
      if (x !== current.x0 || y !== current.y0) edit(current.x0, current.y0, [...points(), [x, y]]);
    }
  });
  svg.addEventListener("pointerdown", (e) => {
    if (!current || !e.target.classList.contains("ref")) return;
    dragging = true, dragged = false;
    svg.setPointerCapture(e.pointerId);
  });
  svg.addEventListener("pointermove", (e) => {
    if (!dragging) return;
    const [px, py] = local(e), x = Math.round(wx(px)), y = Math.round(wy(py));
    if (x === current.x0 && y === current.y0) return;
    dragged = true;
    $("instance").value = write(x, y, points());
    current.x0 = x, current.y0 = y;
    schedule();
  });
  svg.addEventListener("pointerup", () => {
    dragging = false;
    setTimeout(() => { dragged = false; }, 0);  // the click that ends a drag adds no point
  });
  svg.addEventListener("keydown", (e) => {
    if (!current) return;
    const t = e.target;
    if (t.classList.contains("point") && (e.key === "Delete" || e.key === "Backspace" || e.key === "Enter")) {
      e.preventDefault();
      const i = Number(t.getAttribute("data-index"));
      edit(current.x0, current.y0, points().filter((_, j) => j !== i));
    }
    const step = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] }[e.key];
    if (t.classList.contains("ref") && step) {
      e.preventDefault();
      edit(current.x0 + step[0], current.y0 + step[1], points());
      requestAnimationFrame(() => $("ref") && $("ref").focus());
    }
  });
  $("add").addEventListener("submit", (e) => {
    e.preventDefault();
    const x = $("add-x").value.trim(), y = $("add-y").value.trim();
    if (!/^[+-]?\d+$/.test(x) || !/^[+-]?\d+$/.test(y) || !current) {
      $("message").textContent = current ? w("badAdd") : $("message").textContent;
      return;
    }
    edit(current.x0, current.y0, [...points(), [Number(x), Number(y)]]);
  });
  $("instance").addEventListener("input", schedule);
  function open(file) {
    file.text().then((text) => { $("instance").value = text; answer(); });
  }
  $("file").addEventListener("change", (e) => e.target.files[0] && open(e.target.files[0]));
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    if (e.dataTransfer.files[0]) open(e.dataTransfer.files[0]);
  });

  // ---- language --------------------------------------------------------------------------
  function words() {
    document.documentElement.lang = lang;
    document.title = w("title");
    for (const e of document.querySelectorAll("[data-word]")) e.textContent = w(e.getAttribute("data-word"));
    $("lang").setAttribute("aria-label", w("langName"));
    const s = $("sample-buttons");
    s.replaceChildren();
    data.samples.forEach((sample, i) => {
      const b = Object.assign(document.createElement("button"), { type: "button", textContent: `${w("sample")} ${i + 1}` });
      b.className = "sample";
      b.addEventListener("click", () => { $("instance").value = sample.text; answer(); });
      s.appendChild(b);
    });
  }
  $("lang").addEventListener("click", () => {
    lang = lang === "en" ? "ko" : "en";
    words();
    if (current || $("message").textContent) answer();
  });

  words();
  $("instance").value = data.samples[2].text;
  load().then(answer).then(() => document.body.setAttribute("data-ready", "1"));
})();
