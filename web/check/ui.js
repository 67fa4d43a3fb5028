// The page: a solution in, a judge's verdict out. All the work is in
// workers, so that the page answers while it goes on: the compile worker
// (clang), the check worker (check.py in Pyodide, which runs the solution in
// a runner worker of its own). The page is usable at once: the code is
// editable and kept across a reload while the toolchain loads behind it.
// It shows the verdict as a judge shows it (its words and colour, a table
// of the tests, the first difference of a wrong answer, the compiler's
// words), check's report as check prints it (folded), what differs in the
// browser (differences.js), and draws the counterexample.
import { COMPILED, STACK_BYTES, judgeFlags } from "./toolchain.js";

const $ = (id) => document.getElementById(id);
const STOP_BOUND = 15e3;  // ms: a check that a stop has not ended by then is ended with its worker
const LINE = 2000;        // characters of a line of check's report shown; the rest is said by its count
const SMALL = 4096;       // bytes of an input that the page shows whole
const KEPT = "tally-check";  // localStorage: the code, its language, the judge and the settings

// ---- words ------------------------------------------------------------------------------
// The page's words are the section "check page" of the package's words.json
// (problem/tools/words.json), which web/check/build.py puts into index.html
// with the verdicts' and the judges' names; check's own words (the report)
// are check.py's, from the same file, in the check worker.
const WORDS = JSON.parse($("words").textContent);
const hashLang = /(?:^|[#&?])lang=(en|ko)\b/.exec(location.hash + location.search);
let lang = hashLang ? hashLang[1] : /^ko\b/i.test(navigator.language || "") ? "ko" : "en";
const w = Words.speaker(WORDS["check page"], () => lang);  // web/shared/words.js
const wc = Words.speaker(WORDS.check, () => lang);  // check's own: what a failure means, the habits of Windows
const verdictName = (code) => WORDS.verdicts[code][lang];
const judgeName = (key) => WORDS.judges[key][lang];
const mb = (b) => (b / 1e6).toFixed(1);
const grouped = (n) => n.toLocaleString("en-US");

// ---- state --------------------------------------------------------------------------------
let manifest = null, checker = null, loaded = null, compiler = null;
let busy = false, current = null, fileName = null, last = null, queued = false;
let state = { key: "loading state", values: {} };  // what #state says, redrawn in the language chosen
const times = { start: performance.now() };  // for the tests and for who measures the page
window.checkTimes = times;

function setState(key, values = {}) {
  state = { key, values };
  $("state").textContent = w(key, values);
}

function words() {
  document.documentElement.lang = lang;
  document.title = w("title");
  for (const e of document.querySelectorAll("[data-word]")) e.textContent = w(e.getAttribute("data-word"));
  $("lang").lang = w("langCode");  // the button names the other language in that language
  $("intro").textContent = w(manifest && manifest.secrets ? "intro secret" : "intro");
  for (const o of $("judge").options) o.textContent = judgeName(o.value) + (o.value === defaultJudge() ? w("default") : "");
  $("state").textContent = w(state.key, state.values);
  $("check-note").textContent = loaded ? "" : w(queued ? "queued" : "check waits");
  notHere();
  guessed(guessedAs);
  encodingNote(encoding);
  validate();
  if (last) show(last);
}

// ---- keeping the work across a reload ------------------------------------------------------
function keep() {
  try {
    localStorage.setItem(KEPT, JSON.stringify({ source: $("source").value, language: $("language").value,
      judge: $("judge").value, random: $("random").value, seed: $("seed").value, fileName, lang }));
  } catch (e) { /* private windows may refuse: nothing is kept */ }
}
let keepTimer = null;
const keepSoon = () => { clearTimeout(keepTimer); keepTimer = setTimeout(keep, 300); };
function restore() {
  let k = null;
  try { k = JSON.parse(localStorage.getItem(KEPT) || "null"); } catch (e) { k = null; }
  if (!k) return;
  $("source").value = k.source || "";
  if ([...$("language").options].some((o) => o.value === k.language)) $("language").value = k.language;
  if ([...$("judge").options].some((o) => o.value === k.judge)) $("judge").value = k.judge;
  if (k.random != null) $("random").value = k.random;
  if (k.seed != null) $("seed").value = k.seed;
  fileName = k.fileName || null;
  $("file-name").textContent = fileName || "";
  if (!hashLang && (k.lang === "en" || k.lang === "ko")) lang = k.lang;
}

// ---- the workers ---------------------------------------------------------------------------
function startCompiler() {
  compiler = new Worker("compile.js", { type: "module" });
  compiler.onmessage = ({ data }) => {
    if (data.type === "progress") progress(data.file, data.done);
    else if (data.type === "loaded") {
      Object.assign(times, { compiler: data.ms, warm: data.warm, network: (times.network || 0) + data.network,
                             bytes: (times.bytes || 0) + data.bytes });
      compiler.ready();
    }
    else if (data.type === "failed") fail(data.message);
  };
  compiler.onerror = (e) => fail(e.message || "compile worker");
  const ready = new Promise((resolve) => (compiler.ready = resolve));
  compiler.postMessage({ type: "load", memory: manifest.facts.memory, warm: warmBuild() });
  return ready;
}

// The build that the compile worker makes first: the solution the page holds,
// as the judge chosen builds it (its flags from the package's table), so that
// its check finds it made.
function warmBuild() {
  const ext = $("language").value, l = languages().find((x) => x.ext === ext);
  if (!COMPILED.includes(ext) || !l || !$("source").value.trim()) return null;
  const j = l.judges[$("judge").value];
  return { lang: ext.slice(1), name: solutionName(), source: $("source").value, flags: judgeFlags(j ? j.flags : []) };
}

function startChecker() {
  const channel = new MessageChannel();
  compiler.postMessage({ type: "port" }, [channel.port1]);
  checker = new Worker("checker.js", { type: "module" });
  const ready = new Promise((resolve) => (checker.ready = resolve));
  checker.onmessage = ({ data }) => {
    if (data.type === "progress") progress(data.file, data.done);
    else if (data.type === "loaded") checker.ready(data);
    else if (data.type === "out") out(data.text);
    else if (data.type === "err") out(data.text + "\n");
    else if (data.type === "status") status(data.text);
    else if (data.type === "verdict") early(data);
    else if (data.type === "checked") finished(data);
    else if (data.type === "failed") fail(data.message);
  };
  checker.onerror = (e) => fail(e.message || "check worker");
  checker.postMessage({ type: "load" }, [channel.port2]);
  return ready;
}

// The bytes that have come of each file the page counts, against the sizes the build wrote.
const got = {};
function progress(file, done) {
  if (!(file in manifest.download)) return;
  got[file] = Math.min(done, manifest.download[file]);
  const all = Object.values(manifest.download).reduce((s, b) => s + b, 0);
  const now = Object.values(got).reduce((s, b) => s + b, 0);
  $("bar").max = all;
  $("bar").value = now;
  $("bar-text").textContent = w("of", { a: mb(now), b: mb(all) });
  if (now >= all && !busy) setState("warming");
}

function fail(message) {
  busy = false;
  document.body.removeAttribute("data-busy");
  setState("failed", { m: message });
  $("stop").disabled = true;
  console.warn(message);
}

// ---- a check -------------------------------------------------------------------------------
let report = "", pendingStatus = null, relang = false;
function out(text) {
  if (!report && !relang) setState("checking");  // the report's first line comes once the solution is built
  report += text;
  $("report").textContent = Source.cut(report, LINE, (n) => w("cut", { n: grouped(n) }));
}
function status(text) {  // check's progress line: as often as the screen is drawn
  if (pendingStatus === null) requestAnimationFrame(() => { $("progress").textContent = pendingStatus; pendingStatus = null; });
  pendingStatus = text;
}

// ---- the languages and the judges: the package's table (manifest.facts) ----------------------
// Each language {name, ext, exts, page, judges}: the page's list holds those
// with a label (page), each the value of its ext, and the file input takes
// every exts (web/check/build.py writes both into index.html, and the
// judges' list, facts.judges); a file is of the language of its extension,
// or of its text where it has none; the solution's name sent to check ends
// in the language's ext. A language whose page is null does not run here.
const languages = () => (manifest ? manifest.facts.languages : []);
const defaultJudge = () => (manifest && manifest.facts.judge) || $("judge").getAttribute("data-default");
const ofName = (name) => {
  const ext = (name.match(/\.[^.]+$/) || [""])[0].toLowerCase();
  return languages().find((l) => l.exts.includes(ext)) || null;
};
let notRun = null;  // the language of the file opened, where it does not run here
function notHere() {
  $("java").hidden = !notRun;
  $("check").disabled = !!notRun;
  // The example names the file as judges name a solution whose class is its name: Main.java.
  if (notRun) $("java").textContent = w("not here", { name: notRun.name, example: `Main${notRun.ext}` });
}
function solutionName() {
  const ext = $("language").value;
  const base = fileName ? fileName.replace(/\.[^.]*$/, "") : "solution";
  return `${/^[\w.+-]+$/.test(base) ? base : "solution"}${ext}`;
}
const labelOf = (ext) => ([...$("language").options].find((o) => o.value === ext) || {}).textContent || ext;
let guessedAs = null;  // the language taken from a text's words, until one is chosen
function guessed(ext) {
  guessedAs = ext;
  $("guessed").hidden = !ext;
  if (ext) $("guessed").textContent = w("guessed", { name: labelOf(ext) });
}
let encoding = null;  // "euc-kr" where the file opened was CP949
function encodingNote(enc) {
  encoding = enc;
  $("encoding").hidden = !enc;
  if (enc) $("encoding").textContent = w(enc === "euc-kr" ? "cp949" : "binary");
}
// A text's language from its words, where neither a file's name nor a choice has told it.
function guessFrom(text) {
  const ext = Source.guess(text);
  if (ext && [...$("language").options].some((o) => o.value === ext) && ext !== $("language").value) {
    $("language").value = ext;
    guessed(ext);
  }
}

// The settings, each a whole number in its range: else the field says so and no check starts.
function validate() {
  const r = $("random"), s = $("seed");
  const bad = (e, ok) => {
    e.setAttribute("aria-invalid", String(!ok));
    $(`${e.id}-error`).hidden = ok;
    $(`${e.id}-error`).textContent = ok ? "" : w(e.id === "random" ? "random invalid" : "seed invalid");
    return !ok;
  };
  const whole = (v) => /^-?\d+$/.test(v.trim());
  const a = bad(r, whole(r.value) && +r.value >= 0 && +r.value <= 1000);
  const b = bad(s, whole(s.value) && Math.abs(+s.value) < 2 ** 31);
  return !(a || b) ? null : a ? r : s;
}

function start({ again = false } = {}) {
  if (busy) return;
  const invalid = again ? null : validate();
  if (invalid) { invalid.focus(); return; }
  if (notRun) return;
  if (!loaded) {  // the toolchain is still loading: the check starts once it is there
    queued = true;
    $("check-note").textContent = w("queued");
    return;
  }
  busy = true;
  document.body.setAttribute("data-busy", "1");
  relang = again;
  report = "";
  $("report").textContent = "";
  $("progress").textContent = "";
  if (!again) {
    last = null;
    $("result").hidden = true;
    $("found").hidden = true;
  }
  $("stop").disabled = false;
  if (document.activeElement === $("check")) $("stop").focus();  // the focus stays on a control, not the page
  if (!again) setState(COMPILED.includes($("language").value) ? "compiling" : "checking");
  const args = again ? current.args.map((a, i, all) => (all[i - 1] === "--lang" ? lang : a))
    : ["--lang", lang, "--judge", $("judge").value, "--random", String(+$("random").value), "--seed", String(+$("seed").value)];
  current = { t0: performance.now(), args, again, judge: args[args.indexOf("--judge") + 1],
              source: again ? current.source : $("source").value, name: again ? current.name : solutionName() };
  checker.postMessage({ type: "check", id: performance.now(), name: current.name, source: current.source, args });
}

function stop() {
  if (!busy) return;
  setState("stopping");
  checker.postMessage({ type: "stop" });
  const which = current;
  setTimeout(() => {  // a check deep in its own work: its worker goes, and another comes
    if (busy && current === which) {
      checker.terminate();
      busy = false;
      document.body.removeAttribute("data-busy");
      setState("stopped");
      loaded = null;
      startChecker().then((info) => { loaded = info; setState("ready"); });
    }
  }, STOP_BOUND);
}

// The verdict, as soon as check knows it: shown, and the focus on it, so that a screen reader says it once.
function early(d) {
  if (relang || !current) return;
  times.verdict = performance.now() - times.start;
  times.verdictAfter = d.ms;
  show({ verdict: d.summary.verdict, details: { ...d.summary, judges: [] }, compile: null, traps: [], partial: true,
         judge: current.judge, source: current.source, lang: null, report });
  $("verdict").focus();
}

function finished(r) {
  busy = false;
  document.body.removeAttribute("data-busy");
  $("stop").disabled = true;
  $("progress").textContent = "";
  const wasFocus = document.activeElement;
  const verdict = r.details ? r.details.verdict || null : null;  // none where check stopped before it (a usage error, Stop)
  last = { ...r, report, verdict, judge: current.judge, source: current.source, name: current.name };
  times.last = { ms: r.ms, compile: r.compile && r.compile.ms, runs: r.runs, status: r.status, syntax: r.syntaxMs };
  const s = (r.ms / 1000).toFixed(1);
  if (r.stopped) setState("stopped");
  else if (!relang) setState(r.compile ? "done built" : "done", r.compile ? { s, c: (r.compile.ms / 1000).toFixed(1) } : { s });
  else setState("redrawn");
  show(last);
  if (!relang && !r.stopped && verdict && (wasFocus === $("stop") || wasFocus === document.body || !wasFocus)) $("verdict").focus();
  else if (r.stopped && (wasFocus === $("stop") || wasFocus === document.body)) $("check").focus();
  relang = false;
  document.body.setAttribute("data-checked", String((Number(document.body.getAttribute("data-checked")) || 0) + 1));
}

// ---- what the page shows of a check ------------------------------------------------------------
const el = (tag, props = {}, ...kids) => {
  const e = Object.assign(document.createElement(tag), props);
  for (const k of kids) e.append(k);
  return e;
};
const secs = (t) => w("secs", { s: t.toFixed(2) });

function show(r) {
  const d = r.details || { tests: [], random: null, judges: [] };
  $("result").hidden = !r.verdict;
  if (r.verdict) {
    const v = $("verdict");
    v.textContent = verdictName(r.verdict);
    v.className = `verdict ${r.verdict}`;
    const failed = d.tests.find((t) => t.code !== "AC");
    const where = r.verdict === "CE" ? w("where build", { judge: judgeName(r.judge) })
      : failed ? w("where test", { name: failed.name, judge: judgeName(r.judge) })
      : d.random ? w("where random", { n: grouped(pointsOf(d.random.input)), judge: judgeName(r.judge) })
      : w("where all", { n: grouped(d.tests.length), judge: judgeName(r.judge) });
    $("verdict-where").textContent = where;
  }
  table(d);
  detail(r, d);
  if (r.partial) return;
  // The compiler's words: every line of them, warnings too, folded; its errors by line.
  const c = r.compile;
  const log = c ? c.log : r.lang === "py" && r.verdict === "CE" ? r.report : "";
  $("log").hidden = !log;
  $("log-text").textContent = log || "";
  errors(r.verdict === "CE" ? log : "");
  // What check said of the other judges.
  $("judges").hidden = !d.judges.length;
  $("judges-head").textContent = w("judges", { judge: judgeName(r.judge) });
  $("judges-list").replaceChildren(...d.judges.map((t) => el("li", { textContent: t })));
  notes(r);
  $("times").textContent = w("times", { s: r.scale.toFixed(2), r: r.ratio.toFixed(2) });
  if (r.found) draw(r.found);
}

const pointsOf = (text) => { const v = (text || "").trim().split(/\s+/); return v.length >= 3 ? Number(v[2]) || 0 : 0; };

// A C or C++ run's memory as the table says it: the module's memory less the
// stack placed first in it (64 MiB, however little of it the run used), at least 1 MiB.
const memoryOf = (mib) => (COMPILED.includes((current && current.name.match(/\.[^.]+$/) || [""])[0]) ?
  Math.max(1, mib - (STACK_BYTES >> 20)) : mib);

function table(d) {
  const rows = d.tests.map((t) => ({ name: t.name, ...t }));
  if (d.random) rows.push({ ...d.random, name: w("random row") });
  $("tests").hidden = !rows.length;
  $("tests").querySelector("tbody").replaceChildren(...rows.map((t) => el("tr", {},
    el("th", { scope: "row", textContent: t.name }),
    el("td", {}, el("span", { className: `verdict-word ${t.code}`, textContent: verdictName(t.code) })),
    el("td", { className: "num", textContent: secs(t.took) }),
    el("td", { className: "num", textContent: t.memory ? w("mib", { m: grouped(memoryOf(t.memory)) }) : "–" }))));
}

// A text shown in a <pre> of its own, under a heading, with what is cut said.
function block(title, text, bytes, mark) {
  const pre = el("pre", { className: "io", tabIndex: 0 });
  if (mark && mark.at <= text.length) {
    pre.append(text.slice(0, mark.at), el("mark", { textContent: text.slice(mark.at, mark.at + mark.length) || " " }),
      text.slice(mark.at + mark.length));
  } else pre.textContent = text;
  const head = el("h3", { textContent: title });
  const id = `io-${block.n = (block.n || 0) + 1}`;
  head.id = id;
  pre.setAttribute("aria-labelledby", id);
  pre.setAttribute("role", "region");
  const box = el("div", { className: "io-box" }, head, pre);
  if (bytes > text.length && bytes > 0) box.append(el("p", { className: "note", textContent: w("shown", { b: grouped(bytes), s: grouped(text.length) }) }));
  return box;
}

// The run that the verdict is about: a wrong answer's input, the answer and
// the output as printed, the first difference marked; a crash's reason and
// its standard error; a time-out's bound.
function detail(r, d) {
  const box = $("detail");
  box.replaceChildren();
  const failed = d.tests.find((t) => t.code !== "AC") || (d.random && d.random.code !== "AC" ? d.random : null);
  if (!failed) return;
  const ce = d.counterexample;
  if (failed.reason) box.append(el("p", { className: "reason", textContent: w("reason", { reason: failed.reason }) }));
  // What a crash means, and a time-out on a small test, in check's words (check.py's tell_failure).
  const meaning = failed.code !== "RTE" ? null : failed.sig && WORDS.check[`meaning ${failed.sig}`] ? wc(`meaning ${failed.sig}`)
    : failed.status != null && !failed.sig ? wc("meaning status", { rc: failed.status }) : null;
  if (meaning) box.append(el("p", { textContent: meaning }));
  if (failed.code === "RTE" && /^(c|cpp)$/.test(r.lang || "") && /\bvoid\s+main\s*\(/.test(blank(r.source || "")))
    box.append(el("p", { textContent: wc("void main") }));
  if (failed.code === "TLE" && pointsOf(failed.input) <= 20)
    box.append(el("p", { textContent: wc("endless", { t: manifest.facts.time, n: grouped(pointsOf(failed.input)) }) }));
  const io = ce && failed.code === "WA" ? ce : failed;  // a wrong answer shrunk: the counterexample's runs
  if (io === ce) box.append(el("p", { textContent: w("shrunk to", { n: grouped(pointsOf(ce.input)) }) }));
  if (io.inBytes <= SMALL) box.append(block(w("input"), io.input, io.inBytes));
  else box.append(el("p", { className: "note", textContent: w("input large", { b: grouped(io.inBytes) }) }));
  if (failed.code === "WA") {
    box.append(block(w("expected"), io.answer, io.answer.length));
    const mark = Source.difference(io.answer, io.output);
    box.append(block(io.output.trim() ? w("printed") : w("printed nothing"), io.output, io.outBytes, mark));
    if (mark) box.append(el("p", { className: "note", textContent: w("difference", { i: mark.index + 1 }) }));
  } else if (failed.err && failed.err.trim()) {
    box.append(block(w("stderr"), failed.err, failed.err.length));
  }
}

// The source with its comments blanked, its strings kept (a habit's pattern reads system("pause")).
const blank = (src) => src.replace(/"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|\/\/[^\n]*|\/\*[\s\S]*?\*\//g,
  (m) => (m[0] === "/" ? m.replace(/[^\n]/g, " ") : m));

// The habits of Windows' compilers that the source has, in check's words:
// the package's table (each language's habits, model.HABITS), as check says them.
function habits(r) {
  const language = languages().find((l) => l.ext === `.${r.lang}`);
  const lines = blank(r.source || "").split("\n");
  const out = [];
  for (const h of (language && language.habits) || []) {
    let re;
    try { re = new RegExp(h.pattern); } catch (e) { continue; }
    const at = lines.findIndex((l) => re.test(l));
    if (at >= 0 && WORDS.check[h.word]) out.push(wc(h.word, { line: at + 1 }));
  }
  return out;
}

// What differs in the browser (differences.js), the notes of a failed
// build (toolchain.js's explain), a time-out here, a trap; the habits.
function notes(r) {
  const list = $("notes");
  list.replaceChildren();
  const note = (text, strong) => list.append(el("li", { textContent: text, className: strong ? "strong" : "" }));
  $("habits-list").replaceChildren(...habits(r).map((t) => el("li", { textContent: t })));
  $("habits").hidden = !$("habits-list").children.length;
  const lines = (l) => (l.length === 1 ? w("line", { n: l[0] }) : w("lines", { list: l.join(", ") }));
  const lang = languages().find((l) => l.ext === `.${r.lang}`);
  const python = lang && lang.judges[r.judge] ? lang.judges[r.judge].name : "";
  const c = r.compile;
  for (const d of Differences.applying(r, { lines, judge: judgeName(r.judge), python })) note(w(d.key, d.values), d.strong);
  if (c && c.status !== 0) for (const [k, values] of c.notes) note(w(k, values));
  if (r.timeouts) note(w("timeout", { t: manifest.facts.time, s: r.scale.toFixed(2) }));
  if (r.full) note(w("memory", { m: manifest.facts.memory }));
  for (const t of r.traps.filter((t) => !/call stack|unreachable|out of bounds|null pointer/i.test(t))) note(w("trap", { t }));
  $("differences").hidden = !list.children.length;
}

// The compiler's lines that name a line of the solution, each a button that goes there.
function errors(log) {
  const name = last ? last.name || solutionName() : solutionName();
  const list = $("error-lines");
  list.replaceChildren();
  const seen = new Set();
  const re = new RegExp(`^(?:${name.replace(/[.+]/g, "\\$&")}:(\\d+):(?:\\d+:)? (?:fatal )?error: (.*)|\\s*File "[^"]*", line (\\d+))`, "gm");
  for (const m of (log || "").matchAll(re)) {
    const n = Number(m[1] || m[3]);
    const text = m[2] || log.slice(m.index).split("\n").find((l) => /Error:/.test(l)) || "";
    if (seen.has(`${n}:${text}`)) continue;
    seen.add(`${n}:${text}`);
    const b = el("button", { type: "button", textContent: w("error line", { line: w("line", { n }), error: text }) });
    b.addEventListener("click", () => goToLine(n));
    list.append(el("li", {}, b));
  }
  $("errors").hidden = !list.children.length;
}

// The line selected, and scrolled to within the text box (whose lines do not
// wrap, so that a line's place is its number times the line's height) and
// the text box within the page.
function goToLine(n) {
  const t = $("source"), lines = t.value.split("\n");
  const at = lines.slice(0, n - 1).reduce((s, l) => s + l.length + 1, 0);
  t.focus({ preventScroll: true });
  t.setSelectionRange(at, at + (lines[n - 1] || "").length);
  const style = getComputedStyle(t);
  const height = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.3 || 16;
  t.scrollTop = Math.max(0, (n - 1) * height - t.clientHeight / 3);
  t.scrollLeft = 0;
  t.scrollIntoView({ block: "nearest" });
}

// ---- the counterexample, drawn as tally.html draws an instance ------------------------------------
// Each point under its key, the model answer's: its offset from the
// reference point divided by the model answer's gcd (tally.wasm's, the
// page's build, run through the WASI of both pages), drawn as tally.html
// draws (web/shared/plane.js, marks.js), linked to tally.html
// (web/shared/link.js).
const DRAWN = 2000, SIZE = 520;
let gcd = null;
async function loadGcd() {
  const module = await WebAssembly.compileStreaming(fetch("package/tally.wasm"));
  const p = Wasi.prepare(module);  // web/shared/wasi.js: a reactor, whose main never runs here
  gcd = p.initialize(new WebAssembly.Instance(module, p.imports))._Z3gcdii;
}

function draw(text) {
  if (!gcd) return;
  const v = text.trim().split(/\s+/).map(Number);
  const [x0, y0, n] = v;
  const xs = [], ys = [];
  for (let i = 0; i < n && i < DRAWN; ++i) xs.push(v[3 + 2 * i]), ys.push(v[4 + 2 * i]);
  const svg = $("plane");
  svg.replaceChildren();
  svg.setAttribute("viewBox", `0 0 ${SIZE} ${SIZE}`);
  const view = Plane.frame(x0, y0, xs, ys);
  const sx = (x) => Plane.sx(view, SIZE, x), sy = (y) => Plane.sy(view, SIZE, y);
  const rx = sx(x0), ry = sy(y0);
  Plane.axes(svg, SIZE, rx, ry);
  const keys = new Map();  // "a,b" -> {a, b, count, j}
  const keyOf = (i) => {
    const dx = xs[i] - x0, dy = ys[i] - y0, g = gcd(dx, dy);
    return g ? [dx / g, dy / g] : [0, 0];
  };
  for (let i = 0; i < xs.length; ++i) {
    const [a, b] = keyOf(i), k = `${a},${b}`;
    if (!keys.has(k)) keys.set(k, { a, b, count: 0, j: keys.size });
    keys.get(k).count++;
  }
  const best = Math.max(0, ...[...keys.values()].map((k) => k.count));
  for (const k of keys.values()) {
    Plane.ray(svg, SIZE, rx, ry, k.a, k.b, { stroke: Marks.look(k.j).colour, class: "ray" + (k.count === best ? " winner" : "") });
  }
  for (let i = 0; i < xs.length; ++i) {
    const [a, b] = keyOf(i), k = keys.get(`${a},${b}`);
    const g = Marks.el("g", { class: "point" + (k.count === best ? " winner" : "") }, svg);
    Plane.mark(g, k.j, sx(xs[i]), sy(ys[i]));
  }
  Marks.el("circle", { cx: rx, cy: ry, r: 11, class: "ref" }, svg);
  $("drawn").textContent = n > DRAWN ? w("drawn", { d: DRAWN, n }) : "";
  const bytes = new TextEncoder().encode(text);
  $("open-tally").href = `../tally.html${Link.fragment(bytes, { lang: lang === "ko" ? "ko" : null })}`;
  $("open-tally").hidden = !tallyBeside || Link.encode(bytes).length > 64e3;
  const save = $("save");
  if (save.href.startsWith("blob:")) URL.revokeObjectURL(save.href);
  save.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
  $("found").hidden = false;
}

// ---- the controls -----------------------------------------------------------------------------
// A file, opened or dropped: its language by its name, else by its text; its
// text as UTF-8, else as CP949, which the page says.
async function open(f) {
  const l = ofName(f.name);
  notRun = l && !l.page ? l : null;
  notHere();
  const { text, encoding: enc } = Source.decode(new Uint8Array(await f.arrayBuffer()));
  $("source").value = text;
  fileName = f.name;
  $("file-name").textContent = f.name;
  encodingNote(enc === "utf-8" ? null : enc);
  guessed(null);
  if (l && l.page) $("language").value = l.ext;
  else if (!l) guessFrom(text);
  keep();
}

$("lang").addEventListener("click", () => {
  lang = lang === "en" ? "ko" : "en";
  words();
  keep();
  if (last && !busy && !last.stopped && loaded) start({ again: true });  // check's own report, in this language
});
$("check").addEventListener("click", () => start());
$("stop").addEventListener("click", stop);
document.addEventListener("keydown", (e) => {
  if (e.key === "Escape" && busy) { e.preventDefault(); stop(); }
});
$("language").addEventListener("change", () => { notRun = null; notHere(); guessed(null); keep(); });
$("judge").addEventListener("change", keep);
for (const id of ["random", "seed"]) $(id).addEventListener("input", () => { validate(); keepSoon(); });
$("source").addEventListener("input", (e) => {
  if (e.inputType === "insertFromPaste" || e.inputType === "insertFromDrop" || !fileName) guessFrom($("source").value);
  encodingNote(null);
  keepSoon();
});
$("file").addEventListener("change", async (e) => {
  const f = e.target.files[0];
  e.target.value = "";
  if (f) await open(f);
});
for (const t of [$("source"), document.querySelector("section.source")]) {
  t.addEventListener("dragover", (e) => { if (e.dataTransfer.types.includes("Files")) e.preventDefault(), t.classList.add("drop"); });
  t.addEventListener("dragleave", () => t.classList.remove("drop"));
  t.addEventListener("drop", (e) => {
    t.classList.remove("drop");
    const f = e.dataTransfer.files[0];
    if (!f) return;
    e.preventDefault();
    e.stopPropagation();
    open(f);
  });
}

// ---- loading ------------------------------------------------------------------------------------
// The controls work at once, from what index.html holds (the words, the
// languages, the judges); the toolchain loads behind them, and a check
// asked for meanwhile starts once it is there.
let tallyBeside = false;
// The service worker (sw.js), which keeps the pinned files for the next
// visit and offline: on the first visit the workers start once it controls
// the page, so that what they fetch is kept too (it takes a few tens of ms).
async function controlled() {
  if (!("serviceWorker" in navigator) || /[?&]nosw\b/.test(location.search)) return;
  try {
    await navigator.serviceWorker.register("sw.js");
  } catch (e) {
    return;  // not served over HTTPS or localhost, say: the browser's own cache alone
  }
  if (navigator.serviceWorker.controller) return;
  await Promise.race([new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true })),
                      new Promise((resolve) => setTimeout(resolve, 2000))]);
}

async function main() {
  restore();
  words();
  if (location.protocol === "file:") {
    $("unsupported").textContent = w("fromDisk");
    $("unsupported").hidden = false;
    $("loading").hidden = true;
    return;
  }
  if (typeof WebAssembly.Suspending !== "function") {
    $("unsupported").textContent = w("unsupported");
    $("unsupported").hidden = false;
    $("loading").hidden = true;
    return;
  }
  times.usable = performance.now() - times.start;
  document.body.setAttribute("data-usable", "1");
  await controlled();
  manifest = await (await fetch("manifest.json")).json();
  words();
  $("secrets").hidden = !manifest.secrets;
  fetch("../tally.html", { method: "HEAD" }).then((r) => { tallyBeside = r.ok; }, () => {});
  setState("loading state");
  const c = startCompiler();
  const k = startChecker();
  loadGcd().catch(() => {});
  const [, info] = await Promise.all([c, k]);
  times.checker = info.ms;
  times.network = (times.network || 0) + info.network;
  times.bytes = (times.bytes || 0) + info.bytes;
  times.ratio = info.ratio;
  times.ready = performance.now() - times.start;
  loaded = info;
  $("loading").hidden = true;
  $("check-note").textContent = "";
  setState("ready");
  document.body.setAttribute("data-ready", "1");
  if (queued) queued = false, start();
}
main().catch((e) => fail(String(e && e.message || e)));
