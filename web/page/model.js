// The model answer: the module, run once per instance in a fresh instance
// of it (_initialize, then main) through web/shared/wasi.js, its standard
// input the bytes, which can seek, so that it reads them in bulk; and its
// gcd, from one more instance whose main never runs. The keys of an
// instance are made with that gcd (web/page/keys.js).
async function load() {
  const b64 = $("wasm").textContent.trim();
  const raw = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
  const wasm = state.model.wasm = await WebAssembly.compile(raw);
  // One instance for the gcd, which is pure; its main never runs.
  const p = Wasi.prepare(wasm);
  state.model.gcd = p.initialize(await WebAssembly.instantiate(wasm, p.imports))._Z3gcdii;
}
// Runs the model answer on the bytes: its exit status, standard output and standard error, as bytes.
async function tally(bytes) {
  const wasm = state.model.wasm, p = Wasi.prepare(wasm, { input: bytes, errLimit: Infinity, name: "tally" });
  const r = p.main(await WebAssembly.instantiate(wasm, p.imports));
  if (r.trap !== null) throw new Error(`the model answer trapped: ${r.trap}`);
  return { code: r.status, out: r.out, err: r.err };
}

// Everything the picture and the tables show of an accepted instance: the
// instance read, the exercise's keys (ex), and those of the wrong rules as they are asked for.
function analyse(b) {
  const c = Instance.read(b);
  c.ex = Keys.keys(c, "exercise", state.model.gcd);
  c.rules = {};
  return c;
}
// The keys of the rule shown: the model answer's, or a wrong rule's (made once per instance).
function keysOf(c, r = state.rule) {
  if (r === "exercise") return c.ex;
  return (c.rules[r] ??= Keys.keys(c, r, null));
}
