"""check in the page: the platform that check.main runs on in the check
worker (checker.js), in Pyodide. check.py and model.py are the package's,
as they are; this file gives them the browser's methods:

  program     gen, validate and tally: WebAssembly modules that the check
              worker runs at once, synchronously (the model answer is the
              page's build)
  build       a C or C++ solution compiled by the compile worker, a Python
              one parsed here, as python3 -c "ast.parse(...)" does natively
  preprocess  a C or C++ source as clang reads it, ONLINE_JUDGE defined (to
              find the files it opens by name)
  execute  one run of the solution in the runner worker, which the check
           worker stops at the wall bound; check waits for it through JSPI
           (pyodide.ffi.run_sync), so that its own code stays as it is

The page (the JavaScript module `page`, which the check worker registers)
times each run; its times, divided by the measured ratio of the model
answer's time here to its time natively, are the seconds that check judges.
"""
import ast
import io
import os
import sys
import tempfile
import traceback

from pyodide.ffi import run_sync, to_js

import check
import model
import page  # the check worker's functions: registerJsModule("page", ...)

# What the engine says of a trap, and the signal that ends a native run for
# the same fault, in check's words (signal SIGABRT, ...).
TRAPS = (
    ("unreachable", "SIGABRT"),  # abort(), a failed assert, std::bad_alloc (rt.cpp), __builtin_trap()
    ("memory access out of bounds", "SIGSEGV"),  # past the memory, or the stack past its end
    ("maximum call stack size exceeded", "SIGSEGV"),  # recursion deeper than the engine's stack
    ("divide by zero", "SIGFPE"),
    ("remainder by zero", "SIGFPE"),
    ("divide result unrepresentable", "SIGFPE"),  # INT_MIN / -1
    ("float unrepresentable in integer range", "SIGFPE"),
    ("null function or function signature mismatch", "SIGSEGV"),  # a call through a bad pointer
    ("table index is out of bounds", "SIGSEGV"),
)


def signal_of(trap):
    low = trap.lower()
    return next((sig for words, sig in TRAPS if words in low), "SIGILL")


class Browser:
    """check's platform in the page (see check.Native for the native one)."""

    roomy = False  # a module has one most memory: a run cannot be given more to see what it takes

    def program(self, name, args=(), stdin=None):
        data = b""
        if stdin:
            with open(stdin, "rb") as f:
                data = f.read()
        r = page.program(name, to_js(list(args)), to_js(data))
        return r.status, bytes(r.out.to_py()), bytes(r.err.to_py())

    def build(self, s, lang, argv, source):
        with open(source, "rb") as f:
            data = f.read()
        if lang.page is None:  # a language that the page does not run (Java)
            check.usage(s.t("needs tool", tool=lang.tools[0], f=source))
        if lang.page[1] == "python":  # its syntax, as the native build checks it
            page.python(data.decode("utf-8", "replace"))
            try:
                ast.parse(data, source)
            except SyntaxError as e:  # python3 -c's words: the traceback's last lines
                return 1, "".join(traceback.format_exception_only(e))
            return 0, ""
        r = run_sync(page.compile(lang.ext[1:], os.path.basename(source), data.decode("utf-8", "replace")))
        if page.stopped():
            raise KeyboardInterrupt
        return r.status, r.log

    def preprocess(self, lang, argv, source):
        with open(source, "rb") as f:
            data = f.read()
        r = run_sync(page.preprocess(lang.ext[1:], os.path.basename(source), data.decode("utf-8", "replace")))
        if page.stopped():
            raise KeyboardInterrupt
        return r.status, r.text

    def syntax(self, lang, builds, source):
        """Whether other judges' builds take the source: not told here, where
        each build is a compile of seconds (None: check says nothing of them)."""
        return None

    def execute(self, s, sol, input_path, room=1):
        with open(input_path, "rb") as f:
            data = f.read()
        if page.stopped():
            raise KeyboardInterrupt
        r = run_sync(page.run(to_js(data), s.time * s.margin))
        if r.stopped:
            raise KeyboardInterrupt
        took = r.ms / 1000 / page.scale()  # the browser's seconds, in the judge's
        if r.timeout:
            return check.Run(None, "SIGKILL", took, b"", "")
        out, err = bytes(r.out.to_py()), bytes(r.err.to_py()).decode("utf-8", "replace")
        if r.over:
            return check.Run(None, "SIGXFSZ", took, out, err)
        peak = r.memory >> 20  # the module's memory at its end: it never gives memory back
        if r.trap is not None:
            page.trapped(r.trap, r.memory)
            return check.Run(None, signal_of(r.trap), took, out, err, peak)
        return check.Run(r.status, None, took, out, err, peak)


class Tee(io.TextIOBase):
    """Standard output as it goes to the page, and kept, so that the instance
    can be taken from the report."""

    def __init__(self, to):
        self.to, self.kept = to, []

    def write(self, s):
        self.kept.append(s)
        return self.to.write(s)

    def flush(self):
        self.to.flush()


def found(report, folder, lang):
    """The instance that the report shows or wrote to a file: check's own
    words (words.json) say where it starts; None where there is none."""
    names = sorted(f for f in os.listdir(folder) if f.startswith("found"))
    if names:  # too large to show: check wrote it to found.txt
        with open(os.path.join(folder, names[0])) as f:
            return f.read()
    lines, head = report.split("\n"), model.WORDS["check"]["instance"][lang]
    if head not in lines:
        return None
    at = lines.index(head) + 2
    end = lines.index("", at) if "" in lines[at:] else len(lines)
    return "\n".join(lines[at:end]) + "\n"


def check_in_page(args, name, source):
    """check on a solution, the source `source` named `name`, with the
    arguments args: (its exit status, the instance it found or None)."""
    folder = tempfile.mkdtemp(prefix="check-", dir="/work")
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    os.chdir(folder)  # where check writes found.txt
    tee = Tee(sys.stdout)
    sys.stdout = tee
    try:
        status = check.main(list(args) + [name], Browser())
    except SystemExit as e:  # a usage error: its line is on standard error
        status = e.code if isinstance(e.code, int) else 2
    finally:
        sys.stdout = tee.to
        sys.stdout.flush()
        sys.stderr.flush()
    lang = args[args.index("--lang") + 1] if "--lang" in args else "en"
    return status, found("".join(tee.kept), folder, lang)

