// The model answer's runs, one instance at a time. A change of the text is
// checked at once (the latest only, when they come faster than it answers);
// an edit of the plane is tried on the bytes it would make, and made only if
// the model answer accepts them. Then what it said is shown.
const run = state.run;
function check() { run.dirty = true; pump(); }
function planeEdit(p) { run.plan = p; pump(); }
async function pump() {
  if (run.busy) return;
  run.busy = true;
  try {
    while (run.dirty || run.plan) {
      const start = performance.now();
      if (run.dirty) {
        run.dirty = false;
        const b = state.doc, r = await tally(b);
        if (b === state.doc) shown(b, r, false);
      } else {
        const p = run.plan;
        run.plan = null;
        if (!state.good || state.good.bytes !== state.doc) {
          refuse(w("notNow"), "");
        } else {
          const b = p.make();
          if (b && b !== state.doc) {
            const base = state.doc, r = await tally(b);
            if (state.doc !== base) run.plan = run.plan || (p.again ? p : null);  // the text changed meanwhile: try again on it
            else if (r.code === 0) {
              commit(b, p.group);
              textFromDoc(-1);
              shown(b, r, true);
              if (p.done) p.done();
            } else {
              refuse(w("refused", { what: w(p.what) }), ascii(r.err).replace(/\n$/, ""));
              if (p.what === "moved") state.refTo = null, place();
            }
          }
        }
      }
      document.body.dataset.ms = Math.round(performance.now() - start);  // the time of one answer, for who measures it
    }
  } finally {
    run.busy = false;
  }
}
function refuse(why, message) {
  $("refused").textContent = why + (message ? "\n" + message : "");
  say(why + " " + message, true);
}
// What the model answer said of b; plane: an edit of the plane made it.
function shown(b, r, plane) {
  $("refused").textContent = "";
  $("answer").textContent = r.code === 0 ? ascii(r.out) : "";
  $("message").textContent = r.code === 0 ? "" : ascii(r.err).replace(/\n$/, "");
  if (r.code === 0) {
    state.good = analyse(b);
    if (!plane) state.refTo = null;
    stepReset();
    draw();
  } else {
    $("plane").classList.toggle("stale", !!state.good);
    $("note").textContent = state.good ? w("stale") : w("rejected");
    if (!state.good) draw();
  }
  const what = r.code === 0 ? w("answerSaid", { a: ascii(r.out) }) : $("message").textContent;
  say(what, plane);
}
// Screen readers hear the answer once the student pauses, not at every keystroke.
function say(what, now) {
  const said = state.said;
  clearTimeout(said.timer);
  const go = () => { if (what !== said.text) $("said").textContent = said.text = what; };
  if (now) go();
  else said.timer = setTimeout(go, 1000);
}

// The edits of the plane, on the last instance accepted (web/page/instance.js).
const moved = (x, y) => Instance.moved(state.good, x, y);
const added = (x, y) => Instance.added(state.good, x, y);
const removed = (i) => Instance.removed(state.good, i);
