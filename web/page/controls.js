// The controls: undo and redo, files, samples, links, the language; and the
// page's start.
$("undo").addEventListener("click", () => undo(true));
$("redo").addEventListener("click", () => undo(false));
document.addEventListener("keydown", (e) => {
  const inField = e.target.matches && e.target.matches("input, select");
  if (!(e.ctrlKey || e.metaKey) || e.altKey || inField) return;
  const k = e.key.toLowerCase();
  if (k === "z" || k === "y") {
    e.preventDefault();
    undo(k === "z" && !e.shiftKey);
  }
});
function open(file) {
  file.arrayBuffer().then((buf) => replace(new Uint8Array(buf)), () => refuse(w("unreadable", { name: file.name }), ""));
}
$("file").addEventListener("change", (e) => { if (e.target.files[0]) open(e.target.files[0]); e.target.value = ""; });
document.addEventListener("dragover", (e) => e.preventDefault());
document.addEventListener("drop", (e) => {
  if (e.target === $("instance") && !e.dataTransfer.files.length) return;  // text dropped in the box
  e.preventDefault();
  if (e.dataTransfer.files[0]) open(e.dataTransfer.files[0]);
});

// ---- links (web/shared/link.js) ------------------------------------------------------------
// The instance's bytes from the page's fragment, or null; its options set the rule and the language.
function fromLink() {
  const o = Link.parts(location.hash);
  if (o.lang === "en" || o.lang === "ko") state.lang = o.lang;
  if (o.gcd in Keys.RULES) state.rule = o.gcd;
  return o.in === undefined ? null : Link.decode(o.in);
}
$("share").addEventListener("click", () => {
  $("link-row").hidden = false;
  if (state.doc.length > LINK) {
    $("link").value = "";
    const why = w("tooLong", { b: grouped(LINK) });
    return say(why, true), void ($("refused").textContent = why);
  }
  const url = location.href.replace(/#.*$/, "") + Link.fragment(state.doc, { gcd: state.rule !== "exercise" ? state.rule : null });
  $("link").value = url;
  $("link").select();
  const copied = () => say(w("copied"), true), not = () => say(w("copyIt"), true);
  if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(url).then(copied, not);
  else not();
});
window.addEventListener("hashchange", () => {
  const b = fromLink();
  words(), rules();
  if (b) replace(b);
});

// ---- language ------------------------------------------------------------------------------
function words() {
  document.documentElement.lang = state.lang;
  document.title = w("title");
  for (const e of document.querySelectorAll("[data-word]")) e.textContent = w(e.getAttribute("data-word"));
  $("lang").lang = w("langCode");  // the button names the other language in that language
  $("check-link").href = state.lang === "ko" ? "check/#lang=ko" : "check/";
  const s = $("sample-buttons");
  s.replaceChildren();
  data.samples.forEach((sample, i) => {
    const b = Object.assign(document.createElement("button"), { type: "button", textContent: w("sample", { i: i + 1 }) });
    b.className = "sample";
    b.addEventListener("click", () => replace(enc.encode(sample.text)));
    s.appendChild(b);
  });
  $("step-play").textContent = w(steps.timer ? "stepPause" : "stepPlay");
}
$("lang").addEventListener("click", () => {
  state.lang = state.lang === "en" ? "ko" : "en";
  words(), rules();
  textFromDoc(-1);
  if (state.good) draw();
  else if (state.doc.length) check();
});

// The page check/ (web/check/), where it is served beside this one: a
// solution judged and its counterexample found. Opened from disk, or
// posted alone, the page asks for nothing and shows no link.
if (/^https?:$/.test(location.protocol)) {
  fetch("check/manifest.json", { method: "HEAD" }).then((r) => { $("check-link").hidden = !r.ok; }, () => {});
}

// For the tests and for who inspects the page: the bytes the model answer reads.
window.tallyInput = () => Array.from(state.doc);
const linked = fromLink();
words(), rules();
// It opens on keys, the sample that the statement and the READMEs draw.
state.doc = linked || enc.encode((data.samples.find((s) => s.name === "keys") || data.samples[0]).text);
textFromDoc(0);
load().then(() => { check(); return new Promise((ok) => { const t = setInterval(() => { if (!run.busy) clearInterval(t), ok(); }, 10); }); })
  .then(() => document.body.setAttribute("data-ready", "1"));
