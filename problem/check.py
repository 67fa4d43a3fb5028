#!/usr/bin/env python3
"""check SOLUTION [--out FILE] [--all] [--seed S] [--random N]
check --cmd 'COMMAND' [--out FILE] [--all] [--seed S] [--random N]

Judges a solution of the exercise on the judge package's tests, as a judge
does, and when it answers one wrongly, shrinks that test to a small instance
that it still answers wrongly and explains it with the model answer's keys.

SOLUTION is a source file, built and run as a judge does: .cpp with
g++ -std=c++17 -O2, .c with gcc -O2, .py with python3, .java with javac and
java; --cmd runs a program already built, through the shell. Every run gets
the package's time limit, its memory limit (as an address-space limit; for
Java as -Xmx, since the JVM reserves more address space than it uses), an
output limit of 8 MiB and a fresh temporary working directory.

This is no sandbox: the solution runs with your rights. The secret tests are
in the repository, so this is for practice after the exercise and for an
instructor who explains a verdict, not a judge for graded work.

Exit status: 0 accepted (and nothing found with --random), 1 rejected, 2 a
usage error.
"""
import argparse
import os
import random
import resource
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.realpath(__file__))
PKG = os.path.dirname(HERE)  # build/package: bin/ (this, tally, gen, validate) and tally/, the tree
TREE = os.path.join(PKG, "tally")
BIN = {name: os.path.join(HERE, name) for name in ("tally", "gen", "validate")}
ROOT = os.path.dirname(os.path.dirname(PKG))  # the repository, where build/package is its own
OUTPUT_LIMIT = 8 << 20
MAX_RUNS, MAX_SECONDS = 3000, 60  # the bounds of one shrink
ACCEPTED, WRONG, TLE, RTE, OLE, CE = (
    "accepted", "wrong answer", "time limit exceeded", "run-time error",
    "output limit exceeded", "compile error")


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


progress = Progress()


def package_limits():
    with open(os.path.join(TREE, ".timelimit")) as f:
        seconds = float(f.read().strip())
    memory = None
    with open(os.path.join(TREE, "problem.yaml")) as f:
        for line in f:
            if line.startswith("  memory:"):
                memory = int(line.split(":")[1])
    return seconds, memory or 1024


TIME_LIMIT, MEMORY_MIB = 0.0, 0


class Solution:
    """The solution, built once in its own temporary folder; run() judges one input."""

    def __init__(self, source, cmd, work):
        self.work = work
        self.java = False
        if cmd is not None:
            self.argv = ["/bin/sh", "-c", cmd]
            self.name = cmd
            self.compile_error = None
            return
        self.name = source
        src = os.path.abspath(source)
        ext = os.path.splitext(src)[1]
        exe = os.path.join(work, "solution")
        if ext == ".cpp":
            build = ["g++", "-std=c++17", "-O2", src, "-o", exe]
            self.argv = [exe]
        elif ext == ".c":
            build = ["gcc", "-O2", src, "-o", exe, "-lm"]
            self.argv = [exe]
        elif ext == ".py":
            build = [sys.executable or "python3", "-c",
                     "import ast, sys; ast.parse(open(sys.argv[1], 'rb').read(), sys.argv[1])", src]
            self.argv = ["python3", src]
        elif ext == ".java":
            classes = os.path.join(work, "classes")
            os.mkdir(classes)
            build = ["javac", "-encoding", "UTF-8", "-d", classes, src]
            main = os.path.splitext(os.path.basename(src))[0]
            self.argv = ["java", f"-Xmx{MEMORY_MIB}m", "-Xss64m", "-cp", classes, main]
            self.java = True
        else:
            usage(f"{source}: unknown kind of source (.cpp, .c, .py or .java), or use --cmd")
        tool = build[0]
        if shutil.which(tool) is None and not os.path.isabs(tool):
            usage(f"{tool} is needed to build {source}, and is not installed")
        p = subprocess.run(build, stdin=subprocess.DEVNULL, capture_output=True, text=True, errors="replace")
        if p.returncode != 0:
            lines = [l for l in (p.stderr + p.stdout).splitlines() if l.strip()]
            self.compile_error = "\n".join(lines[:8]) or f"{tool} exited with status {p.returncode}"
        else:
            self.compile_error = None

    def run(self, input_path):
        """Runs on one input: (verdict or None, its reason, seconds, output)."""
        d = tempfile.mkdtemp(prefix="run-", dir=self.work)
        out_path, err_path = os.path.join(d, ".out"), os.path.join(d, ".err")
        limit_as = None if self.java else MEMORY_MIB << 20

        def limits():
            os.setsid()
            resource.setrlimit(resource.RLIMIT_FSIZE, (OUTPUT_LIMIT + 1, OUTPUT_LIMIT + 1))
            if limit_as is not None:
                resource.setrlimit(resource.RLIMIT_AS, (limit_as, limit_as))
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))

        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "HOME": d}
        with open(input_path, "rb") as fin, open(out_path, "wb") as fout, open(err_path, "wb") as ferr:
            start = time.monotonic()
            p = subprocess.Popen(self.argv, stdin=fin, stdout=fout, stderr=ferr, cwd=d, env=env,
                                 preexec_fn=limits)
            timed_out = False
            try:
                p.wait(timeout=TIME_LIMIT)
            except subprocess.TimeoutExpired:
                timed_out = True
            finally:  # also on Ctrl-C: the solution is in a session of its own, out of its reach
                took = time.monotonic() - start
                try:  # the solution, where it runs on, and whatever it left running in its group
                    os.killpg(p.pid, signal.SIGKILL)
                except (ProcessLookupError, PermissionError):
                    pass
                p.wait()
        with open(out_path, "rb") as f:
            out = f.read(OUTPUT_LIMIT + 1)
        with open(err_path, "rb") as f:
            err = f.read(4096).decode("utf-8", "replace")
        shutil.rmtree(d, ignore_errors=True)
        rc = p.returncode
        first = next((l.strip() for l in err.splitlines() if l.strip()), "")
        if timed_out:
            return TLE, f"over {TIME_LIMIT:g} s", took, b""
        if len(out) > OUTPUT_LIMIT or rc == -signal.SIGXFSZ:
            return OLE, f"over {OUTPUT_LIMIT >> 20} MiB", took, b""
        if rc != 0:
            low = err.lower()
            status = f"signal {signal.Signals(-rc).name}" if rc < 0 else f"exit status {rc}"
            if any(w in low for w in ("bad_alloc", "memoryerror", "out of memory", "cannot allocate",
                                      "outofmemoryerror", "memory exhausted")):
                status += f", out of memory (limit {MEMORY_MIB} MiB)"
            return RTE, status + (f": {first}" if first else ""), took, b""
        return None, "", took, out


def tokens(b):
    return b.decode("utf-8", "replace").lower().split()


def judge(sol, input_path, answer):
    """(verdict, reason, seconds, output) for one input and its answer."""
    v, reason, took, out = sol.run(input_path)
    if v is None:
        if tokens(out) == tokens(answer):
            v = ACCEPTED
        else:
            v = WRONG
            got = " ".join(tokens(out))
            reason = f"printed {shorten(got) if got else 'nothing'}, expected {shorten(' '.join(tokens(answer)))}"
    return v, reason, took, out


def shorten(s, n=40):
    return s if len(s) <= n else s[: n - 3] + "..."


# ---- instances ---------------------------------------------------------------

def parse(text):
    v = [int(t) for t in text.split()]
    x0, y0, n = v[0], v[1], v[2]
    return x0, y0, [(v[3 + 2 * i], v[4 + 2 * i]) for i in range(n)]


def write(x0, y0, pts):
    return f"{x0} {y0}\n{len(pts)}\n" + "".join(f"{x} {y}\n" for x, y in pts)


def gcd(a, b):
    """The exercise's gcd: with a zero argument, the other one with its sign."""
    if a == 0 or b == 0:
        return a + b
    a, b = abs(a), abs(b)
    while b:
        a, b = b, a % b
    return a


class Oracle:
    """The validator and tally on an instance of the work folder."""

    def __init__(self, work):
        self.path = os.path.join(work, "candidate.in")
        self.runs = 0

    def check(self, text):
        """tally's answer on a valid instance, or None where the validator refuses it."""
        with open(self.path, "w") as f:
            f.write(text)
        with open(self.path, "rb") as f:
            if subprocess.run([BIN["validate"]], stdin=f, stderr=subprocess.DEVNULL).returncode != 42:
                return None
        with open(self.path, "rb") as f:
            p = subprocess.run([BIN["tally"]], stdin=f, capture_output=True)
        if p.returncode != 0:
            raise SystemExit(f"check: tally refuses an instance that the validator accepts: {p.stderr!r}")
        return p.stdout + b"\n"


def shrinker(sol, oracle):
    """wrong(x0, y0, pts): whether the solution still answers that instance wrongly."""

    def wrong(x0, y0, pts):
        text = write(x0, y0, pts)
        ans = oracle.check(text)
        if ans is None:
            return False
        oracle.runs += 1
        v, _, _, _ = judge(sol, oracle.path, ans)
        return v == WRONG

    return wrong


def shrink(sol, oracle, text):
    """The smallest instance found that the solution answers wrongly, from a wrong one."""
    wrong = shrinker(sol, oracle)
    x0, y0, pts = parse(text)
    start = len(pts)

    began = time.monotonic()

    def bound():
        return oracle.runs >= MAX_RUNS or time.monotonic() - began > MAX_SECONDS

    def remove(pts):
        chunk = max(1, len(pts) // 2)
        while pts and not bound():
            i, removed = 0, False
            while i < len(pts) and not bound():
                progress.say(f"shrinking: {len(pts)} points, removing {chunk} at a time, {oracle.runs} runs")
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
                g = gcd(dx, dy)
                tries.append((x0 + dx // g, y0 + dy // g))
            tries.append((x0 + dx // 2, y0 + dy // 2))
            for p in tries:
                if p != (x, y) and p != (x0, y0) and not bound():
                    progress.say(f"shrinking: moving point {i + 1} of {len(pts)}, {oracle.runs} runs")
                    cand = pts[:i] + [p] + pts[i + 1:]
                    if wrong(x0, y0, cand):
                        pts, moved = cand, True
                        break
        if moved:
            pts = remove(pts)
    progress.done()
    return write(x0, y0, pts), start, bound()


def explain(text, expected, got):
    x0, y0, pts = parse(text)
    print("\nThe instance, as a judge's input:\n")
    print(text, end="")
    print(f"\nexpected {' '.join(tokens(expected))}, received {' '.join(tokens(got)) or 'nothing'}")
    print(f"\nThe model answer's keys, from the reference point ({x0}, {y0}):\n")
    rows = [("point", "offset", "gcd", "key")]
    count = {}
    for x, y in pts:
        dx, dy = x - x0, y - y0
        g = gcd(dx, dy)
        k = (dx // g, dy // g)
        count[k] = count.get(k, 0) + 1
        rows.append((f"({x}, {y})", f"({dx}, {dy})", str(g), f"({k[0]}, {k[1]})"))
    w = [max(len(r[i]) for r in rows) for i in range(4)]
    for r in rows:
        print("  " + "  ".join(c.rjust(w[i]) for i, c in enumerate(r)).rstrip())
    if count:
        best = max(count.values())
        names = {k: f"({k[0]}, {k[1]})" for k in count}
        kw = max(len("key"), *map(len, names.values()))
        print(f"\n  {'key':<{kw}}  points")
        for k, c in sorted(count.items()):
            print(f"  {names[k]:<{kw}}  {c:>6}" + ("  <- the largest" if c == best else ""))
    else:
        print("  no points: the answer is 0")


def draw_hint(out, text):
    draw = os.path.join(ROOT, "examples", "draw")
    if len(parse(text)[2]) > 40 or not os.path.exists(draw) or shutil.which("gnuplot") is None:
        return
    here = os.path.join("examples", "draw")  # short where it is the same script
    rel = here if os.path.exists(here) and os.path.samefile(here, draw) else draw
    if out:
        png = os.path.splitext(out)[0] + ".png"
        print(f"\nTo draw it: {shlex.quote(rel)} {shlex.quote(out)} {shlex.quote(png)}")
    else:
        print(f"\nTo draw it, save it with --out FILE, then: {shlex.quote(rel)} FILE PICTURE.png")


# ---- the random search -------------------------------------------------------

def families(rng):
    """One small instance of each generator family, as gen's arguments."""
    tag = str(rng.randrange(1 << 30))
    n = rng.randint(1, 12)
    corner = rng.choice([0, 0, -2147483648, 2147483647, 1000000000])
    x0, y0 = corner + rng.randint(-3, 3) * (corner == 0), rng.choice([0, 5, -7, corner])
    x0, y0 = max(-2147483648, min(2147483647, x0)), max(-2147483648, min(2147483647, y0))
    pts = []
    while len(pts) < n:
        dx, dy = rng.randint(-6, 6), rng.randint(-6, 6)
        p = (x0 + dx, y0 + dy)
        if (dx or dy) and -2147483648 <= p[0] <= 2147483647 and -2147483648 <= p[1] <= 2147483647:
            pts.append(p)
    dirs = []
    for _ in range(rng.randint(1, 4)):
        d = (rng.randint(-4, 4), rng.randint(-4, 4))
        if d != (0, 0):
            dirs += [d[0], d[1], rng.randint(1, 4)]
    dirs = dirs or [1, 1, 2]
    return [
        ["rand", tag, str(n), str(rng.choice([2, 5, 30, 1000, 1000000000]))],
        ["pts", str(x0), str(y0)] + [str(c) for p in pts for c in p],
        ["dirs", tag, "0", "0"] + [str(c) for c in dirs],
        ["few", tag, str(n), str(rng.randint(1, 4))],
        ["distinct", tag, str(n)],
        ["axes", tag, str(n)],
        ["line", tag, str(n), str(rng.choice([-31, -1, 1])), str(rng.choice([-1, 1])), str(rng.choice([1, 2]))],
    ]


# ---- main --------------------------------------------------------------------

def main():
    global TIME_LIMIT, MEMORY_MIB
    ap = argparse.ArgumentParser(prog="check", description=__doc__.split("\n\n")[1],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("solution", nargs="?", help="a .cpp, .c, .py or .java file")
    ap.add_argument("--cmd", help="a command that runs a solution already built")
    ap.add_argument("--out", help="also write the instance found to this file")
    ap.add_argument("--all", action="store_true", help="go on after the first rejected test")
    ap.add_argument("--seed", type=int, default=1, help="the seed of --random (default 1)")
    ap.add_argument("--random", type=int, default=0, metavar="N",
                    help="where every test passes, try N small instances of every generator family")
    ap.error = usage  # status 2 and one line, as every usage error
    a = ap.parse_args()
    if (a.solution is None) == (a.cmd is None):
        usage("give one solution: a source file, or --cmd 'COMMAND'")
    if a.solution is not None and not os.path.isfile(a.solution):
        usage(f"{a.solution}: no such file")
    if a.random < 0:
        usage("--random takes a count of 0 or more")
    for name, path in BIN.items():
        if not os.access(path, os.X_OK) or not os.path.isdir(TREE):
            usage(f"the judge package is not built ({path}): run cmake --workflow --preset package")
    TIME_LIMIT, MEMORY_MIB = package_limits()

    work = tempfile.mkdtemp(prefix="tally-check-")
    try:
        return run(a, work)
    except KeyboardInterrupt:
        progress.done()
        print("check: interrupted", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


def run(a, work):
    started = time.monotonic()
    sol = Solution(a.solution, a.cmd, work)
    print(f"check: {sol.name}, time limit {TIME_LIMIT:g} s, memory {MEMORY_MIB} MiB, output {OUTPUT_LIMIT >> 20} MiB")
    if sol.compile_error:
        print(f"compile error:\n{sol.compile_error}")
        return 1
    tests = []
    for part in ("sample", "secret"):
        d = os.path.join(TREE, "data", part)
        tests += [os.path.join(d, f) for f in sorted(os.listdir(d)) if f.endswith(".in")]
    first = None  # (name, verdict, input, answer, output) of the first rejected test
    rejected = 0
    w = max(len(name_of(t)) for t in tests)
    for t in tests:
        with open(t[:-3] + ".ans", "rb") as f:
            ans = f.read()
        v, reason, took, out = judge(sol, t, ans)
        print(f"{name_of(t):<{w}}  {v:<21} {took:5.2f} s" + (f"  {reason}" if reason else ""), flush=True)
        if v != ACCEPTED:
            rejected += 1
            if first is None:
                first = (name_of(t), v, t, ans, out)
            if not a.all:
                break
    oracle = Oracle(work)
    if first is None:
        print(f"\naccepted: every test of {len(tests)} passed")
        if a.random:
            return search(a, sol, oracle, started)
        return 0
    name, v, t, ans, out = first
    print(f"\n{v} on {name}" + (f" ({rejected} tests rejected it)" if a.all else ""))
    if v != WRONG:
        with open(t) as f:
            print(f"({v} is not shrunk: the test has {len(parse(f.read())[2])} points)")
        return 1
    with open(t) as f:
        text = f.read()
    report_shrink(a, sol, oracle, text, started)
    return 1


def name_of(t):
    return os.path.relpath(t, os.path.join(TREE, "data"))[:-3]


def report_shrink(a, sol, oracle, text, started):
    small, start, bounded = shrink(sol, oracle, text)
    n = len(parse(small)[2])
    print(f"\nshrunk from {start} points to {n} in {oracle.runs} runs"
          + (f" (stopped at the bound of {MAX_RUNS} runs or {MAX_SECONDS} s)" if bounded else ": no single point can be removed")
          + f", {time.monotonic() - started:.1f} s in all")
    expected = oracle.check(small)
    _, _, _, got = judge(sol, oracle.path, expected)
    explain(small, expected, got)
    if a.out:
        with open(a.out, "w") as f:
            f.write(small)
        print(f"\nwritten to {a.out}")
    draw_hint(a.out, small)


def search(a, sol, oracle, started):
    rng = random.Random(a.seed)
    tried = 0
    for _ in range(a.random):
        for args in families(rng):
            tried += 1
            progress.say(f"random: {tried} instances, seed {a.seed}")
            p = subprocess.run([BIN["gen"]] + args, capture_output=True)
            if p.returncode != 0:
                continue
            text = p.stdout.decode()
            ans = oracle.check(text)
            if ans is None:
                continue
            v, reason, _, _ = judge(sol, oracle.path, ans)
            if v == ACCEPTED:
                continue
            progress.done()
            print(f"\n{v} on a random instance ({args[0]} family, {len(parse(text)[2])} points, "
                  f"instance {tried} of seed {a.seed}): {reason}")
            if v != WRONG:
                print("(not shrunk)\n")
                print(text, end="")
                return 1
            report_shrink(a, sol, oracle, text, started)
            return 1
    progress.done()
    print(f"random: nothing found in {tried} instances (seed {a.seed})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
