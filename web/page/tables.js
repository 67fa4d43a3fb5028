// The tables, as check prints them: the first points with their offsets,
// gcds and keys, and the keys with their counts, each key a button that
// makes it stand out on the plane (its look beside it: the table is the
// plane's legend).
function tables() {
  const box = $("table-box"), good = state.good, { x0, y0, n, xs, ys } = good, k = keysOf(good), t = k.t;
  if (!n) {
    box.appendChild(Object.assign(document.createElement("p"), { textContent: w("noPoints") }));
    return;
  }
  const table = (caption, head, rows, extra) => {
    const tb = document.createElement("table");
    tb.createCaption().textContent = caption;
    const hr = tb.createTHead().insertRow();
    for (const c of head) {
      const th = hr.appendChild(Object.assign(document.createElement("th"), { scope: "col" }));
      if (c) th.textContent = c;
      else th.appendChild(Object.assign(document.createElement("span"), { className: "visually-hidden", textContent: w("mark") }));
    }
    const body = tb.createTBody();
    for (const r of rows) {
      const tr = body.insertRow();
      for (const c of r.cells) tr.insertCell().textContent = c;
      if (r.mark) tr.classList.add("winner");
      if (r.key) tr.dataset.key = r.key;
    }
    if (extra) body.insertRow().insertCell().textContent = extra;
    box.appendChild(tb);
    return tb;
  };
  const rule = w("ruleShort " + state.rule), first = [];
  for (let i = 0; i < Math.min(n, ROWS); ++i)
    first.push({ cells: [pair(xs[i], ys[i]), pair(xs[i] - x0, ys[i] - y0), k.gs[i] ? String(k.gs[i]) : "–", pair(k.kx[i], k.ky[i])],
      key: `${k.kx[i]},${k.ky[i]}` });
  // The reference point whole on one line of the caption: a no-break space in it.
  table(w("pointsTable", { r: pair(x0, y0).replace(" ", "\u00a0"), rule }), [w("point"), w("offset"), w("gcd"), w("key")], first,
    n > ROWS ? w("more", { k: grouped(n - ROWS) }) : "").id = "point-table";
  // All the keys in their order, as check lists them; of many, those with the most points.
  const ks = t.keys > ROWS ? Keys.most(t, ROWS) : Array.from({ length: t.keys }, (_, h) => h).sort((p, q) => t.tx[p] - t.tx[q] || t.ty[p] - t.ty[q]);
  const cmp = state.rule === "exercise" ? null : compareSets();
  const head = [w("key"), w("count"), ""].concat(cmp ? [w("from")] : []);
  const kt = table(w("keys", { rule }), head, ks.map((h) => ({
    cells: [pair(t.tx[h], t.ty[h]), String(t.tc[h]), t.tc[h] === t.best ? w("largest") : ""]
      .concat(cmp ? [cmp.from(h)] : []), mark: t.tc[h] === t.best, key: `${t.tx[h]},${t.ty[h]}`,
  })), t.keys > ROWS ? w("more", { k: grouped(t.keys - ROWS) }) : "");
  kt.id = "key-table";
  ks.forEach((h, i) => {
    const cell = kt.tBodies[0].rows[i].cells[0], b = document.createElement("button");
    b.type = "button", b.className = "key", b.dataset.key = `${t.tx[h]},${t.ty[h]}`;
    b.setAttribute("aria-pressed", b.dataset.key === state.picked);
    const icon = el("svg", { viewBox: "0 0 20 20", class: "swatch", "aria-hidden": "true" });
    Plane.mark(icon, lookOf(t.tx[h], t.ty[h]), 10, 10, 7);
    b.append(icon, cell.textContent);
    cell.replaceChildren(b);
  });
}
$("table-box").addEventListener("click", (e) => {
  const b = e.target.closest("button.key");
  if (!b) return;
  state.picked = state.picked === b.dataset.key ? null : b.dataset.key;
  light(state.picked);
  if (state.picked !== null) {  // the keyboard's point goes to the key's first point
    const good = state.good, k = keysOf(good);
    for (let i = 0; i < good.n; ++i) if (`${k.kx[i]},${k.ky[i]}` === state.picked) { state.cur = i; break; }
    place();
  }
});
$("table-box").addEventListener("pointerover", (e) => {
  const r = e.target.closest("tr[data-key]");
  if (r) hover(r.dataset.key);
});
$("table-box").addEventListener("pointerout", () => hover(null));
$("table-box").addEventListener("focusin", (e) => {
  const r = e.target.closest("tr[data-key]");
  if (r) hover(r.dataset.key);
});
$("table-box").addEventListener("focusout", () => hover(null));
