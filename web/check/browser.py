"""check in the page: the platform that check.main runs on in the check
worker (checker.js), in Pyodide. check.py and model.py are the package's,
as they are; this file gives them the browser's methods:

  program     gen, validate and tally: WebAssembly modules that the check
              worker runs at once, synchronously (the model answer is the
              page's build)
  build       a C or C++ solution compiled by the compile worker with the
              judge's flags of its argv (the standard, the macros such as
              ONLINE_JUDGE), a Python one parsed here, as python3 -c
              "ast.parse(...)" does natively
  preprocess  a C or C++ source as clang reads it with the judge's macros
              (to find the files it opens by name)
  syntax      whether each of other judges' builds takes the source: clang
              -fsyntax-only with that judge's flags, Python's parser at that
              judge's version
  execute  one run of the solution in the runner worker, which the check
           worker stops at the wall bound; check waits for it through JSPI
           (pyodide.ffi.run_sync), so that its own code stays as it is

The page (the JavaScript module `page`, which the check worker registers)
times each run; its times, divided by the measured ratio of the model
answer's time here to its time natively, are the seconds that check judges.
"""
import ast
import io
import json
import os
import re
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
    ("write through a null pointer", "SIGSEGV"),  # found after the run: wasi.js's NULL_WRITE
)


def judge_flags(argv):
    """The judge's flags in a build's argv: the standard and the macros, in
    their order (toolchain.js's judgeFlags, on this side)."""
    return [a for a in argv if re.match(r"-(std=|D|U)", a)]


def python_version(argv):
    """The version that a Python build's argv parses as (feature_version=(3, 9)), or None."""
    m = re.search(r"feature_version=\((\d+), *(\d+)\)", " ".join(argv))
    return (int(m.group(1)), int(m.group(2))) if m else None


def parse_python(data, source, version=None):
    """The native build's python3 -c "ast.parse(...)": 0 and nothing, or 1 and Python's own lines (where, what)."""
    try:
        if version:
            ast.parse(data, source, feature_version=version)
        else:
            ast.parse(data, source)
    except (SyntaxError, ValueError) as e:  # ValueError: a null byte, on Pythons before 3.12
        return 1, "".join(traceback.format_exception_only(e))
    return 0, ""


def signal_of(trap):
    low = trap.lower()
    return next((sig for words, sig in TRAPS if words in low), "SIGILL")


SHOWN = 64 << 10  # the bytes of an input or an output that the page shows of it; the rest is said by its size


def shown(data):
    """Bytes as the page shows them: text, its first SHOWN bytes."""
    return data[:SHOWN].decode("utf-8", "replace")


class Record:
    """What the page shows of a check beside check's report, as check goes:
    each test judged (its verdict, seconds, memory, and its input, answer
    and output as printed), the random instance that failed, and the last
    runs of the solution and of the model answer (the counterexample's, once
    check has shrunk one)."""

    def __init__(self):
        self.tests, self.random, self.runs, self.tally, self.last, self.said = [], None, {}, b"", None, None

    def ran(self, path, run):
        self.runs[path] = self.last = run

    def judged(self, path, answer, v):
        test = path.startswith(os.path.join(check.TREE, "data") + os.sep)
        # Of the other runs, the search's find alone is kept; what follows on the same file is the shrinking.
        if not test and not (self.random is None and v.code != "AC" and all(t["code"] == "AC" for t in self.tests)):
            return
        run = self.runs.get(path)
        with open(path, "rb") as f:
            data = f.read()
        entry = {"code": v.code, "reason": v.reason, "took": v.took, "memory": run.peak if run else None,
                 "output": shown(run.out) if run else "", "outBytes": len(run.out) if run else 0,
                 "err": run.err if run else "", "input": shown(data), "inBytes": len(data),
                 "answer": shown(answer), "sig": getattr(v, "sig", None), "status": getattr(v, "status", None)}
        if test:
            entry["name"] = check.name_of(path[:-3])
            self.tests.append(entry)
        else:
            self.random = entry

    def verdict(self, sol):
        if sol.compile_error:
            return "CE"
        failed = next((t["code"] for t in self.tests if t["code"] != "AC"), None)
        return failed or (self.random and self.random["code"]) or "AC"

    def summary(self, sol):
        return {"verdict": self.verdict(sol), "tests": self.tests, "random": self.random,
                "compileError": sol.compile_error}


class Browser:
    """check's platform in the page (see check.Native for the native one)."""

    roomy = False  # a module has one most memory: a run cannot be given more to see what it takes

    def __init__(self, record=None):
        self.record = record or Record()

    def judged(self, input_path, answer, v):
        """check's word of each verdict, as it judges: the record takes it."""
        self.record.judged(input_path, answer, v)

    def verdict_known(self, sol):
        """check knows the verdict, before it says what other judges do: the page shows it now."""
        if self.record.said is None:
            self.record.said = self.record.summary(sol)
            page.verdict(json.dumps(self.record.said))

    def program(self, name, args=(), stdin=None):
        data = b""
        if stdin:
            with open(stdin, "rb") as f:
                data = f.read()
        r = page.program(name, to_js(list(args)), to_js(data))
        out = bytes(r.out.to_py())
        if name == "tally":
            self.record.tally = out
        return r.status, out, bytes(r.err.to_py())

    def build(self, s, lang, argv, source):
        with open(source, "rb") as f:
            data = f.read()
        if lang.page is None:  # a language that the page does not run (Java)
            check.usage(s.t("needs tool", tool=lang.tools[0], f=source))
        if lang.page[1] == "python":  # its syntax, as the native build checks it, at the judge's version
            page.python(data.decode("utf-8", "replace"))
            return parse_python(data, source, python_version(argv))
        r = run_sync(page.compile(lang.ext[1:], os.path.basename(source), data.decode("utf-8", "replace"),
                                  to_js(judge_flags(argv))))
        if page.stopped():
            raise KeyboardInterrupt
        return r.status, r.log

    def preprocess(self, lang, argv, source):
        with open(source, "rb") as f:
            data = f.read()
        r = run_sync(page.preprocess(lang.ext[1:], os.path.basename(source), data.decode("utf-8", "replace"),
                                     to_js(judge_flags(argv))))
        if page.stopped():
            raise KeyboardInterrupt
        return r.status, r.text

    def syntax(self, lang, builds, source):
        """Whether each build takes the source: [(status, the compiler's
        words)], a build with the same flags as another asked once."""
        if lang.page is None:
            return None
        with open(source, "rb") as f:
            data = f.read()
        if lang.page[1] == "python":
            return [parse_python(data, source, python_version(argv)) for argv in builds]
        seen = {}
        for argv in builds:
            flags = tuple(judge_flags(argv))
            if flags not in seen:
                r = run_sync(page.syntax(lang.ext[1:], os.path.basename(source), data.decode("utf-8", "replace"),
                                         to_js(list(flags))))
                if page.stopped():
                    raise KeyboardInterrupt
                seen[flags] = (r.status, r.log)
        return [seen[tuple(judge_flags(argv))] for argv in builds]

    def execute(self, s, sol, input_path, room=1):
        run = self.run(s, input_path)
        self.record.ran(input_path, run)
        return run

    def run(self, s, input_path):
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


def judge_notes(report, judge, lang):
    """What check said of the other judges (tell_judges): its notes, each a line."""
    head = model.fill(model.WORDS["check"]["judges"][lang], judge=model.WORDS["judges"][judge][lang])
    lines = report.split("\n")
    if head not in lines:
        return []
    notes = []
    for line in lines[lines.index(head) + 1:]:
        if line.startswith("- "):
            notes.append(line[2:])
        elif line.startswith("  ") and notes:
            notes[-1] += " " + line.strip()
        else:
            break
    return notes


def check_in_page(args, name, source):
    """check on a solution, the source `source` named `name`, with the
    arguments args: (its exit status, the instance it found or None, what
    the page shows beside the report as JSON: the verdict, each test, the
    random find, the counterexample's runs, the other judges' notes)."""
    folder = tempfile.mkdtemp(prefix="check-", dir="/work")
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(source)
    os.chdir(folder)  # where check writes found.txt
    tee = Tee(sys.stdout)
    sys.stdout = tee
    record = Record()
    try:
        status = check.main(list(args) + [name], Browser(record))
    except SystemExit as e:  # a usage error: its line is on standard error
        status = e.code if isinstance(e.code, int) else 2
    finally:
        sys.stdout = tee.to
        sys.stdout.flush()
        sys.stderr.flush()
    lang = args[args.index("--lang") + 1] if "--lang" in args else "en"
    judge = args[args.index("--judge") + 1] if "--judge" in args else model.JUDGE
    report = "".join(tee.kept)
    instance = found(report, folder, lang)
    details = {"tests": record.tests, "random": record.random, "judges": judge_notes(report, judge, lang),
               "verdict": record.said and record.said["verdict"]}
    if instance is not None and record.last is not None:
        details["counterexample"] = {"input": shown(instance.encode()), "inBytes": len(instance.encode()),
                                     "answer": shown(record.tally), "output": shown(record.last.out),
                                     "outBytes": len(record.last.out)}
    return status, instance, json.dumps(details)

