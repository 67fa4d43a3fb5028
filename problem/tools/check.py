#!/usr/bin/env python3
"""check SOLUTION [--judge J] [--out FILE] [--all] [--seed S] [--random N] [--lang en|ko]
check --cmd 'COMMAND' [...]
check --tests

Judges a solution of the exercise on the judge package's tests, as a judge
does, and when it answers one wrongly, shrinks that test to a small instance
that it still answers wrongly (a counterexample) and explains it with the
model answer's keys. Where a test cannot be shrunk, it says what the test is
for and what passes it.

SOLUTION is a source file, built and run as a judge does, in a language of
the package's table (model.LANGUAGES: @LANGUAGES@); --cmd runs a program
already built, through the shell. --judge says which judge: @JUDGES@, each
with its own standard of C and C++, its own Python, and ONLINE_JUDGE defined
or not (Baekjoon and Codeforces define it); where the verdict would be
another on another judge, the report says so. Every run gets the
package's time limit, its memory limit (as an address-space limit; for Java
as -Xmx, since the JVM reserves more address space than it uses), an output
limit of 8 MiB and a fresh temporary working directory. A source that opens
a file by its name (freopen("input.txt", ...) outside #ifndef ONLINE_JUDGE)
is told so where it fails, and not shrunk.

--tests lists the package's tests instead: each one's n, size, answer,
runner-up and winning key, and the bounds of the data that they reach.

It speaks Korean where the locale is Korean (LANG=ko_KR.UTF-8), or with
--lang ko.

This is no sandbox: the solution runs with your rights. The secret tests are
in the repository, so this is for practice after the exercise and for an
instructor who explains a verdict, not a judge for graded work.

Exit status: 0 accepted (and nothing found with --random; with --tests, the
tests follow the package's rules), 1 rejected, 2 a usage error.
"""
import argparse
import collections
import concurrent.futures
import io
import math
import os
import random
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tokenize
import unicodedata

import model

try:
    import resource  # the native platform's alone: Pyodide, where the page runs check, has none
except ImportError:
    resource = None

HERE = os.path.dirname(os.path.realpath(__file__))
PKG = os.path.dirname(HERE)  # the build folder: bin/ (this, tally, gen, validate), tally/ and tally-ko/
TREE = os.path.join(PKG, "tally")
TREE_KO = os.path.join(PKG, "tally-ko")  # the Korean package: the tests' descriptions in Korean
BIN = {name: os.path.join(HERE, name) for name in ("tally", "gen", "validate")}
FACTS = os.path.join(HERE, "package.json")  # the package's limits and time, which the build wrote
ROOT = os.path.dirname(os.path.dirname(PKG))  # the repository, where the build folder is its own
MAX_RUNS, MAX_SECONDS = 3000, 60  # the bounds of one shrink
ROOM = 4  # a run that fails within the memory limit runs again with this many times its room, to see what it takes
# What runtimes print where an allocation fails: C++, Python, Java, glibc, gcc.
OUT_OF_MEMORY = ("bad_alloc", "memoryerror", "out of memory", "cannot allocate", "outofmemoryerror",
                 "memory exhausted")
SCREEN = 20  # an instance of more points than this is written to a file, not shown
TOP = 5  # the keys shown of an instance too large to show


class Session:
    """One check: the language of its words, the platform that runs the
    package's programs and the solution, the margin of each run's bound, and,
    once read (load), the package's limits: its time, memory and output, and
    the bounds of its data. Everything that needs one of them is given the
    session."""

    def __init__(self, lang="en", platform=None, margin=1.0, judge=model.JUDGE):
        self.lang, self.margin, self.judge = lang, margin, judge
        self.platform = platform or Native()
        self.progress = Progress()
        self.time, self.memory, self.output = 0.0, 0, model.OUTPUT_MIB << 20
        self.max_n = self.min_v = self.max_v = self.max_offset = 0

    def load(self):
        """The package's limits, from the facts that the build wrote beside check."""
        facts = model.read_facts(FACTS)
        self.time, self.memory, self.output = facts["time"], facts["memory"], facts["output"] << 20
        self.max_n, self.min_v, self.max_v, self.max_offset = (facts["limits"][k] for k in model.LIMITS)

    def t(self, key, **kw):
        """check's words for key, in the session's language, with kw put in."""
        s = model.WORDS["check"][key][self.lang]
        return model.fill(s, **kw) if isinstance(s, str) else s

    def verdict(self, code):
        return model.WORDS["verdicts"][code][self.lang]

    def judge_name(self, key=None):
        return model.WORDS["judges"][key or self.judge][self.lang]

    def size(self, b):
        """A size as the report gives it: 4.6 MB, 352 kB, 929 bytes."""
        return self.t("bytes", b=b) if b < 10 << 10 else model.megabytes(b)

    def secs(self, s):
        return f"{s:g}"


def width(s):
    """The columns that s takes on a terminal: Hangul and other wide letters take two."""
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in s)


def ljust(s, w):
    return s + " " * max(0, w - width(s))


def rjust(s, w):
    return " " * max(0, w - width(s)) + s


grouped = model.grouped


def wrap(text, indent="  ", cols=78):
    """text in lines of at most `cols` columns, each after `indent`."""
    lines, line = [], ""
    for word in text.split():
        if line and width(indent + line + " " + word) > cols:
            lines.append(indent + line)
            line = word
        else:
            line = f"{line} {word}" if line else word
    if line:
        lines.append(indent + line)
    return "\n".join(lines)


def usage(msg):
    print(f"check: {msg}", file=sys.stderr)
    sys.exit(2)


class Progress:
    """One line of progress on stderr: rewritten on a terminal, plain lines elsewhere."""

    def __init__(self):
        self.tty = sys.stderr.isatty()
        self.last = time.monotonic()  # elsewhere, a line every 5 s of long work
        self.shown = False

    def say(self, text, force=False):
        now = time.monotonic()
        if self.tty:
            sys.stderr.write("\r\033[K" + text)
            sys.stderr.flush()
            self.shown = True
        elif force or now - self.last >= 5:
            print(text, file=sys.stderr, flush=True)
            self.last = now

    def done(self):
        if self.tty and self.shown:
            sys.stderr.write("\r\033[K")
            sys.stderr.flush()
        self.shown = False


# ---- the package ---------------------------------------------------------------

def tests():
    """The package's tests, the samples first, each as its path without .in."""
    out = []
    for part in ("sample", "secret"):
        d = os.path.join(TREE, "data", part)
        out += [os.path.join(d, f[:-3]) for f in sorted(os.listdir(d)) if f.endswith(".in")]
    return out


def name_of(test):
    return os.path.relpath(test, os.path.join(TREE, "data"))


def purpose(s, test):
    """What the test is for, from its .desc in the language spoken; None for a test with none."""
    for tree in ([TREE_KO] if s.lang == "ko" else []) + [TREE]:
        path = os.path.join(tree, "data", name_of(test) + ".desc")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return f.read().strip()
    return None


# ---- running a solution --------------------------------------------------------

class Run:
    """One run of a solution as the platform saw it end: its exit status, or
    the name of the signal that ended it (sig, then status is None); its
    seconds, as they count against the time limit; its output, up to the
    output limit and one byte; the start of its standard error, as text; and
    the most memory it held, in MiB (None where the platform cannot tell)."""

    def __init__(self, status, sig, took, out, err, peak=None):
        self.status, self.sig, self.took, self.out, self.err, self.peak = status, sig, took, out, err, peak


class Outcome:
    """How a run ended, by the package's limits: a verdict's code where it
    failed (TLE, OLE, MLE, RTE) and check's words for why, or None where it
    ended well and its output is to be judged; its seconds and its output."""

    def __init__(self, code, reason, took, out=b"", peak=None):
        self.code, self.reason, self.took, self.out, self.peak = code, reason, took, out, peak
        self.sig = self.status = None  # a run-time error's signal or status


class Verdict:
    """A judge's verdict on one input: the code (AC, WA, and those of
    Outcome), check's words for why, the seconds, the most memory in MiB
    where the platform tells it, and a run-time error's signal or status."""

    def __init__(self, code, reason, took, peak=None, sig=None, status=None):
        self.code, self.reason, self.took, self.peak, self.sig, self.status = code, reason, took, peak, sig, status


class Solution:
    """The solution, built once in its own temporary folder; run() runs it on one input."""

    def __init__(self, s, source, cmd, work):
        self.work = work
        self.lang = None
        self.heap = False
        self.compile_error = None
        self.opens = []  # (name, line, "reads" or "writes"): the files it opens, which a judge does not give it
        self.warnings = []  # what the compiler said of a build that it made
        if cmd is not None:
            # It runs in a fresh folder: a program named by a path relative to here is named absolutely.
            first = cmd.split(None, 1)[0] if cmd.strip() else ""
            if "/" in first and not os.path.isabs(first) and os.path.exists(first):
                cmd = shlex.quote(os.path.abspath(first)) + cmd.lstrip()[len(first):]
            self.argv = ["/bin/sh", "-c", cmd]
            self.name = cmd
            # A JVM reserves far more address space than it uses: its memory is its heap, as for Java's row.
            self.heap = os.path.basename(first) in ("java", "javaw")
            self.stdio_guard = False
            return
        self.name = source
        src = os.path.abspath(source)
        lang = model.language(src)
        if lang is None:
            exts = [e for l in model.LANGUAGES for e in l.exts]
            usage(s.t("unknown kind", f=source,
                      exts=", ".join(exts[:-1]) + (" or " if s.lang == "en" else ", ") + exts[-1]))
        self.lang = lang
        self.heap = lang.heap  # its memory is limited by the runtime's heap (-Xmx), not the address space
        where = {"src": src, "exe": os.path.join(work, "solution"), "dir": os.path.join(work, "classes"),
                 "main": os.path.splitext(os.path.basename(src))[0], "python": sys.executable or "python3",
                 "memory": s.memory}
        os.mkdir(where["dir"])
        build, self.argv = lang.argv(lang.build, s.judge, **where), lang.argv(lang.run, s.judge, **where)
        self.where = where
        rc, log = s.platform.build(s, lang, build, source)
        lines = [shorten(l, 160) for l in log.splitlines() if l.strip()]
        self.warnings = lines if rc == 0 else []
        if rc != 0:
            self.compile_error = "\n".join(lines[:8]) or f"{build[0]}: {rc}"
        else:
            self.opens = opened_files(s, lang, src, where)
        self.stdio_guard = lang.compiled is not None  # C and C++: #ifndef ONLINE_JUDGE keeps such a call out
        self.src = src

    def run(self, s, input_path):
        """Runs on one input, as the platform runs it, and says how it ended.
        A failed run that says nothing of memory runs again with ROOM times the
        room, where the platform can give more: C's malloc gives NULL, and a
        static array past the limit stops the program before main, with no
        word of either."""
        run = s.platform.execute(s, self, input_path)
        again = None
        if failed(s, run) and not out_of_memory(run) and s.platform.roomy and not self.heap:
            again = s.platform.execute(s, self, input_path, room=ROOM)
        return classify(s, run, again)


def failed(s, run):
    """A run that ended badly within the time and output limits: a crash or a status."""
    return run.took <= s.time and len(run.out) <= s.output and run.sig != "SIGXFSZ" and \
        (run.sig is not None or run.status != 0)


def out_of_memory(run):
    """The line where the runtime says that an allocation failed (bad_alloc, MemoryError, OutOfMemoryError), or None."""
    return next((shorten(l.strip(), 100) for l in run.err.splitlines() if any(w in l.lower() for w in OUT_OF_MEMORY)),
                None)


def classify(s, run, again=None):
    """The Outcome of a run, with check's words for why where it failed;
    `again` is the same run given more room, where there is one."""
    o = outcome(s, run, again)
    o.peak = run.peak
    return o


def outcome(s, run, again):
    if run.took > s.time:
        return Outcome("TLE", s.t("over time", t=s.secs(s.time)), run.took)
    if len(run.out) > s.output or run.sig == "SIGXFSZ":
        return Outcome("OLE", s.t("over output", o=s.output >> 20), run.took)
    if not failed(s, run):
        return Outcome(None, "", run.took, run.out)
    # Out of memory: where the runtime says so, where the run held all the
    # memory there is, or where, given more room, it takes more than the limit
    # or ends well.
    over = s.t("over memory", m=s.memory)
    said = out_of_memory(run)
    if said:
        return Outcome("MLE", over + f": {said}", run.took)
    if run.peak is not None and run.peak >= s.memory:
        return Outcome("MLE", over + s.t("takes", p=run.peak), run.took)
    if again is not None:
        if again.peak is not None and again.peak > s.memory:
            return Outcome("MLE", over + s.t("takes", p=again.peak), run.took)
        if not failed(s, again) and again.took <= s.time:  # what it reserves, not what it touches (a static array)
            return Outcome("MLE", s.t("over address space", m=s.memory), run.took)
    lines = [l.strip() for l in run.err.splitlines() if l.strip()]
    # Python's traceback ends with the exception, which is what judges show of it.
    said = lines[-1] if lines and lines[0].startswith("Traceback (most recent call last)") else lines[0] if lines else ""
    first = shorten(said, 100)
    status = s.t("signal", sig=run.sig) if run.sig is not None else s.t("status", rc=run.status)
    o = Outcome("RTE", status + (f": {first}" if first else ""), run.took)
    o.sig, o.status = run.sig, run.status
    return o


# ---- the platform ----------------------------------------------------------------

class Native:
    """Where check runs the package's programs and the solution: on this
    machine, as processes. The page's check (web/check/) runs check.py in
    the browser on a platform of its own with the same methods."""

    roomy = True  # a run can be given more memory than the limit, to see what it takes
    parallel = True  # runs can go side by side, each in a process of its own (--all --jobs)

    def program(self, name, args=(), stdin=None):
        """The package's program (tally, gen or validate) with args, its
        standard input the file stdin (else none): (status, stdout, stderr)."""
        with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
            p = subprocess.run([BIN[name], *args], stdin=f, capture_output=True)
        return p.returncode, p.stdout, p.stderr

    def build(self, s, lang, argv, source):
        """The solution built by argv, the build of its language: (status, the compiler's words)."""
        for tool in lang.tools:
            if shutil.which(tool) is None and not (tool == "python3" and sys.executable):
                usage(s.t("needs tool", tool=tool, f=source))
        p = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace")
        return p.returncode, p.stderr + p.stdout

    def preprocess(self, lang, argv, source):
        """The source as its compiler reads it, by argv (the language's `compiled`): (status, text)."""
        p = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace")
        return p.returncode, p.stdout

    def syntax(self, lang, builds, source):
        """Whether each of several builds takes the source, argv by argv (a
        judge's build as far as its compiler goes): [(status, the compiler's
        words)], side by side; None where this platform cannot tell."""
        def one(argv):
            if shutil.which(argv[0]) is None and argv[0] != sys.executable:
                return None
            p = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace")
            return p.returncode, p.stderr + p.stdout
        with concurrent.futures.ThreadPoolExecutor(max(1, len(builds))) as pool:
            return list(pool.map(one, builds))

    def spawn(self, argv, **kw):
        """The process of one run: subprocess.Popen(argv, **kw). A platform
        that runs the solution as another user, with more limits, wraps it."""
        return subprocess.Popen(argv, **kw)

    def reap(self):
        """After a run, once it is waited for: ends what it left running
        outside its session. Here nothing: a run has your rights."""

    def execute(self, s, sol, input_path, room=1):
        """One Run on one input with `room` times the memory limit, stopped at
        the session's margin times the time limit; the time is taken where the
        solution ends, since wait4() blocks until then, and so is its peak memory."""
        d = tempfile.mkdtemp(prefix="run-", dir=sol.work)
        out_path, err_path = os.path.join(d, ".out"), os.path.join(d, ".err")
        limit_as = None if sol.heap else room * s.memory << 20
        memory, output = s.memory << 20, s.output

        def limits():  # no thread runs while the child is made: the killer of a run is joined after it
            resource.setrlimit(resource.RLIMIT_FSIZE, (output + 1, output + 1))
            if limit_as is not None:
                resource.setrlimit(resource.RLIMIT_AS, (limit_as, limit_as))
            # The stack a judge gives (DOMjudge, Kattis): as large as the memory, not a shell's 8 MiB.
            hard = resource.getrlimit(resource.RLIMIT_STACK)[1]
            stack = memory if hard == resource.RLIM_INFINITY else min(memory, hard)
            resource.setrlimit(resource.RLIMIT_STACK, (stack, hard))
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

        def kill(p):  # the solution, and whatever it left running in its session
            try:
                os.killpg(p.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass

        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "HOME": d}
        peak = 0
        with open(input_path, "rb") as fin, open(out_path, "w+b") as fout, open(err_path, "w+b") as ferr:
            start = time.monotonic()
            p = self.spawn(sol.argv, stdin=fin, stdout=fout, stderr=ferr, cwd=d, env=env,
                           start_new_session=True, preexec_fn=limits)
            killer = threading.Timer(s.time * s.margin, kill, (p,))
            killer.start()
            try:
                _, status, used = os.wait4(p.pid, 0)
                p.returncode = -os.WTERMSIG(status) if os.WIFSIGNALED(status) else os.WEXITSTATUS(status)
                peak = used.ru_maxrss >> 10  # KiB on Linux
            finally:  # also on Ctrl-C: the solution is in a session of its own, out of its reach
                took = time.monotonic() - start
                killer.cancel()
                killer.join()
                kill(p)
                p.wait()
                self.reap()
            # Read through the files it was given, not by their names: its
            # folder is its own, where another file could take a name.
            fout.seek(0)
            out = fout.read(output + 1)
            ferr.seek(0)
            err = ferr.read(4096).decode("utf-8", "replace")
        shutil.rmtree(d, ignore_errors=True)
        rc = p.returncode
        return Run(None if rc < 0 else rc, signal.Signals(-rc).name if rc < 0 else None, took, out, err, peak)


def source_lines(s, lang, src, where, judge=None, raw=False):
    """The source's lines as the language's `opens` is matched against them,
    each (its line number, its text): C and C++ as their compiler reads them,
    with ONLINE_JUDGE defined, so that a call inside #ifndef ONLINE_JUDGE is
    gone, and only the lines of the source itself; any other language with
    its comments blanked. None where the source cannot be read so."""
    if lang.compiled is not None and not raw:
        rc, text = s.platform.preprocess(lang, lang.argv(lang.compiled, judge or s.judge, **where), src)
        if rc != 0:
            return None
        lines, mine, n = [], False, 0
        for line in text.split("\n"):
            m = re.match(r'# (\d+) "((?:[^"\\]|\\.)*)"', line)
            if m:  # a line marker: where the lines that follow come from (the page names the file alone)
                n, mine = int(m.group(1)), os.path.basename(m.group(2)) == os.path.basename(src)
                continue
            if mine:
                lines.append((n, line))
            n += 1
        return lines
    with open(src, "rb") as f:
        data = f.read()
    if lang.comments == "python":
        try:
            text = data.decode("utf-8")
            rows = text.split("\n")
            for tk in tokenize.tokenize(io.BytesIO(data).readline):
                if tk.type == tokenize.COMMENT:  # on one line: blanked where it stands
                    r, c = tk.start[0] - 1, tk.start[1]
                    rows[r] = rows[r][:c] + " " * (tk.end[1] - c) + rows[r][tk.end[1]:]
        except (tokenize.TokenError, SyntaxError, UnicodeDecodeError):
            return None
    else:  # // and /* */, each character kept as a space or a line break
        text = re.sub(r"/\*.*?\*/|//[^\n]*", lambda m: re.sub(r"[^\n]", " ", m.group(0)),
                      data.decode("utf-8", "replace"), flags=re.S)
        rows = text.split("\n")
    return list(enumerate(rows, 1))


def opened_files(s, lang, src, where, judge=None):
    """The files that a source opens by a name written in it, and that are not
    there when a judge runs it (a relative name, in an empty folder): (name,
    line, "reads" or "writes"), found by the language's pattern `opens`."""
    found = []
    for n, line in source_lines(s, lang, src, where, judge) or ():
        for call in lang.opens.finditer(line):
            writes = any(v is not None for k, v in call.groupdict().items() if k.startswith("w"))
            found.append((call.group("name"), n, "writes" if writes else "reads"))
    return [f for f in found if not (os.path.isabs(f[0]) and os.path.exists(f[0]))]  # /dev/stdin is there


def tokens(b):
    return b.decode("utf-8", "replace").lower().split()


def judge(s, sol, input_path, answer):
    """The Verdict on the solution's run on one input, against its answer:
    tokens compared as judges compare them, the output said as it was
    printed. The platform is told of each (its `judged`, where it has one:
    the page shows each test beside the report)."""
    o = sol.run(s, input_path)
    if o.code is not None:
        v = Verdict(o.code, o.reason, o.took, o.peak, o.sig, o.status)
    elif tokens(o.out) == tokens(answer):
        v = Verdict("AC", "", o.took, o.peak)
    else:
        got = printed(o.out)
        v = Verdict("WA", s.t("printed", got=cut(s, got, 40) if got else s.t("nothing"),
                              want=cut(s, printed(answer), 40)), o.took, o.peak)
    v.out = o.out
    getattr(s.platform, "judged", lambda *a: None)(input_path, answer, v)
    return v


def printed(b):
    """An output's tokens as it printed them, one space between two."""
    return " ".join(b.decode("utf-8", "replace").split())


def cut(s, text, n=60):
    """A text said in a line: past n characters, its start and its length."""
    return text if len(text) <= n else s.t("cut", start=text[:n], size=s.size(len(text.encode())))


def shorten(text, n=40):
    return text if len(text) <= n else text[: n - 3] + "..."


# ---- instances ------------------------------------------------------------------

def parse(text):
    v = [int(w) for w in text.split()]
    x0, y0, n = v[0], v[1], v[2]
    return x0, y0, list(zip(v[3:3 + 2 * n:2], v[4:4 + 2 * n:2]))


def write(x0, y0, pts):
    return f"{x0} {y0}\n{len(pts)}\n" + "".join(f"{x} {y}\n" for x, y in pts)


def gcd(a, b):
    """The exercise's gcd: with a zero argument, the other one with its sign."""
    if a == 0 or b == 0:
        return a + b
    return math.gcd(a, b)


def key(dx, dy):
    g = gcd(dx, dy)
    return dx // g, dy // g  # exact: g divides both


def counts(x0, y0, pts):
    return collections.Counter(key(x - x0, y - y0) for x, y in pts)


def pair(k):
    return f"({k[0]}, {k[1]})"


class Oracle:
    """The validator and tally on an instance of the work folder."""

    def __init__(self, s, work):
        self.s = s
        self.path = os.path.join(work, "candidate.in")
        self.runs = 0

    def check(self, text):
        """tally's answer on a valid instance, or None where the validator refuses it."""
        with open(self.path, "w") as f:
            f.write(text)
        if self.s.platform.program("validate", (), self.path)[0] != 42:
            return None
        rc, out, err = self.s.platform.program("tally", (), self.path)
        if rc != 0:
            raise SystemExit(f"check: tally refuses an instance that the validator accepts: {err!r}")
        return out + b"\n"


def shrink(s, sol, oracle, text):
    """The smallest instance found that the solution answers wrongly, from a
    wrong one; the number of points it started from; the bound that stopped
    it ("runs" or "time"), or None."""

    def wrong(x0, y0, pts):
        ans = oracle.check(write(x0, y0, pts))
        if ans is None:
            return False
        oracle.runs += 1
        return judge(s, sol, oracle.path, ans).code == "WA"

    x0, y0, pts = parse(text)
    start = len(pts)
    began = time.monotonic()

    def bound():
        return "runs" if oracle.runs >= MAX_RUNS else "time" if time.monotonic() - began > MAX_SECONDS else None

    def remove(pts):
        chunk = max(1, len(pts) // 2)
        while pts and not bound():
            i, removed = 0, False
            while i < len(pts) and not bound():
                s.progress.say(s.t("shrinking", n=grouped(len(pts)), c=grouped(chunk), r=oracle.runs))
                cand = pts[:i] + pts[i + chunk:]
                if wrong(x0, y0, cand):
                    pts, removed = cand, True
                else:
                    i += chunk
            if chunk == 1 and not removed:
                break  # no single point can be removed
            chunk = max(1, chunk // 2)
        return pts

    pts = remove(pts)
    # Small coordinates: the reference point at the origin, then each point at
    # the smallest offset of its key, each move kept where it stays wrong.
    moved = True
    while moved and not bound():
        moved = False
        if (x0, y0) != (0, 0):
            cand = [(x - x0, y - y0) for x, y in pts]
            if wrong(0, 0, cand):
                x0, y0, pts, moved = 0, 0, cand, True
        for i, (x, y) in enumerate(pts):
            dx, dy = x - x0, y - y0
            tries = []
            if dx == 0 or dy == 0:
                tries.append((x0 + (dx > 0) - (dx < 0), y0 + (dy > 0) - (dy < 0)))
            else:
                k = key(dx, dy)
                tries.append((x0 + k[0], y0 + k[1]))
            tries.append((x0 + dx // 2, y0 + dy // 2))
            for p in tries:
                if p != (x, y) and p != (x0, y0) and not bound():
                    s.progress.say(s.t("moving", i=grouped(i + 1), n=grouped(len(pts)), r=oracle.runs))
                    cand = pts[:i] + [p] + pts[i + 1:]
                    if wrong(x0, y0, cand):
                        pts, moved = cand, True
                        break
        if moved:
            pts = remove(pts)
    s.progress.done()
    return write(x0, y0, pts), start, bound()


# ---- explaining ------------------------------------------------------------------

def table(rows, right):
    """rows as columns, each padded to its widest cell; right[i]: column i to the right."""
    w = [max(width(r[i]) for r in rows) for i in range(len(rows[0]))]
    return "\n".join("  " + "  ".join((rjust if right[i] else ljust)(c, w[i]) for i, c in enumerate(r)).rstrip()
                     for r in rows)


def key_table(s, count, limit=None):
    """The keys and their counts, the largest marked; with `limit`, the largest few."""
    best = max(count.values())
    items = sorted(count.items())
    if limit is not None:
        items = sorted(items, key=lambda kc: -kc[1])[:limit]
    rows = [s.t("key points")] + [(pair(k), str(c)) for k, c in items]
    lines = table(rows, (False, True)).split("\n")
    for i, (_, c) in enumerate(items, 1):
        if c == best:
            lines[i] += s.t("largest")
    if limit is not None and len(count) > limit:
        lines.append(s.t("more keys", k=grouped(len(count) - limit)))
    return "\n".join(lines)


def answers(s, expected, got):
    return s.t("printed", want=cut(s, printed(expected)), got=cut(s, printed(got)) or s.t("nothing"))


def explain(s, text, expected, got):
    """The instance whole, with a row for each point: its offset, its gcd and its key."""
    x0, y0, pts = parse(text)
    print("\n" + s.t("instance") + "\n")
    print(text, end="")
    print("\n" + answers(s, expected, got))
    print("\n" + s.t("keys of", x0=x0, y0=y0) + "\n")
    if not pts:
        print(s.t("no points"))
        return
    rows = [s.t("columns")]
    for x, y in pts:
        dx, dy = x - x0, y - y0
        rows.append((pair((x, y)), pair((dx, dy)), str(gcd(dx, dy)), pair(key(dx, dy))))
    print(table(rows, (True, True, True, True)))
    print("\n" + key_table(s, counts(x0, y0, pts)))


def summarize(s, text, expected, got, path):
    """An instance too large to show: where it is, the answers, and its largest keys."""
    x0, y0, pts = parse(text)
    print("\n" + s.t("too large", n=grouped(len(pts)), size=s.size(len(text.encode())), file=path))
    print("\n" + answers(s, expected, got))
    count = counts(x0, y0, pts)
    if count:
        print("\n" + s.t("top keys", x0=x0, y0=y0) + "\n")
        print(key_table(s, count, TOP))


def tell_purpose(s, test):
    text = purpose(s, test)
    if text:
        print("\n" + s.t("purpose", name=name_of(test)) + "\n" + wrap(text))


def free_name():
    """found.txt in the current folder, or found-2.txt and so on where that is taken."""
    name, i = "found.txt", 1
    while os.path.exists(name):
        i += 1
        name = f"found-{i}.txt"
    return name


def draw_hint(s, out, text):
    draw = os.path.join(ROOT, "examples", "draw")
    if not 0 < len(parse(text)[2]) <= SCREEN or not os.path.exists(draw) or shutil.which("gnuplot") is None:
        return  # nothing to draw, or too much
    here = os.path.join("examples", "draw")  # short where it is the same script
    rel = here if os.path.exists(here) and os.path.samefile(here, draw) else os.path.relpath(draw)
    if rel.startswith(os.path.join("..", "..", "..")):  # from where the student stands, or absolute
        rel = draw
    cmd = [rel] + (["--lang", "ko"] if s.lang == "ko" else [])
    if out:
        png = os.path.splitext(out)[0] + ".png"
        print("\n" + s.t("draw", cmd=" ".join(shlex.quote(w) for w in cmd + [out, png])))
    else:
        print("\n" + s.t("draw save", cmd=" ".join(shlex.quote(w) for w in cmd) + " FILE PICTURE.png"))


def report_wrong(s, a, sol, oracle, text, test, started):
    """Shrinks a wrong answer and shows it: whole where it is small, else in a file."""
    if a.no_shrink:
        return
    if not parse(text)[2]:  # no point: the test is its own counterexample
        print("\n" + s.t("empty"))
        small, bounded = text, None
    else:
        small, start, bounded = shrink(s, sol, oracle, text)
        how = s.t("bound " + bounded, runs=MAX_RUNS, s=MAX_SECONDS) if bounded else s.t("minimal")
        print("\n" + s.t("shrunk" if test else "shrunk random", a=grouped(start), b=grouped(len(parse(small)[2])),
                          r=oracle.runs, how=how, t=f"{time.monotonic() - started:.1f}"))
    n = len(parse(small)[2])
    expected = oracle.check(small)
    got = sol.run(s, oracle.path).out
    out = a.out
    if n > SCREEN:
        out = out or free_name()
        with open(out, "w") as f:
            f.write(small)
        summarize(s, small, expected, got, out)
        if bounded:
            print("\n" + wrap(s.t("stays large"), indent=""))
        if test:
            tell_purpose(s, test)
        return
    explain(s, small, expected, got)
    if out:
        with open(out, "w") as f:
            f.write(small)
        print("\n" + s.t("written", file=out))
    draw_hint(s, out, small)


# ---- other judges ---------------------------------------------------------------

def judges_by(s, keys):
    return s.t("and", a=", ".join(s.judge_name(k) for k in keys[:-1]), b=s.judge_name(keys[-1])) \
        if len(keys) > 1 else s.judge_name(keys[0])


def tell_judges(s, sol):
    """Where the solution's verdict depends on its judge, what each other
    judge does with it: a source that a judge's compiler refuses (another
    standard, another Python) or takes where this one refused it, a source
    that opens a file on a judge that does not define ONLINE_JUDGE, a call
    of Python's library newer than a judge's Python."""
    lang, notes = sol.lang, []
    others = [k for k in model.JUDGES if k != s.judge]
    # The build, on each judge: C and C++ as far as the compiler goes, Python's syntax as its version reads it.
    which = lang.syntax or (lang.build if lang.comments == "python" else None)
    if which is not None:
        done = s.platform.syntax(lang, [lang.argv(which, k, **sol.where) for k in others], sol.src)
        mine = sol.compile_error is None
        for k, got in zip(others, done or ()):
            if got is None or (got[0] == 0) == mine:
                continue
            j = lang.judges[k]
            if mine:
                line = next((shorten(l.strip().replace(sol.src, os.path.basename(sol.src)), 120)
                             for l in got[1].splitlines() if re.search(r"error|undefined reference", l, re.I)), "")
                notes.append(s.t("judge refuses", judge=s.judge_name(k), build=j.name, line=line))
            else:
                notes.append(s.t("judge takes", judge=s.judge_name(k), build=j.name))
    # ONLINE_JUDGE: the files it opens on the judges that define it and on those that do not.
    if lang.compiled is not None and sol.compile_error is None and "ONLINE_JUDGE" in open(sol.src, errors="replace").read():
        here = {f for f, _, _ in sol.opens}
        for defined in (True, False):
            ks = [k for k in others if lang.judges[k].defines("ONLINE_JUDGE") == defined and
                  lang.judges[k].defines("ONLINE_JUDGE") != lang.judges[s.judge].defines("ONLINE_JUDGE")]
            if not ks:
                continue
            there = opened_files(s, lang, sol.src, sol.where, ks[0])
            if {f for f, _, _ in there} != here:
                files = ", ".join(s.t("opened", name=f, line=line, how=s.t(how)) for f, line, how in there)
                notes.append(s.t("judge opens" if there else "judge reads", judges=judges_by(s, ks), files=files,
                                 example=ks[0]))
    # Python's library: a call newer than a judge's Python.
    if lang.comments == "python":
        rows = source_lines(s, lang, sol.src, sol.where) or ()
        for pattern, version, what in model.PYTHON_NEWER:
            at = next((n for n, l in rows if re.search(pattern, l)), None)
            old = [k for k in model.JUDGES if (lang.judges[k].version or (9, 9)) < version]
            if at is not None and old:
                notes.append(s.t("judge python", what=what, line=at, version=".".join(map(str, version)),
                                 judges=judges_by(s, old)))
    if notes:
        print("\n" + s.t("judges", judge=s.judge_name()))
        for n in notes:
            print(wrap(n, indent="  ").replace("  ", "- ", 1))


# ---- the tests and their design --------------------------------------------------

def describe(s, test):
    """A test's facts: n, size, answer (and the answer file's), runner-up,
    winning keys, and the values it reaches; for a test of MAX_N points the
    hashes, tables and quicksorts that it defeats and the lines beside the
    reference point that it fills, for a small one the traps of overflow
    that it springs."""
    with open(test + ".in", "rb") as f:
        data = f.read()
    with open(test + ".ans", "rb") as f:
        ans = f.read().split()
    x0, y0, pts = parse(data.decode())
    offsets = [(x - x0, y - y0) for x, y in pts]
    keys = [key(dx, dy) for dx, dy in offsets]
    count = collections.Counter(keys)
    ordered = sorted(count.values(), reverse=True)
    best = ordered[0] if ordered else 0
    reach = {"x0": (x0, x0), "y0": (y0, y0)}
    if pts:
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        reach.update(x=(min(xs), max(xs)), y=(min(ys), max(ys)),
                     dx=(min(xs) - x0, max(xs) - x0), dy=(min(ys) - y0, max(ys) - y0))
    large = len(pts) == s.max_n  # the largest tests: the hashes they defeat and the order of their keys
    facts = {
        "name": name_of(test), "n": len(pts), "bytes": len(data), "answer": best,
        "file": ans[0].decode() if ans else "", "runner": ordered[1] if len(ordered) > 1 else 0,
        "winners": sorted(k for k, c in count.items() if c == best), "reach": reach, "large": large,
        "order": order(keys) if large else None,
        "shares": {name: one_bucket(count, h) for name, h in model.HASHES} if large and pts else {},
        "tables": {}, "sides": {}, "sorts": {}, "traps": {},
    }
    if large and pts:
        half = int(model.ONE_BUCKET * s.max_n)
        for kind, growth, _, slot in model.TABLES:
            for packing, pack in model.PACKINGS:
                facts["tables"][kind, packing] = max(
                    ((one_bucket(count, lambda a, b: slot(pack(a, b), c)), c)
                     for c in model.counts_reached(growth, s.max_n, half)), default=(0, 0))
        for side, i, v in model.SIDES:
            facts["sides"][side] = sum(1 for k in count if k[i] == v)
        for rule, _ in model.QUICKSORTS:
            facts["sorts"][rule] = quicksort_work(keys, rule, enough=int(model.QUADRATIC * s.max_n ** 2))[0]
    if len(pts) <= model.SMALL_TEST:
        for trap, wraps, misled in model.TRAPS:
            hit = [i for i, (dx, dy) in enumerate(offsets) if wraps(dx, dy)]
            if hit:
                made = {i: misled(*offsets[i]) for i in hit}
                seen = collections.Counter(made.get(i, k) for i, k in enumerate(keys))
                seen.pop(None, None)
                crash = seen.pop("crash", 0) > 0
                facts["traps"][trap] = (len(hit), crash, max(seen.values(), default=0))
    return facts


def order(keys):
    """The order of the keys in the input, as model.ORDERS names it, or None."""
    if len(set(keys)) == 1:
        return "one key"
    if all(a <= b for a, b in zip(keys, keys[1:])):
        return "increasing"
    if all(a >= b for a, b in zip(keys, keys[1:])):
        return "decreasing"
    return None


def one_bucket(distinct, h):
    """How many of the different keys the hash h sends to its most common
    value: counted where a sample of 2,000 keys shows a value of a third of
    them or more, and else a sample's share, which is far below half."""
    keys = list(distinct)
    sample = random.Random(0).sample(keys, min(len(keys), 2000))
    value, c = collections.Counter(h(a, b) for a, b in sample).most_common(1)[0]
    if 3 * c < len(sample):
        return c * len(keys) // len(sample)
    return sum(1 for a, b in keys if h(a, b) == value)


def quicksort_work(values, rule, enough=None, small=3):
    """The comparisons of keys that the quicksort of `rule` (model.QUICKSORTS)
    makes on `values`, in their order, followed exactly while each partition
    leaves `small` keys at most beside the part that it goes on with: there
    only the few keys on the pivot's near side are looked at, so that a run of
    n partitions takes O(n small) steps. It stops where a partition splits
    the part more evenly than that, at `enough` comparisons, or at the end."""
    n = len(values)
    a = list(range(n))  # a[q]: the key at place q, by its index in values
    where = list(range(n))
    order = sorted(range(n), key=lambda e: values[e])  # the keys from the smallest
    gone = bytearray(n)  # keys no longer in the part
    bottom, top = 0, n - 1  # the smallest and largest of the part are at or after bottom, at or before top in order
    lo, hi, work = 0, n - 1, 0
    cap = small + 2

    def swap(q, r):
        a[q], a[r] = a[r], a[q]
        where[a[q]], where[a[r]] = q, r

    def near(p, low):
        """The keys of the part at or below p (low) or at or above it, from that
        end: their list, or None where there are more than cap."""
        nonlocal bottom, top
        out = []
        if low:
            while gone[order[bottom]]:
                bottom += 1
            i = bottom
            while i <= top and len(out) <= cap:
                e = order[i]
                if not gone[e]:
                    if values[e] > p:
                        return out
                    out.append(e)
                i += 1
        else:
            while gone[order[top]]:
                top -= 1
            i = top
            while i >= bottom and len(out) <= cap:
                e = order[i]
                if not gone[e]:
                    if values[e] < p:
                        return out
                    out.append(e)
                i -= 1
        return out if len(out) <= cap else None

    while hi > lo and (enough is None or work < enough):
        m = (lo + hi) // 2
        if rule == "median3":
            for q, r in ((m, lo), (hi, lo), (hi, m)):
                work += 1
                if values[a[q]] < values[a[r]]:
                    swap(q, r)
        pe = a[{"first": lo, "last": hi}.get(rule, m)]
        p = values[pe]
        ends = near(p, True)
        low = ends is not None
        if not low:
            ends = near(p, False)
            if ends is None:
                break  # the pivot is far from both ends of the part: no run of small partitions here
        # low: ends are the keys <= p, all others are > p; else ends are the keys >= p, all others < p.
        if rule in ("middle", "median3"):  # Hoare's partition
            i, j = lo, hi
            while i <= j:
                # i: while a[i] < p. Where low, the keys < p are ends less those == p; else every key but ends is < p.
                if low:
                    skip = sorted(where[e] for e in ends if values[e] < p and where[e] >= i)
                    stop = i
                    for q in skip:
                        if q == stop:
                            stop += 1
                        elif q > stop:
                            break
                else:
                    at = [where[e] for e in ends if where[e] >= i]
                    if not at:
                        return work, "past"  # i runs off the part: no such sort
                    stop = min(at)
                work += stop - i + 1
                i = stop
                # j: while p < a[j]. Where low, every key but ends is > p; else the keys > p are ends less those == p.
                if low:
                    at = [where[e] for e in ends if where[e] <= j]
                    if not at:
                        return work, "past"
                    stop = max(at)
                else:
                    skip = sorted((where[e] for e in ends if values[e] > p and where[e] <= j), reverse=True)
                    stop = j
                    for q in skip:
                        if q == stop:
                            stop -= 1
                        elif q < stop:
                            break
                work += j - stop + 1
                j = stop
                if i <= j:
                    swap(i, j)
                    i, j = i + 1, j - 1
            parts = ((lo, j), (i, hi))
        else:  # Lomuto's partition, the pivot at lo (first) or hi (last)
            pq = lo if rule == "first" else hi
            lows = [e for e in ends if values[e] < p] if low else None
            rest = (lo + 1, hi) if rule == "first" else (lo, hi - 1)
            i = rest[0] - 1  # the last place of the keys < p
            if low:
                for e in sorted(lows, key=lambda e: where[e]):
                    i += 1
                    swap(i, where[e])
            else:  # every key < p but ends: where those stand at the end of the rest, none moves
                highs = [e for e in ends if e != pe]
                places = sorted(where[e] for e in highs)
                if places != list(range(rest[1] - len(highs) + 1, rest[1] + 1)):
                    break  # they would move the keys after them: not followed here
                i = rest[1] - len(highs)
            work += hi - lo
            if rule == "first":
                swap(lo, i)
                parts = ((lo, i - 1), (i + 1, hi))
            else:
                swap(i + 1, hi)
                parts = ((lo, i), (i + 2, hi))
        big = max(parts, key=lambda t: t[1] - t[0])
        if (hi - lo + 1) - (big[1] - big[0] + 1) > small:
            break
        for q in (*range(lo, big[0]), *range(big[1] + 1, hi + 1)):
            gone[a[q]] = 1
        lo, hi = big
    return work, None


def list_tests(s, a):
    """Prints every test's facts and the bounds they reach; 1 where a test breaks a rule."""
    facts = [describe(s, test) for test in tests()]
    faults = []
    rows = [s.t("tests head")]
    for f in facts:
        win = "-"
        if f["winners"]:
            more = len(f["winners"]) - 1
            win = pair(f["winners"][0]) + (s.t("more winners", k=more) if more else "")
        rows.append((f["name"], grouped(f["n"]), grouped(f["bytes"]), str(f["answer"]),
                     str(f["runner"]) if f["n"] else "-", win))
        if str(f["answer"]) != f["file"]:
            faults.append(s.t("answer differs", name=f["name"], mine=f["answer"], ans=f["file"]))
        if len(f["winners"]) > 1 and "ties" not in f["name"]:
            faults.append(s.t("tie", name=f["name"], k=len(f["winners"]), c=f["answer"]))
    print(table(rows, (False, True, True, True, True, False)))
    # The bounds that the validator checks, each reached by some test.
    bounds = [("n", 0), ("n", s.max_n)]
    for v in ("x0", "y0", "x", "y"):
        bounds += [(v, s.min_v), (v, s.max_v)]
    for v in ("dx", "dy"):
        bounds += [(v, -s.max_offset), (v, s.max_offset)]
    print("\n" + s.t("bounds"))
    for v, b in bounds:
        hit = next((f["name"] for f in facts if (f["n"] == b if v == "n" else b in f["reach"].get(v, ()))), None)
        print(f"  {v} = {b}: {hit}" if hit else f"  {v} = {b}: -")
        if not hit:
            faults.append(s.t("bound missing", b=f"{v} = {b}"))
    # The hashes, the orders and the answer 1: each met by some test.
    large = [f for f in facts if f["large"]]
    n = grouped(s.max_n)
    print("\n" + s.t("hashes", n=n))
    for name, _ in model.HASHES:
        most = max((f["shares"].get(name, 0) for f in large), default=0)
        hit = next((f["name"] for f in large if f["shares"].get(name, 0) == most), "-")
        met = most >= model.ONE_BUCKET * s.max_n
        print(f"  {name}: {hit} ({s.t('keys on one', k=grouped(most))})" if met else f"  {name}: -")
        if not met:
            faults.append(s.t("hash missing", n=n, h=name))
    print("\n" + s.t("orders", n=n))
    for o in model.ORDERS:
        hit = next((f["name"] for f in large if f["order"] == o), None)
        print(f"  {o}: {hit or '-'}")
        if not hit:
            faults.append(s.t("order missing", n=n, o=o))
    print("\n" + s.t("tables", n=n))  # every test that meets each: the tests written for it
    for kind, _, unit, _ in model.TABLES:
        for packing, _ in model.PACKINGS:
            met = [(f["name"], *f["tables"][kind, packing]) for f in large
                   if f["tables"] and f["tables"][kind, packing][0] >= model.ONE_BUCKET * s.max_n]
            print(f"  {kind}, {packing}: " + (", ".join(f"{name} ({s.t('keys on one ' + unit, k=grouped(k), c=grouped(c))})"
                                                       for name, k, c in met) or "-"))
            if not met:
                faults.append(s.t("table missing", n=n, t=kind, h=packing))
    print("\n" + s.t("sides", n=n))
    for side, _, _ in model.SIDES:
        most, hit = max(((f["sides"][side], f["name"]) for f in large if f["sides"]), default=(0, "-"))
        met = most >= model.SIDE_SHARE * s.max_n
        print(f"  {side}: {hit} ({s.t('keys', k=grouped(most))})" if met else f"  {side}: -")
        if not met:
            faults.append(s.t("side missing", n=n, side=side))
    least = int(model.QUADRATIC * s.max_n ** 2)
    print("\n" + s.t("sorts", n=n, q=grouped(least)))
    for rule, _ in model.QUICKSORTS:
        hit = [f["name"] for f in large if f["sorts"].get(rule, 0) >= least]
        print(f"  {rule}: {', '.join(hit) or '-'}")
        if not hit:
            faults.append(s.t("sort missing", n=n, r=rule))
    print("\n" + s.t("traps", m=grouped(model.SMALL_TEST)))
    for trap, _, _ in model.TRAPS:
        hit = [(f["name"], *f["traps"][trap], f["answer"]) for f in facts if trap in f["traps"]]
        met = [h for h in hit if not h[2] and h[3] != h[4]]
        print(f"  {trap}: " + (", ".join(s.t("trap met", name=name, k=k, got=got, a=ans)
                                         for name, k, _, got, ans in met) or "-"))
        if not met:
            faults.append(s.t("trap missing", m=grouped(model.SMALL_TEST), e=trap))
    fams = family_orients(s)
    print("\n" + s.t("orients"))
    print(wrap(", ".join(f"{name} ({orient.split(':')[0] if orient else '-'})" for name, orient in fams)))
    for name, orient in fams:
        if not orient or (orient.startswith("one") and not orient.partition(":")[2].strip()):  # one: it says why
            faults.append(s.t("orient missing", f=name))
    ones = [f["name"] for f in facts if f["answer"] == 1]
    print("\n" + s.t("answer one", names=", ".join(ones) or "-"))
    if len(ones) < model.ANSWER_ONE:
        faults.append(s.t("answer one few", k=len(ones), m=model.ANSWER_ONE))
    if a.report:
        with open(a.report, "w") as out:
            for f in facts:
                out.write("\t".join([f["name"], str(f["n"]), str(f["bytes"]), str(f["answer"]), str(f["runner"]),
                                     " ".join(f"{k[0]},{k[1]}" for k in f["winners"])]) + "\n")
    print()
    for fault in faults:
        print(f"check: {fault}", file=sys.stderr)
    if not faults:
        print(s.t("tests ok"))
    return 1 if faults else 0


# ---- the random search -------------------------------------------------------------

def family_orients(s):
    """The families of gen, each with how it turns its instances (gen --families)."""
    rc, out, err = s.platform.program("gen", ["--families"])
    if rc != 0:
        raise SystemExit(f"check: gen --families failed: {err.decode(errors='replace').strip()}")
    return [(w[0], w[3] if len(w) > 3 else "") for w in (line.split("\t") for line in out.decode().splitlines())]


def family_names(s):
    return [name for name, _ in family_orients(s)]


def search(s, a, sol, oracle, started, report=None):
    names = family_names(s)
    # A stream of tags for each family, from the seed and its name: a family
    # added to gen changes no other family's instances.
    rngs = {fam: random.Random(f"{a.seed} {fam}") for fam in names}
    tried = 0
    for _ in range(a.random):
        for fam in names:
            tried += 1
            s.progress.say(s.t("random", k=tried, s=a.seed))
            rc, out, _ = s.platform.program("gen", ["--small", fam, str(rngs[fam].randrange(1 << 30))])
            if rc != 0:
                continue
            text = out.decode()
            ans = oracle.check(text)
            if ans is None:
                continue
            v = judge(s, sol, oracle.path, ans)
            if v.code == "AC":
                continue
            if report:
                model.write_result(report, f"random/{fam}", v.code, v.took, v.reason, v.peak)
            s.progress.done()
            print("\n" + s.t("random found", v=s.verdict(v.code), fam=fam, n=grouped(len(parse(text)[2])), k=tried,
                             s=a.seed, reason=v.reason))
            if v.code != "WA":
                print("\n" + s.t("instance") + "\n")
                print(text, end="")
                return 1
            report_wrong(s, a, sol, oracle, text, None, started)
            return 1
    s.progress.done()
    print(s.t("random nothing", k=tried, s=a.seed))
    return 0


# ---- main ---------------------------------------------------------------------------

def korean_locale():
    for var in ("LC_ALL", "LC_MESSAGES", "LANG"):
        v = os.environ.get(var)
        if v:
            return v.startswith("ko")
    return False


def parser():
    doc = __doc__.replace("@LANGUAGES@", model.languages_said()).replace(
        "@JUDGES@", ", ".join(f"{k} ({model.WORDS['judges'][k]['en']})" for k in model.JUDGES) + f"; {model.JUDGE} by default")
    import textwrap  # the paragraphs wrapped again, with the table's words put in
    text = "\n\n".join(textwrap.fill(" ".join(para.split()), 78) for para in doc.split("\n\n")[1:])
    ap = argparse.ArgumentParser(prog="check", description=text,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    exts = ", ".join(e for l in model.LANGUAGES for e in l.exts)
    ap.add_argument("solution", nargs="?", help=f"a source file: {exts}")
    ap.add_argument("--cmd", help="a command that runs a solution already built")
    ap.add_argument("--out", help="also write the instance found to this file")
    ap.add_argument("--all", action="store_true", help="go on after the first rejected test")
    ap.add_argument("--seed", type=int, default=1, help="the seed of --random (default 1)")
    ap.add_argument("--random", type=int, default=0, metavar="N",
                    help="where every test passes, try N small instances of every generator family")
    ap.add_argument("--lang", choices=("en", "ko"), help="the language of the report (default: the locale's)")
    ap.add_argument("--judge", choices=tuple(model.JUDGES), default=model.JUDGE,
                    help=f"build and run as this judge does (default: {model.JUDGE}, the package's)")
    ap.add_argument("--tests", action="store_true", help="list the tests and the bounds they reach")
    ap.add_argument("--report", metavar="FILE", help="also write a line per test, tab-separated, to FILE")
    ap.add_argument("--no-shrink", action="store_true", help="judge only: shrink nothing, say nothing of other judges")
    ap.add_argument("--jobs", type=int, default=0, metavar="J",
                    help="with --all, judge J tests at a time (default: half the cores; 1 for times taken alone)")
    ap.add_argument("--margin", type=float, default=1.0, metavar="M",
                    help="stop each run at M times the time limit, as the package build does with 2")
    ap.error = usage  # status 2 and one line, as every usage error
    return ap


def main(argv=None, platform=None):
    """check with argv (else the command line's), on the platform (else this machine's): its exit status."""
    a = parser().parse_args(argv)
    s = Session(a.lang or ("ko" if korean_locale() else "en"), platform, a.margin, a.judge)
    for path in BIN.values():
        if not os.access(path, os.X_OK) or not os.path.isdir(TREE):
            usage(s.t("not built", path=path))
    if a.tests:
        s.load()
        return list_tests(s, a)
    if (a.solution is None) == (a.cmd is None):
        usage(s.t("one solution"))
    if a.solution is not None and not os.path.isfile(a.solution):
        usage(s.t("no file", f=a.solution))
    if a.random < 0:
        usage(s.t("count"))
    if a.margin < 1:
        usage(s.t("margin"))
    s.load()

    work = tempfile.mkdtemp(prefix="tally-check-")
    try:
        return run(s, a, work)
    except KeyboardInterrupt:
        s.progress.done()
        print(s.t("interrupted"), file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


def opens_said(s, sol):
    """What check says of a solution that opens files a judge does not give it, and what to do instead."""
    files = ", ".join(s.t("opened", name=f, line=line, how=s.t(how)) for f, line, how in sol.opens)
    if not sol.stdio_guard:
        advice = s.t("streams")
    elif sol.lang.judges[s.judge].defines("ONLINE_JUDGE"):
        advice = s.t("guard", judge=s.judge_name())
    else:
        define = [k for k in model.JUDGES if sol.lang.judges[k].defines("ONLINE_JUDGE")]
        advice = s.t("no guard", judge=s.judge_name(), others=judges_by(s, define), example=define[0])
    return wrap(s.t("opens", files=files) + " " + advice, indent="")


def run(s, a, work):
    """The check of the solution, then, where its verdict would be another
    on another judge, what that judge does with it."""
    sol = Solution(s, a.solution, a.cmd, work)
    status = judged(s, a, sol, work)
    getattr(s.platform, "verdict_known", lambda sol: None)(sol)  # the page shows it before the rest comes
    if not a.no_shrink and sol.lang is not None:
        tell_habits(s, sol)
        tell_judges(s, sol)
    return status


def judge_test(s, sol, test):
    with open(test + ".ans", "rb") as f:
        return judge(s, sol, test + ".in", f.read())


def verdicts(s, a, sol, every):
    """Each test and its Verdict, in the tests' order. With --all, the tests
    run --jobs at a time, each in a process of its own, where the platform
    can (so that a too-slow solution waits the limit once for several tests);
    else one after another, up to the first that rejects."""
    jobs = a.jobs if a.jobs else max(1, (os.cpu_count() or 2) // 2)
    if not a.all or jobs == 1 or not getattr(s.platform, "parallel", False):
        for test in every:
            yield test, judge_test(s, sol, test)
        return
    import multiprocessing
    with concurrent.futures.ProcessPoolExecutor(jobs, mp_context=multiprocessing.get_context("fork")) as pool:
        yield from zip(every, pool.map(judge_test, [s] * len(every), [sol] * len(every), every))


def judged(s, a, sol, work):
    started = time.monotonic()
    report = open(a.report, "w") if a.report else None
    print(s.t("head", name=sol.name, t=s.secs(s.time), m=s.memory, o=s.output >> 20))
    if sol.compile_error:
        print(s.t("compile error", lines=sol.compile_error))
        if report:
            model.write_result(report, "(compile)", "CE", 0, sol.compile_error.splitlines()[0])
        return 1
    every = tests()
    first = None  # (test, Verdict) of the first rejected test
    rejected = 0
    w = max(width(name_of(test)) for test in every)
    vw = max(width(s.verdict(c)) for c in model.VERDICTS)
    for test, v in verdicts(s, a, sol, every):
        line = f"{ljust(name_of(test), w)}  {ljust(s.verdict(v.code), vw)} {s.t('secs', s=f'{v.took:5.2f}')}"
        print(line + (f"  {v.reason}" if v.reason else ""), flush=True)
        if report:
            model.write_result(report, name_of(test), v.code, v.took, v.reason, v.peak)
        if v.code != "AC":
            rejected += 1
            if first is None:
                first = (test, v)
            if not a.all:
                break  # the generator's tests after it are never judged
    oracle = Oracle(s, work)
    if first is None:
        print("\n" + s.t("all passed", n=len(every)))
        if a.random:
            return search(s, a, sol, oracle, started, report)
        return 0
    test, v = first
    print("\n" + s.t("rejected on", v=s.verdict(v.code), name=name_of(test))
          + (s.t("rejected by", k=rejected) if a.all else ""))
    if sol.opens and v.code in ("WA", "RTE"):  # its answers are not its own: no counterexample
        print(opens_said(s, sol))
        return 1
    if a.no_shrink:
        return 1
    with open(test + ".in") as f:
        text = f.read()
    if v.code != "WA":
        n = len(parse(text)[2])
        if n > SCREEN:
            print(s.t("not shrunk", n=grouped(n), size=s.size(len(text.encode()))))
        else:  # a small test is shown: the student can run it by hand
            print(s.t("small test", n=grouped(n)) + "\n\n" + text, end="")
        if v.code == "MLE":
            print(wrap(s.t("memory", m=s.memory, n=grouped(s.max_n)), indent=""))
        elif v.code == "RTE":
            tell_failure(s, sol, v, n)
        elif v.code == "TLE" and n <= SCREEN:
            print("\n" + wrap(s.t("endless", t=s.secs(s.time), n=grouped(n)), indent=""))
        tell_warnings(s, sol)
        if n > SCREEN:
            tell_purpose(s, test)
        return 1
    tell_warnings(s, sol)
    report_wrong(s, a, sol, oracle, text, test, started)
    return 1


def tell_failure(s, sol, v, n):
    """What a run-time error means, for a student: its signal or its exit
    status, main declared void, an array smaller than a large test."""
    if v.sig in ("SIGSEGV", "SIGFPE", "SIGABRT", "SIGBUS", "SIGILL"):
        print("\n" + wrap(s.t("meaning " + v.sig), indent=""))
    elif v.status is not None:
        print("\n" + wrap(s.t("meaning status", rc=v.status), indent=""))
    if sol.lang is not None and sol.lang.compiled is not None and \
            any(re.search(r"\bvoid\s+main\s*\(", l) for _, l in source_lines(s, sol.lang, sol.src, sol.where) or ()):
        print("\n" + wrap(s.t("void main"), indent=""))
    if n > SCREEN:
        print("\n" + wrap(s.t("past array"), indent=""))


def tell_warnings(s, sol):
    """What the compiler warned of a build that it made, where the solution then failed."""
    if sol.warnings:
        print("\n" + s.t("warned") + "\n" + "\n".join("  " + l for l in sol.warnings[:8]))


def tell_habits(s, sol):
    """The habits of a Windows compiler that a judge's Linux does not share,
    each where the source has it (model.HABITS)."""
    if sol.lang is None:
        return
    rows = source_lines(s, sol.lang, sol.src, sol.where, raw=True) or ()
    for pattern, names, key in model.HABITS:
        if sol.lang.name in names:
            at = next((n for n, l in rows if re.search(pattern, l)), None)
            if at is not None:
                print("\n" + wrap(s.t("habit " + key, line=at), indent=""))


if __name__ == "__main__":
    try:
        sys.exit(main())
    except BrokenPipeError:  # the reader of the report went away (check ... | head): no traceback
        os.dup2(os.open(os.devnull, os.O_WRONLY), sys.stdout.fileno())
        sys.exit(1)
