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

    def describe(self, lang, limits):
        """The purpose as a judge shows it: MAX_N (and any limit) written as a count."""
        text = self.ko if lang == "ko" else self.en
        # ASCII word boundaries: Hangul follows a limit in Korean ("점 MAX_N개").
        return re.sub(r"\b(" + "|".join(LIMITS) + r")\b", lambda m: grouped(limits[m.group(1)]), text, flags=re.ASCII)


NAME = re.compile(r"[a-z0-9][a-z0-9-]*")


def read_tests(path, fault):
    """tests.txt as a list of Tests, samples first, in its order. `fault(line,
    message)` is told of every line that breaks its form."""
    tests, en, ko, fresh = [], [], [], True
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
                en, ko = [], []  # a block that heads no test is the list's own
        else:
            words = l.split()
            part = "sample" if words[0] == "sample" else "secret"
            if part == "sample":
                words = words[1:]
            fresh = True
            if len(words) < 2:
                fault(i, f"'{l}' is not a name and its {'file' if part == 'sample' else 'generator'}")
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
            tests.append(Test(part, name, words[1:], " ".join(en), " ".join(ko), i))
    return tests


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

class Language:
    """How a judge builds and runs a source of one kind, as check does.
    In `build` and `run`: {src} the source, {exe} the program built, {dir} a
    folder of the build's own, {main} the source's name without its
    extension, {python} this Python, {memory} the memory limit in MiB.
    `heap`: the memory limit is the runtime's heap (-Xmx), not the address
    space, since the runtime reserves far more address space than it uses.
    `share`: an accepted solution may take 1/share of the time limit at most.
    `first_line`: a pattern its first line must match, where a judge knows
    the language by it.
    `compiled`: how to get the source as the compiler reads it, where a
    preprocessor drops parts of it (C and C++, with ONLINE_JUDGE defined), so
    that check finds the files it still opens (see opens)."""

    def __init__(self, name, ext, build, run, tools, share, heap=False, first_line=None, compiled=None):
        self.name, self.ext, self.build, self.run, self.tools = name, ext, build, run, tools
        self.share, self.heap, self.first_line, self.compiled = share, heap, first_line, compiled

    def argv(self, which, **where):
        return [w.format(**where) for w in which]


# C and C++ are compiled with ONLINE_JUDGE defined, as Codeforces and Korean
# judges (Baekjoon) compile them, so that a solution may keep its
# `#ifndef ONLINE_JUDGE freopen("input.txt", "r", stdin); #endif`.
LANGUAGES = (
    Language("C++", ".cpp", ("g++", "-std=c++17", "-O2", "-DONLINE_JUDGE", "{src}", "-o", "{exe}"), ("{exe}",),
             ("g++",), 5, compiled=("g++", "-std=c++17", "-DONLINE_JUDGE", "-E", "{src}")),
    Language("C", ".c", ("gcc", "-O2", "-DONLINE_JUDGE", "{src}", "-o", "{exe}", "-lm"), ("{exe}",), ("gcc",), 5,
             compiled=("gcc", "-DONLINE_JUDGE", "-E", "{src}")),
    # Python compiles nothing: its syntax is checked, so that an error is a compile error as a judge's.
    Language("Python 3", ".py",
             ("{python}", "-c", "import ast, sys; ast.parse(open(sys.argv[1], 'rb').read(), sys.argv[1])", "{src}"),
             ("python3", "{src}"), ("python3",), 2, first_line=r"#!.*python3"),
    Language("Java", ".java", ("javac", "-encoding", "UTF-8", "-d", "{dir}", "{src}"),
             ("java", "-Xmx{memory}m", "-Xss64m", "-cp", "{dir}", "{main}"), ("javac", "java"), 2, heap=True),
)


def language(path):
    """The Language of a source, by its extension; None for one no judge here takes."""
    ext = os.path.splitext(path)[1]
    return next((lang for lang in LANGUAGES if lang.ext == ext), None)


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
# The orders of keys in the input that some test of MAX_N points has, each
# key (dx, dy) compared as a pair: a quicksort with a first or last pivot,
# or a search tree that is never balanced, is quadratic on each.
ORDERS = ("increasing", "decreasing", "one key")
ANSWER_ONE = 2  # tests whose answer is 1 at least: a best count that starts or stays at 0 fails two


# ---- verdicts and kinds of submission ----------------------------------------------

VERDICTS = {  # code: (English, Korean), as judges name them
    "AC": ("accepted", "맞았습니다!!"),
    "WA": ("wrong answer", "틀렸습니다"),
    "TLE": ("time limit exceeded", "시간 초과"),
    "MLE": ("memory limit exceeded", "메모리 초과"),
    "RTE": ("run-time error", "런타임 에러"),
    "OLE": ("output limit exceeded", "출력 초과"),
    "CE": ("compile error", "컴파일 에러"),
}

# The folders of submissions/: the verdict each must get on some test, and
# those it must never get. A wrong one is rejected by two tests at least, so
# that no verdict rests on one lucky test.
KINDS = {
    "accepted": {"needs": None, "never": {"WA", "TLE", "MLE", "RTE", "OLE", "CE"}},
    "wrong_answer": {"needs": "WA", "never": {"TLE", "MLE", "RTE", "OLE", "CE"}},
    "time_limit_exceeded": {"needs": "TLE", "never": {"MLE", "RTE", "CE"}},
}
LEAST_REJECTIONS = 2


def write_result(f, test, code, took, reason):
    """One line of check --report: the test, the verdict's code, the seconds, the reason."""
    f.write(f"{test}\t{code}\t{took:.3f}\t{reason}\n")
    f.flush()


def read_results(path):
    """check --report's lines as (test, code, seconds, reason)."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            test, code, took, reason = line.rstrip("\n").split("\t", 3)
            out.append((test, code, float(took), reason))
    return out


# ---- check's words -------------------------------------------------------------------

TEXT = {
    "head": ("check: {name}, time limit {t:g} s, memory {m} MiB, output {o} MiB",
             "check: {name}, 시간 제한 {t:g}초, 메모리 제한 {m} MB, 출력 제한 {o} MB"),
    "secs": ("{s:5.2f} s", "{s:5.2f}초"),
    "over time": ("over {t:g} s", "{t:g}초 초과"),
    "over output": ("over {o} MiB", "{o} MB 초과"),
    "signal": ("signal {sig}", "시그널 {sig}"),
    "status": ("exit status {rc}", "종료 코드 {rc}"),
    "over memory": ("over {m} MiB", "{m} MB 초과"),
    "takes": (": it takes {p} MiB", ": {p} MB 사용"),
    "over address space": ("over {m} MiB of address space", "주소 공간 {m} MB 초과"),
    "printed": ("printed {got}, expected {want}", "출력 {got}, 정답 {want}"),
    "nothing": ("nothing", "없음"),
    "compile error": ("compile error:\n{lines}", "컴파일 에러:\n{lines}"),
    "all passed": ("accepted: every test of {n} passed", "맞았습니다!!: 테스트 {n}개를 모두 통과했습니다"),
    "rejected on": ("{v} on {name}", "{name}: {v}"),
    "rejected by": (" ({k} tests rejected it)", " (거부한 테스트 {k}개)"),
    "not shrunk": ("The test has {n} points ({size}). Only a wrong answer is shrunk to a counterexample.",
                   "이 테스트는 점 {n}개({size})입니다. 반례는 '틀렸습니다'일 때만 찾습니다."),
    "past array": ("A run-time error on a test this large is often an array or a buffer smaller than the "
                   "input: reading or writing past its end.",
                   "이렇게 큰 테스트의 런타임 에러는 흔히 입력보다 작은 배열이나 버퍼의 끝을 넘어 읽거나 쓸 때 "
                   "납니다."),
    "memory": ("The solution takes more than the memory limit of {m} MiB. This exercise needs little: a count for "
               "each key that occurs, a few MiB even for {n} points. Over the limit there is usually an array "
               "indexed by the values (their range is 2^32), a table of every pair of points, or a list that grows "
               "without end.",
               "풀이가 메모리 제한 {m} MB보다 많은 메모리를 씁니다. 이 문제에 드는 메모리는 많지 않습니다. 나오는 "
               "대표 벡터마다 개수 하나씩이면 되고, 점이 {n}개여도 몇 MB입니다. 제한을 넘는 풀이에는 흔히 좌표 값을 "
               "첨자로 쓰는 배열(값의 범위는 2^32), 모든 점 쌍의 표, 끝없이 커지는 리스트가 있습니다."),
    "opens": ("The solution opens files that a judge does not give it: {files}. A judge gives the input on "
              "standard input, takes the answer from standard output, and runs the solution in an empty folder, so "
              "what it printed here says nothing of its answer, and check shrinks nothing.",
              "이 풀이는 채점 시스템이 주지 않는 파일을 엽니다: {files}. 채점 시스템은 입력을 표준 입력으로 주고 답을 "
              "표준 출력에서 받으며, 풀이를 빈 폴더에서 실행합니다. 그래서 여기서 출력한 것으로는 답이 맞는지 알 수 "
              "없으므로 반례를 찾지 않습니다."),
    "opened": ("{name} (line {line}, {how})", "{name}({line}번째 줄, {how})"),
    "reads": ("read", "읽기"),
    "writes": ("written", "쓰기"),
    "guard": ("Use the standard streams, or put each such call between #ifndef ONLINE_JUDGE and #endif: check "
              "compiles C and C++ with ONLINE_JUDGE defined, as Codeforces and Korean judges such as Baekjoon do "
              "(DOMjudge and Kattis do not).",
              "표준 입출력을 쓰거나, 파일을 여는 줄을 #ifndef ONLINE_JUDGE와 #endif 사이에 넣으세요. check는 "
              "Codeforces나 백준 같은 한국 채점 사이트처럼 ONLINE_JUDGE를 정의하고 C와 C++를 컴파일합니다(DOMjudge와 "
              "Kattis는 정의하지 않습니다)."),
    "streams": ("Read standard input and write standard output instead.", "표준 입력에서 읽고 표준 출력에 쓰세요."),
    "purpose": ("What {name} is for:", "{name} 테스트의 목적:"),
    "shrinking": ("shrinking: {n} points, removing {c} at a time, {r} runs",
                  "줄이는 중: 점 {n}개, {c}개씩 빼 보는 중, {r}번 실행"),
    "moving": ("shrinking: moving point {i} of {n}, {r} runs", "줄이는 중: 점 {n}개 중 {i}번째를 옮기는 중, {r}번 실행"),
    "shrunk": ("shrunk from {a} points to {b} in {r} runs: {how}, {t:.1f} s in all",
               "점 {a}개짜리 {src} 점 {b}개짜리 반례로 줄였습니다({r}번 실행, 총 {t:.1f}초). {how}"),
    "a test": ("a test", "테스트를"),
    "a random one": ("a random instance", "랜덤 입력을"),
    "minimal": ("no single point can be removed", "어느 점을 더 빼도 답이 맞게 됩니다."),
    "bound runs": ("stopped at the bound of {runs} runs", "{runs}번 실행 한도에 걸려 멈췄습니다."),
    "bound time": ("stopped at the bound of {s} s", "{s}초 한도에 걸려 멈췄습니다."),
    "empty": ("The test has no points: there is nothing to shrink.", "이 테스트는 점이 없어 줄일 것이 없습니다."),
    "instance": ("The instance, as a judge's input:", "반례 (채점 입력 형식):"),
    "expected": ("expected {want}, received {got}", "정답 {want}, 출력 {got}"),
    "keys of": ("The model answer's keys, from the reference point ({x0}, {y0}):",
                "기준점 ({x0}, {y0})에서 본 모범 답안의 대표 벡터:"),
    "columns": (("point", "offset", "gcd", "key"), ("점", "변위", "gcd", "대표 벡터")),
    "key points": (("key", "points"), ("대표 벡터", "점 개수")),
    "largest": ("  <- the largest", "  <- 가장 많음"),
    "no points": ("  no points: the answer is 0", "  점이 없으므로 답은 0입니다"),
    "too large": ("The instance has {n} points ({size}), too many to show: it is in {file}.",
                  "반례는 점 {n}개({size})라 화면에 다 보여 줄 수 없어 {file}에 저장했습니다."),
    "stays large": ("It stays large: a solution that is right on small inputs and wrong on large ones often "
                    "reads or keeps only a part of the input, in a fixed buffer or an array smaller than n.",
                    "줄여도 반례가 큽니다. 작은 입력에서는 맞고 큰 입력에서만 틀리는 풀이는 흔히 입력의 일부만 "
                    "읽거나 저장합니다. 크기가 고정된 버퍼나 n보다 작은 배열이 그 예입니다."),
    "top keys": ("The model answer's largest keys, from the reference point ({x0}, {y0}):",
                 "기준점 ({x0}, {y0})에서 본 대표 벡터 중 점이 가장 많은 것(모범 답안 기준):"),
    "more keys": ("  ... and {k} keys more", "  ... 그 밖의 대표 벡터 {k}개"),
    "written": ("written to {file}", "{file}에 저장했습니다."),
    "draw": ("To draw it: {cmd}", "그림으로 보려면: {cmd}"),
    "draw save": ("To draw it, save it with --out FILE, then: {cmd}",
                  "그림으로 보려면 --out FILE로 저장한 다음: {cmd}"),
    "random": ("random: {k} instances, seed {s}", "랜덤: 입력 {k}개, 시드 {s}"),
    "random found": ("{v} on a random instance ({fam} family, {n} points, instance {k} of seed {s}): {reason}",
                     "랜덤 입력에서 {v} ({fam} 종류, 점 {n}개, 시드 {s}의 {k}번째 입력): {reason}"),
    "random nothing": ("random: nothing found in {k} instances (seed {s})",
                       "랜덤 입력 {k}개에서 반례를 찾지 못했습니다 (시드 {s})"),
    "interrupted": ("check: interrupted", "check: 중단했습니다"),
    "one solution": ("give one solution: a source file, or --cmd 'COMMAND'",
                     "풀이 파일을 하나 지정하세요: 소스 파일, 또는 --cmd 'COMMAND'"),
    "no file": ("{f}: no such file", "{f}: 그런 파일이 없습니다"),
    "unknown kind": ("{f}: unknown kind of source ({exts}), or use --cmd",
                     "{f}: 알 수 없는 종류의 소스입니다({exts}), 아니면 --cmd를 쓰세요"),
    "needs tool": ("{tool} is needed to build {f}, and is not installed",
                   "{f}을(를) 빌드하려면 {tool}이(가) 필요한데, 설치되어 있지 않습니다"),
    "not built": ("the judge package is not built ({path}): run cmake --workflow --preset check",
                  "채점 패키지가 빌드되지 않았습니다({path}). cmake --workflow --preset check를 실행하세요"),
    "count": ("--random takes a count of 0 or more", "--random에는 0 이상의 수를 주세요"),
    "margin": ("--margin takes a factor of 1 or more", "--margin에는 1 이상의 배수를 주세요"),
    "tests head": (("test", "n", "bytes", "answer", "runner-up", "winning key"),
                   ("테스트", "n", "바이트", "답", "두 번째", "가장 많은 대표 벡터")),
    "more winners": (" and {k} more", " 외 {k}개"),
    "bounds": ("bounds reached (the first test that reaches each):", "닿은 경계 (각 경계에 처음 닿는 테스트):"),
    "bound missing": ("not reached by any test: {b}", "어느 테스트도 닿지 않음: {b}"),
    "tie": ("{name}: {k} keys share the largest count {c}, and its name does not say ties",
            "{name}: 대표 벡터 {k}개가 가장 큰 개수 {c}를 함께 갖는데, 이름에 ties가 없습니다"),
    "answer differs": ("{name}: the keys give {mine}, but the answer file says {ans}",
                       "{name}: 대표 벡터로 센 답은 {mine}인데, 답 파일은 {ans}입니다"),
    "hashes": ("hashes that a test of {n} points sends to one value (the test with the most keys on one):",
               "점 {n}개짜리 테스트가 한 값으로 모는 해시 (한 값에 대표 벡터가 가장 많은 테스트):"),
    "keys on one": ("{k} keys on one value", "한 값에 대표 벡터 {k}개"),
    "hash missing": ("no test of {n} points sends half as many keys to one value of {h}",
                     "점 {n}개짜리 테스트 가운데 그 절반만큼의 대표 벡터를 {h}의 한 값으로 모는 것이 없음"),
    "orders": ("orders of the keys in a test of {n} points:", "점 {n}개짜리 테스트의 대표 벡터 순서:"),
    "order missing": ("no test of {n} points has its keys in the order: {o}",
                      "점 {n}개짜리 테스트 가운데 대표 벡터가 이 순서인 것이 없음: {o}"),
    "answer one": ("tests with the answer 1: {names}", "답이 1인 테스트: {names}"),
    "answer one few": ("{k} tests with the answer 1, fewer than {m}", "답이 1인 테스트가 {k}개로 {m}개보다 적음"),
    "tests ok": ("the tests follow the package's rules: one winner in each (but where the name says ties), "
                 "every bound reached, every hash and order met, the answer 1 twice",
                 "테스트가 패키지의 규칙을 지킵니다: 각 테스트에 가장 많은 대표 벡터가 "
                 "하나(이름에 ties가 있는 것은 빼고), 모든 경계에 닿음, 모든 해시와 순서를 다룸, 답 1이 두 번 이상"),
}
