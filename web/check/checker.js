// The check worker: check.py itself, in Pyodide, on the platform of
// browser.py. gen, validate and the model answer are WebAssembly modules run
// here, synchronously, as check runs them; the solution is built by the
// compile worker (through the port the page gives) and run by a runner
// worker of this worker's own, which it terminates at a run's wall bound.
// From the page:
//   {type: "load", port}                   -> {type: "loaded", ms, ratio, ...}
//   {type: "check", id, name, source, args} -> {type: "checked", id, status, found, details, ...}
//   {type: "stop"}                          the check under way ends as Ctrl-C ends it
// and while it works: {type: "progress", file, done} (what has come of
// Pyodide), {type: "out", text} (check's report, as it prints it),
// {type: "status", text} (its progress line), {type: "err", text} (a line
// of its standard error), {type: "verdict", summary} (the verdict, once
// check knows it: before it asks what the other judges do).
import "./wasi.js";  // web/shared/wasi.js, which tally.html runs the model answer with too: globalThis.Wasi
import { countFetches } from "./fetching.js";

const { run } = globalThis.Wasi;

const LOAD_BOUND = 180e3;  // ms: Pyodide in a fresh runner, from the browser's cache or the network
const START = 250;         // ms on top of a run's bound: the message to the runner and back
let py = null, glue = null, manifest = null, compiler = null;
const tools = {};          // gen, validate, tally: compiled modules
let job = null;            // the check under way: {lang, module, source, stopped, notes, runs, ...}
let scale = 1, ratio = null;

const fetchBytes = async (path) => {
  const r = await fetch(new URL(path, import.meta.url));
  if (!r.ok) throw new Error(`${path}: ${r.status} ${r.statusText}`);
  return new Uint8Array(await r.arrayBuffer());
};

// ---- the runner ------------------------------------------------------------------
class Runner {
  constructor() { this.next = 0; this.restarts = 0; this.spawn(); }
  spawn() {
    this.worker = new Worker(new URL("./runner.js", import.meta.url), { type: "module" });
    this.python = null;  // the promise of Pyodide loaded there
    this.waiting = new Map();
    this.worker.onmessage = ({ data }) => {
      const done = this.waiting.get(data.id);
      if (done) this.waiting.delete(data.id), done(data);
    };
    this.worker.onerror = (e) => {  // the worker itself failed (its memory): each run waiting fails as a trap
      e.preventDefault();
      for (const done of this.waiting.values()) done({ status: null, trap: `runner: ${e.message || "failed"}`, dead: true });
      this.waiting.clear();
    };
  }
  kill() {
    this.worker.terminate();
    for (const done of this.waiting.values()) done({ killed: true });
    this.restarts++;
    this.spawn();
  }
  call(msg, transfer = []) {
    const id = ++this.next;
    return new Promise((resolve) => { this.waiting.set(id, resolve); this.worker.postMessage({ ...msg, id }, transfer); });
  }
  loadPython() {
    this.python ??= Promise.race([
      this.call({ type: "load-py" }).then((r) => { if (r.trap) throw new Error(r.trap); }),
      new Promise((_, reject) => setTimeout(() => reject(new Error("Python did not load in the runner")), LOAD_BOUND)),
    ]);
    return this.python;
  }
  // One run, at most `ms` of wall time once the runner is ready; a stop ends it at once.
  async run(msg, ms) {
    if (msg.type === "py") await this.loadPython();  // not timed: a fresh runner loads Pyodide again
    const t0 = performance.now();
    return new Promise((resolve) => {
      const end = (r) => { clearTimeout(timer); this.stopRun = null; resolve(r); };
      const timer = setTimeout(() => { this.kill(); end({ timeout: true, ms: performance.now() - t0 }); }, ms);
      this.stopRun = () => { this.kill(); end({ stopped: true }); };
      this.call(msg).then((r) => {
        if (r.killed) return;  // ended by the timer or a stop, which answer themselves
        if (r.dead) this.kill();
        end(r);
      });
    });
  }
}
let runner = null;

// ---- what browser.py calls: the Python module "page" --------------------------------
const empty = new Uint8Array(0);
const list = (v) => (v && v.toJs ? v.toJs() : v) || [];
const page = {
  // gen, validate, tally: at once, as subprocess.run is
  program(name, args, input) {
    const r = run(tools[name], { name, args: args.toJs ? args.toJs() : args, input: input.toJs ? input.toJs() : input });
    if (r.trap) throw new Error(`${name}: ${r.trap}`);
    return { status: r.status, out: r.out, err: r.err };
  },
  // a C or C++ solution, built by the compile worker with the judge's flags (-std=, -D)
  async compile(lang, name, source, flags) {
    const t0 = performance.now();
    const r = await compiler.ask({ lang, name, source, memory: manifest.facts.memory, flags: list(flags) });
    job.lang = lang;
    job.compile = { ms: r.ms, wall: performance.now() - t0, log: r.log, notes: r.notes, uses: r.uses, bytes: r.wasm ? r.wasm.byteLength : 0,
                    status: r.status };
    if (r.status === 0) job.module = await WebAssembly.compile(r.wasm);
    return { status: r.status, log: r.log };
  },
  // a C or C++ source as clang reads it with the judge's macros: what check looks for files in
  async preprocess(lang, name, source, flags) {
    const r = await compiler.ask({ lang, name, source, memory: manifest.facts.memory, preprocess: true, flags: list(flags) });
    return { status: r.status, text: r.text || "" };
  },
  // whether another judge's compiler takes the source: clang -fsyntax-only with that judge's flags
  async syntax(lang, name, source, flags) {
    const t0 = performance.now();
    const r = await compiler.ask({ lang, name, source, memory: manifest.facts.memory, syntax: true, flags: list(flags) });
    job.syntaxMs += performance.now() - t0;
    return { status: r.status, log: r.log || "" };
  },
  verdict(summary) { postMessage({ type: "verdict", id: job.id, summary: JSON.parse(summary), ms: performance.now() - job.t0 }); },
  python(source) { job.lang = "py"; job.source = source; },
  // one run of the solution: a promise, which browser.py waits on with run_sync
  async run(input, seconds) {
    job.runs++;
    const data = input.toJs ? input.toJs() : input;
    const limit = manifest.facts.output * 1048576;
    const msg = job.lang === "py" ? { type: "py", source: job.source, input: data, outLimit: limit }
      : { type: "wasm", module: job.module, input: data, outLimit: limit };
    const r = await runner.run(msg, seconds * scale * 1000 + START);
    if (r.timeout) job.timeouts++;
    // undefined, not null, where there is nothing: None in Python
    return { stopped: !!r.stopped || job.stopped, timeout: !!r.timeout, status: r.status ?? undefined,
             trap: r.trap ?? undefined, out: r.out || empty, err: r.err || empty, over: !!r.over, ms: r.ms || 0,
             memory: r.memory || 0 };
  },
  trapped(trap, memory) {
    job.traps.add(trap);
    if (memory >= manifest.facts.memory * 1048576 - (1 << 20)) job.full = true;
  },
  scale: () => scale,
  stopped: () => job.stopped,
};

// ---- the compile worker, through its port --------------------------------------------
function compilerOn(port) {
  const waiting = new Map();
  let next = 0;
  port.onmessage = ({ data }) => { const done = waiting.get(data.id); if (done) waiting.delete(data.id), done(data); };
  return { ask: (job) => new Promise((resolve) => { const id = ++next; waiting.set(id, resolve); port.postMessage({ ...job, id }); }) };
}

// ---- loading -----------------------------------------------------------------------------
async function load(port) {
  const t0 = performance.now();
  compiler = compilerOn(port);
  const ours = new Map();  // the package's files, counted as one
  countFetches((url, done) => {
    if (!url.includes("/package/")) return postMessage({ type: "progress", file: url.split("/").pop(), done });
    ours.set(url, done);
    postMessage({ type: "progress", file: "package", done: [...ours.values()].reduce((s, b) => s + b, 0) });
  });
  manifest = await (await fetch(new URL("./manifest.json", import.meta.url))).json();
  const { loadPyodide } = await import("./pyodide/pyodide.mjs");
  py = await loadPyodide({ indexURL: new URL("./pyodide/", import.meta.url).href });
  const pyMs = performance.now() - t0;
  const dec = new TextDecoder();
  let line = "";
  // check's standard output, the report, line by line; its standard error as a
  // terminal, so that its progress is one line, rewritten ("\r\x1b[K")
  py.setStdout({ isatty: true, write(buf) { postMessage({ type: "out", text: dec.decode(buf, { stream: true }) }); return buf.length; } });
  py.setStderr({ isatty: true, write(buf) {
    for (const part of new TextDecoder().decode(buf).split(/(\r\x1b\[K|\n)/)) {
      if (part === "\r\x1b[K") line = "", postMessage({ type: "status", text: "" });
      else if (part === "\n") line && postMessage({ type: "err", text: line }), (line = "");
      else if (part) line += part, postMessage({ type: "status", text: line });
    }
    return buf.length;
  } });
  // The package as check finds it beside itself: bin/ (check.py, model.py, the
  // facts; gen, validate and tally stand for the modules), tally/ and tally-ko/.
  const fs = py.FS;
  const files = await Promise.all(manifest.files.map((f) => fetchBytes(`package/${f}`)));
  manifest.files.forEach((f, i) => {
    fs.mkdirTree(`/pkg/${f.split("/").slice(0, -1).join("/")}`);
    fs.writeFile(`/pkg/${f}`, files[i]);
  });
  for (const d of ["/pkg/tally/data/secret", "/pkg/tally-ko/data/secret", "/work"]) fs.mkdirTree(d);
  for (const name of ["gen", "validate", "tally"]) {
    tools[name] = await WebAssembly.compile(await fetchBytes(`package/${name}.wasm`));
    fs.writeFile(`/pkg/bin/${name}`, new Uint8Array(0));
    fs.chmod(`/pkg/bin/${name}`, 0o755);
  }
  fs.writeFile("/pkg/bin/browser.py", await fetchBytes("browser.py"));
  py.registerJsModule("page", page);
  py.runPython("import sys; sys.path.insert(0, '/pkg/bin')");
  glue = py.pyimport("browser");
  runner = new Runner();
  measure();
  const all = performance.getEntriesByType("resource");
  return { ms: performance.now() - t0, pyMs, ratio, scale, network: all.reduce((s, e) => s + e.transferSize, 0),
           bytes: all.reduce((s, e) => s + e.decodedBodySize, 0),
           jspi: typeof WebAssembly.Suspending === "function", secrets: manifest.secrets };
}

// The ratio of the model answer's time here to its time natively, on the
// same instance of MAX_N points (gen's, with arguments of no test): the
// median of 3 runs here against the build's median of 5 there.
function measure() {
  const b = manifest.bench;
  const input = run(tools.gen, { name: "gen", args: b.args }).out;
  if (input.length !== b.bytes) throw new Error(`gen.wasm made ${input.length} bytes of ${b.args.join(" ")}, native gen ${b.bytes}`);
  const ms = [0, 1, 2].map(() => run(tools.tally, { name: "tally", input }).ms).sort((p, q) => p - q);
  ratio = ms[1] / 1000 / b.native;
  scale = Math.max(1, ratio);  // never a bound tighter than the judge's
}

async function runCheck(d) {
  const t0 = performance.now(), restarts = runner.restarts;
  job = { id: d.id, t0, lang: null, module: null, source: null, stopped: false, runs: 0, timeouts: 0, traps: new Set(),
          full: false, compile: null, syntaxMs: 0 };
  // callPromising: a stack that JSPI can suspend, so that run_sync can wait for a run
  const r = await glue.check_in_page.callPromising(py.toPy(d.args), d.name, d.source);
  const [status, found, details] = r.toJs();
  r.destroy();
  return { status, found: found ?? null, details: JSON.parse(details), ms: performance.now() - t0, runs: job.runs,
           timeouts: job.timeouts, syntaxMs: job.syntaxMs,
           restarts: runner.restarts - restarts, traps: [...job.traps], full: job.full, compile: job.compile,
           lang: job.lang, ratio, scale, stopped: job.stopped };
}

onmessage = async ({ data, ports }) => {
  if (data.type === "stop") {
    if (job) job.stopped = true, runner.stopRun?.();
    return;
  }
  try {
    if (data.type === "load") postMessage({ type: "loaded", ...(await load(ports[0])) });
    else if (data.type === "check") postMessage({ type: "checked", id: data.id, ...(await runCheck(data)) });
  } catch (e) {
    postMessage({ type: "failed", id: data.id, message: String(e && e.stack || e) });
  }
};
