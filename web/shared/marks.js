// A key's look, for both pages: 6 colours of at least 3:1 on white (WCAG
// 1.4.11; black is kept for the reference point), 6 shapes, filled and then
// open, so that the j-th key, j < 72, looks its own.
// A shared part (web/shared/): a classic script in tally.html and in check/
// (globalThis.Marks), a module in Node.
(function (root) {
  "use strict";
  const NS = "http://www.w3.org/2000/svg";
  const COLOURS = ["#0072B2", "#D55E00", "#009E73", "#CC79A7", "#9A6700", "#6A3D9A"];
  const SHAPES = ["circle", "square", "up", "diamond", "down", "pentagon"];  // then the same, open

  // An SVG element with its attributes, put into parent where there is one.
  function el(name, attrs, parent) {
    const e = document.createElementNS(NS, name);
    for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
    if (parent) parent.appendChild(e);
    return e;
  }
  // A point's mark at (x, y), of radius about r.
  function shape(kind, x, y, colour, open, parent, r = 6.5) {
    const common = { fill: open ? "white" : colour, stroke: colour, "stroke-width": open ? 2.5 : 1, class: "mark" };
    const poly = (pts) => el("polygon", { ...common, points: pts.map(([a, b]) => `${x + a},${y + b}`).join(" ") }, parent);
    if (kind === "circle") return el("circle", { ...common, cx: x, cy: y, r }, parent);
    if (kind === "square") return el("rect", { ...common, x: x - r * 0.85, y: y - r * 0.85, width: r * 1.7, height: r * 1.7 }, parent);
    if (kind === "up") return poly([[0, -r * 1.1], [r, r * 0.8], [-r, r * 0.8]]);
    if (kind === "down") return poly([[0, r * 1.1], [r, -r * 0.8], [-r, -r * 0.8]]);
    if (kind === "diamond") return poly([[0, -r * 1.2], [r * 1.1, 0], [0, r * 1.2], [-r * 1.1, 0]]);
    return poly([0, 1, 2, 3, 4].map((i) => [r * 1.1 * Math.sin((2 * Math.PI * i) / 5), -r * 1.1 * Math.cos((2 * Math.PI * i) / 5)]));
  }
  // The look of the j-th key.
  const look = (j) => ({ colour: COLOURS[j % 6], shape: SHAPES[Math.floor(j / 6) % 6], open: Math.floor(j / 36) % 2 === 1 });
  const Marks = { el, shape, look };
  if (typeof module === "object" && module.exports) module.exports = Marks;
  else root.Marks = Marks;
})(globalThis);
