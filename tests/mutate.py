#!/usr/bin/env python3
"""Mutation testing: runs the test suite against mechanical mutants of tally.

usage: tests/mutate.py [options] TEST_BINARY

Each mutant is the program with one small change in its code (comments,
#include lines and string literals are left alone):
  relational   < <= > >= == !=, each to the others
  arithmetic   + <-> -, * <-> /, << <-> >>
  logical      && <-> ||
  constants    an integer literal c -> c + 1, c - 1, 0
  conditions   the condition of an if or a while -> true, false
  deletion     a line that is one statement ending in ';' (not a declaration)
Each is built with --cxx (default "g++ -std=c++17 -O2 -w") and the suite runs
against it as $TALLY_BIN, stopping at its first failure. A mutant that the
suite passes SURVIVED: a fault the suite lets through, or an equivalent change.

options:
  --cxx "COMPILER FLAGS"  the build of each mutant, e.g. to take one path:
                          "clang++ -stdlib=libc++ -std=c++17 -O2 -w"
                          "g++ -std=c++17 -O2 -w -DTALLY_N=65"
                          "g++ -std=c++17 -O2 -w -DTALLY_PORTABLE"
  --lines A-B             mutate lines A to B only (the part a build takes)
  --cap N                 at most N mutants, drawn evenly over the lines (default 250)
  --seed S                the draw (default 1)
  --jobs J                mutants at a time (default 4)
  --env NAME=VALUE        for the suite's runs, e.g. TALLY_SANITIZED=1; repeatable
  --only "LINE:OLD=>NEW"  one mutant: the first OLD on LINE replaced by NEW
  --keep DIR              keep every mutant's source in DIR
Output: a line per mutant (line, change, KILLED and the first failing test,
SURVIVED, NOBUILD or TIMEOUT), then the counts.
"""
import argparse
import os
import random
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "모범 답안.cpp")

REL = ["<", "<=", ">", ">=", "==", "!="]
SWAP = {"+": ["-"], "-": ["+"], "*": ["/"], "/": ["*"], "<<": [">>"], ">>": ["<<"],
        "&&": ["||"], "||": ["&&"]}
TOKEN = re.compile(r"0[xX][0-9a-fA-F]+[uUlL]*|\d+[uUlL]*|[A-Za-z_]\w*|<<=|>>=|<<|>>|<=|>=|==|!=|"
                   r"&&|\|\||->|\+\+|--|[-+*/%<>=!&|^~?:;,.(){}\[\]#]")


def code_spans(line):
    """The line with comments and string or character literals blanked."""
    out, i, n = [], 0, len(line)
    while i < n:
        c = line[i]
        if line.startswith("//", i):
            out.append(" " * (n - i))
            break
        if c in "\"'":
            j = i + 1
            while j < n and line[j] != c:
                j += 2 if line[j] == "\\" else 1
            out.append(" " * (min(j, n - 1) - i + 1))
            i = j + 1
            continue
        out.append(c)
        i += 1
    return "".join(out)


def mutants(lines, lo, hi):
    """(line number, start, end, new text, description) for every mutant."""
    found = []
    for no in range(lo, hi + 1):
        text = lines[no - 1]
        if text.lstrip().startswith(("#include", "#pragma", "//")):
            continue
        code = code_spans(text)
        toks = [(m.group(), m.start(), m.end()) for m in TOKEN.finditer(code)]
        for k, (t, a, b) in enumerate(toks):
            prev = toks[k - 1][0] if k else ""
            binary = bool(prev) and (prev[-1].isalnum() or prev[-1] in ")]_")
            news = []
            if t in REL and binary:
                if t in ("<", ">") and "template" in code:
                    continue
                news = [r for r in REL if r != t]
            elif t in SWAP and (binary or t in ("&&", "||")):
                news = SWAP[t]
            elif re.fullmatch(r"\d+[uUlL]*|0[xX][0-9a-fA-F]+[uUlL]*", t):
                v = int(re.sub(r"[uUlL]+$", "", t), 0)
                news = sorted({str(v + 1), str(max(v - 1, 0)), "0"} - {str(v)})
            for new in news:
                found.append((no, a, b, new, f"{t} -> {new}"))
            if t in ("if", "while") and k + 1 < len(toks) and toks[k + 1][0] == "(":
                depth, j = 0, k + 1
                while j < len(toks):
                    depth += toks[j][0] == "("
                    depth -= toks[j][0] == ")"
                    if depth == 0:
                        break
                    j += 1
                if j < len(toks):
                    s, e = toks[k + 1][2], toks[j][1]
                    for new in ("true", "false"):
                        found.append((no, s, e, new, f"{t} ({code[s:e].strip()}) -> {new}"))
        stmt = code.strip()
        if (stmt.endswith(";") and not stmt.startswith(("return", "static", "const", "int ", "char ",
                                                        "bool ", "std::", "auto ", "unsigned ",
                                                        "long ", "enum", "#"))
                and "{" not in stmt and "}" not in stmt):
            found.append((no, 0, len(text), "", "line deleted"))
    return found


def run(cmd, env=None, timeout=None):
    """Status and output of cmd, or None on timeout, when its whole process group is killed."""
    p = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         errors="replace", start_new_session=True)
    try:
        out, _ = p.communicate(timeout=timeout)
        return p.returncode, out
    except subprocess.TimeoutExpired:
        os.killpg(p.pid, signal.SIGKILL)  # the suite and every tally it started
        p.communicate()
        return None, ""


def main():
    ap = argparse.ArgumentParser(description="mutation testing of tally")
    ap.add_argument("suite")
    ap.add_argument("--cxx", default="g++ -std=c++17 -O2 -w")
    ap.add_argument("--lines")
    ap.add_argument("--cap", type=int, default=250)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--env", action="append", default=[])
    ap.add_argument("--only")
    ap.add_argument("--keep")
    a = ap.parse_args()
    suite = os.path.abspath(a.suite)
    lines = open(SOURCE, encoding="utf-8").read().split("\n")
    env = dict(os.environ)
    for kv in a.env:
        k, _, v = kv.partition("=")
        env[k] = v

    if a.only:
        no, _, change = a.only.partition(":")
        old, sep, new = change.partition("=>")
        if not no.isdigit() or not sep:
            sys.exit("mutate: --only takes LINE:OLD=>NEW")
        no = int(no)
        at = lines[no - 1].find(old)
        if at < 0:
            sys.exit(f"mutate: line {no} holds no '{old}'")
        todo = [(no, at, at + len(old), new, f"{old} -> {new}")]
    else:
        lo, hi = (int(x) for x in a.lines.split("-")) if a.lines else (1, len(lines))
        todo = mutants(lines, lo, hi)
        if len(todo) > a.cap:  # round robin over the lines, so that every part is sampled
            rnd = random.Random(a.seed)
            by = {}
            for m in todo:
                by.setdefault(m[0], []).append(m)
            for v in by.values():
                rnd.shuffle(v)
            pick, queues = [], list(by.values())
            while len(pick) < a.cap:
                for q in queues:
                    if q and len(pick) < a.cap:
                        pick.append(q.pop())
            todo = sorted(pick)
    cxx = shlex.split(a.cxx)
    tmp = tempfile.mkdtemp(prefix="mutate-")

    clean = os.path.join(tmp, "clean")
    rc, log = run(cxx + [SOURCE, "-o", clean])
    if rc != 0:
        sys.exit("mutate: the program does not build:\n" + log)
    start = time.time()
    rc, log = run([suite, "--gtest_brief=1"], dict(env, TALLY_BIN=clean))
    took = time.time() - start
    if rc != 0:
        sys.exit("mutate: the suite fails on the program itself:\n" + log[-2000:])
    print(f"clean run: {took:.0f} s; {len(todo)} mutants", file=sys.stderr)

    def one(k):
        no, s, e, new, what = todo[k]
        text = lines[:]
        text[no - 1] = text[no - 1][:s] + new + text[no - 1][e:]
        src = os.path.join(tmp, f"m{k}.cpp")
        with open(src, "w", encoding="utf-8") as f:
            f.write("\n".join(text))
        if a.keep:
            os.makedirs(a.keep, exist_ok=True)
            with open(os.path.join(a.keep, f"m{k}-line{no}.cpp"), "w", encoding="utf-8") as f:
                f.write("\n".join(text))
        bin_ = os.path.join(tmp, f"m{k}")
        rc, _ = run(cxx + [src, "-o", bin_], timeout=300)
        os.remove(src)
        if rc != 0:
            return no, what, "NOBUILD", ""
        rc, log = run([suite, "--gtest_fail_fast", "--gtest_brief=1"], dict(env, TALLY_BIN=bin_),
                      timeout=3 * took + 30)
        os.remove(bin_)
        if rc is None:
            return no, what, "TIMEOUT", ""
        if rc == 0:
            return no, what, "SURVIVED", ""
        first = re.search(r"\[  FAILED  \] (\S+)", log)
        return no, what, "KILLED", first.group(1) if first else "(the suite failed)"

    counts = {}
    with ThreadPoolExecutor(a.jobs) as pool:
        for no, what, verdict, test in pool.map(one, range(len(todo))):
            counts[verdict] = counts.get(verdict, 0) + 1
            print(f"line {no}: {what}: {verdict} {test}".rstrip(), flush=True)
    print("mutants: " + ", ".join(f"{counts.get(v, 0)} {v.lower()}"
                                  for v in ("KILLED", "SURVIVED", "NOBUILD", "TIMEOUT"))
          + f" (of {len(todo)})")


if __name__ == "__main__":
    main()
