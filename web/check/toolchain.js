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
// The calls of the C library that judge/libc.c wraps (wasm-ld --wrap): a
// null stream crashes them as glibc's, and %I64d means there what it means in glibc.
export const WRAPPED = ["printf", "fprintf", "sprintf", "snprintf", "vprintf", "vfprintf", "vsprintf", "vsnprintf",
  "scanf", "fscanf", "sscanf", "vscanf", "vfscanf", "vsscanf", "fgets", "fgetc", "getc", "ungetc", "fread", "fputs",
  "fputc", "putc", "fwrite", "fclose", "feof", "ferror", "fseek", "ftell"];
// What gcc 12 (a judge's, and check's natively) only warns of in C, and
// clang 21 refuses by default: a call of a function not declared (gets,
// a forgotten #include), an int made of a pointer, and the like.
const GCC_WARNS = ["implicit-function-declaration", "implicit-int", "int-conversion", "incompatible-pointer-types",
  "incompatible-function-pointer-types", "return-type"].map((w) => `-Wno-error=${w}`);

// The judge's flags in a build's argv, as check gives it (its language's
// row in the package's table, for the judge chosen): the standard (-std=)
// and the macros (-D, -U), in their order. The rest is the judge's
// compiler's own (g++, -O2, the paths), which the page's build has already.
export function judgeFlags(argv) {
  return (argv || []).filter((a) => /^-(std=|D|U)/.test(a));
}

// clang's arguments for a solution in `file` (C or C++), out: the module
// made, with `flags` the judge's (-std=, -D: judgeFlags). With `preprocess`,
// the source as clang reads it (-E), the system headers kept as #include
// lines: expanded, <iostream> alone is 1.8 MB, which clang here writes out
// for minutes, and only the solution's lines are looked at. With `syntax`,
// only whether the source compiles (-fsyntax-only), as check asks of each
// other judge.
export function clangArgs(lang, file, out, memoryMiB, { preprocess = false, syntax = false, flags = [] } = {}) {
  const common = ["--sysroot=/usr/sys", "-O2", ...flags, "-D_WASI_EMULATED_SIGNAL"];
  const front = lang === "c" ? ["clang", ...common, ...GCC_WARNS]
    // libc++ here has no exceptions: -fno-exceptions, so that a throw is a compile error of its own line
    : ["clang++", ...common, "-fno-exceptions", "-I/usr/judge", "-include", "/usr/judge/judge.h"];
  if (preprocess) return [...front, "-E", "-fkeep-system-includes", file, "-o", out];
  if (syntax) return [...front, "-fsyntax-only", file];
  const link = ["-o", out, "/usr/judge/libc.o", ...WRAPPED.map((f) => `-Wl,--wrap=${f}`), "-lwasi-emulated-signal",
    "-lc-printscan-long-double", "-Wl,--strip-all",
    `-Wl,-z,stack-size=${STACK_BYTES}`, "-Wl,--stack-first",  // an overflow of it traps, below address 0
    `-Wl,--max-memory=${memoryMiB << 20}`];  // the package's memory limit, as the module's most memory
  return lang === "c" ? [...front, file, "-lm", ...link] : [...front, file, "/usr/judge/rt.o", ...link];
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
  const undef = [...log.matchAll(/undefined symbol: (\S+)/g)].map((m) => m[1]).filter((s) => !/^(__cxa_|pthread_)/.test(s));
  if (undef.length) notes.push(["undefined", { names: [...new Set(undef)].join(", ") }]);
  return notes;
}
