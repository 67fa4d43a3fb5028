// How the compile worker builds a solution, so that it means what it means to
// the judge's g++ and gcc on x86-64, and what it says where it cannot.
//
// The toolchain is @yowasp/clang (clang and lld compiled to WebAssembly) with
// its resources replaced by the page's build (web/check/build.py): clang's own
// headers and builtins as /usr, Debian's wasi-libc and libc++ as the sysroot
// /usr/sys (built with optimization, where the package's own libc++ is not: it
// reads input four times slower), and the judge's extras as /usr/judge.
// The solutions that the compile worker builds, by their extension; any other
// that the page runs (Python) is run as it is.
export const COMPILED = [".c", ".cpp"];
export const STACK_BYTES = 64 << 20;  // a judge's stack is as large as the memory; 64 MiB holds the arrays of a main

// clang's arguments for a solution in `file` (C or C++), out: the module made,
// or with `preprocess`, the source as clang reads it (-E). The system headers
// stay #include lines there: expanded, <iostream> alone is 1.8 MB, which
// clang here writes out for minutes, and only the solution's lines are looked at.
export function clangArgs(lang, file, out, memoryMiB, { preprocess = false } = {}) {
  const common = ["--sysroot=/usr/sys", "-O2", "-DONLINE_JUDGE", "-D_WASI_EMULATED_SIGNAL"];
  const E = ["-E", "-fkeep-system-includes", file, "-o", out];
  if (preprocess)
    return lang === "c" ? ["clang", ...common, ...E]
      : ["clang++", ...common, "-std=c++17", "-fno-exceptions", "-I/usr/judge", "-include", "/usr/judge/judge.h", ...E];
  const link = ["-o", out, "-lwasi-emulated-signal", "-lc-printscan-long-double", "-Wl,--strip-all",
    `-Wl,-z,stack-size=${STACK_BYTES}`, "-Wl,--stack-first",  // an overflow of it traps, below address 0
    `-Wl,--max-memory=${memoryMiB << 20}`];  // the package's memory limit, as the module's most memory
  return lang === "c"
    ? ["clang", ...common, file, "-lm", ...link]
    // libc++ here has no exceptions: -fno-exceptions, so that a throw is a compile error of its own line
    : ["clang++", ...common, "-std=c++17", "-fno-exceptions", "-I/usr/judge", "-include", "/usr/judge/judge.h", file,
       "/usr/judge/rt.o", ...link];
}

// The source with its comments, strings and characters blanked (line breaks
// kept, so that line numbers stay).
function code(src) {
  return src.replace(/\/\/[^\n]*|\/\*[\s\S]*?\*\/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'/g,
    (m) => m.replace(/[^\n]/g, " "));
}

// The lines where a C or C++ source uses what differs here from the judge's
// x86-64 on purpose: `long` alone (32 bits here, 64 there), `long double`
// (128 bits here, 80 there) with its functions (atan2l, sqrtl, ...), and
// qsort (musl's here, glibc's there: elements that compare equal end in
// other orders, which a comparator that is no strict order shows).
export function uses(src) {
  const found = { long: [], longDouble: [], qsort: [] };
  const add = (kind, n) => found[kind].includes(n) || found[kind].push(n);
  code(src).split("\n").forEach((line, i) => {
    const words = line.match(/[A-Za-z_]\w*/g) || [];
    words.forEach((w, j) => {
      if (w !== "long" || words[j - 1] === "long" || words[j + 1] === "long") return;
      add(words[j + 1] === "double" || words[j - 1] === "double" ? "longDouble" : "long", i + 1);
    });
    if (/\b(atan2l|atanl|sqrtl|fabsl|powl|expl|logl|sinl|cosl|tanl|floorl|ceill|roundl|hypotl|strtold)\b/.test(line))
      add("longDouble", i + 1);
    if (/\bqsort\s*\(/.test(line)) add("qsort", i + 1);
  });
  return found;
}

// What explains a failed build in a student's terms, from the compiler's and
// the linker's words: a list of [word, values] for the page (its words, the
// section "check page" of words.json, with their placeholders' values).
export function explain(log) {
  const notes = [];
  if (/cannot use '(throw|try)' with exceptions disabled|undefined symbol: __cxa_(throw|allocate_exception)/.test(log))
    notes.push(["exceptions", {}]);
  if (/<(thread|future|shared_mutex|barrier|latch|semaphore|stop_token)> is not supported on this single threaded system/.test(log) ||
      /undefined symbol: pthread_|'pthread\.h' file not found|'threads\.h' file not found/.test(log))
    notes.push(["threads", {}]);
  if (/'(ext\/pb_ds\/[^']*|bits\/extc\+\+\.h|ext\/[^']*)' file not found/.test(log)) notes.push(["gnu", {}]);
  if (/'(conio\.h|windows\.h)' file not found/.test(log)) notes.push(["windows", {}]);
  const undef = [...log.matchAll(/undefined symbol: (\S+)/g)].map((m) => m[1]).filter((s) => !/^(__cxa_|pthread_)/.test(s));
  if (undef.length) notes.push(["undefined", { names: [...new Set(undef)].join(", ") }]);
  return notes;
}
