#!/usr/bin/env python3
"""build.py OUT TALLY CXX [STEP...]: builds the judge package of the exercise
from problem/tally/ into OUT and checks it. Each check reports an error or a
warning in one form, `package: error: WHERE: WHAT`; an error fails the build
(status 1), a warning does not. The steps, in order (all where none is
named); each runs alone on an OUT where the steps before it have run, and an
error in one stops those after it, but for the data's sums and the
documents, whose errors let the rest run and fail the build at its end:

  data        the trees, gen, validate and check in OUT/bin, the samples
              and the secret tests of data/tests.txt with their answers
              (tally's) and descriptions, checked against data/data.sha256
  validate    the validator on every test and on every instance of
              input_validators/invalid.txt
  docs        every limit that the documents state, and every test they name
  judge       the design of the tests (check --tests), then every submission
              judged by check, with the verdict its folder names (the
              accepted ones on two cores, as a judge runs them), the tests
              that mistakes.txt names for each, and .timelimit held to its
              rule (model.time_by_rule); OUT/report.txt, which says which
              tests are written for which mistake
  statements  each statement rendered to PDF by pdflatex, as the judge shows it
  zips        the format's rules for both trees, then the zips
  gradescope  the autograder for Gradescope, in English and in Korean

`cmake --workflow --preset package` runs them all with OUT = build/package,
and `--preset check` (for students: no TeX, no judging) data and validate:
  OUT/tally/                  the package tree (legacy Kattis format), English
  OUT/tally-ko/               the same in Korean: statement, name, descriptions
  OUT/domjudge/tally.zip      the tree's content at the zip's root
  OUT/domjudge-ko/tally.zip   the Korean tree's, the same way
  OUT/kattis/tally.zip        the tree as the directory tally/
  OUT/gradescope/tally-autograder.zip, tally-autograder-ko.zip
                              the autograder (problem/tools/gradescope/README.md)
  OUT/report.txt              the tests and every submission's verdict, also printed
  OUT/bin/                    gen, validate and check (with model.py and
                              package.json, the facts it reads), beside tally
TALLY is the built tally; CXX compiles the generator and the validator.
With UPDATE_SUMS=1 the data step writes data/data.sha256 afresh instead of
checking it.
"""
import concurrent.futures
import filecmp
import hashlib
import math
import os
import re
import shutil
import subprocess
import sys

import model

SRC = model.SRC
ROOT = model.ROOT
STEPS = ("data", "validate", "docs", "judge", "statements", "zips", "gradescope")
# What the docs step reads: every document of the repository, each for its
# reader, so that the limits, sizes, names and tables they state stay checked.
DOCUMENTS = ("README.md", "README.ko.md", "docs/learn.md", "docs/learn.ko.md", "docs/check.md", "docs/check.ko.md",
             "docs/tally.md", "docs/tally.ko.md", "problem/README.md", "problem/README.ko.md",
             "problem/tools/gradescope/README.md", "problem/tools/gradescope/README.ko.md", "HACKING.md",
             "DESIGN.md", "problem/tools/README.md", "web/README.md", "web/check/README.md", "bench/README.md",
             "bench/RESULTS.md", "fuzz/README.md", "tests/README.md", "tests/MUTANTS.md")
EPOCH = "1767225600"  # 2026-01-01: the date of the PDFs and the zips, so that the same sources give the same bytes


def rel(path):
    """A path as a message names it: from the repository where it is in it."""
    r = os.path.relpath(path, ROOT)
    return path if r.startswith("..") else r


class Report:
    """What every check found: each error and warning a line on stderr, in one form."""

    def __init__(self):
        self.errors = self.warnings = 0
        self.broken = False  # an error that stops the steps after its own

    def error(self, where, what, later=False):
        print(f"package: error: {where}: {what}", file=sys.stderr, flush=True)
        self.errors += 1
        self.broken |= not later

    def warning(self, where, what):
        print(f"package: warning: {where}: {what}", file=sys.stderr, flush=True)
        self.warnings += 1

    def counts(self):
        return f"{self.errors} error{'s' * (self.errors != 1)}, {self.warnings} warning{'s' * (self.warnings != 1)}"


class Build:
    """The package being built: its sources' facts, OUT's folders and the report."""

    def __init__(self, out, tally, cxx):
        self.out, self.tally, self.cxx = out, tally, cxx
        self.tree, self.ko = os.path.join(out, "tally"), os.path.join(out, "tally-ko")
        self.work, self.bin = os.path.join(out, "work"), os.path.join(out, "bin")
        self.report = Report()
        os.makedirs(self.work, exist_ok=True)
        os.makedirs(self.bin, exist_ok=True)
        self.time = model.read_timelimit(os.path.join(SRC, ".timelimit"))
        self.yaml = model.load_yaml(os.path.join(SRC, "problem.yaml"))
        memory = (self.yaml.get("limits") or {}).get("memory")
        if not isinstance(memory, int) or memory <= 0:
            raise ValueError("problem/tally/problem.yaml: no limits: memory: in MiB")
        self.memory = memory
        tests_txt = os.path.join(SRC, "data", "tests.txt")
        self.tests = model.read_tests(tests_txt, lambda i, m: self.report.error(f"{rel(tests_txt)}:{i}", m))
        self.files = model.numbered(self.tests)  # name -> sample/1-road, secret/01-tiny-1
        self.mistakes_txt = os.path.join(SRC, "submissions", "mistakes.txt")
        self.mistakes = model.read_mistakes(self.mistakes_txt,
                                            lambda i, m: self.report.error(f"{rel(self.mistakes_txt)}:{i}", m, later=True))
        self.limits = None  # by name, from gen, once it is built

    def gen_limits(self):
        self.limits = model.gen_limits(os.path.join(self.bin, "gen"))
        return self.limits

    def path(self, test, ext, tree=None):
        return os.path.join(tree or self.tree, "data", self.files[test.name] + ext)

    def named(self, test):
        """A test's input as a message names it: a sample by its file in the
        repository (examples/road.txt), a secret test by its place in the tree."""
        return test.file if test.part == "sample" else f"data/{self.files[test.name]}.in"

    def need(self, step):
        if not os.path.isdir(self.tree) or not os.path.exists(os.path.join(self.bin, "gen")):
            sys.exit(f"package: the step {step} needs the data step first (no {self.tree})")
        if self.limits is None:
            self.gen_limits()


def run(argv, stdin=None, **kw):
    """argv's status, stdout and stderr; stdin a path or None."""
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as f:
        p = subprocess.run(argv, stdin=f, capture_output=True, **kw)
    return p.returncode, p.stdout, p.stderr


def compile_cpp(b, src, exe):
    rc, out, err = run([b.cxx, "-std=c++17", "-O2", "-Wall", "-Wextra", "-Wpedantic", src, "-o", exe])
    if rc != 0:
        b.report.error(rel(src), "does not compile:\n" + (err + out).decode(errors="replace"))


def write(path, data):
    mode = "wb" if isinstance(data, bytes) else "w"
    with open(path, mode, **({} if mode == "wb" else {"encoding": "utf-8"})) as f:
        f.write(data)


def slurp(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


# ---- data: the trees, the tools, the tests ------------------------------------------

def statement(b, lang):
    """problem.LANG.tex with the limits put in, each placeholder checked to be there."""
    path = os.path.join(SRC, "problem_statement", f"problem.{lang}.tex")
    text = slurp(path)
    for name in model.LIMITS:
        if f"@{name}@" not in text:
            b.report.error(rel(path), f"does not state the limit {name} of limits.h (@{name}@)")
        text = text.replace(f"@{name}@", model.tex(b.limits[name]))
    return text


def validator_source():
    """The validator as one file, limits.h put in where it is included: a judge takes one file."""
    out = []
    for line in slurp(os.path.join(SRC, "input_validators", "validate.cpp")).split("\n"):
        if line == '#include "../limits.h"':
            out += [l for l in slurp(os.path.join(SRC, "limits.h")).rstrip("\n").split("\n") if l != "#pragma once"]
        else:
            out.append(line)
    return "\n".join(out)


def answer(b, inp, where):
    """The .ans beside an .in: tally's output and a line break; none where tally refuses it."""
    rc, out, err = run([b.tally], stdin=inp)
    if rc != 0:
        b.report.error(where, f"tally refuses it: {err.decode(errors='replace').strip()}")
        return None
    write(inp[:-3] + ".ans", out + b"\n")
    return out + b"\n"


def tree_yaml(b, lang):
    """problem.yaml for a tree: every key as it is in the source, the name in one language."""
    names = b.yaml.get("name")
    if not isinstance(names, dict) or not names.get("en") or not names.get("ko"):
        b.report.error("problem/tally/problem.yaml", "no name in en and ko")
        return dict(b.yaml)
    return {k: (names[lang] if k == "name" else v) for k, v in b.yaml.items()}


def step_data(b):
    for d in (b.tree, b.ko, os.path.join(b.out, "domjudge"), os.path.join(b.out, "domjudge-ko"),
              os.path.join(b.out, "kattis")):
        shutil.rmtree(d, ignore_errors=True)
    if os.path.exists(os.path.join(b.out, "report.txt")):
        os.remove(os.path.join(b.out, "report.txt"))
    for d in ("data/sample", "data/secret", "problem_statement", "input_validators"):
        os.makedirs(os.path.join(b.tree, d))
    validator = os.path.join(b.tree, "input_validators", "validate.cpp")
    write(validator, validator_source())
    with concurrent.futures.ThreadPoolExecutor(3) as pool:
        probe = pool.submit(run, [b.cxx, "-std=c++17", "-O2", os.path.join(model.TOOLS, "tables.cpp"), "-o",
                                  os.path.join(b.work, "tables")])
        for f in [pool.submit(compile_cpp, b, os.path.join(SRC, "generators", "gen.cpp"), os.path.join(b.bin, "gen")),
                  pool.submit(compile_cpp, b, validator, os.path.join(b.bin, "validate"))]:
            f.result()
    if b.report.broken:
        return
    b.gen_limits()
    check_tables_grow(b, probe.result())
    # check runs from bin/, beside tally, its model and the package's facts.
    for name, dst in (("check.py", "check"), ("model.py", "model.py"), ("words.json", "words.json")):
        shutil.copyfile(os.path.join(model.TOOLS, name), os.path.join(b.bin, dst))
    os.chmod(os.path.join(b.bin, "check"), 0o755)
    link = os.path.join(b.bin, "tally")
    if os.path.realpath(link) != os.path.realpath(b.tally):
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(b.tally, link)
    model.write_facts(os.path.join(b.bin, "package.json"), time=b.time, memory=b.memory,
                      output=model.OUTPUT_MIB, limits=b.limits, languages=[l.facts() for l in model.LANGUAGES], judges=list(model.JUDGES), judge=model.JUDGE)

    # The tree: metadata with the English name, the statement with the limits
    # put in, the picture, the submissions and the model answer under an ASCII name.
    model.dump_yaml(tree_yaml(b, "en"), os.path.join(b.tree, "problem.yaml"))
    shutil.copyfile(os.path.join(SRC, ".timelimit"), os.path.join(b.tree, ".timelimit"))
    texts = {lang: statement(b, lang) for lang in ("en", "ko")}
    write(os.path.join(b.tree, "problem_statement", "problem.en.tex"), texts["en"])
    shutil.copyfile(os.path.join(ROOT, "examples", "keys.png"), os.path.join(b.tree, "problem_statement", "keys.png"))
    shutil.copytree(os.path.join(SRC, "submissions"), os.path.join(b.tree, "submissions"),
                    ignore=lambda d, names: ["mistakes.txt"] if d == os.path.join(SRC, "submissions") else [])
    model_answer = os.path.join(b.tree, "submissions", "accepted", "model_answer.cpp")
    shutil.copyfile(os.path.join(ROOT, "모범 답안.cpp"), model_answer)
    check_submissions(b)

    # The samples, then the secret tests, each with its description.
    txt = os.path.join(SRC, "data", "tests.txt")
    sample_files = {t.file for t in b.tests if t.part == "sample"}
    for f in sorted(os.listdir(os.path.join(ROOT, "examples"))):
        if f.endswith(".txt") and f"examples/{f}" not in sample_files:
            b.report.error(f"examples/{f}", f"is not among the samples ('sample NAME examples/{f}' in {rel(txt)})")
    for t in b.tests:
        where = f"{rel(txt)}:{t.line}"
        inp = b.path(t, ".in")
        if t.part == "sample":
            src = os.path.join(ROOT, t.file)
            if not os.path.isfile(src) or not src.endswith(".txt"):
                b.report.error(where, f"the sample {t.name}: no instance {t.file}")
                continue
            shutil.copyfile(src, inp)
            got = answer(b, inp, t.file)
            if got is not None and got != slurp(src[:-4] + ".ans", "rb"):
                b.report.error(where, f"the sample {t.name}: tally's answer differs from {t.file[:-4]}.ans")
        else:
            rc, out, err = run([os.path.join(b.bin, "gen"), *t.gen_args(b.limits)])
            if rc != 0:
                b.report.error(where, f"gen {' '.join(t.args)} failed: {err.decode(errors='replace').strip()}")
                continue
            write(inp, out)
            answer(b, inp, f"{where} ({b.named(t)})")
        write(b.path(t, ".desc"), t.describe("en", b.limits, os.path.getsize(inp)) + "\n")
    if b.report.broken:
        return

    # The Korean tree: the same data and submissions with the Korean name,
    # statement, picture and descriptions (DOMjudge keeps one statement).
    shutil.copytree(b.tree, b.ko, symlinks=True)
    shutil.rmtree(os.path.join(b.ko, "problem_statement"))
    os.makedirs(os.path.join(b.ko, "problem_statement"))
    write(os.path.join(b.ko, "problem_statement", "problem.ko.tex"), texts["ko"])
    shutil.copyfile(os.path.join(ROOT, "examples", "keys.ko.png"), os.path.join(b.ko, "problem_statement", "keys.ko.png"))
    for t in b.tests:
        write(b.path(t, ".desc", b.ko), t.describe("ko", b.limits, os.path.getsize(b.path(t, ".in"))) + "\n")
    model.dump_yaml(tree_yaml(b, "ko"), os.path.join(b.ko, "problem.yaml"))
    check_sums(b)
    n = sum(t.part == "sample" for t in b.tests)
    print(f"data: {n} samples and {len(b.tests) - n} secret tests")


def check_tables_grow(b, built):
    """model.py's UNORDERED_MAP and GP_HASH_TABLE, the counts of buckets that
    libstdc++'s hash tables go through as keys come in, against what
    tables.cpp measures with the build's compiler, for MAX_N keys: a warning
    where they differ (another library grows its tables otherwise: the tests
    written for those counts may miss it), or where it cannot measure."""
    where = "problem/tools/model.py"
    rc, out, err = built
    if rc == 0:
        rc, out, err = run([os.path.join(b.work, "tables"), str(b.limits["MAX_N"])])
    if rc != 0:
        b.report.warning(where, "the growth of libstdc++'s hash tables not measured: problem/tools/tables.cpp: "
                         + (err + out).decode(errors="replace").strip().split("\n")[0])
        return
    same, growth = True, {name: g for name, g, _, _ in model.TABLES}
    for line in out.decode().splitlines():
        name, *steps = line.split()
        got = tuple(tuple(int(x) for x in st.split(":")) for st in steps)
        want = tuple(st for st in growth[name] if st[0] <= b.limits["MAX_N"])
        if got != want:
            same = False
            b.report.warning(where, f"{name} grows otherwise here, for {b.limits['MAX_N']} keys (keys:count): "
                             + " ".join(f"{k}:{c}" for k, c in got) + f"; {name.upper()} says "
                             + " ".join(f"{k}:{c}" for k, c in want) + ": the tests written for those counts may miss it")
    if same:
        print(f"tables: libstdc++'s unordered_map and gp_hash_table grow here as model.py says, for "
              f"{b.limits['MAX_N']} keys")


def check_submissions(b):
    """Every submission in a folder that says its verdict, in a language that a judge knows."""
    sub = os.path.join(b.tree, "submissions")
    for kind in sorted(os.listdir(sub)):
        if kind not in model.KINDS:
            b.report.error(f"problem/tally/submissions/{kind}", f"not a kind of submission ({', '.join(model.KINDS)})")
            continue
        for f in sorted(os.listdir(os.path.join(sub, kind))):
            path, where = os.path.join(sub, kind, f), f"problem/tally/submissions/{kind}/{f}"
            lang = model.language(f)
            if lang is None:
                exts = ", ".join(e for l in model.LANGUAGES for e in l.exts)
                b.report.error(where, f"a judge would not know its language (model.LANGUAGES: {exts})")
            elif lang.first_line and not re.match(lang.first_line, slurp(path).split("\n", 1)[0]):
                b.report.error(where, f"its first line does not match {lang.first_line}, which tells a judge its language")
            else:
                check_limit_marks(b, path, where)
    if not filecmp.cmp(os.path.join(ROOT, "모범 답안.cpp"), os.path.join(sub, "accepted", "model_answer.cpp"), shallow=False):
        b.report.error("submissions/accepted/model_answer.cpp", "differs from 모범 답안.cpp")
    check_mistakes(b, sub)


def check_limit_marks(b, path, where):
    """A submission that sizes something by MAX_N itself says so on that line
    (`#define N 200000  // MAX_N`), so that a new MAX_N names it here, before
    any judging: a marked line holds the limit as it is now, and the limit's
    value on a line without the mark is an error too."""
    n = b.limits["MAX_N"]
    value = re.compile(rf"(?<![\d,.]){n}(?![\d,])|(?<![\d,.]){re.escape(model.grouped(n))}(?![\d,])")
    for i, line in enumerate(slurp(path).split("\n"), 1):
        marked, holds = re.search(r"\bMAX_N\b", line), value.search(line)
        if marked and not holds:
            was = re.search(r"(?<![\w.])\d[\d,]{4,}", line)
            b.report.error(f"{where}:{i}", f"states MAX_N as {was.group(0) if was else 'nothing'}; it is {n} now: "
                                           "the submission sizes its data for MAX_N itself", later=True)
        elif holds and not marked:
            b.report.error(f"{where}:{i}", f"{holds.group(0)} is MAX_N: write MAX_N on its line, so that the build "
                                           "names it when the limit changes", later=True)


def check_mistakes(b, sub):
    """mistakes.txt against the submissions and the tests: an entry for every
    wrong and too-slow submission, of a file that is there, naming tests that
    are, two at least (which the judging then holds to it)."""
    where = rel(b.mistakes_txt)
    listed = {m.path for m in b.mistakes}
    names = {t.name for t in b.tests}
    for kind in ("wrong_answer", "time_limit_exceeded"):
        for f in sorted(os.listdir(os.path.join(sub, kind))):
            if f"{kind}/{f}" not in listed:
                b.report.error(f"problem/tally/submissions/{kind}/{f}", f"has no entry in {where}: its mistake and the "
                                                                        "tests written to reject it", later=True)
    for m in b.mistakes:
        if not os.path.isfile(os.path.join(sub, m.kind, m.file)):
            b.report.error(f"{where}:{m.line}", f"{m.path}: no such submission", later=True)
        for t in m.tests:
            if t not in names:
                b.report.error(f"{where}:{m.line}", f"{m.path}: names {t}, which is not a test (data/tests.txt)", later=True)
        if len(m.tests) < model.LEAST_REJECTIONS:
            b.report.error(f"{where}:{m.line}", f"{m.path}: names {len(m.tests)} test{'s' * (len(m.tests) != 1)}; name the "
                                                f"{model.LEAST_REJECTIONS} or more written to reject it", later=True)


def check_sums(b):
    """The data against the committed sums, keyed by each test's name without its
    number; the first line names the MAX_N the sums are for, since the large tests follow it."""
    lines = [f"# MAX_N = {b.limits['MAX_N']}"]
    rows = []
    for t in b.tests:
        for ext in (".in", ".ans"):
            digest = hashlib.sha256(slurp(b.path(t, ext), "rb")).hexdigest()
            rows.append((f"{t.part}/{t.name}{ext}", digest))
    lines += [f"{d}  {name}" for name, d in sorted(rows, key=lambda r: r[0].encode())]
    fresh = "\n".join(lines) + "\n"
    path = os.path.join(SRC, "data", "data.sha256")
    if os.environ.get("UPDATE_SUMS") == "1":
        write(path, fresh)
        print(f"{rel(path)} written")
        return
    old = slurp(path)
    if old.split("\n", 1)[0] != lines[0]:
        b.report.warning(rel(path), f"sums: not checked, since they are for {old.split(chr(10), 1)[0][2:]}")
        return
    if old == fresh:
        return
    was = {l.split()[1]: l.split()[0] for l in old.split("\n")[1:] if l}
    now = {name: d for name, d in rows}
    changed = sorted({n.rsplit(".", 1)[0] for n in set(was) | set(now) if was.get(n) != now.get(n)})
    for name in changed:
        t = next((t for t in b.tests if f"{t.part}/{t.name}" == name), None)
        how = "new" if t and f"{name}.in" not in was else ("gone" if t is None else "its bytes changed")
        made = ""
        if how == "its bytes changed" and t.part == "secret":
            made = f" (gen {' '.join(t.args)}: its family's seed word and arguments seed it)"
        b.report.error(rel(path), f"{name}: {how}{made}", later=True)
    print("sums: the data differ from problem/tally/data/data.sha256 (above); the steps after this one still run, "
          "and the build fails at the end. If the change is meant, run UPDATE_SUMS=1 cmake --workflow --preset package "
          "and commit problem/tally/data/data.sha256", file=sys.stderr)


# ---- validate: every test accepted, every invalid instance refused with its message ------

def unescape(fmt):
    """The bytes of an instance of invalid.txt, written as printf writes its format (\\n, \\r, \\t, \\xHH, \\\\)."""
    out, i = bytearray(), 0
    raw = fmt.encode("utf-8")
    while i < len(raw):
        c = raw[i:i + 1]
        if c != b"\\":
            out += c
            i += 1
            continue
        e = raw[i + 1:i + 2]
        if e in (b"n", b"r", b"t", b"\\"):
            out += {b"n": b"\n", b"r": b"\r", b"t": b"\t", b"\\": b"\\"}[e]
            i += 2
        elif e == b"x" and re.fullmatch(rb"[0-9a-fA-F]{2}", raw[i + 2:i + 4]):
            out.append(int(raw[i + 2:i + 4], 16))
            i += 4
        else:
            raise ValueError(f"an escape printf would not take: {raw[i:i + 4]!r}")
    return bytes(out)


def step_validate(b):
    validate = os.path.join(b.bin, "validate")
    accepted = 0
    for t in b.tests:
        rc, _, err = run([validate], stdin=b.path(t, ".in"))
        if rc != 42:
            b.report.error(b.named(t), f"the validator refuses it (status {rc}): {err.decode(errors='replace').strip()}")
        else:
            accepted += 1
    inv = os.path.join(SRC, "input_validators", "invalid.txt")
    d = os.path.join(b.work, "invalid")
    os.makedirs(d, exist_ok=True)
    refused = instances = 0
    n = b.limits["MAX_N"]
    for i, l in enumerate(slurp(inv).split("\n"), 1):
        if not l or l.startswith("#"):
            continue
        l = l.replace("@MAX_N+1@", str(n + 1)).replace("@MAX_N@", str(n))
        parts = l.split(" | ", 2)
        if len(parts) != 3:
            b.report.error(f"{rel(inv)}:{i}", "not 'name | bytes | message'")
            continue
        name, fmt, msg = parts
        try:
            data = unescape(fmt)
        except ValueError as e:
            b.report.error(f"{rel(inv)}:{i}", str(e))
            continue
        path = os.path.join(d, name + ".in")
        write(path, data)
        rc, _, err = run([validate], stdin=path)
        got = err.decode(errors="replace")
        instances += 1
        if rc != 43 or got != msg + "\n":
            b.report.error(f"{rel(inv)}:{i}", f"invalid/{name}: status {rc}, stderr '{got.rstrip()}'; expected 43 and '{msg}'")
        else:
            refused += 1
    said = lambda k, n: f"all {n}" if k == n else f"{k} of {n}"  # noqa: E731
    print(f"validator: accepts {said(accepted, len(b.tests))} tests, refuses {said(refused, instances)} invalid "
          "instances with their messages")


# ---- docs: the limits the documents state, the tests they name, the tables -------------------

TABLE = re.compile(r"^<!-- mistakes (wrong_answer|time_limit_exceeded) -->$")  # a line of its own


def doc_lang(doc):
    return "ko" if doc.endswith(".ko.md") else "en"


def mistakes_table(b, kind, lang):
    """The table of a kind of submission, as mistakes.txt says it: a row for
    each mistake, its submissions, the mistake, and the tests written to
    reject them (a sample as such)."""
    words = model.WORDS["documents"]
    head = words[f"table {kind}"][lang]
    rows = [f"| {' | '.join(head)} |", "|" + "---|" * len(head)]
    samples = {t.name for t in b.tests if t.part == "sample"}
    done = set()
    for m in b.mistakes:
        if m.kind != kind or m.line in done:
            continue
        same = [x for x in b.mistakes if x.kind == kind and (x.en, x.ko, x.tests) == (m.en, m.ko, m.tests)]
        done.update(x.line for x in same)
        tests = [model.fill(words["sample"][lang], name=f"`{t}`") if t in samples else f"`{t}`" for t in m.tests]
        rows.append(f"| {', '.join(f'`{x.file}`' for x in same)} | {m.ko if lang == 'ko' else m.en} | "
                    f"{', '.join(tests)} |")
    return rows


def check_tables(b, doc, lines):
    """The tables of submissions in a document, each after its mark
    (<!-- mistakes wrong_answer -->), as mistakes.txt writes them; with
    UPDATE_DOCS=1, written so. The lines, changed where they are written."""
    out, i, changed = [], 0, False
    while i < len(lines):
        out.append(lines[i])
        m = TABLE.fullmatch(lines[i].strip())  # a mark alone on its line: in a code span it shows how to write one
        i += 1
        if not m:
            continue
        end = i
        while end < len(lines) and lines[end].startswith("|"):
            end += 1
        want = mistakes_table(b, m.group(1), doc_lang(doc))
        if lines[i:end] != want:
            if os.environ.get("UPDATE_DOCS") == "1":
                changed = True
            else:
                b.report.error(f"{doc}:{i + 1}", f"the table of {m.group(1)} is not as {rel(b.mistakes_txt)} writes "
                                                 "it: UPDATE_DOCS=1 writes it so", later=True)
        out += want if os.environ.get("UPDATE_DOCS") == "1" else lines[i:end]
        i = end
    return out, changed


MARK = re.compile(r"<!--\s*(MAX_N|TIME|MEMORY|size)(?:\s+([a-z0-9-]+))?\s*-->")


def prose(path):
    """A document's lines, (number, text), but for its code blocks: what check
    and the suite print and run is checked where it runs, by their tests."""
    lines, fence, prev_blank, in_code = [], False, True, False
    for i, l in enumerate(slurp(path).split("\n"), 1):
        if l.lstrip().startswith("```"):
            fence = not fence
            continue
        if l.strip():
            in_code = l.startswith("    ") and (prev_blank or in_code)
        prev_blank = not l.strip()
        if not fence and not in_code:
            lines.append((i, l))
    return lines


def stated(b):
    """How the documents write each limit now, a pattern for each form: the
    number with its unit where the number alone says too little (4 s, 1024
    MiB). MIN_V, MAX_V and MAX_OFFSET are int's range, which tally has too:
    documents state them as such, and only the statements take them from
    limits.h."""
    n, secs, m = b.limits["MAX_N"], f"{b.time:g}", b.memory
    seconds = [re.escape(w) for w in model.WORDS["documents"]["seconds"].values()] + ["seconds?"]
    return {
        "MAX_N": rf"(?<![\d,.]){re.escape(model.grouped(n))}(?![\d,])|(?<![\d,.]){n}(?![\d,])",
        "TIME": rf"(?<![\d,.]){re.escape(secs)} ?(?:{'|'.join(seconds)})(?![A-Za-z0-9_])",  # a particle may follow 초
        "MEMORY": rf"(?<![\d,.]){m} ?(?:MiB|MB)(?!\w)|-Xmx{m}m",
    }


# The documents' other names with a hyphen, in backquotes, which are no
# test, family or submission of the package: Debian's packages, the
# builds of .ci/toolchains and fuzz/run, a target, an attribute, an input.
OTHER_NAMES = {"fonts-nanum", "python3-yaml", "python3-selenium", "gnuplot-nox", "default-jdk-headless", "wasi-libc",
               "libc++-dev-wasm32", "chromium-driver", "axe-core", "tally-small", "tally-asan", "judge-package",
               "small-65", "small-128", "libc++-65", "libc++-65-asan", "libc++-asan", "test-posix", "tally-student"}
# The tests' sources that name tests and families in their strings.
TEST_SOURCES = ("problem/tools/tests/check_test.py", "problem/tools/tests/build_test.py", "web/test_check.py",
                "web/test_page.py")
HYPHENED = re.compile(r"`([a-z][a-z0-9+]*(?:-[a-z0-9+]+)+)`")
SAMPLE_NAMED = re.compile(r"(?:\bsample|예제) `([a-z0-9][a-z0-9-]*)`")  # as the tables of submissions name one
FAMILY_NAMED = re.compile(r"`([a-z]+)` (?:famil|종류)|\bfamil(?:y|ies) `([a-z]+)`|"
                          r"instance \\?\(\(?((?:\w+\|)*\w+)\)? family")  # as check says it: instance (far family
NUMBERED = re.compile(r"\b(?:sample|secret)/(?:\d+|\\d\+)-([a-z0-9][a-z0-9-]*)")


def families(b):
    rc, out, err = run([os.path.join(b.bin, "gen"), "--families"])
    return {line.split("\t")[0] for line in out.decode().splitlines()} if rc == 0 else set()


def check_names(b, where, text, code=False):
    """The tests and families that a text names, each one of the package's:
    a test in backquotes with a hyphen (`large-one-ray`), a sample
    (sample `road`), a family (the `far` family, (far family), a test by its
    file (secret/38-large-one-ray), so that a rename names every line that
    still says the old name. `code`: a code block or a test's string, where
    only the family and the file are names."""
    tests = {t.name for t in b.tests}
    subs = {os.path.splitext(f)[0] for k in model.KINDS if os.path.isdir(os.path.join(SRC, "submissions", k))
            for f in os.listdir(os.path.join(SRC, "submissions", k))}
    found = 0
    if not code:
        for m in HYPHENED.finditer(text):
            found += 1
            attribute = m.group(1).startswith(("aria-", "data-"))  # HTML's, as the pages' documents name them
            if m.group(1) not in tests | b.families | subs | OTHER_NAMES and not attribute:
                b.report.error(where, f"`{m.group(1)}` is no test or family of the package (data/tests.txt, gen "
                                      "--families): renamed? (build.py's OTHER_NAMES holds the documents' other names)",
                               later=True)
        for m in SAMPLE_NAMED.finditer(text):
            found += 1
            if m.group(1) not in {t.name for t in b.tests if t.part == "sample"}:
                b.report.error(where, f"sample `{m.group(1)}`: there is no such sample (data/tests.txt)", later=True)
    for m in FAMILY_NAMED.finditer(text):
        for name in (m.group(1) or m.group(2) or m.group(3)).split("|"):  # (far family, or (far|glued) family
            found += 1
            if name not in b.families:
                b.report.error(where, f"names the family {name}, which gen does not have (gen --families): "
                                      "renamed?", later=True)
    for m in NUMBERED.finditer(text):
        found += 1
        if m.group(1) not in tests:
            b.report.error(where, f"names the test {m.group(1)}, which data/tests.txt does not have: renamed?",
                           later=True)
    return found


def check_test_sources(b):
    """The tests and families that the tests' own strings name."""
    import ast
    import tokenize
    found = 0
    for path in TEST_SOURCES:
        with open(os.path.join(ROOT, path), "rb") as f:
            toks = list(tokenize.tokenize(f.readline))
        for tk in toks:
            if tk.type == tokenize.STRING:
                try:
                    value = ast.literal_eval(tk.string)
                except (ValueError, SyntaxError):
                    value = tk.string  # an f-string: its text as it is written
                if isinstance(value, str):
                    found += check_names(b, f"{path}:{tk.start[0]}", value, code=True)
    return found


PARTICLE = re.compile(r"\{\w+\}(?:이|가|을|를|은|는|와|과|으로|로|라서|이라서|라고|이라고)(?![(\w])")


def check_words(b):
    """words.json: every text in English and in Korean, of one kind, with
    the same placeholders; no Korean particle right after a placeholder,
    whose form would depend on the number or the name put in (을(를) is
    written out); and no Korean in the tools' code, whose words are all here."""
    where = "problem/tools/words.json"
    count = 0
    for section, words in model.WORDS.items():
        for key, w in words.items():
            count += 1
            at = f"{where}: {section} / {key}"
            if set(w) != {"en", "ko"}:
                b.report.error(at, f"has {', '.join(sorted(w))}: a text in en and in ko", later=True)
                continue
            en, ko = w["en"], w["ko"]
            if type(en) is not type(ko) or (isinstance(en, list) and len(en) != len(ko)):
                b.report.error(at, "its English and its Korean are not of one kind", later=True)
                continue
            for e, k in zip(en, ko) if isinstance(en, list) else ((en, ko),):
                pe, pk = set(model.PLACEHOLDER.findall(e)), set(model.PLACEHOLDER.findall(k))
                if pe != pk:
                    b.report.error(at, f"placeholders differ: en {sorted(pe)}, ko {sorted(pk)}", later=True)
                for m in PARTICLE.finditer(k):
                    b.report.error(at, f"'{m.group(0)}': a particle after what is put in depends on it; word the "
                                       "sentence so that none follows (a copula, a counter, or both forms written "
                                       "out)", later=True)
    hangul = re.compile("[\uac00-\ud7a3]")
    for path in ("problem/tools/model.py", "problem/tools/check.py", "problem/tools/build.py", "web/build.py",
                 "web/check/build.py", "web/check/browser.py", "web/check/run.py", "problem/tools/gradescope/grade.py"):
        import tokenize
        with open(os.path.join(ROOT, path), "rb") as f:
            toks = [tk for tk in tokenize.tokenize(f.readline) if tk.type not in (tokenize.NL, tokenize.COMMENT)]
        for before, tk in zip(toks, toks[1:]):
            said = tk.type == tokenize.STRING and hangul.search(tk.string) and "모범 답안.cpp" not in tk.string
            doc = before.type in (tokenize.NEWLINE, tokenize.INDENT, tokenize.DEDENT, tokenize.ENCODING)
            pattern = tk.string[:1] in "rR"  # a regular expression, as this code writes one
            if said and not doc and not pattern:
                b.report.error(f"{path}:{tk.start[0]}", "holds Korean words of its own: put them in words.json",
                               later=True)
    return count


def step_docs(b):
    """Every value of a limit that a document states is marked with the
    limit's name (200,000<!-- MAX_N -->), so that a change of the limit
    finds every statement of the old value: a mark must follow the value as
    it is now, and the value written without its mark is an error too, but
    where <!-- not MAX_N --> says that it is the same number by chance.
    <!-- size TEST --> follows the size of a test. Tests are named by their
    names alone, since their numbers change where a test is added."""
    forms = {k: re.compile(p) for k, p in stated(b).items()}
    now = {"MAX_N": model.grouped(b.limits["MAX_N"]), "TIME": f"{b.time:g} s", "MEMORY": f"{b.memory} MiB"}
    sizes = {t.name: model.megabytes(os.path.getsize(b.path(t, ".in"))) for t in b.tests}
    marks = tables = names = 0
    b.families = families(b)
    for doc in DOCUMENTS:
        lines = slurp(os.path.join(ROOT, doc)).split("\n")
        new, changed = check_tables(b, doc, lines)
        tables += sum(1 for l in lines if TABLE.fullmatch(l.strip()))
        if changed:
            write(os.path.join(ROOT, doc), "\n".join(new))
            print(f"{doc}: the tables of submissions written from {rel(b.mistakes_txt)}")
        texts = prose(os.path.join(ROOT, doc))
        kept = {i for i, _ in texts}
        for i, l in enumerate(slurp(os.path.join(ROOT, doc)).split("\n"), 1):
            names += check_names(b, f"{doc}:{i}", l, code=i not in kept)
        for i, l in texts:
            where = f"{doc}:{i}"
            l = re.sub(r"`[^`]*<!--[^`]*`", "``", l)  # a code span that holds a mark shows how to write one
            for m in MARK.finditer(l):
                marks += 1
                before = l[:m.start()].rstrip().rstrip("`")  # a mark may follow the code that holds the value
                what, test = m.group(1), m.group(2)
                if what == "size":
                    if test not in sizes:
                        b.report.error(where, f"<!-- size {test} -->: there is no test {test}", later=True)
                    elif not before.endswith(sizes[test]):
                        b.report.error(where, f"the size of {test} is {sizes[test]} now: write it before its mark", later=True)
                elif not any(x.end() == len(before) for x in forms[what].finditer(before)):
                    was = re.search(r"[-\d][\d,.]*\s?\S*$", before)
                    b.report.error(where, f"states {what} as {was.group(0) if was else 'nothing'}; it is {now[what]} now",
                                   later=True)
            for what, form in forms.items():
                for x in form.finditer(l):
                    if not re.match(r"`?\s?<!--\s*(not\s+)?" + what + r"\s*-->", l[x.end():]):
                        b.report.error(where, f"{x.group(0)} is {what}: put <!-- {what} --> after it, so that the "
                                              f"build checks it when the limit changes (<!-- not {what} --> where "
                                              "it is the same number by chance)", later=True)
            for x in re.finditer(r"\b(?:sample|secret)/\d+-([a-z0-9-]+)", l):
                b.report.error(where, f"{x.group(0)}: name the test {x.group(1)} by its name alone: its number "
                                      "changes where a test is added before it", later=True)
    names += check_test_sources(b)
    words = check_words(b)
    print(f"docs: {marks} marked statements of the limits, {names} names of tests and families and {tables} tables "
          f"of submissions in {', '.join(DOCUMENTS)} and the tests; {words} texts of words.json in both languages")


# ---- judge: the design of the tests, then every submission through check ----------------------

def judge_one(b, sub, tsv, cores=None):
    """check on one submission; on `cores` alone (a set of CPUs) where given:
    the solution's runs inherit them."""
    argv = [os.path.join(b.bin, "check"), "--all", "--jobs", "1", "--no-shrink", "--margin", "2", "--lang", "en",
            "--report", tsv, os.path.join(b.tree, "submissions", sub)]
    rc, out, err = run(argv, preexec_fn=(lambda: os.sched_setaffinity(0, cores)) if cores else None)
    return rc, (out + err).decode(errors="replace")


def timing_cores():
    """model.TIME_CORES of the CPUs this build may use, on which the accepted
    submissions run, as a judge runs one; None where they cannot be chosen."""
    if not hasattr(os, "sched_getaffinity"):
        return None
    mine = sorted(os.sched_getaffinity(0))
    return set(mine[:model.TIME_CORES]) if len(mine) >= model.TIME_CORES else None


def step_judge(b):
    tests_txt = os.path.join(b.work, "tests.txt")
    rc, out, err = run([os.path.join(b.bin, "check"), "--tests", "--lang", "en"])
    write(tests_txt, out.decode())
    if rc != 0:
        b.report.error("problem/tally/data/tests.txt", "the tests break the package's rules:\n" + err.decode())
    jd = os.path.join(b.work, "judge")
    shutil.rmtree(jd, ignore_errors=True)
    os.makedirs(jd)
    subs = sorted(f"{k}/{f}" for k in os.listdir(os.path.join(b.tree, "submissions"))
                  for f in os.listdir(os.path.join(b.tree, "submissions", k)))
    tsv = {s: os.path.join(jd, s.replace("/", ".") + ".tsv") for s in subs}
    done = {}
    # Every submission on every test, each run stopped at twice the limit
    # (Kattis's safety margin), so that a too-slow one shows how far over it
    # is: the accepted ones one after another, alone, since their times
    # count; the wrong ones a core each; the too-slow ones all at once,
    # since they wait out the limit.
    timed = timing_cores()
    for s in subs:
        if s.startswith("accepted/"):
            done[s] = judge_one(b, s, tsv[s], timed)
    cores = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1
    for kind, jobs in (("wrong_answer", cores), ("time_limit_exceeded", len(subs))):
        mine = [s for s in subs if s.startswith(kind + "/")]
        with concurrent.futures.ThreadPoolExecutor(max(1, jobs)) as pool:
            done.update(zip(mine, pool.map(lambda s: judge_one(b, s, tsv[s]), mine)))

    largest = max(b.tests, key=lambda t: os.path.getsize(b.path(t, ".in")))
    w = max(len(s) for s in subs)
    limit_ms = round(b.time * 1000)
    rows, results = [], {}
    for s in subs:
        kind = s.split("/")[0]
        rc, log = done[s]
        if rc > 1 or not os.path.exists(tsv[s]) or not os.path.getsize(tsv[s]):
            b.report.error(f"submissions/{s}", f"check failed (status {rc}):\n" + log)
            continue
        res = model.read_results(tsv[s])
        results[s] = res
        codes = {r[1] for r in res}
        rejects = [r for r in res if r[1] != "AC"]
        first = rejects[0] if rejects else None
        slow = max(res, key=lambda r: r[2])
        big = next((r[2] for r in res if r[0] == b.files[largest.name]), 0)
        bad = []
        rule = model.KINDS.get(kind)
        lang = model.language(s)
        if rule is None:
            bad.append("unknown kind of submission")
        elif kind == "accepted":
            if first:
                bad.append(f"{first[1]} on {first[0]}")
            if round(slow[2] * 1000) * lang.share > limit_ms:
                bad.append(f"{round(slow[2] * 1000)} ms on {slow[0]}, over 1/{lang.share} of the time limit "
                           f"({b.time:g} s) that an accepted {lang.name} solution may take: raise the time limit in "
                           "problem/tally/.timelimit, or lower MAX_N in problem/tally/limits.h")
        else:
            if rule["needs"] not in codes:
                bad.append("passes every test" if kind == "wrong_answer" else
                           f"never times out: with MAX_N = {b.limits['MAX_N']} its tests may be too small for it; raise "
                           f"MAX_N in problem/tally/limits.h, or lower the time limit in problem/tally/.timelimit ({b.time:g} s)")
            never = sorted(codes & rule["never"])
            if never:
                bad.append(f"gets {', '.join(never)}, which a {kind} submission must never get")
            if len(rejects) < model.LEAST_REJECTIONS:
                bad.append(f"rejected by {len(rejects)} test only")
        rows.append(f"{s:<{w}} {first[1] if first else 'AC':<4} {first[0] if first else '-':<28} {len(rejects):>5} "
                    f"{round(big * 1000):>6} ms {round(slow[2] * 1000):>6} ms  {'; '.join(bad) or 'ok'}")
        for x in bad:
            b.report.error(f"submissions/{s}", x)
    check_rejections(b, results)
    rule = check_time_rule(b, results, timed)
    designed = written_for(b)

    nsamples = sum(t.part == "sample" for t in b.tests)
    text = "\n".join([
        f"tally: the judge package, {nsamples} samples and {len(b.tests) - nsamples} secret tests",
        f"time limit {b.time:g} s (.timelimit); each run stopped at twice that; memory {b.memory} MiB",
        *rule,
        "", slurp(tests_txt).rstrip("\n"), "", *designed, "",
        f"tests: how many tests reject it; largest: the time on the largest test, {b.files[largest.name]}; "
        "slowest: the longest time on any test",
        f"{'submission':<{w}} {'got':<4} {'first test that rejects it':<28} {'tests':>5} {'largest':>9} {'slowest':>9}  check",
        *rows]) + "\n"
    write(os.path.join(b.out, "report.txt"), text)
    print(text, end="")


def check_time_rule(b, results, timed):
    """.timelimit against its rule (model.time_by_rule): the slowest accepted
    submission of each language, as the judging measured it, on
    model.TIME_CORES cores. The lines that the report says of it."""
    first = {}  # language: (seconds, submission, test) of its slowest accepted submission in the judging
    for sub, res in results.items():
        lang = model.language(sub)
        if sub.startswith("accepted/") and lang and res:
            took, test = max((r[2], r[0]) for r in res)
            if took > first.get(lang.name, (0,))[0]:
                first[lang.name] = (took, sub, test)
    # Those again, model.TIME_RUNS in all, and the median of the runs on each test, so that one run slowed by
    # the machine's other work does not set the limit.
    slowest = {}
    for name, (_, sub, _) in first.items():
        runs = [results[sub]]
        for i in range(1, model.TIME_RUNS):
            tsv = os.path.join(b.work, "judge", f"{sub.replace('/', '.')}.{i}.tsv")
            judge_one(b, sub, tsv, timed)
            runs.append(model.read_results(tsv) if os.path.exists(tsv) else [])
        times = {}
        for res in runs:
            for test, _, took, *_ in res:
                times.setdefault(test, []).append(took)
        took, test = max((sorted(t)[len(t) // 2], test) for test, t in times.items())
        slowest[name] = (took, sub.split("/", 1)[1], test)
    value, number = model.time_by_rule({name: t for name, (t, _, _) in slowest.items()})
    cores = f"on {len(timed)} cores" if timed else "on every core (none could be chosen)"
    terms = "; ".join(f"{l.name} {slowest[l.name][0]:.2f} s ({slowest[l.name][1]} on {slowest[l.name][2]}) x {l.share}"
                      for l in model.LANGUAGES if l.name in slowest)
    lines = [f"time limit by its rule (problem/tools/model.py, time_by_rule): the slowest accepted of each language "
             f"{cores}, the median of {model.TIME_RUNS} runs on each test, times its multiple: {terms}; the largest, times {model.JUDGE_MARGIN} for a judge's machine: "
             f"{value:.2f} s, rounded: {number} s"]
    low, high = value / model.TIME_SPREAD, math.ceil(value * model.TIME_SPREAD - 1e-9)
    if slowest and not low <= b.time <= high:
        b.report.error("problem/tally/.timelimit", f"{b.time:g} s, but its rule gives {number} s ({value:.2f} s "
                       f"rounded; a .timelimit from {low:.2f} s to {high} s fits what one build measures): "
                       "write that, or change the rule in problem/tools/model.py")
    return lines


def written_for(b):
    """What each test is written to reject, as mistakes.txt says: the lines of the report."""
    by = {}
    for m in b.mistakes:
        for t in m.tests:
            by.setdefault(t, []).append(m.path)
    lines = ["the tests written to reject each mistake (problem/tally/submissions/mistakes.txt), by test:"]
    for t in b.tests:
        if t.name in by:
            lines.append(f"  {b.files[t.name]}: {', '.join(by[t.name])}")
    return lines


def check_rejections(b, results):
    """Every test that mistakes.txt names for a submission rejects it (times it
    out, for a too-slow one), as the judging found."""
    where = rel(b.mistakes_txt)
    for m in b.mistakes:
        res = results.get(m.path)
        if res is None:
            continue
        got = {r[0]: r[1] for r in res}
        for t in m.tests:
            if t not in b.files:
                continue
            code = got.get(b.files[t], "AC")
            if code == "AC" or (m.kind == "time_limit_exceeded" and code != "TLE"):
                want = "times it out" if m.kind == "time_limit_exceeded" else "rejects it"
                b.report.error(f"{where}:{m.line}", f"{m.path}: {t} is written to say that it {want}; it "
                                                    f"{'passes' if code == 'AC' else 'gets ' + code}")


# ---- statements: each as PDF, as its judges print one --------------------------------------

def render(b, tree, lang):
    """A tree's statement as problem_statement/problem.pdf, from the template of its language."""
    d = os.path.join(b.work, "tex", lang)
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    st = os.path.join(tree, "problem_statement")
    for f in os.listdir(st):
        if f.endswith((".tex", ".png")):
            shutil.copyfile(os.path.join(st, f), os.path.join(d, f))
    templates = os.path.join(model.TOOLS, "templates")
    one = slurp(os.path.join(templates, f"sample.{lang}.tex"))
    boxes = []
    for i, t in enumerate((t for t in b.tests if t.part == "sample"), 1):
        shutil.copyfile(b.path(t, ".in", tree), os.path.join(d, f"sample{i}.in"))
        shutil.copyfile(b.path(t, ".ans", tree), os.path.join(d, f"sample{i}.ans"))
        boxes.append(one.replace("@I@", str(i)))
    if lang == "ko":
        # A formula that Hangul follows keeps the particle on its line (kotex
        # may break between them); the hint goes after the samples.
        text = re.sub(r"\$(?=[\uac00-\ud7a3])", r"$\\nobreak ", slurp(os.path.join(d, "problem.ko.tex")))
        at = text.find("\\section*{" + model.WORDS["documents"]["hint"]["ko"] + "}")
        write(os.path.join(d, "body.tex"), text if at < 0 else text[:at])
        write(os.path.join(d, "hint.tex"), "" if at < 0 else text[at:])
    main = (slurp(os.path.join(templates, f"statement.{lang}.tex"))
            .replace("@TIME@", f"{b.time:g}").replace("@MEMORY@", str(b.memory)).replace("@SAMPLES@", "".join(boxes).rstrip("\n")))
    write(os.path.join(d, "statement.tex"), main)
    env = dict(os.environ, SOURCE_DATE_EPOCH=EPOCH, FORCE_SOURCE_DATE="1")
    p = subprocess.run(["pdflatex", "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape", "statement.tex"],
                       cwd=d, env=env, stdin=subprocess.DEVNULL, capture_output=True)
    log = slurp(os.path.join(d, "statement.log"), "rb").decode(errors="replace") if os.path.exists(os.path.join(d, "statement.log")) else ""
    where = f"problem/tally/problem_statement/problem.{lang}.tex"
    if p.returncode != 0:
        err = [l for l in log.split("\n") if l.startswith("!")][:3]
        b.report.error(where, "does not render: " + " ".join(err))
        return
    warns = [l for l in log.split("\n") if re.search(r"Warning|Overfull|Underfull|Missing character", l)]
    if warns:
        b.report.error(where, f"pdflatex warns (in {os.path.relpath(d, b.out)}/statement.log): " + " ".join(warns[:3]))
    shutil.copyfile(os.path.join(d, "statement.pdf"), os.path.join(st, "problem.pdf"))


def step_statements(b):
    if shutil.which("pdflatex") is None:
        b.report.error("statements", "no pdflatex: DOMjudge needs the statement as a PDF "
                                     "(apt-get install texlive-latex-recommended texlive-lang-korean)")
        return
    render(b, b.tree, "en")
    render(b, b.ko, "ko")


# ---- zips: the format's rules for each tree, then the zips ----------------------------------

KNOWN_KEYS = {"problem_format_version", "type", "name", "uuid", "author", "source", "source_url", "license",
              "rights_owner", "limits", "validation", "validator_flags", "keywords"}


def check_tree(b, t):
    """A tree against the legacy format's rules, as a judge reads it."""
    tn = os.path.basename(t)
    for top, dirs, files in os.walk(t):
        for f in dirs + files:
            p = os.path.join(top, f)
            where = f"{tn}/{os.path.relpath(p, t)}"
            if not re.fullmatch(r"[a-zA-Z0-9_.][a-zA-Z0-9_.-]*", f):
                b.report.error(where, "a name outside the format's characters")
            if os.path.islink(p):
                b.report.error(where, "a symlink")
            if f in files and not f.endswith((".png", ".pdf")):
                data = slurp(p, "rb")
                if b"\r" in data:
                    b.report.error(where, "a CR")
                if not data.endswith(b"\n"):
                    b.report.error(where, "no final line break")
                if data.startswith(b"\xef\xbb\xbf"):
                    b.report.error(where, "a byte-order mark")
                try:
                    data.decode("utf-8")
                except UnicodeDecodeError:
                    b.report.error(where, "not UTF-8")
    data = os.path.join(t, "data")
    for d in sorted(os.listdir(data)):
        if d not in ("sample", "secret"):
            b.report.error(f"{tn}/data/{d}", "data/ holds only sample/ and secret/")
            continue
        for f in sorted(os.listdir(os.path.join(data, d))):
            stem, ext = os.path.splitext(f)
            where, has = f"{tn}/data/{d}/{f}", lambda e: os.path.exists(os.path.join(data, d, stem + e))
            if ext == ".in" and not has(".ans"):
                b.report.error(where, "no answer")
            elif ext in (".ans", ".desc") and not has(".in"):
                b.report.error(where, "no input")
            elif ext not in (".in", ".ans", ".desc"):
                b.report.error(where, "not a test's file")
    y = model.load_yaml(os.path.join(t, "problem.yaml"))
    for k in y:
        if k not in KNOWN_KEYS:
            b.report.error(f"{tn}/problem.yaml", f"unknown key '{k}'")
    st = [f for f in os.listdir(os.path.join(t, "problem_statement")) if re.fullmatch(r"problem\.\w+\.tex", f)]
    if len(st) != 1 or not re.search(r"^\\problemname\{", slurp(os.path.join(t, "problem_statement", st[0])), re.M):
        b.report.error(f"{tn}/problem_statement", "not one statement with a \\problemname")
    if not os.path.exists(os.path.join(t, "problem_statement", "problem.pdf")):
        b.report.error(f"{tn}/problem_statement", "no problem.pdf (run the statements step)")


def zip_tree(b, folder, z, members):
    os.makedirs(os.path.dirname(z), exist_ok=True)
    subprocess.run(["cmake", "-E", "tar", "cf", z, "--format=zip", "--mtime=2026-01-01", "--", *members],
                   cwd=folder, check=True)
    unzip = os.path.join(b.work, "unzip")
    shutil.rmtree(unzip, ignore_errors=True)
    os.makedirs(unzip)
    subprocess.run(["cmake", "-E", "tar", "xf", z], cwd=unzip, check=True)
    return unzip


def same_tree(a, c):
    d = filecmp.dircmp(a, c, ignore=[])
    if d.left_only or d.right_only or d.diff_files or d.funny_files:
        return False
    _, mismatch, errors = filecmp.cmpfiles(a, c, d.common_files, shallow=False)
    return not mismatch and not errors and all(same_tree(os.path.join(a, s), os.path.join(c, s)) for s in d.common_dirs)


def step_zips(b):
    for t in (b.tree, b.ko):
        check_tree(b, t)
    if b.report.broken:
        return
    # DOMjudge keeps one statement and takes the problem's ID from the zip's
    # name: each language's tree goes in a zip of its own, both named tally.zip.
    for d in ("domjudge", "domjudge-ko", "kattis"):
        shutil.rmtree(os.path.join(b.out, d), ignore_errors=True)
    for name, t in (("domjudge", b.tree), ("domjudge-ko", b.ko)):
        z = os.path.join(b.out, name, "tally.zip")
        members = sorted(os.listdir(t))
        unzip = zip_tree(b, t, z, members)
        size = os.path.getsize(z)
        if size >= 30 << 20:
            b.report.error(rel(z), f"{size} bytes, over 30 MB")
        if not same_tree(unzip, t):
            b.report.error(rel(z), "does not hold its tree at its root")
        print(f"{name}/tally.zip: {size // 1024} KiB")
    z = os.path.join(b.out, "kattis", "tally.zip")
    unzip = zip_tree(b, b.out, z, ["tally"])
    if not same_tree(os.path.join(unzip, "tally"), b.tree):
        b.report.error(rel(z), "does not hold the tree as tally/")
    print(f"kattis/tally.zip: {os.path.getsize(z) // 1024} KiB")


# ---- gradescope: the autograder, a zip for each language --------------------------------------

GRADESCOPE = os.path.join(model.TOOLS, "gradescope")


def autograder_files(b, lang):
    """What the autograder's zip holds, each (its name in the zip, its bytes,
    whether it runs): setup.sh and run_autograder at the root, the grader and
    its settings, check and what it reads, the sources of the package's tools
    (setup.sh builds them on Gradescope's image), and every test with its
    answer and its description."""
    out = [("setup.sh", slurp(os.path.join(GRADESCOPE, "setup.sh"), "rb"), True),
           ("run_autograder", slurp(os.path.join(GRADESCOPE, "run_autograder"), "rb"), True),
           ("grade.py", slurp(os.path.join(GRADESCOPE, "grade.py"), "rb"), False),
           ("settings.ini", slurp(os.path.join(GRADESCOPE, f"settings.{lang}.ini"), "rb"), False),
           ("bin/check.py", slurp(os.path.join(b.bin, "check"), "rb"), False),
           ("src/tally.cpp", slurp(os.path.join(ROOT, "모범 답안.cpp"), "rb"), False),
           ("src/limits.h", slurp(os.path.join(SRC, "limits.h"), "rb"), False),
           ("src/generators/gen.cpp", slurp(os.path.join(SRC, "generators", "gen.cpp"), "rb"), False),
           ("src/validate.cpp", slurp(os.path.join(b.tree, "input_validators", "validate.cpp"), "rb"), False),
           ("src/measure.c", slurp(os.path.join(GRADESCOPE, "measure.c"), "rb"), False)]
    out += [(f"bin/{f}", slurp(os.path.join(b.bin, f), "rb"), False) for f in ("model.py", "words.json", "package.json")]
    for t in b.tests:
        name = b.files[t.name]
        out += [(f"tally/data/{name}{ext}", slurp(b.path(t, ext), "rb"), False) for ext in (".in", ".ans", ".desc")]
        if lang == "ko":
            out.append((f"tally-ko/data/{name}.desc", slurp(b.path(t, ".desc", b.ko), "rb"), False))
    return out


def step_gradescope(b):
    import zipfile

    d = os.path.join(b.out, "gradescope")
    shutil.rmtree(d, ignore_errors=True)
    os.makedirs(d)
    for lang, name in (("en", "tally-autograder.zip"), ("ko", "tally-autograder-ko.zip")):
        z = os.path.join(d, name)
        files = autograder_files(b, lang)
        with zipfile.ZipFile(z, "w") as f:  # each member's compression is its ZipInfo's
            for arc, data, runs in sorted(files):
                info = zipfile.ZipInfo(arc, date_time=(2026, 1, 1, 0, 0, 0))  # EPOCH's day: the same bytes each build
                info.external_attr = (0o100755 if runs else 0o100644) << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                f.writestr(info, data)
        with zipfile.ZipFile(z) as f:
            held = {i.filename: f.read(i) for i in f.infolist()}
        if held != {arc: data for arc, data, _ in files}:
            b.report.error(rel(z), "does not hold what was put in it")
        print(f"gradescope/{name}: {os.path.getsize(z) // 1024} KiB, {len(files)} files")


def main(argv):
    if any(a in ("-h", "--help") for a in argv[1:]):
        print(__doc__.strip())
        return 0
    if len(argv) < 4:
        print(__doc__.split("\n\n")[0] + "\n(build.py --help says more)", file=sys.stderr)
        return 2
    out, tally, cxx = os.path.realpath(argv[1]), os.path.realpath(argv[2]), argv[3]
    steps = argv[4:] or list(STEPS)
    for s in steps:
        if s not in STEPS:
            print(f"package: no step '{s}' (steps: {' '.join(STEPS)})", file=sys.stderr)
            return 2
    try:
        b = Build(out, tally, cxx)
    except (OSError, ValueError, ImportError) as e:
        print(f"package: {e}", file=sys.stderr)
        return 1
    ran, skipped = [], []
    for s in STEPS:
        if s not in steps:
            continue
        if b.report.broken:
            skipped.append(s)
            continue
        print(f"-- {s}", flush=True)
        if s != "data":
            b.need(s)
        globals()["step_" + s](b)
        ran.append(s)
    verdict = "all checks passed" if not b.report.errors else "checks FAILED (see above)"
    after = f" (not run, after those errors: {' '.join(skipped)})" if skipped else ""
    print(f"package: {' '.join(ran)}: {verdict}: {b.report.counts()}{after}",
          file=sys.stderr if b.report.errors else sys.stdout)
    return 1 if b.report.errors else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
