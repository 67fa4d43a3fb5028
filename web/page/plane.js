// The plane: the last instance accepted, drawn with web/shared/plane.js and
// marks.js, and what the student does on it with the pointer and the keyboard.
const svg = $("plane"), { el, shape } = Marks;

const layer = (cls) => el("g", { class: cls, "aria-hidden": "true" }, svg);
const bg = el("rect", { class: "background", fill: "white", x: 0, y: 0 }, svg);
const gridG = layer("grid"), axesG = layer("axes"), raysG = layer("rays"), dotsG = layer("points"), marksG = layer("marks");
const stepG = el("g", { class: "step", "aria-hidden": "true" }, svg);
const refG = el("g", { id: "ref", class: "ref", tabindex: 0, role: "button", "aria-describedby": "hint" }, svg);
el("circle", { class: "hit", r: 16 }, refG), el("circle", { class: "ring", r: 11 }, refG);
const curG = el("g", { id: "cursor", class: "cursor", tabindex: 0, role: "slider", "aria-valuemin": 1, "aria-describedby": "hint" }, svg);
refG.style.display = curG.style.display = "none";
el("circle", { class: "halo", r: 13 }, curG), el("circle", { class: "ring", r: 13 }, curG);

const sx = (x) => Plane.sx(state.view, state.size, x);
const sy = (y) => Plane.sy(state.view, state.size, y);
const wx = (px) => Plane.wx(state.view, state.size, px);
const wy = (py) => Plane.wy(state.view, state.size, py);
// The view holds while the instance is edited, so that a point lands where it is
// clicked; it is framed anew for a new instance, or when a point leaves it.
function inside() {
  const { xs, ys, n, x0, y0 } = state.good, l = wx(0), r = wx(state.size), b = wy(state.size), t = wy(0);  // the whole square drawn
  if (x0 < l || x0 > r || y0 < b || y0 > t) return false;
  for (let i = 0; i < n; ++i) if (xs[i] < l || xs[i] > r || ys[i] < b || ys[i] > t) return false;
  return true;
}
// Grid lines 1, 2 or 5 times a power of ten apart, about ten across; an arrow key moves by a sixth of one.
const nice = (raw, up) => {
  const p = 10 ** Math.floor(Math.log10(raw)), m = [1, 2, 5, 10].map((k) => k * p);
  return Math.max(1, up ? m.find((v) => v >= raw) : m.reverse().find((v) => v <= raw));
};
const gridStep = () => nice(state.view.span / 10, true);
const arrowStep = () => nice(state.view.span / 60, false);

// A key's look (web/shared/marks.js), by the order in which keys first came: a key
// keeps its look while the instance is edited.
function lookOf(a, b) {
  const k = `${a},${b}`;
  let j = state.looks.get(k);
  if (j === undefined) state.looks.set(k, (j = state.looks.size));
  return j;
}
// The points drawn: all of a small instance; of a large one about DRAWN,
// chosen by their place, so that an edit leaves the others where they are.
function sample() {
  const { n, xs, ys } = state.good, d = [];
  if (n <= DRAWN) { for (let i = 0; i < n; ++i) d.push(i); return d; }
  const limit = (DRAWN / n) * 2 ** 32;
  for (let i = 0; i < n && d.length < DRAWN; ++i) {
    let h = Math.imul(xs[i] ^ 0x9e3779b9, 0x85ebca6b) ^ Math.imul(ys[i] ^ 0x7f4a7c15, 0xc2b2ae35);
    h = Math.imul(h ^ (h >>> 15), 0x2c1b3c6d);
    if ((h ^ (h >>> 12)) >>> 0 < limit) d.push(i);
  }
  return d;
}

// The points at the places of the points drawn: for each drawn point its
// place (slot) and each place's count (tc). O(n) with a table of places drawn.
function repeats(drawn) {
  const { n, xs, ys } = state.good, px = new Int32Array(drawn.length), py = new Int32Array(drawn.length);
  drawn.forEach((i, k) => { px[k] = xs[i], py[k] = ys[i]; });
  const t = Keys.tally(px, py, drawn.length), slot = new Int32Array(n).fill(-1);
  drawn.forEach((i, k) => { slot[i] = t.slot[k]; });
  let size = 16;
  while (size < 2 * t.keys) size *= 2;
  const table = new Int32Array(size), hash = (a, b) => (Math.imul(a, 0x9e3779b1) ^ Math.imul(b, 0x85ebca6b)) >>> 7;
  for (let j = 0; j < t.keys; ++j) {
    let h = hash(t.tx[j], t.ty[j]) & (size - 1);
    while (table[h]) h = (h + 1) & (size - 1);
    table[h] = j + 1;
  }
  const tc = new Int32Array(t.keys);
  for (let i = 0; i < n; ++i) {
    const a = xs[i], b = ys[i];
    for (let h = hash(a, b) & (size - 1), j; (j = table[h] - 1) >= 0; h = (h + 1) & (size - 1))
      if (t.tx[j] === a && t.ty[j] === b) { ++tc[j]; break; }
  }
  return { slot, tc };
}
const here = (i) => {  // the points at the place of point i
  const { n, xs, ys } = state.good, a = xs[i], b = ys[i];
  let c = 0;
  for (let j = 0; j < n; ++j) if (xs[j] === a && ys[j] === b) ++c;
  return c;
};

function measure() {
  const s = svg.getBoundingClientRect().width || 600;  // exact: a target of 24 px is 24 px
  if (s === state.size && svg.getAttribute("viewBox")) return false;
  state.size = s;
  svg.setAttribute("viewBox", `0 0 ${s} ${s}`);
  bg.setAttribute("width", s), bg.setAttribute("height", s);
  return true;
}

function draw() {
  measure();
  for (const g of [gridG, axesG, raysG, dotsG, marksG]) g.replaceChildren();
  $("table-box").replaceChildren();
  svg.classList.remove("stale");
  const good = state.good;
  if (!good) {
    refG.style.display = curG.style.display = "none";
    $("plane-summary").textContent = w("rejected");
    $("note").textContent = w("rejected");
    compare();
    stepShow();
    return;
  }
  if (!state.view || !inside()) state.view = Plane.frame(good.x0, good.y0, good.xs, good.ys, good.n);
  const { x0, y0, n, xs, ys } = good, k = keysOf(good), t = k.t, view = state.view, SIZE = state.size;
  const rx = sx(x0), ry = sy(y0);
  $("plane-summary").textContent = w("planeLabel", { n: grouped(n), k: grouped(t.keys) });
  // Whole-number grid lines, named at the edges.
  const st = gridStep(), name = (v) => (Math.abs(v) >= 1e6 ? v.toExponential(1).replace("e+", "e") : String(v));
  for (let v = Math.ceil(view.xl / st) * st; v <= view.xl + view.span; v += st) {
    el("line", { x1: sx(v), y1: 0, x2: sx(v), y2: SIZE }, gridG);
    el("text", { x: sx(v), y: SIZE - 8, "text-anchor": "middle" }, gridG).textContent = name(v);
  }
  for (let v = Math.ceil(view.yl / st) * st; v <= view.yl + view.span; v += st) {
    el("line", { x1: 0, y1: sy(v), x2: SIZE, y2: sy(v) }, gridG);
    el("text", { x: 4, y: sy(v) - 4 }, gridG).textContent = name(v);
  }
  // The two lines through the reference point: the axes of the rule.
  Plane.axes(axesG, SIZE, rx, ry);
  // Each key's ray from the reference point, or the whole line for an axis key.
  for (const h of Keys.most(t, RAYS).sort((p, q) => p - q)) {
    const a = t.tx[h], b = t.ty[h], { colour } = Marks.look(lookOf(a, b));
    Plane.ray(raysG, SIZE, rx, ry, a, b, { stroke: colour, class: "ray" + (t.tc[h] === t.best ? " winner" : ""), "data-key": `${a},${b}` });
  }
  // The points, one mark for each place, with the count of a repeated one.
  state.drawn = sample();
  const at = repeats(state.drawn);
  const seen = new Set(), changed = state.rule === "exercise" ? null : compareSets();
  // Targets of 24 px (WCAG 2.5.8); where points crowd, a mark's own size, so that
  // a click between them still adds one (the keyboard reaches each point as well).
  const hit = n <= 500 ? 12.25 : 0;
  for (const i of state.drawn) {
    const spot = at.slot[i];
    if (seen.has(spot)) continue;
    seen.add(spot);
    const h = t.slot[i], a = k.kx[i], b = k.ky[i];
    const px = sx(xs[i]), py = sy(ys[i]), count = at.tc[spot];
    const g = el("g", { class: "point" + (t.tc[h] === t.best ? " winner" : ""), "data-index": i,
      "data-key": `${a},${b}`, "data-count": count }, dotsG);
    if (hit) el("circle", { class: "hit", cx: px, cy: py, r: hit }, g);
    Plane.mark(g, lookOf(a, b), px, py);
    if (count > 1) el("text", { class: "repeat", x: px + 9, y: py - 7 }, g).textContent = `×${count}`;
    if (changed && changed.point(i)) el("circle", { class: "changed", cx: px, cy: py, r: 10 }, g);
  }
  place();
  $("note").textContent = n > DRAWN ? w("sampleNote", { d: grouped(seen.size), n: grouped(n), rays: RAYS })
    : t.keys > RAYS ? w("someRays", { k: grouped(t.keys), rays: RAYS }) : "";
  tables();
  compare();
  light(state.shown);
  stepShow();
}
// The reference point, where it is or where it is being dragged, and the keyboard's point.
function place() {
  const good = state.good;
  if (!good) return;
  const [x, y] = state.refTo || [good.x0, good.y0];
  refG.style.display = "";
  refG.setAttribute("transform", `translate(${sx(x)} ${sy(y)})`);
  refG.setAttribute("aria-label", w("ref", { p: pair(x, y) }));
  $("hint").textContent = w("hint", { step: grouped(arrowStep()) });
  const n = good.n;
  curG.style.display = n ? "" : "none";
  if (!n) {
    if (document.activeElement === curG) refG.focus();
    return;
  }
  const cur = state.cur = Math.max(0, Math.min(state.cur, n - 1));
  const k = keysOf(good), c = here(cur);
  curG.setAttribute("transform", `translate(${sx(good.xs[cur])} ${sy(good.ys[cur])})`);
  curG.setAttribute("aria-label", w("points"));
  curG.setAttribute("aria-valuemax", n);
  curG.setAttribute("aria-valuenow", cur + 1);
  const said = { i: grouped(cur + 1), n: grouped(n), p: pair(good.xs[cur], good.ys[cur]), k: pair(k.kx[cur], k.ky[cur]), c };
  curG.setAttribute("aria-valuetext", w(c > 1 ? "pointTextHere" : "pointText", said));
}

// Makes key k ("a,b") stand out: its ray, its points and its row; null shows all alike.
function light(k) {
  state.shown = k;
  svg.classList.toggle("lit", k !== null);
  for (const e of document.querySelectorAll(".on")) e.classList.remove("on");
  for (const b of document.querySelectorAll("button.key")) b.setAttribute("aria-pressed", b.dataset.key === state.picked);
  if (k !== null) for (const e of document.querySelectorAll(`[data-key="${k}"]`)) e.classList.add("on");
}
// A pointer over a key's row or point shows the key until it leaves; a picked key stays.
const hover = (k) => light(k === null ? state.picked : k);

// ---- what the student does with the plane -----------------------------------------------
function local(e) {  // the event's place in the plane's units
  const m = svg.getScreenCTM().inverse(), p = new DOMPoint(e.clientX, e.clientY).matrixTransform(m);
  return [Math.round(wx(p.x)), Math.round(wy(p.y))];
}
const drag = state.drag;
svg.addEventListener("click", (e) => {
  if (!state.good || drag.moved) return;
  const target = e.target.closest(".point, .ref, .cursor");
  if (target && target.classList.contains("point")) {
    // A click on a repeated place removes one of its points: the last.
    const i = Number(target.dataset.index), { xs, ys, n } = state.good;
    let j = i;
    for (let q = n - 1; q > i; --q) if (xs[q] === xs[i] && ys[q] === ys[i]) { j = q; break; }
    planeEdit({ what: "removed", make: () => removed(j) });
  } else if (!target) {
    const [x, y] = local(e);
    planeEdit({ what: "added", make: () => added(x, y) });
  }
});
svg.addEventListener("pointerdown", (e) => {
  if (!state.good || !e.target.closest(".ref")) return;
  drag.id = "drag" + ++drag.count, drag.moved = false;
  svg.setPointerCapture(e.pointerId);
});
svg.addEventListener("pointermove", (e) => {
  if (!state.good) return;
  const [x, y] = local(e);
  if (!drag.frame) drag.frame = requestAnimationFrame(() => { drag.frame = 0; $("pointer").textContent = pair(x, y); });
  const p = e.target.closest && e.target.closest(".point");
  if (!drag.id) return hover(p ? p.dataset.key : null);
  const [ox, oy] = state.refTo || [state.good.x0, state.good.y0];
  if (x === ox && y === oy) return;
  drag.moved = true;
  state.refTo = [x, y];
  place();
  planeEdit({ what: "moved", again: true, group: drag.id, make: () => state.refTo && moved(state.refTo[0], state.refTo[1]) });
});
svg.addEventListener("pointerleave", () => { $("pointer").innerHTML = "&nbsp;"; });
const stop = () => {
  if (!drag.id) return;
  drag.id = null;
  setTimeout(() => { drag.moved = false; }, 0);  // the click that ends a drag adds no point
};
svg.addEventListener("pointerup", stop);
svg.addEventListener("pointercancel", stop);
refG.addEventListener("keydown", (e) => {
  const d = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] }[e.key];
  if (e.key === " " || e.key === "Enter") e.preventDefault();
  if (!d || !state.good) return;
  e.preventDefault();
  // Presses add up at once, however fast they come; the model answer answers the latest.
  const s = e.shiftKey ? 1 : arrowStep(), [x, y] = state.refTo || [state.good.x0, state.good.y0];
  state.refTo = [x + d[0] * s, y + d[1] * s];
  place();
  planeEdit({ what: "moved", again: true, make: () => state.refTo && moved(state.refTo[0], state.refTo[1]) });
});
curG.addEventListener("keydown", (e) => {
  const good = state.good;
  if (!good || !good.n) return;
  const n = good.n, t = keysOf(good).t, cur = state.cur, same = (d) => {  // the next point of the same key
    for (let j = cur + d; j >= 0 && j < n; j += d) if (t.slot[j] === t.slot[cur]) return j;
    return cur;
  };
  const to = { ArrowRight: cur + 1, ArrowDown: cur + 1, ArrowLeft: cur - 1, ArrowUp: cur - 1, Home: 0, End: n - 1,
    PageDown: same(1), PageUp: same(-1) }[e.key];
  if (to !== undefined) {
    e.preventDefault();
    state.cur = Math.max(0, Math.min(n - 1, to));
    place();
    hover(null);
  } else if (e.key === "Delete" || e.key === "Backspace") {
    e.preventDefault();
    const i = cur;
    planeEdit({ what: "removed", make: () => removed(i),
                done: () => { state.cur = Math.min(i, state.good.n - 1); place(); if (!state.good.n) refG.focus(); } });
  } else if (e.key === "Enter" || e.key === " ") {
    e.preventDefault();
    const k = keysOf(good), h = `${k.kx[cur]},${k.ky[cur]}`;
    state.picked = state.picked === h ? null : h;
    light(state.picked);
  }
});
curG.addEventListener("focus", () => { if (state.good && state.good.n) hover(null); });
$("add").addEventListener("submit", (e) => {
  e.preventDefault();
  const x = $("add-x").value.trim(), y = $("add-y").value.trim(), ok = /^[+-]?\d+$/;
  $("add-x").setAttribute("aria-invalid", !ok.test(x)), $("add-y").setAttribute("aria-invalid", !ok.test(y));
  if (!ok.test(x) || !ok.test(y)) return void ($("add-message").textContent = w("badAdd"));
  $("add-message").textContent = "";
  // The numbers as they are typed: the model answer says whether they fit an int.
  planeEdit({ what: "added", make: () => added(x, y) });
});
const watch = new ResizeObserver(() => { if (state.good && measure()) draw(); });
watch.observe(svg);
