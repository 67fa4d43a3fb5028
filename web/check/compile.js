// The compile worker: clang and lld (@yowasp/clang) build a C or C++
// solution into a wasm32-wasi command module. From the page:
//   {type: "load", memory, warm}  -> {type: "progress", file, done} while the toolchain
//                      comes, then {type: "loaded", ms, warm}; warm: {lang, name, source, flags},
//                      the solution that the page holds, built at once and kept for its check
//   {type: "port"} with a MessagePort, on which the check worker asks
//   {id, lang, name, source, memory, flags} -> {id, status, log, wasm, notes, uses, ms}
//   {id, lang, name, source, flags, preprocess: true} -> {id, status, text}: the source as clang reads it
//   {id, lang, name, source, flags, syntax: true} -> {id, status, log}: whether clang takes it (-fsyntax-only)
// flags are the judge's (the standard, its macros), from check's argv for that judge.
import { runClang } from "./clang/bundle.js";
import { clangArgs, explain, uses } from "./toolchain.js";

let ready = null;

async function load(memory, warm) {
  const t0 = performance.now();
  // The package's own count of its bytes is for its own resources: the page counts the files it fetches.
  await runClang(null, {}, { fetchProgress: ({ doneLength }) => postMessage({ type: "progress", file: "clang", done: doneLength }) });
  const ms = performance.now() - t0;
  const net = transferred();
  // One build at once, so that the student's first one is not the slow one:
  // V8 makes clang's code fast only once it has run. Where the page holds a
  // solution already (kept from the last visit), that build is its own, as
  // the judge chosen builds it, and kept: check asks for the same one.
  const w0 = performance.now();
  const first = warm && warm.source ? { ...warm, memory }
    : { lang: "cpp", name: "warm.cpp", source: "#include <bits/stdc++.h>\nint main() { std::cout << 1; }\n", memory, flags: [] };
  kept = { key: keyOf(first), result: await compile(first) };
  return { ms, warm: performance.now() - w0, ...net };
}

// The last build made ahead of its asking, by what it was built from.
let kept = null;
const keyOf = (job) => JSON.stringify([job.lang, job.name, job.source, job.flags || [], job.memory]);
async function build(job) {
  if (kept && kept.key === keyOf(job)) {
    const r = kept.result;
    return { ...r, wasm: r.wasm ? r.wasm.slice() : null, kept: true };
  }
  return compile(job);
}

// What came over the network, against the files' sizes: none of it where the browser had kept them.
function transferred() {
  const all = performance.getEntriesByType("resource");
  return { network: all.reduce((s, e) => s + e.transferSize, 0), bytes: all.reduce((s, e) => s + e.decodedBodySize, 0) };
}

// The student's own file name where it is a plain one, so that the compiler's lines name it.
function fileOf(lang, name) {
  const ext = lang === "c" ? "c" : "cpp";
  return /^[\w.+-]{1,80}$/.test(name || "") && name.endsWith(`.${ext}`) ? name : `solution.${ext}`;
}

async function preprocess({ lang, name, source, flags }) {
  const file = fileOf(lang, name);
  try {
    const out = await runClang(clangArgs(lang, file, "solution.i", 0, { preprocess: true, flags }), { [file]: source },
      { stdout: () => {}, stderr: () => {}, decodeASCII: false });
    return { status: 0, text: new TextDecoder().decode(out["solution.i"]) };
  } catch (e) {
    return { status: typeof e.code === "number" ? e.code || 1 : 1, text: "" };
  }
}

async function syntax({ lang, name, source, flags }) {
  const file = fileOf(lang, name);
  const dec = new TextDecoder();
  let log = "";
  const sink = (b) => { if (b) log += dec.decode(b, { stream: true }); };
  try {
    await runClang(clangArgs(lang, file, null, 0, { syntax: true, flags }), { [file]: source },
      { stdout: sink, stderr: sink, decodeASCII: false });
    return { status: 0, log: log.trim() };
  } catch (e) {
    return { status: typeof e.code === "number" ? e.code || 1 : 1, log: log.trim() };
  }
}

async function compile({ lang, name, source, memory, flags }) {
  const file = fileOf(lang, name);
  const dec = new TextDecoder();
  let log = "";
  const sink = (b) => { if (b) log += dec.decode(b, { stream: true }); };
  const t0 = performance.now();
  let wasm = null, status = 1;
  try {
    const out = await runClang(clangArgs(lang, file, "solution.wasm", memory, { flags }), { [file]: source },
      { stdout: sink, stderr: sink, decodeASCII: false });
    wasm = out["solution.wasm"].slice();  // a buffer of its own, to transfer
    status = 0;
  } catch (e) {
    if (typeof e.code === "number") status = e.code || 1;  // clang's exit
    else log += `\nclang: ${e.message}`;  // the toolchain itself failed
  }
  return { status, wasm, log: log.trim(), notes: explain(log), uses: uses(source), ms: performance.now() - t0 };
}

onmessage = ({ data, ports }) => {
  if (data.type === "load") {
    ready = load(data.memory, data.warm);
    ready.then((r) => postMessage({ type: "loaded", ...r }), (e) => postMessage({ type: "failed", message: String(e && e.message || e) }));
  } else if (data.type === "port") {
    const port = ports[0];
    port.onmessage = async ({ data: job }) => {
      let r;
      try {
        await ready;
        r = job.preprocess ? await preprocess(job) : job.syntax ? await syntax(job) : await build(job);
      } catch (e) {
        r = { status: 1, wasm: null, log: `clang: ${e && e.message || e}`, notes: [], uses: { long: [], longDouble: [], qsort: [] }, ms: 0 };
      }
      port.postMessage({ id: job.id, ...r }, r.wasm && r.wasm.buffer ? [r.wasm.buffer] : []);
    };
  }
};
