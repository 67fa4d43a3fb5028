"""The judge package as one model: where each of its facts is set, and how
each is read, for the build (build.py), check (check.py) and the page's
build (web/build.py). Python 3's standard library alone; problem.yaml is
YAML, so the build reads it with PyYAML (load_yaml), and writes what check
needs into bin/package.json (facts), so that check needs no PyYAML.

Where each fact is set (paths from problem/tally/, the package's sources,
laid out as the package tree that the build makes):
  limits.h            n, the values and the offsets: MAX_N, MIN_V, MAX_V,
                      MAX_OFFSET, read by name through `gen --limits`, since
                      gen and the validator are compiled from it
  .timelimit          the time limit, in seconds (a fraction is fine)
  problem.yaml        the memory limit (limits: memory:, in MiB), the names
                      in English and Korean, the licence and the rest
  data/tests.txt      the samples and the secret tests, in order, each with
                      its purpose in English and Korean (read_tests)
  data/data.sha256    the sums of every test's input and answer
  this file           the output limit, the languages, the kinds of
                      submission, the verdicts and check's words
"""
import json
import math
import os
import re
import subprocess
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(TOOLS))  # the repository, where this file is in problem/tools
SRC = os.path.join(ROOT, "problem", "tally")
OUTPUT_MIB = 8  # no judge here sets one: check's own, far above one number's worth

# ---- limits ------------------------------------------------------------------

LIMITS = ("MAX_N", "MIN_V", "MAX_V", "MAX_OFFSET")


def gen_limits(gen):
    """limits.h's limits by name, as `gen --limits` (compiled from it) reports them."""
    p = subprocess.run([gen, "--limits"], capture_output=True, text=True, check=True)
    got = dict(line.split() for line in p.stdout.splitlines())
    if sorted(got) != sorted(LIMITS):
        raise ValueError(f"gen --limits reports {sorted(got)}, not {list(LIMITS)}")
    return {k: int(v) for k, v in got.items()}


def read_timelimit(path):
    """The seconds in .timelimit: a positive number, a fraction allowed."""
    with open(path) as f:
        text = f.read().strip()
    if not re.fullmatch(r"\d+(\.\d+)?", text) or float(text) <= 0:
        raise ValueError(f"{path} holds '{text}', not a number of seconds")
    return float(text)


def load_yaml(path):
    import yaml  # PyYAML (Debian's python3-yaml): the build's alone

    with open(path, encoding="utf-8") as f:
        return yaml.safe_load(f)


def dump_yaml(data, path):
    """problem.yaml written again, every key kept, in the order it had."""
    import yaml

    with open(path, "w", encoding="utf-8") as f:
        yaml.safe_dump(data, f, sort_keys=False, allow_unicode=True, default_flow_style=False)


def write_facts(path, **facts):
    """What check needs of the package, beside it in bin/: its limits and time."""
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(facts, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(path + ".tmp", path)


def read_facts(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


# ---- how values are written ----------------------------------------------------

def grouped(n):
    """200000 as 200,000: as the statements, the documents and check write a count."""
    return f"{n:,}"


def tex(v):
    """A value as a statement writes it: a power of two, or one less, as such
    (2^{31} - 1), any other with a comma every three digits (200{,}000)."""
    a, s = abs(v), "-" if v < 0 else ""
    for k in range(16, 63):
        if a == 1 << k:
            return f"{s}2^{{{k}}}"
        if a == (1 << k) - 1:
            return f"-(2^{{{k}}} - 1)" if v < 0 else f"2^{{{k}}} - 1"
    return s + grouped(a).replace(",", "{,}")


def megabytes(b):
    """A size as check and the descriptions give it: 4.6 MB, 352 kB, 929 bytes."""
    if b < 10 << 10:
        return f"{b} bytes"
    return f"{b / 1e6:.1f} MB" if b >= 1e6 else f"{b / 1e3:.0f} kB"


# ---- the tests -------------------------------------------------------------------

class Test:
    """One test of tests.txt: a sample (`file`, an instance of the repository)
    or a secret test (`args`, the generator's), with its purpose in English
    and Korean and the line of tests.txt that names it."""

    def __init__(self, part, name, words, en, ko, line):
        self.part, self.name, self.en, self.ko, self.line = part, name, en, ko, line
        self.file = words[0] if part == "sample" else None
        self.args = None if part == "sample" else words

    def gen_args(self, limits):
        """The generator's arguments, MAX_N and the other limits' names put in."""
        return [str(limits[w]) if w in limits else w for w in self.args]

    def describe(self, lang, limits, size):
        """The purpose as a judge shows it: MAX_N (and any limit) written as a
        count, SIZE as the size of the test's input, `size` bytes."""
        text = self.ko if lang == "ko" else self.en
        # ASCII word boundaries: Hangul follows a limit in Korean ("점 MAX_N개").
        text = re.sub(r"\bSIZE\b", megabytes(size), text, flags=re.ASCII)
        return re.sub(r"\b(" + "|".join(LIMITS) + r")\b", lambda m: grouped(limits[m.group(1)]), text, flags=re.ASCII)


NAME = re.compile(r"[a-z0-9][a-z0-9-]*")


def entries(path, fault):
    """The entries of a list in the form of tests.txt and mistakes.txt: each
    line that is not a comment, (its number, its words, its English and its
    Korean), the English from the block of "# " lines above it and the
    Korean from its "#ko " lines. A line with no block of its own shares the
    block above it; a block that a blank line ends before any entry is the
    list's own. `fault(line, message)` is told of every line that breaks the form."""
    out, en, ko, fresh = [], [], [], True
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for i, l in enumerate(lines, 1):
        if l.startswith("#ko "):
            if fresh:
                en, ko, fresh = [], [], False
            ko.append(l[4:])
        elif l == "#" or l == "#ko":
            pass
        elif l.startswith("# "):
            if fresh:
                en, ko, fresh = [], [], False
            en.append(l[2:])
        elif l.startswith("#"):
            fault(i, f"a comment begins with '# ', or '#ko ' where it is Korean: {l}")
        elif not l.strip():
            if not fresh:
                en, ko = [], []  # a block that heads no entry is the list's own
        else:
            fresh = True
            out.append((i, l.split(), " ".join(en), " ".join(ko)))
    return out


def read_tests(path, fault):
    """tests.txt as a list of Tests, samples first, in its order. `fault(line,
    message)` is told of every line that breaks its form."""
    tests = []
    for i, words, en, ko in entries(path, fault):
        part = "sample" if words[0] == "sample" else "secret"
        if part == "sample":
            words = words[1:]
        if len(words) < 2:
            fault(i, f"'{' '.join(words)}' is not a name and its {'file' if part == 'sample' else 'generator'}")
            continue
        name = words[0]
        if not NAME.fullmatch(name):
            fault(i, f"'{name}' is not a test name (a-z, 0-9, -)")
            continue
        if any(t.name == name for t in tests):
            fault(i, f"'{name}' twice")
        if not en or not ko:
            fault(i, f"{name} has no description in English and Korean above it")
        if part == "sample" and any(t.part == "secret" for t in tests):
            fault(i, f"the sample {name} comes after a secret test: samples come first")
        tests.append(Test(part, name, words[1:], en, ko, i))
    return tests


class Mistake:
    """One entry of mistakes.txt: a wrong or too-slow submission (its kind,
    the folder, and its file), its mistake in English and Korean, the tests
    written to reject it (by name), and the line that names it."""

    def __init__(self, kind, file, en, ko, tests, line):
        self.kind, self.file, self.en, self.ko, self.tests, self.line = kind, file, en, ko, tests, line

    @property
    def path(self):
        return f"{self.kind}/{self.file}"


def read_mistakes(path, fault):
    """mistakes.txt as a list of Mistakes, in its order (the order of the
    documents' tables). `fault(line, message)` is told of every line that
    breaks its form; the build checks the rest against the submissions and
    the tests."""
    out = []
    for i, words, en, ko in entries(path, fault):
        kind, _, file = words[0].partition("/")
        if kind not in KINDS or kind == "accepted" or not file:
            fault(i, f"'{words[0]}' is not a wrong_answer/ or time_limit_exceeded/ submission")
            continue
        if not en or not ko:
            fault(i, f"{words[0]} has no mistake in English and Korean above it")
        if any(m.path == words[0] for m in out):
            fault(i, f"'{words[0]}' twice")
        out.append(Mistake(kind, file, en, ko, words[1:], i))
    return out


def samples():
    """The samples, in the order a student reads them: (name, instance, answer)."""
    out = []
    for t in read_tests(os.path.join(SRC, "data", "tests.txt"), lambda i, m: None):
        if t.part == "sample":
            base = os.path.join(ROOT, os.path.splitext(t.file)[0])
            with open(base + ".txt", encoding="utf-8", newline="") as f, \
                    open(base + ".ans", encoding="utf-8", newline="") as g:  # the bytes as they are
                out.append((t.name, f.read(), g.read().strip()))
    return out


def numbered(tests):
    """Each test's file name in the tree, without .in: sample/1-road, secret/01-tiny-1."""
    out, k = {}, {"sample": 0, "secret": 0}
    for t in tests:
        k[t.part] += 1
        out[t.name] = f"{t.part}/{k[t.part]:{'02' if t.part == 'secret' else ''}}-{t.name}"
    return out


# ---- languages -----------------------------------------------------------------

# Calls that open a file by a name written in the source, one pattern for
# each language: the group `name` is the file's name, and the call writes the
# file where a group whose name starts with w matched.
C_OPENS = (r'(?:\b(?:freopen|fopen|open)\s*\(|\b(?:std::)?(?:(?P<wstream>o)|i?)fstream\s*(?:\w+\s*)?[({])'
           r'\s*"(?P<name>[^"\\]+)"(?:\s*,\s*"(?:(?P<wmode>[wa])[^"]*|[^"]*)")?')
PY_OPENS = (r'\bopen\s*\(\s*[rRbBuU]*(?P<q>["\'])(?P<name>[^"\'\\]+)(?P=q)'
            r'(?:\s*,\s*(?:mode\s*=\s*)?[rRbBuU]*["\'](?:[^"\'wax]*(?P<wmode>[wax])|[^"\']*)["\'])?')
JAVA_OPENS = (r'\bnew\s+(?:(?P<wclass>FileWriter|FileOutputStream|PrintWriter|PrintStream)|File|FileReader|'
              r'FileInputStream|RandomAccessFile)\s*\(\s*"(?P<name>[^"\\]+)"')


# The judges a student is judged by, as --judge names them. The package is
# made for DOMjudge and Kattis; DOMjudge judges it with the package's own
# limits, so it is check's judge unless another is named. Each language's
# row says how each judge builds it, and where that was read.
# Their names, as a report says them, are words.json's (section "judges").
JUDGES = ("domjudge", "kattis", "baekjoon", "codeforces")
JUDGE = "domjudge"


class Judged:
    """How one judge builds a language: `flags`, put into the build where it
    says {flags} (the standard, and the macros the judge defines, such as
    ONLINE_JUDGE); `version`, the language's version there, where check can
    hold a source to it (Python's syntax and library); `name`, the judge's
    name for it; `read`, where these facts are published, as they read
    when this row was written."""

    def __init__(self, name, flags=(), version=None, read=""):
        self.name, self.flags, self.version, self.read = name, tuple(flags), version, read

    def defines(self, macro):
        return any(f == f"-D{macro}" or f.startswith(f"-D{macro}=") for f in self.flags)


class Language:
    """How a judge builds and runs a source of one kind, as check does, and
    what the other tools need to know of it. One row of LANGUAGES each:

    name, ext   its name and the extension of its sources; `aliases`, other
                extensions that are the same language (.cc for C++)
    build, run  the commands: {src} the source, {exe} the program built,
                {dir} a folder of the build's own, {main} the source's name
                without its extension, {python} this Python, {memory} the
                memory limit in MiB, {flags} the judge's flags (words of
                their own), {version} the judge's version of the language
    judges      how each judge of JUDGES builds it (a Judged each)
    tools       the programs that the build and the run need;
                `packages`, the Debian packages that give them
    share       an accepted solution may take 1/share of the time limit at most
    heap        the memory limit is the runtime's heap (-Xmx), not the address
                space, since the runtime reserves far more address space than
                it uses
    first_line  a pattern its first line must match, where a judge knows the
                language by it
    compiled    how to get the source as the compiler reads it, where a
                preprocessor drops parts of it (C and C++, with the judge's
                macros), so that check finds the files it still opens;
                `syntax`, how to build it only far enough to know whether a
                judge's compiler and linker take it (built to /dev/null, unoptimized)
    opens       the pattern of a call that opens a file by a name written in
                the source (see C_OPENS); `comments`, how comments are written
                ("c": // and /* */, "python"), so that a call in one is not counted
    page        (label, how the page builds it: "clang" or "python") where the
                page check/ runs it, else None; `lacks`, what the page says it
                lacks there (keys of words.json's "check page")
    example     a file name for the examples of the help"""

    def __init__(self, name, ext, build, run, tools, share, *, packages, opens, judges, comments="c", aliases=(),
                 heap=False, first_line=None, compiled=None, syntax=None, page=None, lacks=(), example=None):
        self.name, self.ext, self.aliases, self.build, self.run = name, ext, tuple(aliases), build, run
        self.tools, self.packages, self.share, self.heap = tools, packages, share, heap
        self.first_line, self.compiled, self.opens, self.comments = first_line, compiled, re.compile(opens), comments
        self.syntax, self.page, self.lacks, self.example = syntax, page, lacks, example or "solution" + ext
        self.judges = judges
        if set(judges) != set(JUDGES):
            raise ValueError(f"{name}: the judges {sorted(judges)}, not {sorted(JUDGES)}")

    @property
    def exts(self):
        return (self.ext,) + self.aliases

    def argv(self, which, judge=JUDGE, **where):
        """A command of the row with its words put in, as `judge` builds it:
        the word {flags} becomes the judge's flags, none or several words."""
        j = self.judges[judge]
        version = j.version or tuple(sys.version_info[:2])  # a judge of no set version: this one's
        v = ".".join(map(str, version))
        major, minor = version[:2]
        out = []
        for w in which:
            out += list(j.flags) if w == "{flags}" else [w.format(version=v, major=major, minor=minor, **where)]
        return out

    def facts(self):
        """What the page needs of it, as package.json holds it: how each judge builds it, too."""
        return {"name": self.name, "ext": self.ext, "exts": list(self.exts), "page": self.page and self.page[0],
                "habits": [{"pattern": p, "word": "habit " + k} for p, names, k in HABITS if self.name in names],
                "lacks": list(self.lacks), "example": self.example,
                "judges": {k: {"name": j.name, "flags": list(j.flags), "version": list(j.version or ()) or None,
                               "read": j.read} for k, j in self.judges.items()}}


# What each judge's page of languages says (DOMjudge: its default compile
# scripts, which an administrator may change). Baekjoon and Codeforces define
# ONLINE_JUDGE, so that a solution may keep its `#ifndef ONLINE_JUDGE
# freopen("input.txt", "r", stdin); #endif`; DOMjudge and Kattis do not.
DOMJUDGE = "DOMjudge's default compile scripts (jury interface: Executables)"
KATTIS = "https://open.kattis.com/languages"
BAEKJOON = "https://www.acmicpc.net/help/language"
CODEFORCES = "https://codeforces.com (the languages of its submit form)"
LANGUAGES = (
    Language("C++", ".cpp", ("g++", "{flags}", "-O2", "{src}", "-o", "{exe}"), ("{exe}",), ("g++",), 5,
             packages=("g++",), aliases=(".cc", ".cxx"), opens=C_OPENS,
             compiled=("g++", "{flags}", "-E", "{src}"),
             syntax=("g++", "{flags}", "-O0", "{src}", "-o", "/dev/null"),
             page=("C++17", "clang"), lacks=("exceptions", "threads", "gnu"),
             judges={"domjudge": Judged("gnu++17, g++'s own", ("-std=gnu++17",), read=DOMJUDGE),
                     "kattis": Judged("gnu++23", ("-std=gnu++23",), read=KATTIS),
                     "baekjoon": Judged("C++17, gnu++17", ("-std=gnu++17", "-DONLINE_JUDGE", "-DBOJ"), read=BAEKJOON),
                     "codeforces": Judged("GNU G++17, c++17", ("-std=c++17", "-DONLINE_JUDGE"), read=CODEFORCES)}),
    Language("C", ".c", ("gcc", "{flags}", "-O2", "{src}", "-o", "{exe}", "-lm"), ("{exe}",), ("gcc",), 5,
             packages=("gcc",), opens=C_OPENS, compiled=("gcc", "{flags}", "-E", "{src}"),
             syntax=("gcc", "{flags}", "-O0", "{src}", "-o", "/dev/null", "-lm"), page=("C", "clang"), lacks=("threads",),
             judges={"domjudge": Judged("gnu17, gcc's own", ("-std=gnu17",), read=DOMJUDGE),
                     "kattis": Judged("gnu11", ("-std=gnu11",), read=KATTIS),
                     "baekjoon": Judged("C11, gnu11", ("-std=gnu11", "-DONLINE_JUDGE", "-DBOJ"), read=BAEKJOON),
                     "codeforces": Judged("GNU GCC C11, c11", ("-std=c11", "-DONLINE_JUDGE"), read=CODEFORCES)}),
    # Python compiles nothing: its syntax is checked, as the judge's version
    # reads it, so that an error is a compile error as a judge's, told by its
    # own lines (where and what), not by the traceback of check's ast.parse.
    Language("Python 3", ".py",
             ("{python}", "-c", "import ast, sys, traceback\ntry:\n    ast.parse(open(sys.argv[1], 'rb').read(), "
              "sys.argv[1], feature_version=({major}, {minor}))\nexcept (SyntaxError, ValueError) as e:\n"
              "    sys.exit(''.join(traceback.format_exception_only(type(e), e)))", "{src}"),
             ("python3", "{src}"), ("python3",), 2, packages=("python3",), opens=PY_OPENS, comments="python",
             first_line=r"#!.*python3", page=("Python 3", "python"),
             judges={"domjudge": Judged("PyPy 3, the judgehost's", read=DOMJUDGE),
                     "kattis": Judged("PyPy 3.9", version=(3, 9), read=KATTIS),
                     "baekjoon": Judged("Python 3.11", version=(3, 11), read=BAEKJOON),
                     "codeforces": Judged("Python 3.8", version=(3, 8), read=CODEFORCES)}),
    Language("Java", ".java", ("javac", "{flags}", "-encoding", "UTF-8", "-d", "{dir}", "{src}"),
             ("java", "-Xmx{memory}m", "-Xss64m", "-cp", "{dir}", "{main}"), ("javac", "java"), 2,
             packages=("default-jdk-headless",), opens=JAVA_OPENS, heap=True, example="Main.java",
             judges={"domjudge": Judged("Java", read=DOMJUDGE), "kattis": Judged("Java", read=KATTIS),
                     "baekjoon": Judged("Java 11", ("--release", "11"), read=BAEKJOON),
                     "codeforces": Judged("Java", read=CODEFORCES)}),
)


# Calls of Python's library that a judge's older Python lacks: a pattern of
# the call, the version that has it first, and how to say it.
PYTHON_NEWER = (
    (r"\bmath\.(?:isqrt|prod|comb|perm|dist)\(", (3, 8), "math.isqrt, math.prod, math.comb"),
    (r"\bmath\.lcm\(|\bmath\.gcd\([^()]*,[^()]*,", (3, 9), "math.lcm, math.gcd of three or more"),
    (r"\.removeprefix\(|\.removesuffix\(|\bfunctools\.cache\b|\bfrom functools import .*\bcache\b", (3, 9),
     "str.removeprefix, functools.cache"),
    (r"\.bit_count\(|\bpairwise\(", (3, 10), "int.bit_count, itertools.pairwise"),
    (r"\bbisect(?:_left|_right)?\([^)]*\bkey=", (3, 10), "bisect with key="),
    (r"\bset_int_max_str_digits\(", (3, 11), "sys.set_int_max_str_digits"),
    (r"\bbatched\(", (3, 12), "itertools.batched"),
)


# What a Windows compiler (Visual Studio, Dev-C++) takes and a judge's Linux
# does not, or does otherwise: a pattern of the source (its comments
# blanked), the languages, and the key of check's words that says it
# ("habit KEY"). The page check/ says them too.
HABITS = (
    (r"#\s*include\s*<conio\.h>", ("C", "C++"), "conio"),
    (r"#\s*include\s*<windows\.h>", ("C", "C++"), "windows"),
    (r"\b(?:scanf_s|printf_s|fopen_s|gets_s)\s*\(", ("C", "C++"), "secure"),
    (r"\b__int64\b", ("C", "C++"), "int64"),
    (r"\bsystem\s*\(\s*\"(?:pause|cls)\"\s*\)", ("C", "C++"), "system"),
    (r"(?<![\w.])gets\s*\(", ("C", "C++"), "gets"),
    (r"\bfflush\s*\(\s*stdin\s*\)", ("C", "C++"), "fflush"),
)


# The time limit, by its rule: the slowest accepted solution of each
# language, measured on TIME_CORES cores (as a judge runs a solution, on a
# core or two of its own), times that language's multiple (its share above:
# an accepted one may take 1/share of the limit), times JUDGE_MARGIN, since
# a judge's machine may take twice as long as this one (an older processor,
# a judgehost that runs several judgings at once); the largest of these,
# rounded to the nearest whole second (half up), at least 1. Each time is the
# median of TIME_RUNS runs on that test, since one run here may be slowed by
# the machine's other work (Plain.java once took 1.15 s, twice its usual).
# Rounded up, the value would jump a second where a measurement here crosses
# a whole number (the slowest, plain.cpp, takes 0.28 to 0.31 s from one
# build to the next, so that the value is 2.8 to 3.1 s). The judge step measures the accepted
# submissions so and holds .timelimit to the rule: since a time measured
# here differs from one build to the next, by up to TIME_SPREAD times, it
# takes a .timelimit from the rule's value / TIME_SPREAD to the rule's value
# times TIME_SPREAD, rounded up, and names the rule's number outside that.
TIME_CORES = 2
TIME_RUNS = 3  # the runs of each language's slowest accepted submission, whose median on each test counts
JUDGE_MARGIN = 2
TIME_SPREAD = 1.5  # five builds here gave the rule's value 2.2 to 3.1 s, 1.4 times apart


def time_by_rule(slowest):
    """The rule's value and its number: slowest is {language name: seconds},
    the slowest accepted solution of each language on its slowest test."""
    value = max((JUDGE_MARGIN * lang.share * slowest[lang.name] for lang in LANGUAGES if lang.name in slowest),
                default=0.0)
    return value, max(1, math.floor(value + 0.5))


def language(path):
    """The Language of a source, by its extension; None for one no judge here takes."""
    ext = os.path.splitext(path)[1]
    return next((lang for lang in LANGUAGES if ext in lang.exts), None)


def languages_said(lang="en"):
    """The languages as the help and the messages list them: C++ (.cpp, .cc, .cxx), C (.c), ..."""
    return ", ".join(f"{l.name} ({', '.join(l.exts)})" for l in LANGUAGES)


# ---- the design of the tests ------------------------------------------------------
# check --tests holds every test to these rules, and the build runs it.

M64 = (1 << 64) - 1


def _boost(a, b):
    """boost::hash_combine as students copy it, over std::hash<int> (the value,
    sign-extended to 64 bits), from seed 0: for a, then for b."""
    seed = 0
    for v in (a, b):
        seed ^= ((v & M64) + 0x9e3779b9 + ((seed << 6) & M64) + (seed >> 2)) & M64
    return seed


# Hashes of a key (dx, dy) that students copy, each as C++ computes it in a
# std::size_t over std::hash<int>. For each, some test of MAX_N points has
# MAX_N / 2 different keys or more on one value, so that a hash table with it
# holds them in one bucket and times out.
HASHES = (
    ("first ^ second", lambda a, b: (a ^ b) & M64),  # also Java's Map.entry and AbstractMap.SimpleEntry
    ("first + second", lambda a, b: (a + b) & M64),
    ("31 * first + second", lambda a, b: (31 * a + b) & M64),  # Java's Objects.hash, List.of, records, plus a constant
    ("h1 ^ (h2 << 1)", lambda a, b: (a & M64) ^ ((b << 1) & M64)),  # cppreference's example of std::hash
    ("boost::hash_combine", _boost),
)
ONE_BUCKET = 0.5  # the least share of MAX_N that many different keys on one value of a hash make

# The key packed into one long long, as students pack it, each as C++
# computes it (a negative one as std::size_t, 2^64 more). Where the
# second component is negative the two differ by 2^32.
PACKINGS = (
    ("(long long)dx << 32 | (unsigned)dy", lambda a, b: ((a << 32) | (b & 0xFFFFFFFF)) & M64),
    ("dx * 2^32 + dy", lambda a, b: (a * (1 << 32) + b) & M64),
)
# How the hash tables of libstdc++ (GCC 12) that students put a packed key in
# grow as keys come in, one at a time: (k, count), the count of buckets from
# the k-th key on, (0, count) the empty table's. Measured by
# problem/tools/tables.cpp, which the data step runs with the build's
# compiler and holds these to. Both hash a long long as itself.
#   unordered_map  std::unordered_map<long long, int>: its prime rehash policy,
#                  a prime count about twice as large where the keys come to
#                  outnumber the buckets; a key's bucket is its hash mod count
#   gp_hash_table  __gnu_pbds::gp_hash_table<long long, int> with its
#                  defaults: a power of two, twice as large where the keys
#                  come to half of it; a key's slot is its hash's low bits
#                  (mask count - 1), then linear probing
UNORDERED_MAP = ((0, 1), (1, 13), (14, 29), (30, 59), (60, 127), (128, 257), (258, 541), (542, 1109), (1110, 2357),
                 (2358, 5087), (5088, 10273), (10274, 20753), (20754, 42043), (42044, 85229), (85230, 172933),
                 (172934, 351061), (351062, 712697), (712698, 1447153), (1447154, 2938679))
GP_HASH_TABLE = ((0, 8),) + tuple((1 << k, 1 << (k + 2)) for k in range(2, 24))
# For each packing and each table, some test of MAX_N points has MAX_N / 2
# different keys or more on one bucket (one slot) of a count that the table
# reaches for MAX_N keys, where it holds MAX_N / 2 keys or more: keys that
# all come to one bucket make each insertion walk all the keys before it.
TABLES = (
    ("unordered_map", UNORDERED_MAP, "bucket", lambda v, count: v % count),
    ("gp_hash_table", GP_HASH_TABLE, "slot", lambda v, count: v & (count - 1)),
)


def counts_reached(growth, n, least):
    """The counts of buckets that a table of `growth` goes through as n keys
    come in, each where it holds `least` keys or more before the next."""
    out = []
    for i, (k, count) in enumerate(growth):
        most = min(n, growth[i + 1][0] - 1) if i + 1 < len(growth) else n  # the most keys it holds at this count
        if k <= n and most >= least:
            out.append(count)
    return out


# The pivot rules of a quicksort that students write, each with the partition
# that comes with it (gen's adversaries follow the same): for each, some test
# of MAX_N points makes that quicksort take MAX_N^2 / 8 comparisons or more,
# as check simulates it on the test's keys; gen's adversary of a rule builds
# such an order by following the sort (gen.cpp, adversary()).
QUICKSORTS = (
    ("first", "the first key of the part, Lomuto's partition"),
    ("last", "the last key of the part, Lomuto's partition"),
    ("middle", "the key at (lo + hi) / 2, Hoare's partition"),
    ("median3", "the median of the first, middle and last keys, sorted into their places, Hoare's partition"),
)
QUADRATIC = 1 / 8  # the least share of MAX_N^2 comparisons that makes a quicksort quadratic on a test


def int32(v):
    """v as a 32-bit int holds it, wrapped as C++ and Java wrap it."""
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v >> 31 else v


def _axis_key(dx, dy):
    """The key of a point that `dx * dy == 0` in int took for one on an axis:
    g = dx + dy, in int, and each component divided by it as int divides, to 0."""
    g = int32(dx + dy)
    if g == 0:
        return "crash"  # a division by zero: the solution stops
    q = lambda a: abs(a) // abs(g) * (1 if (a < 0) == (g < 0) else -1)
    return (q(dx), q(dy))


# The traps of overflow in a product of the components computed in int: for
# each, some points of a small test (n at most SMALL_TEST) wrap it to 0 where
# it is not 0, so that a solution misled by it answers otherwise there (and
# divides by no 0): each trap in a test of its own, none left to the chance of
# a large random test. Each: the expression, whether a point (dx, dy) wraps
# it, and what a solution misled by it makes of such a point (its key, or
# None where it leaves the point out).
TRAPS = (
    ("dx * dy", lambda dx, dy: dx * dy != 0 and int32(dx * dy) == 0, _axis_key),  # the axis test dx * dy == 0
    ("dx * dx + dy * dy", lambda dx, dy: int32(dx * dx + dy * dy) == 0, lambda dx, dy: None),  # the reference point's
)
SMALL_TEST = 1000

# The lines beside the reference point, the row above and below, the column
# left and right: each holds MAX_N / 4 different keys or more in some test of
# MAX_N points, so that every orientation of a line of keys is there, and a
# hash that is weak in one of them (low bits alike on a row) meets it. Each:
# its name, the component that its keys share (0: dx, 1: dy), and its value.
SIDES = (("row y0 + 1", 1, 1), ("row y0 - 1", 1, -1), ("column x0 + 1", 0, 1), ("column x0 - 1", 0, -1))
SIDE_SHARE = 0.25
# The orders of keys in the input that some test of MAX_N points has, each
# key (dx, dy) compared as a pair: a quicksort with a first or last pivot,
# or a search tree that is never balanced, is quadratic on each.
ORDERS = ("increasing", "decreasing", "one key")
ANSWER_ONE = 2  # tests whose answer is 1 at least: a best count that starts or stays at 0 fails two


# ---- verdicts and kinds of submission ----------------------------------------------

# The folders of submissions/: the verdict each must get on some test, and
# those it must never get. A wrong one is rejected by two tests at least, so
# that no verdict rests on one lucky test.
KINDS = {
    "accepted": {"needs": None, "never": {"WA", "TLE", "MLE", "RTE", "OLE", "CE"}},
    "wrong_answer": {"needs": "WA", "never": {"TLE", "MLE", "RTE", "OLE", "CE"}},
    "time_limit_exceeded": {"needs": "TLE", "never": {"MLE", "RTE", "CE"}},
}
LEAST_REJECTIONS = 2


def write_result(f, test, code, took, reason, peak=None):
    """One line of check --report: the test, the verdict's code, the seconds,
    the most memory in MiB (- where it is not known), the reason."""
    f.write(f"{test}\t{code}\t{took:.3f}\t{'-' if peak is None else peak}\t{reason}\n")
    f.flush()


def read_results(path):
    """check --report's lines as (test, code, seconds, reason, MiB or None)."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            test, code, took, peak, reason = line.rstrip("\n").split("\t", 4)
            out.append((test, code, float(took), reason, None if peak == "-" else int(peak)))
    return out


# ---- words -------------------------------------------------------------------------

WORDS_FILE = os.path.join(TOOLS, "words.json")  # beside this file, in problem/tools and in the built bin/


def load_words(path=WORDS_FILE):
    """Every sentence that check, tally.html and check/ show, in English and
    Korean: {section: {key: {"en": ..., "ko": ...}}}, each text with its
    placeholders written {name}."""
    with open(path, encoding="utf-8") as f:
        return json.load(f)


WORDS = load_words()
VERDICTS = {code: (w["en"], w["ko"]) for code, w in WORDS["verdicts"].items()}  # code: (English, Korean), as judges name them
PLACEHOLDER = re.compile(r"\{(\w+)\}")


def fill(text, /, **kw):
    """A text with its placeholders put in: {name} by str(kw[name]). The
    caller formats each number, so that the pages fill the same texts alike."""
    return PLACEHOLDER.sub(lambda m: str(kw[m.group(1)]), text)


if __name__ == "__main__":
    # model.py packages: the Debian packages that give the languages' tools
    # this machine lacks, for .ci/run (and a judge's setup) to install.
    import shutil

    if sys.argv[1:] != ["packages"]:
        sys.exit("usage: model.py packages")
    print(" ".join(p for lang in LANGUAGES if any(shutil.which(t) is None for t in lang.tools) for p in lang.packages))
