// The page: a solution in, check's report out. All the work is in workers,
// so that the page answers while it goes on: the compile worker (clang),
// the check worker (check.py in Pyodide, which runs the solution in a runner
// worker of its own). The page shows what check prints as it prints it,
// explains what differs in the browser, and draws the counterexample.
const $ = (id) => document.getElementById(id);
const STOP_BOUND = 15e3;  // ms: a check that a stop has not ended by then is ended with its worker

// ---- words ------------------------------------------------------------------------------
// check's own words (the report, the verdicts) are the package model's, in
// check.py; these are the page's.
const WORDS = {
  en: {
    title: "check in the browser", lang: "한국어", langCode: "ko",
    intro: (secret) => "Paste or open your solution in C, C++ or Python, and press Check. The page does what check " +
      `does on your own machine: it judges the solution on the samples${secret ? " and the secret tests" : ""}, ` +
      "then on small random instances of every family of the generator, and where it answers one wrongly, " +
      "shrinks it to a small counterexample and shows the model answer's keys. Nothing is installed, and your " +
      "solution stays in your browser: the compiler, Python and check itself run here, in WebAssembly.",
    secrets: "This build of the page holds the judge package's secret tests, as check does: it is for after the " +
      "exercise, never for a graded one.",
    loading: "Loading the compiler and Python (the first time only: the browser keeps them)",
    of: (a, b) => `${a} of ${b} MB`,
    warming: "Getting the compiler ready…", ready: "Ready.",
    unsupported: "This page needs WebAssembly JSPI, which Chrome and Edge have from version 137. In another browser, " +
      "use check on your own machine (see the README).",
    fromDisk: "This page does not run opened from disk, since browsers load no modules there. Serve its folder, for " +
      "instance with python3 -m http.server in the folder above it, and open http://localhost:8000/check/.",
    source: "Your solution", open: "Open a file…", language: "Language:",
    random: "Random instances per family:", seed: "Seed:", check: "Check", stop: "Stop",
    java: "Java does not run in this page: use check on your own machine (build/check/bin/check Main.java).",
    compiling: "Compiling…", checking: "Checking…", stopping: "Stopping…", stopped: "Stopped.",
    done: (s, c) => `Done in ${s} s` + (c ? ` (the build ${c} s).` : "."),
    report: "check's report", errors: "The compiler's errors, by line:", line: (n) => `line ${n}`,
    log: "All that the compiler said", found: "The counterexample", openTally: "Open it in tally.html",
    save: "Save it as found.txt", drawn: (d, n) => `Drawn: the first ${d} of its ${n} points.`,
    times: (s, r) => `Times are the browser's, divided by ${s}: here the model answer takes ${r} times its ` +
      "native time (on the machine that built this page). They are not a judge's times.",
    long: (l) => `long is 32 bits here (WebAssembly, as on Windows) and 64 bits on the judge (Linux on x86-64); the ` +
      `solution uses it on ${l}. A value past 2,147,483,647 in a long is wrong here and right there; long long has ` +
      "64 bits on both.",
    longWrong: "The report is a wrong answer, and the solution uses long: where a long holds a value past " +
      "2,147,483,647, the judge may accept what this page rejects. Try long long, or check on your own machine.",
    longDouble: (l) => `long double is 128 bits here and 80 bits on the judge's x86-64; the solution uses it on ${l}. ` +
      "A result in long double may differ in its last digits there, and so may a comparison of two of them.",
    qsort: (l) => `qsort here is musl's, and glibc's on the judge; the solution calls it on ${l}. They leave ` +
      "elements that compare equal in other orders, so that a comparator that is not a strict order (one by " +
      "subtraction, say) may give other answers here than there.",
    lines: (l) => (l.length === 1 ? `line ${l[0]}` : `lines ${l.join(", ")}`),
    exceptions: "Exceptions (throw, try, catch) cannot be built in this page: its C++ library has none. Write the " +
      "solution without them, or use check on your own machine.",
    threads: "Threads (std::thread, std::async, pthreads) cannot run in this page. Use check on your own machine.",
    gnu: "GNU's extensions of libstdc++ (ext/pb_ds, bits/extc++.h) are not in this page's library, libc++. Use " +
      "check on your own machine.",
    windows: "conio.h and windows.h are Windows' own: no judge has them.",
    undefined: (n) => `Not in this page's C library: ${n}.`,
    timeout: (t, s) => `A run went past the bound here, ${t} s × ${s}, and was stopped. A time-out here is one on ` +
      "the judge only where the solution is as slow there: check on your own machine says.",
    stack: "The browser's stack ran out: recursion deeper than a few thousand calls fails here, where the judge's " +
      "stack holds far more. Recurse less deeply, or use check on your own machine.",
    memory: (m) => `The solution's memory reached the most that it may have here, ${m} MiB (the memory limit).`,
    trap: (t) => `The browser stopped the solution: ${t}.`,
    failed: (m) => `The page failed: ${m}. Load it again.`,
  },
  ko: {
    title: "브라우저에서 check로 채점하기", lang: "English", langCode: "en",
    intro: (secret) => "C, C++, Python으로 쓴 풀이를 붙여 넣거나 파일로 연 다음 '채점'을 누르세요. 내 컴퓨터에서 check가 " +
      `하는 일을 이 페이지가 그대로 합니다. 예제${secret ? "와 비공개 테스트" : ""}로 풀이를 채점하고, 이어서 생성기의 입력 ` +
      "종류마다 작은 랜덤 입력을 만들어 채점합니다. 틀리는 입력이 있으면 작은 반례로 줄여서, 모범 답안이 구한 대표 " +
      "벡터와 함께 보여 줍니다. 설치할 것은 없고 풀이는 브라우저 밖으로 나가지 않습니다. 컴파일러와 Python, check " +
      "자체가 모두 이 페이지 안에서 WebAssembly로 돌아갑니다.",
    secrets: "이 페이지에는 check처럼 채점 패키지의 비공개 테스트가 들어 있습니다. 과제가 끝난 뒤에 쓰는 것이며, " +
      "성적에 들어가는 과제에는 쓰지 마세요.",
    loading: "컴파일러와 Python을 내려받는 중입니다(처음 한 번만 받고, 그다음부터는 브라우저에 저장된 것을 씁니다)",
    of: (a, b) => `${b} MB 중 ${a} MB`,
    warming: "컴파일러를 준비하는 중입니다…", ready: "준비되었습니다.",
    unsupported: "이 페이지에는 WebAssembly JSPI가 필요합니다. Chrome과 Edge는 137 버전부터 지원합니다. 다른 " +
      "브라우저에서는 내 컴퓨터에서 check를 쓰세요(README 참고).",
    fromDisk: "이 페이지는 디스크에서 바로 열면 돌아가지 않습니다. 브라우저가 디스크의 파일에서는 모듈을 불러오지 " +
      "않기 때문입니다. 이 폴더의 상위 폴더에서 python3 -m http.server처럼 웹 서버를 띄우고 " +
      "http://localhost:8000/check/ 를 여세요.",
    source: "내 풀이", open: "파일 열기…", language: "언어:",
    random: "입력 종류마다 만들 랜덤 입력 수:", seed: "시드:", check: "채점", stop: "멈춤",
    java: "Java는 이 페이지에서 돌릴 수 없습니다. 내 컴퓨터에서 check를 쓰세요(build/check/bin/check Main.java).",
    compiling: "컴파일하는 중입니다…", checking: "채점하는 중입니다…", stopping: "멈추는 중입니다…", stopped: "멈췄습니다.",
    done: (s, c) => `${s}초 만에 끝났습니다` + (c ? `(컴파일 ${c}초).` : "."),
    report: "check의 채점 결과", errors: "컴파일 에러 (줄 번호를 누르면 그 줄로 갑니다):", line: (n) => `${n}번째 줄`,
    log: "컴파일러 메시지 전체", found: "반례", openTally: "tally.html에서 열기",
    save: "found.txt로 저장", drawn: (d, n) => `점 ${n}개 가운데 처음 ${d}개만 그렸습니다.`,
    times: (s, r) => `시간은 브라우저에서 잰 시간을 ${s}로 나눈 값입니다. 모범 답안은 여기서 네이티브로 돌릴 때(이 ` +
      `페이지를 빌드한 컴퓨터 기준)의 ${r}배 시간이 걸립니다. 채점 시스템의 시간과는 다릅니다.`,
    long: (l) => `이 풀이는 ${l}에서 long을 씁니다. long은 여기(WebAssembly)에서는 Windows처럼 32비트이고, 채점 ` +
      "시스템(x86-64의 Linux)에서는 64비트입니다. 2,147,483,647을 넘는 값을 long에 담으면 여기서는 틀리고 채점 " +
      "시스템에서는 맞습니다. long long은 양쪽 모두 64비트입니다.",
    longWrong: "결과가 '틀렸습니다'인데 이 풀이는 long을 씁니다. long에 2,147,483,647을 넘는 값을 담는다면, 이 " +
      "페이지가 틀렸다고 한 풀이를 채점 시스템은 맞았다고 할 수 있습니다. long long으로 바꾸어 보거나 내 컴퓨터에서 " +
      "check를 쓰세요.",
    longDouble: (l) => `이 풀이는 ${l}에서 long double을 씁니다. long double은 여기서는 128비트, 채점 시스템의 ` +
      "x86-64에서는 80비트입니다. long double로 구한 값은 채점 시스템에서 끝자리가 다를 수 있고, 그런 값끼리 비교한 " +
      "결과도 달라질 수 있습니다.",
    qsort: (l) => `이 풀이는 ${l}에서 qsort를 부릅니다. qsort는 여기서는 musl의 것이고, 채점 시스템에서는 glibc의 ` +
      "것입니다. 둘은 비교 결과가 같은 원소를 서로 다른 순서로 남기므로, 엄격한 순서가 아닌 비교 함수(뺄셈으로 비교하는 " +
      "함수 등)는 여기와 채점 시스템에서 답이 다를 수 있습니다.",
    lines: (l) => `${l.join(", ")}번째 줄`,
    exceptions: "예외(throw, try, catch)는 이 페이지에서 빌드할 수 없습니다. 이 페이지의 C++ 라이브러리에 예외가 " +
      "없기 때문입니다. 예외 없이 쓰거나, 내 컴퓨터에서 check를 쓰세요.",
    threads: "스레드(std::thread, std::async, pthread)는 이 페이지에서 돌릴 수 없습니다. 내 컴퓨터에서 check를 쓰세요.",
    gnu: "libstdc++의 GNU 확장(ext/pb_ds, bits/extc++.h)은 이 페이지의 라이브러리인 libc++에 없습니다. 내 컴퓨터에서 " +
      "check를 쓰세요.",
    windows: "conio.h와 windows.h는 Windows에만 있는 헤더라서 어느 채점 시스템에도 없습니다.",
    undefined: (n) => `이 페이지의 C 라이브러리에 없는 것: ${n}.`,
    timeout: (t, s) => `실행 하나가 여기서의 시간 한도(${t}초 × ${s})를 넘어서 멈추었습니다. 여기서 시간 초과가 ` +
      "나더라도, 채점 시스템에서도 그만큼 느려야 시간 초과입니다. 내 컴퓨터에서 check로 확인해 보세요.",
    stack: "브라우저의 스택이 모자랐습니다. 여기서는 재귀가 수천 단계를 넘으면 실패하지만, 채점 시스템의 스택은 훨씬 " +
      "깊습니다. 재귀를 얕게 바꾸거나 내 컴퓨터에서 check를 쓰세요.",
    memory: (m) => `풀이가 쓰는 메모리가 여기서 쓸 수 있는 최대치인 ${m} MB(메모리 제한)에 닿았습니다.`,
    trap: (t) => `브라우저가 풀이를 멈추었습니다: ${t}.`,
    failed: (m) => `페이지에 문제가 생겼습니다: ${m}. 페이지를 다시 불러오세요.`,
  },
};
const hashLang = /(?:^|[#&?])lang=(en|ko)\b/.exec(location.hash + location.search);
let lang = hashLang ? hashLang[1] : /^ko\b/i.test(navigator.language || "") ? "ko" : "en";
const w = (k, ...a) => (typeof WORDS[lang][k] === "function" ? WORDS[lang][k](...a) : WORDS[lang][k]);
const mb = (b) => (b / 1e6).toFixed(1);

// ---- state --------------------------------------------------------------------------------
let manifest = null, compiler = null, checker = null, loaded = null, verdicts = null;
let busy = false, current = null, fileName = null, last = null;
const times = { start: performance.now() };  // for the tests and for who measures the page
window.checkTimes = times;

function words() {
  document.documentElement.lang = lang;
  document.title = w("title");
  for (const e of document.querySelectorAll("[data-word]")) e.textContent = w(e.getAttribute("data-word"));
  $("lang").textContent = w("lang");
  $("lang").lang = w("langCode");  // the button names the other language in that language
  $("intro").textContent = w("intro", manifest && manifest.secrets);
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
  $("bar-text").textContent = w("of", mb(now), mb(all));
  if (now >= all) setState(w("warming"));
}

function fail(message) {
  busy = false;
  setState(w("failed", message));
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

const EXT = { cpp: "cpp", c: "c", py: "py" };
function solutionName() {
  const ext = EXT[$("language").value];
  const base = fileName ? fileName.replace(/\.[^.]*$/, "") : "solution";
  return `${/^[\w.+-]+$/.test(base) ? base : "solution"}.${ext}`;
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
  setState($("language").value === "py" ? w("checking") : w("compiling"));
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
  setState(r.stopped ? w("stopped") : w("done", (r.ms / 1000).toFixed(1), r.compile ? (r.compile.ms / 1000).toFixed(1) : null));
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
    if (u.long.length) note(w("long", w("lines", u.long)));
    if (u.long.length && verdicts && r.report.includes(verdicts.WA[lang === "ko" ? 1 : 0])) note(w("longWrong"), true);
    if (u.longDouble.length) note(w("longDouble", w("lines", u.longDouble)));
    if (u.qsort.length) note(w("qsort", w("lines", u.qsort)));
    for (const [k, ...a] of c.notes) note(w(k, ...a));
    errors(c.log);
  } else if (r.lang === "py" && r.status !== 0) {
    errors(r.report);
  }
  if (r.timeouts) note(w("timeout", manifest.facts.time, r.scale.toFixed(2)));
  if (r.traps.some((t) => /call stack/i.test(t))) note(w("stack"));
  if (r.full) note(w("memory", manifest.facts.memory));
  for (const t of r.traps.filter((t) => !/call stack|unreachable|out of bounds/i.test(t))) note(w("trap", t));
  $("times").textContent = w("times", r.scale.toFixed(2), r.ratio.toFixed(2));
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
    const b = Object.assign(document.createElement("button"), { type: "button", textContent: `${w("line", n)}: ${text}` });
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
// page's build), each with tally.html's look (marks.js, which index.html
// loads first: web/marks.js, the one that tally.html holds).
const { el, shape } = Marks;
const DRAWN = 2000, SIZE = 520, PAD = 28;
let gcd = null;
async function loadGcd() {
  const module = await WebAssembly.compileStreaming(fetch("package/tally.wasm"));
  const imports = {};  // gcd calls nothing: every import a stub
  for (const i of WebAssembly.Module.imports(module)) (imports[i.module] ??= {})[i.name] = () => 52;
  gcd = new WebAssembly.Instance(module, imports).exports._Z3gcdii;
}

function draw(text) {
  const v = text.trim().split(/\s+/).map(Number);
  const [x0, y0, n] = v;
  const pts = [];
  for (let i = 0; i < n && i < DRAWN; ++i) pts.push([v[3 + 2 * i], v[4 + 2 * i]]);
  const svg = $("plane");
  svg.replaceChildren();
  svg.setAttribute("viewBox", `0 0 ${SIZE} ${SIZE}`);
  let xl = x0, x1 = x0, yl = y0, y1 = y0;
  for (const [x, y] of pts) xl = Math.min(xl, x), (x1 = Math.max(x1, x)), (yl = Math.min(yl, y)), (y1 = Math.max(y1, y));
  const span = Math.max(x1 - xl, y1 - yl, 4) * 1.2, cx = (xl + x1) / 2 - span / 2, cy = (yl + y1) / 2 - span / 2;
  const sx = (x) => PAD + ((x - cx) / span) * (SIZE - 2 * PAD), sy = (y) => SIZE - PAD - ((y - cy) / span) * (SIZE - 2 * PAD);
  const rx = sx(x0), ry = sy(y0);
  const edge = (dx, dy) => {  // where the ray from the reference point towards (dx, dy) leaves the plane
    let t = Infinity;
    if (dx > 0) t = Math.min(t, (SIZE - rx) / dx);
    if (dx < 0) t = Math.min(t, -rx / dx);
    if (dy > 0) t = Math.min(t, (SIZE - ry) / dy);
    if (dy < 0) t = Math.min(t, -ry / dy);
    return [rx + t * dx, ry + t * dy];
  };
  el("line", { x1: rx, y1: 0, x2: rx, y2: SIZE, class: "axis" }, svg);
  el("line", { x1: 0, y1: ry, x2: SIZE, y2: ry, class: "axis" }, svg);
  el("text", { x: rx + 6, y: 16, class: "axis-name" }, svg).textContent = "dx = 0";
  el("text", { x: SIZE - 6, y: ry - 6, class: "axis-name", "text-anchor": "end" }, svg).textContent = "dy = 0";
  const keys = new Map();  // "a,b" -> {a, b, count, look}
  const keyOf = ([x, y]) => {
    const dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    return g ? [dx / g, dy / g] : [0, 0];
  };
  for (const p of pts) {
    const [a, b] = keyOf(p), k = `${a},${b}`;
    if (!keys.has(k)) keys.set(k, { a, b, count: 0, j: keys.size });
    keys.get(k).count++;
  }
  const best = Math.max(0, ...[...keys.values()].map((k) => k.count));
  const look = (k) => Marks.look(k.j);
  for (const k of keys.values()) {
    const [ax, ay] = edge(k.a, -k.b);  // the screen's y grows downwards
    const [bx, by] = k.a === 0 || k.b === 0 ? edge(-k.a, k.b) : [rx, ry];  // an axis key: both halves
    el("line", { stroke: look(k).colour, class: "ray" + (k.count === best ? " winner" : ""), x1: bx, y1: by, x2: ax, y2: ay }, svg);
  }
  for (const p of pts) {
    const [a, b] = keyOf(p), k = keys.get(`${a},${b}`), { colour, shape: s, open } = look(k);
    const g = el("g", { class: "point" + (k.count === best ? " winner" : "") }, svg);
    shape(s, sx(p[0]), sy(p[1]), colour, open, g);
  }
  el("circle", { cx: rx, cy: ry, r: 11, class: "ref" }, svg);
  $("drawn").textContent = n > DRAWN ? w("drawn", DRAWN, n) : "";
  // tally.html's link: each byte as itself where it is a letter, a digit or - . _ ~, else %XX
  let link = "";
  for (const c of new TextEncoder().encode(text)) {
    const ch = String.fromCharCode(c);
    link += /[A-Za-z0-9\-._~]/.test(ch) ? ch : "%" + c.toString(16).toUpperCase().padStart(2, "0");
  }
  $("open-tally").href = `../tally.html#in=${link}${lang === "ko" ? "&lang=ko" : ""}`;
  $("open-tally").hidden = !tallyBeside || link.length > 64e3;
  const save = $("save");
  if (save.href.startsWith("blob:")) URL.revokeObjectURL(save.href);
  save.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
  $("found").hidden = false;
}

// ---- the controls -----------------------------------------------------------------------------
$("lang").addEventListener("click", () => { lang = lang === "en" ? "ko" : "en"; words(); });
$("check").addEventListener("click", start);
$("stop").addEventListener("click", stop);
$("language").addEventListener("change", () => { $("java").hidden = true; });
$("file").addEventListener("change", async (e) => {
  const f = e.target.files[0];
  e.target.value = "";
  if (!f) return;
  const ext = (f.name.match(/\.([^.]+)$/) || [])[1] || "";
  $("java").hidden = ext !== "java";
  $("source").value = await f.text();
  fileName = f.name;
  $("file-name").textContent = f.name;
  if (ext === "c") $("language").value = "c";
  else if (ext === "py") $("language").value = "py";
  else if (/^(cpp|cc|cxx)$/.test(ext)) $("language").value = "cpp";
  $("check").disabled = !loaded || ext === "java" || busy;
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
  verdicts = info.verdicts;
  times.checker = info.ms;
  times.network = (times.network || 0) + info.network;
  times.bytes = (times.bytes || 0) + info.bytes;
  times.ratio = info.ratio;
  times.ready = performance.now() - times.start;
  loaded = info;
  $("loading").hidden = true;
  setState(w("ready"));
  $("check").disabled = $("java").hidden === false;
  document.body.setAttribute("data-ready", "1");
}
main().catch((e) => fail(String(e && e.message || e)));
