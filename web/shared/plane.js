// The plane as both pages draw it (tally.html an instance as it is edited,
// check/ a counterexample): a square of `size` CSS pixels showing `view`, the
// square {xl, yl, span} of the plane's units, framed around the points; the
// two lines through the reference point, on which a key is an axis; each
// key's ray from the reference point (the whole line for an axis key); and
// the marks of web/shared/marks.js, which it draws with (Marks).
// A shared part (web/shared/): a classic script in tally.html and in check/
// (globalThis.Plane), a module in Node.
(function (root) {
  "use strict";
  const PAD = 28;  // the margin, in pixels, where the grid's numbers go

  // The square around the reference point and the points (xs, ys: their first n), with a margin.
  function frame(x0, y0, xs, ys, n = xs.length) {
    let xl = x0, x1 = x0, yl = y0, y1 = y0;
    for (let i = 0; i < n; ++i) {
      if (xs[i] < xl) xl = xs[i];
      if (xs[i] > x1) x1 = xs[i];
      if (ys[i] < yl) yl = ys[i];
      if (ys[i] > y1) y1 = ys[i];
    }
    const span = Math.max(x1 - xl, y1 - yl, 4) * 1.2;
    return { xl: (xl + x1) / 2 - span / 2, yl: (yl + y1) / 2 - span / 2, span };
  }
  // From the plane's units to the screen's pixels and back; the screen's y grows downwards.
  const sx = (view, size, x) => PAD + ((x - view.xl) / view.span) * (size - 2 * PAD);
  const sy = (view, size, y) => size - PAD - ((y - view.yl) / view.span) * (size - 2 * PAD);
  const wx = (view, size, px) => view.xl + ((px - PAD) / (size - 2 * PAD)) * view.span;
  const wy = (view, size, py) => view.yl + ((size - PAD - py) / (size - 2 * PAD)) * view.span;

  // Where the ray from (px, py) towards (dx, dy), in screen units, leaves the square.
  function edge(size, px, py, dx, dy) {
    let t = Infinity;
    if (dx > 0) t = Math.min(t, (size - px) / dx);
    if (dx < 0) t = Math.min(t, -px / dx);
    if (dy > 0) t = Math.min(t, (size - py) / dy);
    if (dy < 0) t = Math.min(t, -py / dy);
    return [px + t * dx, py + t * dy];
  }

  // The two lines through the reference point, at (rx, ry) on the screen, with their names.
  function axes(parent, size, rx, ry) {
    const { el } = root.Marks;
    el("line", { x1: rx, y1: 0, x2: rx, y2: size, class: "axis" }, parent);
    el("line", { x1: 0, y1: ry, x2: size, y2: ry, class: "axis" }, parent);
    el("text", { x: rx + 6, y: 16, class: "axis-name" }, parent).textContent = "dx = 0";
    el("text", { x: size - 6, y: ry - 6, class: "axis-name", "text-anchor": "end" }, parent).textContent = "dy = 0";
  }

  // The ray of key (a, b) from the reference point, or the whole line for an axis key, with attrs.
  function ray(parent, size, rx, ry, a, b, attrs) {
    const [ax, ay] = edge(size, rx, ry, a, -b);
    const [bx, by] = a === 0 || b === 0 ? edge(size, rx, ry, -a, b) : [rx, ry];
    return root.Marks.el("line", { ...attrs, x1: bx, y1: by, x2: ax, y2: ay }, parent);
  }

  // The mark of the j-th key at (px, py), of radius about r.
  function mark(parent, j, px, py, r) {
    const { colour, shape, open } = root.Marks.look(j);
    return root.Marks.shape(shape, px, py, colour, open, parent, r);
  }

  const Plane = { PAD, frame, sx, sy, wx, wy, edge, axes, ray, mark };
  if (typeof module === "object" && module.exports) module.exports = Plane;
  else root.Plane = Plane;
})(globalThis);
