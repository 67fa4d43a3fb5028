// The page: a solution in, check's report out. All the work is in workers,
// so that the page answers while it goes on: the compile worker (clang),
// the check worker (check.py in Pyodide, which runs the solution in a runner
// worker of its own). The page shows what check prints as it prints it,
// explains what differs in the browser, and draws the counterexample.
import { COMPILED } from "./toolchain.js";

const $ = (id) => document.getElementById(id);
const STOP_BOUND = 15e3;  // ms: a check that a stop has not ended by then is ended with its worker

// ---- words ------------------------------------------------------------------------------
// The page's words are the section "check page" of the package's words.json
// (problem/tools/words.json), which web/check/build.py puts into index.html
// with the verdicts' names; check's own words (the report) are check.py's,
// from the same file, in the check worker.
const WORDS = JSON.parse($("words").textContent);
const hashLang = /(?:^|[#&?])lang=(en|ko)\b/.exec(location.hash + location.search);
let lang = hashLang ? hashLang[1] : /^ko\b/i.test(navigator.language || "") ? "ko" : "en";
const w = Words.speaker(WORDS["check page"], () => lang);  // web/shared/words.js
const mb = (b) => (b / 1e6).toFixed(1);

// ---- state --------------------------------------------------------------------------------
let manifest = null, compiler = null, checker = null, loaded = null;
let busy = false, current = null, fileName = null, last = null;
const times = { start: performance.now() };  // for the tests and for who measures the page
window.checkTimes = times;

function words() {
  document.documentElement.lang = lang;
  document.title = w("title");
  for (const e of document.querySelectorAll("[data-word]")) e.textContent = w(e.getAttribute("data-word"));
  $("lang").lang = w("langCode");  // the button names the other language in that language
  $("intro").textContent = w(manifest && manifest.secrets ? "intro secret" : "intro");
  notHere();
  if (last) explain(last);
}

function setState(text) { $("state").textContent = text; }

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
  compiler.postMessage({ type: "load", memory: manifest.facts.memory });
  return ready;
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
  if (now >= all) setState(w("warming"));
}

function fail(message) {
  busy = false;
  setState(w("failed", { m: message }));
  $("check").disabled = false;
  $("stop").disabled = true;
  console.warn(message);
}

// ---- a check -------------------------------------------------------------------------------
let report = "", pendingStatus = null;
function out(text) {
  if (!report) setState(w("checking"));  // the report's first line comes once the solution is built
  report += text;
  $("report").textContent = report;
}
function status(text) {  // check's progress line: as often as the screen is drawn
  if (pendingStatus === null) requestAnimationFrame(() => { $("progress").textContent = pendingStatus; pendingStatus = null; });
  pendingStatus = text;
}

// ---- the languages: the package's table (manifest.facts.languages) ----------------------------
// Each {name, ext, exts, page}: the page's list holds those with a label
// (page), each the value of its ext, and the file input takes every exts
// (web/check/build.py writes both into index.html); a file is of the
// language of its extension, and the solution's name sent to check ends in
// the language's ext. A language whose page is null does not run here: the
// page says so.
const languages = () => (manifest ? manifest.facts.languages : []);
const ofFile = (name) => {
  const ext = (name.match(/\.[^.]+$/) || [""])[0];
  return languages().find((l) => l.exts.includes(ext)) || null;
};
let notRun = null;  // the language of the file opened, where it does not run here
function notHere() {
  $("java").hidden = !notRun;
  // The example names the file as judges name a solution whose class is its name: Main.java.
  if (notRun) $("java").textContent = w("not here", { name: notRun.name, example: `Main${notRun.ext}` });
}
function solutionName() {
  const ext = $("language").value;
  const base = fileName ? fileName.replace(/\.[^.]*$/, "") : "solution";
  return `${/^[\w.+-]+$/.test(base) ? base : "solution"}${ext}`;
}

function start() {
  if (busy || !loaded) return;
  busy = true;
  report = "";
  $("report").textContent = "";
  $("progress").textContent = "";
  $("notes").replaceChildren();
  $("errors").hidden = $("log").hidden = $("found").hidden = true;
  last = null;
  $("check").disabled = true;
  $("stop").disabled = false;
  setState(COMPILED.includes($("language").value) ? w("compiling") : w("checking"));
  const random = Math.max(0, Math.min(1000, parseInt($("random").value, 10) || 0));
  const seed = parseInt($("seed").value, 10) || 0;
  const args = ["--lang", lang, "--random", String(random), "--seed", String(seed)];
  current = { t0: performance.now(), args };
  checker.postMessage({ type: "check", id: performance.now(), name: solutionName(), source: $("source").value, args });
}

function stop() {
  if (!busy) return;
  setState(w("stopping"));
  checker.postMessage({ type: "stop" });
  const which = current;
  setTimeout(() => {  // a check deep in its own work: its worker goes, and another comes
    if (busy && current === which) {
      checker.terminate();
      busy = false;
      setState(w("stopped"));
      $("check").disabled = true;
      startChecker().then(() => { $("check").disabled = false; });
    }
  }, STOP_BOUND);
}

function finished(r) {
  busy = false;
  $("check").disabled = false;
  $("stop").disabled = true;
  $("progress").textContent = "";
  last = { ...r, report };
  times.last = { ms: r.ms, compile: r.compile && r.compile.ms, runs: r.runs, status: r.status };
  const s = (r.ms / 1000).toFixed(1);
  setState(r.stopped ? w("stopped") : r.compile ? w("done built", { s, c: (r.compile.ms / 1000).toFixed(1) }) : w("done", { s }));
  explain(last);
  document.body.setAttribute("data-checked", String((Number(document.body.getAttribute("data-checked")) || 0) + 1));
}

// What differs in the browser, said under the report; the compiler's errors by line.
function explain(r) {
  const notes = $("notes");
  notes.replaceChildren();
  const note = (text, strong) => {
    const li = document.createElement("li");
    li.textContent = text;
    if (strong) li.className = "strong";
    notes.appendChild(li);
  };
  const c = r.compile;
  if (c) {
    const u = c.uses;
    const lines = (l) => (l.length === 1 ? w("line", { n: l[0] }) : w("lines", { list: l.join(", ") }));
    if (u.long.length) note(w("long", { lines: lines(u.long) }));
    if (u.long.length && r.report.includes(WORDS.verdicts.WA[lang])) note(w("longWrong"), true);
    if (u.longDouble.length) note(w("longDouble", { lines: lines(u.longDouble) }));
    if (u.qsort.length) note(w("qsort", { lines: lines(u.qsort) }));
    for (const [k, values] of c.notes) note(w(k, values));
    errors(c.log);
  } else if (r.lang === "py" && r.status !== 0) {
    errors(r.report);
  }
  if (r.timeouts) note(w("timeout", { t: manifest.facts.time, s: r.scale.toFixed(2) }));
  if (r.traps.some((t) => /call stack/i.test(t))) note(w("stack"));
  if (r.full) note(w("memory", { m: manifest.facts.memory }));
  for (const t of r.traps.filter((t) => !/call stack|unreachable|out of bounds/i.test(t))) note(w("trap", { t }));
  $("times").textContent = w("times", { s: r.scale.toFixed(2), r: r.ratio.toFixed(2) });
  if (r.found) draw(r.found);
}

// The compiler's lines that name a line of the solution, each a button that goes there.
function errors(log) {
  const name = solutionName();
  const list = $("error-lines");
  list.replaceChildren();
  const seen = new Set();
  const re = new RegExp(`^(?:${name.replace(/[.+]/g, "\\$&")}:(\\d+):(?:\\d+:)? (?:fatal )?error: (.*)|\\s*File "[^"]*", line (\\d+))`, "gm");
  for (const m of log.matchAll(re)) {
    const n = Number(m[1] || m[3]);
    const text = m[2] || log.slice(m.index).split("\n").find((l) => /Error:/.test(l)) || "";
    if (seen.has(`${n}:${text}`)) continue;
    seen.add(`${n}:${text}`);
    const li = document.createElement("li");
    const b = Object.assign(document.createElement("button"), { type: "button",
      textContent: w("error line", { line: w("line", { n }), error: text }) });
    b.addEventListener("click", () => goToLine(n));
    li.appendChild(b);
    list.appendChild(li);
  }
  $("errors").hidden = !list.children.length;
  if (last && last.compile && last.compile.log && last.status !== 0) {
    $("log-text").textContent = last.compile.log;
    $("log").hidden = !list.children.length;
  }
}

function goToLine(n) {
  const t = $("source"), lines = t.value.split("\n");
  const at = lines.slice(0, n - 1).reduce((s, l) => s + l.length + 1, 0);
  t.focus();
  t.setSelectionRange(at, at + (lines[n - 1] || "").length);
  t.scrollTop = Math.max(0, (n - 5) * parseFloat(getComputedStyle(t).lineHeight || "16"));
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
$("lang").addEventListener("click", () => { lang = lang === "en" ? "ko" : "en"; words(); });
$("check").addEventListener("click", start);
$("stop").addEventListener("click", stop);
$("language").addEventListener("change", () => { notRun = null; notHere(); });
$("file").addEventListener("change", async (e) => {
  const f = e.target.files[0];
  e.target.value = "";
  if (!f) return;
  const l = ofFile(f.name);
  notRun = l && !l.page ? l : null;
  notHere();
  $("source").value = await f.text();
  fileName = f.name;
  $("file-name").textContent = f.name;
  if (l && l.page) $("language").value = l.ext;
  $("check").disabled = !loaded || !!notRun || busy;
});

// ---- loading ------------------------------------------------------------------------------------
let tallyBeside = false;
async function main() {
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
  manifest = await (await fetch("manifest.json")).json();
  words();
  $("secrets").hidden = !manifest.secrets;
  fetch("../tally.html", { method: "HEAD" }).then((r) => { tallyBeside = r.ok; }, () => {});
  await loadGcd();
  const c = startCompiler();
  const k = startChecker();
  const [, info] = await Promise.all([c, k]);
  times.checker = info.ms;
  times.network = (times.network || 0) + info.network;
  times.bytes = (times.bytes || 0) + info.bytes;
  times.ratio = info.ratio;
  times.ready = performance.now() - times.start;
  loaded = info;
  $("loading").hidden = true;
  setState(w("ready"));
  $("check").disabled = !!notRun;
  document.body.setAttribute("data-ready", "1");
}
main().catch((e) => fail(String(e && e.message || e)));
