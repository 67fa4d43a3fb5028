// Where the page cannot run a solution as a judge's Linux on x86-64 does:
// the one list of such differences. Each is a word of words.json's "check
// page" (its key), shown under the verdict where `when` finds that it
// applies to a check's result, with the values that `values` gives it.
// web/test_check.py has a solution for each, and checks that the page says
// it there. What the page does as the judge does (closed streams, system,
// gets, a null stream, a write through a null pointer, %I64d) is in
// judge/libc.c and web/shared/wasi.js, not here.
//
// r, a check's result: {compile: {status, log, uses}, details, traps, lang,
// status, verdict}; u: what the page gives: {lines(list), judge, python}.
(function (root) {
  "use strict";
  const built = (r) => !!(r.compile && r.compile.status === 0);
  const wrong = (r) => r.verdict === "WA";
  const DIFFERENCES = [
    // long: 32 bits here (WebAssembly's ILP32, as on Windows), 64 on the judge's LP64
    { key: "long", when: (r) => built(r) && r.compile.uses.long.length > 0, values: (r, u) => ({ lines: u.lines(r.compile.uses.long) }) },
    { key: "longWrong", when: (r) => built(r) && r.compile.uses.long.length > 0 && wrong(r), strong: true },
    // long double: 128 bits here, x87's 80 there
    { key: "longDouble", when: (r) => built(r) && r.compile.uses.longDouble.length > 0,
      values: (r, u) => ({ lines: u.lines(r.compile.uses.longDouble) }) },
    // qsort: musl's here, glibc's there; equal elements end in other orders
    { key: "qsort", when: (r) => built(r) && r.compile.uses.qsort.length > 0, values: (r, u) => ({ lines: u.lines(r.compile.uses.qsort) }) },
    // the engine's stack, far shallower than a judge's
    { key: "stack", when: (r) => r.traps.some((t) => /call stack/i.test(t)) },
    // a read through a null pointer reads address 0 here, which WebAssembly's memory has
    { key: "nullRead", when: (r) => built(r) && wrong(r) && /\b(NULL|nullptr|malloc|calloc|realloc)\b/.test(r.source || "") },
    // a main that returns void: a WebAssembly call of another type traps (SIGABRT); x86-64 returns what the last call left
    { key: "voidMain", when: (r) => built(r) && /function signature mismatch: main\b[\s\S]*?\(\) -> void/.test(r.compile.log || "") },
    // CPython 3.14 in Pyodide here, the judge's Python (PyPy 3.9 on DOMjudge) there
    { key: "python", when: (r) => r.lang === "py", values: (r, u) => ({ judge: u.judge, python: u.python }) },
  ];
  const Differences = { DIFFERENCES, applying: (r, u) => DIFFERENCES.filter((d) => d.when(r))
    .map((d) => ({ key: d.key, strong: !!d.strong, values: d.values ? d.values(r, u) : {} })) };
  if (typeof module === "object" && module.exports) module.exports = Differences;
  else root.Differences = Differences;
})(globalThis);
