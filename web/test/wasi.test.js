// web/shared/wasi.js: a command (a module of a few bytes made here: it
// reads standard input, writes it to standard output, and exits with 40 +
// its count of arguments), the output limit, and the model answer as the
// page runs it, a reactor, where $TALLY_WASM names tally.wasm.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const assert = require("node:assert/strict");
const Wasi = require("../shared/wasi.js");

const text = (b) => new TextDecoder().decode(b);
const bytes = (s) => new TextEncoder().encode(s);

// ---- a command module, in WebAssembly's binary format ---------------------------------
const uleb = (n) => { const o = []; do { let b = n & 0x7f; n >>>= 7; if (n) b |= 0x80; o.push(b); } while (n); return o; };
const sleb = (n) => { const o = []; for (;;) { const b = n & 0x7f; n >>= 7; if ((n === 0 && !(b & 0x40)) || (n === -1 && b & 0x40)) return o.concat(b); o.push(b | 0x80); } };
const name = (s) => [...uleb(s.length), ...bytes(s)];
const vec = (items) => [...uleb(items.length), ...items.flat()];
const section = (id, body) => [id, ...uleb(body.length), ...body];
const i32 = (v) => [0x41, ...sleb(v)], call = (f) => [0x10, f], store = [0x36, 2, 0], load = [0x28, 2, 0], drop = 0x1a;
function command() {
  const types = vec([[0x60, 4, 0x7f, 0x7f, 0x7f, 0x7f, 1, 0x7f], [0x60, 1, 0x7f, 0], [0x60, 0, 0], [0x60, 2, 0x7f, 0x7f, 1, 0x7f]]);
  const wasi = (field, type) => [...name("wasi_snapshot_preview1"), ...name(field), 0, type];
  const imports = vec([wasi("fd_read", 0), wasi("fd_write", 0), wasi("proc_exit", 1), wasi("args_sizes_get", 3),
                       wasi("sock_accept", 3)]);  // one that the WASI has not: ENOSYS
  const body = [
    ...i32(0), ...i32(64), ...store, ...i32(4), ...i32(100), ...store,  // an iovec at 0: 100 bytes at 64
    ...i32(0), ...i32(0), ...i32(1), ...i32(8), ...call(0), drop,       // fd_read(0, iovs, 1, &read)
    ...i32(4), ...i32(8), ...load, ...store,                            // the iovec holds what was read
    ...i32(1), ...i32(0), ...i32(1), ...i32(12), ...call(1), drop,      // fd_write(1, iovs, 1, &written)
    ...i32(16), ...i32(20), ...call(3), drop,                           // args_sizes_get(&argc, &size)
    ...i32(2), ...i32(0), ...i32(1), ...i32(12), ...call(1), drop,      // fd_write(2, ...): the same to standard error
    ...i32(16), ...load, ...i32(40), 0x6a,                              // 40 + argc
    ...i32(24), ...i32(28), ...call(4), 0x6a,                           // + ENOSYS (52)
    ...call(2), 0x0b,                                                   // proc_exit
  ];
  return new WebAssembly.Module(Uint8Array.from([
    0, 0x61, 0x73, 0x6d, 1, 0, 0, 0,
    ...section(1, types), ...section(2, imports), ...section(3, vec([[2]])), ...section(5, vec([[0, 1]])),
    ...section(7, vec([[...name("memory"), 2, 0], [...name("_start"), 0, 5]])),
    ...section(10, vec([[...uleb(body.length + 1), 0, ...body]])),
  ]));
}

test("a command: its input, output, standard error, arguments and exit status", () => {
  const m = command();
  const cases = [
    // [options, status, out, err, over]
    [{ input: bytes("hello\n") }, 40 + 1 + 52, "hello\n", "hello\n", false],
    [{ input: bytes("hello"), args: ["a", "b"] }, 40 + 3 + 52, "hello", "hello", false],
    [{ input: new Uint8Array(0) }, 93, "", "", false],
    [{ input: bytes("x".repeat(150)) }, 93, "x".repeat(100), "x".repeat(100), false],  // one read of 100 bytes
    [{ input: bytes("hello"), errLimit: 2 }, 93, "hello", "he", false],
    [{ input: bytes("hello"), outLimit: 3 }, null, "hel", "", true],  // past the limit: the run ends
  ];
  for (const [options, status, out, err, over] of cases) {
    const r = Wasi.run(m, options);
    assert.deepEqual([r.status, text(r.out), text(r.err), r.over, r.trap], [status, out, err, over, null], JSON.stringify(options));
    assert.ok(r.memory === 65536 && r.ms >= 0);
  }
});

// A module that only imports the calls named, so that a test calls them itself on a memory of its own.
function importing(names) {
  const types = vec([[0x60, 4, 0x7f, 0x7f, 0x7f, 0x7f, 1, 0x7f]]);
  const imports = vec(names.map((f) => [...name("wasi_snapshot_preview1"), ...name(f), 0, 0]));
  return new WebAssembly.Module(Uint8Array.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, ...section(1, types), ...section(2, imports)]));
}

test("a descriptor closed stays closed: reads of standard input and writes of standard output then fail", () => {
  const calls = ["fd_read", "fd_write", "fd_close", "fd_seek", "fd_fdstat_get", "fd_filestat_get"];
  const p = Wasi.prepare(importing(calls), { input: bytes("1 2\n") });
  const memory = new WebAssembly.Memory({ initial: 1 });
  p.attach({ exports: { memory } });
  const w = p.imports.wasi_snapshot_preview1, dv = new DataView(memory.buffer);
  dv.setUint32(0, 64, true), dv.setUint32(4, 2, true);  // an iovec at 0: 2 bytes at 64
  assert.equal(w.fd_read(0, 0, 1, 8), 0);
  assert.equal(dv.getUint32(8, true), 2);
  assert.equal(w.fd_close(0), 0);
  assert.equal(w.fd_read(0, 0, 1, 8), 8, "EBADF: freopen of a missing file closed it, and the input is not read");
  assert.equal(w.fd_fdstat_get(0, 16), 8);
  assert.equal(w.fd_seek(0, 0n, 0, 16), 8);
  assert.equal(w.fd_close(0), 8, "closed twice");
  assert.equal(w.fd_write(1, 0, 1, 8), 0);
  assert.equal(w.fd_close(1), 0);
  assert.equal(w.fd_write(1, 0, 1, 8), 8, "EBADF: nothing is written to a closed standard output");
  assert.equal(w.fd_write(2, 0, 1, 8), 0, "standard error is still open");
  assert.equal(w.fd_filestat_get(1, 16), 8);
});

const wasm = process.env.TALLY_WASM;
test("the model answer, a reactor, on the samples", { skip: !(wasm && fs.existsSync(wasm)) && "no $TALLY_WASM" }, async () => {
  const m = new WebAssembly.Module(fs.readFileSync(wasm)), examples = path.join(__dirname, "..", "..", "examples");
  const samples = fs.readdirSync(examples).filter((f) => f.endsWith(".txt"));
  assert.ok(samples.length >= 4);
  for (const f of samples) {
    const input = fs.readFileSync(path.join(examples, f));
    const p = Wasi.prepare(m, { input, errLimit: Infinity }), r = p.main(await WebAssembly.instantiate(m, p.imports));
    assert.deepEqual([r.status, text(r.out).trim(), text(r.err)], [0, fs.readFileSync(path.join(examples, f.replace(".txt", ".ans")), "utf8").trim(), ""], f);
  }
  const bad = Wasi.run(m, { input: bytes("0 0\n2\n1 1\n") });  // fewer points than n
  assert.equal(bad.status, 1);
  assert.match(text(bad.err), /\S/);
  assert.equal(text(bad.out), "");
});
