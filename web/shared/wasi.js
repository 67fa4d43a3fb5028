// A small WASI (preview 1) for one run of a module, for both pages: a
// command (a solution, gen or the validator: _start, with its arguments)
// or the model answer, a reactor (_initialize, then __main_void, which is
// main). Standard input is the bytes given, as a regular file that can seek,
// as a judge gives the input (so that tally reads it in bulk); standard
// output and standard error are collected, each up to a limit; there are no
// files (opening one fails as a missing file does) and no environment. Any
// other call answers ENOSYS. A descriptor closed stays closed, as on Linux:
// after a freopen of a file that is not there (which closes the stream
// first), a read of standard input fails, and so does a write of standard
// output after its freopen, instead of going on with the input or the output.
// A shared part (web/shared/): a classic script in tally.html, an import for
// its side effect in check/'s workers (globalThis.Wasi), a module in Node.
(function (root) {
  "use strict";
  const ESUCCESS = 0, EBADF = 8, EINVAL = 28, ENOENT = 44, ENOSYS = 52, ESPIPE = 70;

  const NULL_PAGE = 1024, NULL_WRITE = "write through a null pointer";

  class Exit extends Error {  // proc_exit: unwinds the run
    constructor(code) { super(`exit ${code}`); this.code = code; }
  }
  class Over extends Error {}  // past the output limit: the run ends, as SIGXFSZ ends it natively

  class Sink {  // bytes collected in chunks, up to `limit`; `over` once more came
    constructor(limit) { this.limit = limit; this.parts = []; this.size = 0; this.over = false; }
    add(bytes) {
      const room = this.limit - this.size;
      if (bytes.length > room) this.over = true;
      const b = bytes.length > room ? bytes.subarray(0, room) : bytes;
      if (b.length) this.parts.push(b.slice()), (this.size += b.length);
    }
    bytes() {
      const out = new Uint8Array(this.size);
      let at = 0;
      for (const p of this.parts) out.set(p, at), (at += p.length);
      return out;
    }
  }

  // The imports of one run of `module` (a compiled WebAssembly.Module), and
  // what runs it once it is instantiated, synchronously or not:
  //   attach(instance)      its memory is the one the calls read and write
  //   initialize(instance)  attach, then a reactor's _initialize: its exports are ready to call
  //   main(instance)        the run: _start, or _initialize and __main_void;
  //                         {status, trap, out, err, over, ms, memory}
  // status is the exit status (null after a trap), trap the engine's words
  // for it, over whether the output passed outLimit bytes, memory the
  // module's memory at the end in bytes (it never shrinks: its peak).
  // With `nullWrites`, a run that wrote to the first NULL_PAGE bytes of its
  // memory, where no data lies (wasm-ld puts the data past them, and a
  // solution's stack, placed first, ends there only 64 MiB deep), ends as
  // the trap NULL_WRITE: it wrote through a null pointer, which a judge's
  // Linux stops with SIGSEGV, and WebAssembly lets pass.
  function prepare(module, { args = [], input = new Uint8Array(0), outLimit = Infinity, errLimit = 4096,
                             name = "solution", nullWrites = false } = {}) {
    const enc = new TextEncoder();
    const argv = [name, ...args].map((a) => enc.encode(a + "\0"));
    const out = new Sink(outLimit), err = new Sink(errLimit);
    let at = 0, memory = null;
    const open = new Set([0, 1, 2]);  // the descriptors not closed yet
    const u8 = () => new Uint8Array(memory.buffer);  // anew each time: memory.grow detaches the old buffer
    const dv = () => new DataView(memory.buffer);
    const iovs = (ptr, n) => {
      const d = dv(), v = [];
      for (let i = 0; i < n; i++) v.push([d.getUint32(ptr + 8 * i, true), d.getUint32(ptr + 8 * i + 4, true)]);
      return v;
    };
    const strings = (list, ptrs, buf) => {  // the layout of args_get and environ_get
      const d = dv(), m = u8();
      for (const s of list) d.setUint32(ptrs, buf, true), m.set(s, buf), (ptrs += 4), (buf += s.length);
      return ESUCCESS;
    };
    const sizes = (list, countPtr, sizePtr) => {
      dv().setUint32(countPtr, list.length, true);
      dv().setUint32(sizePtr, list.reduce((s, a) => s + a.length, 0), true);
      return ESUCCESS;
    };
    const wasi = {
      args_sizes_get: (c, s) => sizes(argv, c, s),
      args_get: (p, b) => strings(argv, p, b),
      environ_sizes_get: (c, s) => sizes([], c, s),
      environ_get: (p, b) => strings([], p, b),
      fd_read(fd, ptr, n, nread) {
        if (fd !== 0 || !open.has(0)) return EBADF;
        let got = 0;
        for (const [buf, len] of iovs(ptr, n)) {
          const k = Math.max(0, Math.min(len, input.length - at));
          u8().set(input.subarray(at, at + k), buf);
          at += k, (got += k);
          if (k < len) break;
        }
        dv().setUint32(nread, got, true);
        return ESUCCESS;
      },
      fd_seek(fd, offset, whence, to) {
        if (!open.has(fd)) return EBADF;
        if (fd !== 0) return ESPIPE;
        const p = [0, at, input.length][whence] + Number(offset);
        if (whence > 2 || p < 0) return EINVAL;
        at = p;
        dv().setBigUint64(to, BigInt(p), true);
        return ESUCCESS;
      },
      fd_tell(fd, to) {
        if (!open.has(fd)) return EBADF;
        if (fd !== 0) return ESPIPE;
        dv().setBigUint64(to, BigInt(at), true);
        return ESUCCESS;
      },
      fd_write(fd, ptr, n, nwritten) {
        if ((fd !== 1 && fd !== 2) || !open.has(fd)) return EBADF;
        const sink = fd === 1 ? out : err;
        let put = 0;
        for (const [buf, len] of iovs(ptr, n)) sink.add(u8().subarray(buf, buf + len)), (put += len);
        if (out.over) throw new Over();
        dv().setUint32(nwritten, put, true);
        return ESUCCESS;
      },
      fd_close: (fd) => (open.delete(fd) ? ESUCCESS : EBADF),
      fd_sync: (fd) => (open.has(fd) ? ESUCCESS : EBADF),
      fd_fdstat_get(fd, ptr) {
        if (!open.has(fd)) return EBADF;
        const d = dv();
        d.setUint8(ptr, fd === 0 ? 4 : 2);  // a regular file, or a character device
        d.setUint16(ptr + 2, 0, true);
        d.setBigUint64(ptr + 8, 0xffffffffn, true);
        d.setBigUint64(ptr + 16, 0xffffffffn, true);
        return ESUCCESS;
      },
      fd_fdstat_set_flags: (fd) => (open.has(fd) ? ESUCCESS : EBADF),
      fd_filestat_get(fd, ptr) {
        if (!open.has(fd)) return EBADF;
        u8().fill(0, ptr, ptr + 64);
        dv().setUint8(ptr + 16, fd === 0 ? 4 : 2);
        dv().setBigUint64(ptr + 32, BigInt(fd === 0 ? input.length : 0), true);
        return ESUCCESS;
      },
      fd_prestat_get: () => EBADF,  // no folders are given: libc's search for them ends here
      fd_prestat_dir_name: () => EBADF,
      path_open: () => ENOENT,
      proc_exit(code) { throw new Exit(code); },
      sched_yield: () => ESUCCESS,
      random_get(buf, len) {
        for (let i = 0; i < len; i += 65536) crypto.getRandomValues(u8().subarray(buf + i, buf + Math.min(len, i + 65536)));
        return ESUCCESS;
      },
      clock_res_get(id, ptr) { dv().setBigUint64(ptr, 1000n, true); return ESUCCESS; },
      clock_time_get(id, precision, ptr) {
        const ms = id === 0 ? Date.now() : performance.timeOrigin + performance.now();
        dv().setBigUint64(ptr, BigInt(Math.round(ms * 1e6)), true);
        return ESUCCESS;
      },
    };
    const imports = {};
    for (const imp of WebAssembly.Module.imports(module)) {
      if (imp.kind !== "function") continue;
      const ns = (imports[imp.module] ??= {});
      ns[imp.name] = imp.module === "wasi_snapshot_preview1" && wasi[imp.name] ? wasi[imp.name] : () => ENOSYS;
    }
    const attach = (instance) => { memory = instance.exports.memory; };
    const initialize = (instance) => { attach(instance); instance.exports._initialize?.(); return instance.exports; };
    function main(instance) {
      const t0 = performance.now();
      let status = null, trap = null, over = false;
      try {
        attach(instance);
        if (instance.exports._start) instance.exports._start(), (status = 0);
        else initialize(instance), (status = instance.exports.__main_void());  // the model answer, a reactor
      } catch (e) {
        if (e instanceof Exit) status = e.code;
        else if (e instanceof Over) over = true;
        else if (e instanceof WebAssembly.RuntimeError || e instanceof RangeError) trap = e.message;  // RangeError: the engine's stack
        else throw e;
      }
      if (nullWrites && trap === null && memory && u8().subarray(0, NULL_PAGE).some((b) => b !== 0))
        status = null, (trap = NULL_WRITE);
      return { status, trap, out: out.bytes(), err: err.bytes(), over, ms: performance.now() - t0,
               memory: memory ? memory.buffer.byteLength : 0 };
    }
    return { imports, attach, initialize, main };
  }

  // One run of `module` to its end, synchronously (see prepare for the options and the result).
  function run(module, options) {
    const p = prepare(module, options);
    let instance;
    try {
      instance = new WebAssembly.Instance(module, p.imports);
    } catch (e) {  // the start function trapped, or the module asks for more memory than there is
      if (e instanceof WebAssembly.RuntimeError || e instanceof RangeError) {
        return { status: null, trap: e.message, out: new Uint8Array(0), err: new Uint8Array(0), over: false, ms: 0, memory: 0 };
      }
      throw e;
    }
    return p.main(instance);
  }

  const Wasi = { prepare, run, NULL_WRITE };
  if (typeof module === "object" && module.exports) module.exports = Wasi;
  else root.Wasi = Wasi;
})(globalThis);
