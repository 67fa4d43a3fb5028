// The runner worker: runs the solution on one input at a time. Its owner,
// the check worker, bounds each run's wall time by terminating this worker
// (a run that never ends cannot be stopped otherwise), and makes another.
//   {type: "wasm", id, module, input, outLimit}  a C or C++ solution, compiled
//   {type: "py", id, source, input, outLimit}    a Python solution, in Pyodide
//   {type: "load-py", id}                        Pyodide loaded before a run is timed
// each answered by {id, status, trap, out, err, over, ms, memory, dead}:
// dead where this worker cannot run again (Pyodide failed), so that its owner
// makes another.
import "./wasi.js";  // web/shared/wasi.js, which tally.html runs the model answer with too: globalThis.Wasi

const { run } = globalThis.Wasi;
let py = null, pyRun = null, input = new Uint8Array(0), at = 0;

async function loadPython() {
  if (py) return;
  const { loadPyodide } = await import("./pyodide/pyodide.mjs");
  py = await loadPyodide({ indexURL: new URL("./pyodide/", import.meta.url).href });
  // Standard input is file descriptor 0, which reads the run's bytes, so that
  // sys.stdin, input() and open(0) all read them, as from the judge's file.
  py.setStdin({ read(buf) {
    const k = Math.min(buf.length, input.length - at);
    buf.set(input.subarray(at, at + k));
    at += k;
    return k;
  } });
  pyRun = py.runPython(await (await fetch(new URL("./run.py", import.meta.url))).text());
}

function runPython(source, limit) {
  const t0 = performance.now();
  const r = pyRun(source, limit);
  const [status, out, err, over, memory] = r.toJs();
  r.destroy();
  return { status, trap: null, out, err, over, ms: performance.now() - t0, memory };
}

onmessage = async ({ data }) => {
  let r;
  try {
    if (data.type === "wasm") r = run(data.module, { input: data.input, outLimit: data.outLimit, nullWrites: true });
    else if (data.type === "load-py") await loadPython(), (r = {});
    else if (data.type === "py") input = data.input, (at = 0), (r = runPython(data.source, data.outLimit));
    else throw new Error(`runner: no such message ${data.type}`);
  } catch (e) {
    // Pyodide's own failures (its stack, its memory) end up here: the run
    // failed as a trap, and this Pyodide is not to be trusted again.
    r = { status: null, trap: String(e && e.message || e), out: new Uint8Array(0), err: new Uint8Array(0), ms: 0,
          dead: data.type !== "wasm" };
  }
  postMessage({ id: data.id, ...r });
};
