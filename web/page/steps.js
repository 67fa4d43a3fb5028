// Step by step: the points counted one at a time under the rule shown, with
// Euclid's pairs for the display; the gcd and the key of the exercise's rule
// are the module's.
const steps = state.steps;
function stepReset() {
  clearInterval(steps.timer);
  steps.timer = 0;
  steps.i = null, steps.counts = new Map(), steps.hist = [0], steps.best = 0;
  $("step-play").textContent = w("stepPlay");
}
function stepTo(i) {  // counts the points before i, from where it is: one point per step
  const good = state.good;
  if (!good) return;
  const k = keysOf(good);
  if (steps.i === null) steps.i = 0;
  i = Math.max(0, Math.min(i, good.n));
  if (Math.abs(i - steps.i) > i) steps.i = 0, steps.counts = new Map(), steps.hist = [0], steps.best = 0;
  const key = (j) => k.kx[j] + "," + k.ky[j], h = steps.hist;
  while (steps.i < i) {
    const s = key(steps.i++), c = (steps.counts.get(s) || 0) + 1;
    steps.counts.set(s, c);
    h[c - 1] = (h[c - 1] || 0) - (c > 1), h[c] = (h[c] || 0) + 1;
    if (c > steps.best) steps.best = c;
  }
  while (steps.i > i) {
    const s = key(--steps.i), c = steps.counts.get(s);
    if (c === 1) steps.counts.delete(s); else steps.counts.set(s, c - 1);
    h[c] -= 1, h[c - 1] = (h[c - 1] || 0) + (c > 1);
    while (steps.best && !h[steps.best]) --steps.best;
  }
  stepShow();
}
const chain = (a, b, signed) => Keys.euclid(a, b, signed).map(([p, q]) => pair(p, q)).join(" → ");
function stepShow() {
  const box = $("step-info"), good = state.good, rule = state.rule;
  box.replaceChildren();
  const p = (t) => box.appendChild(Object.assign(document.createElement("p"), { textContent: t }));
  for (const e of dotsG.querySelectorAll(".later")) e.classList.remove("later");
  stepG.replaceChildren();
  if (!good || steps.i === null) return p(w("stepNone"));
  const { n, xs, ys, x0, y0 } = good, k = keysOf(good), i = steps.i - 1;
  for (const e of dotsG.children) if (Number(e.dataset.index) >= steps.i) e.classList.add("later");
  if (i < 0) return p(w("stepNone"));
  const dx = xs[i] - x0, dy = ys[i] - y0, g = k.gs[i], key = pair(k.kx[i], k.ky[i]);
  p(w("stepAt", { i: grouped(i + 1), n: grouped(n), p: pair(xs[i], ys[i]), d: pair(dx, dy) }));
  if (rule === "axes" && (!dx || !dy)) p(w("notReduced", { k: key }));
  else {
    const eg = rule === "signed" ? Keys.signedGcd(dx, dy) : rule === "exercise" ? g : Keys.absGcd(dx, dy);
    if (rule === "exercise" && (!dx || !dy)) p(w("axisGcd", { a: dx, b: dy, g }));
    else if (rule === "std" || rule === "lines") {
      p(w("euclid", { chain: chain(dx, dy, false), g: eg }) + " " + w("absGcd", { a: dx, b: dy, g: eg }));
    } else p(w("euclid", { chain: chain(dx, dy, rule === "signed"), g: eg }));
    p(w("keyIs", { d: pair(dx, dy), g: eg, k: pair(dx / eg, dy / eg) }));
    if (rule === "lines" && pair(dx / eg, dy / eg) !== key) p(w("flip", { k: key }));
  }
  p(w("counts", { c: steps.counts.get(k.kx[i] + "," + k.ky[i]), m: steps.best }));
  if (steps.i === n) p(w("stepDone", { m: steps.best }));
  const r = el("g", { class: "ring-at", transform: `translate(${sx(xs[i])} ${sy(ys[i])})` }, stepG);
  el("circle", { class: "ring", r: 16 }, r);
}
const stepBy = (d) => stepTo((steps.i === null ? 0 : steps.i) + d);
$("step-start").addEventListener("click", () => { stepReset(); stepTo(0); });
$("step-back").addEventListener("click", () => stepBy(-1));
$("step-next").addEventListener("click", () => stepBy(1));
$("step-end").addEventListener("click", () => state.good && stepTo(state.good.n));
$("step-play").addEventListener("click", () => {
  if (steps.timer) {
    clearInterval(steps.timer), steps.timer = 0;
    $("step-play").textContent = w("stepPlay");
    return;
  }
  if (!state.good) return;
  if (steps.i === null || steps.i >= state.good.n) stepReset(), stepTo(0);
  $("step-play").textContent = w("stepPause");
  steps.timer = setInterval(() => {
    stepBy(1);
    if (steps.i >= state.good.n) $("step-play").click();
  }, 1000 / Number($("speed").value));
});
$("speed").addEventListener("change", () => { if (steps.timer) $("step-play").click(), $("step-play").click(); });
