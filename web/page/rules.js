// Other gcds: the wrong rules beside the exercise's, and what each changes
// on the instance (web/page/keys.js finds it): the keys it splits and those
// it merges, and the answer it would give.

// How the rule shown differs from the exercise's on the last instance accepted, made once per rule.
function compareSets() {
  const c = state.good, rule = state.rule;
  if (c.cmp && c.cmp.rule === rule) return c.cmp;
  const e = c.ex.t, k = keysOf(c).t, d = Keys.compare(e, k, c.n);
  const key = (t, h) => pair(t.tx[h], t.ty[h]);
  c.cmp = {
    rule,
    point: d.point,
    // The exercise's keys of a wrong key's points, as its table shows them.
    from: (h) => {
      const f = d.from(h);
      if (f.one !== undefined) return key(e, f.one);
      return f.list.map(([a, count]) => key(e, a) + (f.merged ? ` ${count}` : "")).join(" + ") +
        ` (${w(f.merged ? "merged" : "split")})`;
    },
    lines: () => [
      ...d.splits().map(([a, list]) => w("splits", { k: key(e, a), c: e.tc[a],
        parts: list.map(([b, count]) => w("part", { k: key(k, b), c: count })).join(", ") })),
      ...d.merges().map(([b, list]) => w("merges", { k: key(k, b),
        parts: list.map(([a, count]) => w("part", { k: key(e, a), c: count })).join(", ") })),
    ],
  };
  return c.cmp;
}
function compare() {
  const box = $("compare");
  box.replaceChildren();
  if (state.rule === "exercise" || !state.good) return;
  const p = (t, cls) => box.appendChild(Object.assign(document.createElement("p"), { textContent: t, className: cls || "" }));
  p(w("notOurs"), "wrong");
  const wa = keysOf(state.good).t.best, ma = state.good.ex.t.best;
  const a = p(w("wrongAnswer", { a: wa, m: ma }));
  a.id = "wrong-summary";
  a.dataset.wrong = wa, a.dataset.exercise = ma;
  const changes = compareSets().lines();
  if (!changes.length) p(w("same"));
  const ul = document.createElement("ul");
  ul.id = "changes";
  for (const l of changes.slice(0, 8)) ul.appendChild(Object.assign(document.createElement("li"), { textContent: l }));
  if (changes.length > 8) ul.appendChild(Object.assign(document.createElement("li"), { textContent: w("andMore", { k: changes.length - 8 }) }));
  if (changes.length) box.appendChild(ul);
}
function rules() {
  const f = $("rule-choice");
  for (const l of f.querySelectorAll("label")) l.remove();
  for (const r of Object.keys(Keys.RULES)) {
    const l = document.createElement("label"), i = document.createElement("input");
    i.type = "radio", i.name = "rule", i.value = r, i.checked = r === state.rule;
    l.append(i, " " + w("rule " + r));
    f.appendChild(l);
  }
}
$("rule-choice").addEventListener("change", (e) => {
  state.rule = e.target.value;
  state.shown = null, state.picked = null;
  stepReset();
  if (state.good) draw();
});
