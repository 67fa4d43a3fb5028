#!/usr/bin/env python3
"""check_test.py PACKAGE: the tests of check, run on the built judge package
(PACKAGE is build/package): every submission of the package gets its verdict,
every wrong one an instance that the validator accepts and that it answers
otherwise than tally, each kind of failure its verdict and status in English
and in Korean, every report stays within a screenful or two, and the
student's preset builds check with no TeX."""
import concurrent.futures
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

PKG = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/package")
BIN = os.path.join(PKG, "bin")
TREE = os.path.join(PKG, "tally")
SUBS = os.path.join(TREE, "submissions")
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
with open(os.path.join(BIN, "package.json")) as f:
    FACTS = json.load(f)  # the package's limits, which the build wrote for check
sys.path.insert(0, BIN)
import model  # noqa: E402: the package's model, beside check: its languages
MAX_N, MEMORY, TIME = FACTS["limits"]["MAX_N"], FACTS["memory"], f"{FACTS['time']:g}"
# The instance of each of these has two points at most: one pair of points shows the mistake.
TWO_POINTS = {"std_gcd.cpp", "lines.cpp", "signed_euclid.cpp", "axes_not_reduced.cpp", "points_once.cpp"}
LINES = 100  # the most lines that check prints, whatever the solution does
JOBS = max(2, len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 2)


def check(*args, timeout=400, cwd=None, env=None):
    p = subprocess.run([os.path.join(BIN, "check"), *args], stdin=subprocess.DEVNULL, capture_output=True,
                       text=True, timeout=timeout, cwd=cwd, env=env)
    return p.returncode, p.stdout, p.stderr


def run(argv, text):
    return subprocess.run(argv, input=text.encode(), capture_output=True, timeout=60)


def slurp(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def tokens(b):
    return b.decode().split()


def submissions(kind):
    d = os.path.join(SUBS, kind)
    return [os.path.join(d, f) for f in sorted(os.listdir(d))]


def parallel(fn, items):
    """fn on every item, JOBS at a time: each is a process of its own."""
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        return list(pool.map(fn, items))


def built(src, d):
    """The command that runs a source, built here as a judge builds it, by the package's table of languages."""
    lang = model.language(src)
    name = os.path.splitext(os.path.basename(src))[0]
    where = {"src": src, "exe": os.path.join(d, name + ".bin"), "dir": os.path.join(d, name + ".classes"),
             "main": name, "python": sys.executable, "memory": MEMORY}
    os.makedirs(where["dir"], exist_ok=True)
    subprocess.run(lang.argv(lang.build, model.JUDGE, **where), check=True)
    return lang.argv(lang.run, model.JUDGE, **where)


class Scratch(unittest.TestCase):
    """A test with a scratch folder of its own, self.dir."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()

    def bounded(self, stdout):
        self.assertLessEqual(len(stdout.splitlines()), LINES, stdout[-2000:])

    def source(self, name, text):
        """A source of the test's own, written into its scratch folder."""
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(text)
        return path


class Submissions(Scratch):
    def test_wrong_answers_shrink_to_an_instance_they_get_wrong(self):
        def one(src):
            out = os.path.join(self.dir, os.path.basename(src) + ".in")
            start = time.monotonic()
            return src, out, check(src, "--out", out), time.monotonic() - start

        for src, out, (code, stdout, _), took in parallel(one, submissions("wrong_answer")):
            name = os.path.basename(src)
            with self.subTest(name):
                self.assertEqual(code, 1, stdout)
                self.assertRegex(stdout, r"\nwrong answer on (sample|secret)/", stdout)
                self.bounded(stdout)
                text = slurp(out)
                self.assertEqual(run([os.path.join(BIN, "validate")], text).returncode, 42, text[:500])
                want, got = run([os.path.join(BIN, "tally")], text), run(built(src, self.dir), text)
                self.assertNotEqual(tokens(got.stdout), tokens(want.stdout), text[:500])
                n = int(text.split()[2])
                if n <= 20:
                    self.assertIn(text, stdout, "a small instance is shown as it is written")
                else:  # too large to show: where it is, and its largest keys
                    self.assertIn(f"it is in {out}", stdout)
                    self.assertIn("largest keys", stdout)
                if name in TWO_POINTS:
                    self.assertLessEqual(n, 2, text)
                print(f"{name}: {n} points, {took:.1f} s", file=sys.stderr)

    def test_too_slow_ones_time_out_and_say_what_the_test_is_for(self):
        runs = parallel(lambda src: (src, check(src)), submissions("time_limit_exceeded"))
        for src, (code, stdout, _) in runs:
            with self.subTest(os.path.basename(src)):
                self.assertEqual(code, 1, stdout)
                m = re.search(r"\ntime limit exceeded on (secret/\S+)\n", stdout)
                self.assertTrue(m, stdout)
                self.assertIn(f"The test has {MAX_N:,} points", stdout)
                self.assertIn("Only a wrong answer is shrunk", stdout)
                desc = slurp(os.path.join(TREE, "data", m.group(1) + ".desc")).split()
                self.assertIn(f"What {m.group(1)} is for:", stdout)
                self.assertEqual(stdout.split(" is for:\n", 1)[1].split(), desc, "the test's description, whole")
                self.bounded(stdout)
        # The line tests say whose hash they defeat, and what passes.
        hash31 = dict(runs)[os.path.join(SUBS, "time_limit_exceeded", "hash_31.cpp")][1]
        self.assertIn("31 dx + dy", hash31)
        self.assertIn("TreeMap", hash31)

    def test_accepted_ones_pass(self):
        for src, (code, stdout, _) in parallel(lambda s: (s, check(s)), submissions("accepted")):
            with self.subTest(os.path.basename(src)):
                self.assertEqual(code, 0, stdout)
                self.assertIn("\naccepted: every test", stdout)
        # A program named from here, though it runs in a fresh folder.
        code, stdout, _ = check("--cmd", os.path.relpath(os.path.join(BIN, "tally")))
        self.assertEqual(code, 0, stdout)


class Readmes(unittest.TestCase):
    """The session of check that the students' guide shows, in English and in
    Korean (docs/check.md, docs/check.ko.md), is what check prints, times aside."""

    def test_sessions(self):
        times = re.compile(r"\d+\.\d+ ?(s|초)")
        # Times aside, and the width of the columns, which the longest test's name sets.
        same = lambda text: re.sub(r"  +", "  ", times.sub("T", text)).rstrip("\n")
        for readme in ("docs/check.md", "docs/check.ko.md"):
            with self.subTest(readme), tempfile.TemporaryDirectory() as d:
                lines = slurp(os.path.join(ROOT, readme)).split("\n")
                at = next(i for i, l in enumerate(lines) if re.match(r"    \$ build/\w+/bin/check ", l))
                cmd, want = lines[at][6:], []
                for l in lines[at + 1:]:
                    if l and not l.startswith("    "):
                        break
                    want.append(l[4:])
                # The paths of the repository, from a scratch folder: what check writes goes there.
                os.makedirs(os.path.join(d, "build"))
                os.symlink(PKG, os.path.join(d, "build", cmd.split("/")[1]))
                for name in ("problem", "examples"):
                    os.symlink(os.path.join(ROOT, name), os.path.join(d, name))
                p = subprocess.run(cmd, shell=True, cwd=d, capture_output=True, text=True, timeout=300)
                self.assertEqual(same(p.stdout), same("\n".join(want)),
                                 readme)


# The memory verdict's line, in English and in Korean, and the advice after it in English.
MLE = (rf"memory limit exceeded\s+\S+ s  over {MEMORY} MiB", rf"메모리 초과\s+\S+초  {MEMORY} MB 초과",
       rf"(?s:.*)The solution takes more than the memory limit of {MEMORY} MiB")


class Verdicts(Scratch):
    """Solutions written here, one for each way to fail."""

    def verdict(self, name, text, *args, env=None):
        code, stdout, stderr = check(self.source(name, text), *args, env=env)
        self.assertEqual(code, 1, stdout + stderr)
        self.bounded(stdout)
        return stdout

    def test_each_failure_gets_its_verdict_in_each_language(self):
        cases = [  # name, source, what the verdict line says in English, in Korean
            ("syntax.cpp", "int main() { return }\n", r"compile error:\n(?s:.*)error", r"컴파일 에러:\n(?s:.*)error"),
            ("crash.cpp", "#include <cstdlib>\nint main() { std::abort(); }\n",
             r"run-time error\s+\S+ s  signal SIGABRT", r"런타임 에러\s+\S+초  시그널 SIGABRT"),
            ("status.c", "#include <stdio.h>\nint main(void) { fputs(\"no input\\n\", stderr); return 3; }\n",
             r"run-time error\s+\S+ s  exit status 3: no input", r"런타임 에러\s+\S+초  종료 코드 3: no input"),
            ("nothing.cpp", "int main() {}\n", r"wrong answer\s+\S+ s  printed nothing, expected 2",
             r"틀렸습니다\s+\S+초  출력 없음, 정답 2"),
            ("flood.py", "#!/usr/bin/env python3\nimport sys\nwhile True:\n    sys.stdout.write('1 ' * 4096)\n",
             r"output limit exceeded\s+\S+ s  over 8 MiB", r"출력 초과\s+\S+초  8 MB 초과"),
            # A memory hog in each language: 1.5 times the limit, as each one takes memory.
            ("memory.cpp", "#include <vector>\n#include <cstdio>\nint main() { std::vector<char> v(std::size_t("
             f"{MEMORY}) * 3 << 19, 1); std::printf(\"%d\", v[5]); }}\n", MLE[0] + ": .*bad_alloc" + MLE[2], MLE[1]),
            ("memory.c", f"#include <stdio.h>\nstatic char seen[{MEMORY}LL * 3 << 19];\nint main(void) {{ long long i;"
             " for (i = 0; i < (long long)sizeof seen; i++) seen[i] = 1; printf(\"%d\\n\", seen[7]); return 0; }\n",
             MLE[0] + r": it takes \d+ MiB" + MLE[2], MLE[1] + r": \d+ MB 사용"),
            ("memory.py", f"#!/usr/bin/env python3\nseen = bytearray({MEMORY} * 3 << 19)\nprint(seen[7])\n",
             MLE[0] + ": MemoryError" + MLE[2], MLE[1]),
            ("Memory.java", "public class Memory { public static void main(String[] a) { byte[] seen = new byte["
             f"{MEMORY} * 3 << 19]; System.out.println(seen[7]); }} }}\n", MLE[0] + ": .*OutOfMemoryError" + MLE[2],
             MLE[1]),
            ("sleep.py", "#!/usr/bin/env python3\nimport time\ntime.sleep(60)\n", r"time limit exceeded\s+\S+ s  over",
             rf"시간 초과\s+\S+초  {TIME}초 초과"),
        ]

        def one(case):
            name, text, en, ko = case
            return [check(self.source(name, text), *args) for args in ([], ["--lang", "ko"])]

        for (name, _, en, ko), results in zip(cases, parallel(one, cases)):
            for (code, stdout, stderr), want in zip(results, (en, ko)):
                with self.subTest(name, want=want):
                    self.assertEqual(code, 1, stdout + stderr)
                    self.assertRegex(stdout, want)
                    self.bounded(stdout)

    def test_korean_where_the_locale_is(self):
        src = slurp(os.path.join(SUBS, "wrong_answer", "std_gcd.cpp"))
        env = dict(os.environ, LANG="ko_KR.UTF-8")
        env.pop("LC_ALL", None), env.pop("LC_MESSAGES", None)
        stdout = self.verdict("gcd.cpp", src, env=env)
        self.assertIn("sample/2-axes: 틀렸습니다", stdout)
        self.assertIn("기준점 (0, 0)에서 본 모범 답안의 대표 벡터:", stdout)
        self.assertRegex(stdout, r"\(-1, 0\)\s+\(-1, 0\)\s+-1\s+\(1, 0\)")
        code, stdout, _ = check("--cmd", os.path.join(BIN, "tally"), env=env)
        self.assertEqual(code, 0, stdout)
        self.assertIn("맞았습니다!!: 테스트", stdout)

    def test_a_fault_off_the_tests_is_found_by_the_random_search(self):
        # Right on every test of the package, wrong from (2^31 - 1, 5) alone.
        src = slurp(os.path.join(SUBS, "accepted", "plain.cpp"))
        src = src.replace("std::cout << best", "std::cout << best + (x0 == 2147483647 && y0 == 5)")
        out = os.path.join(self.dir, "found.in")
        stdout = self.verdict("corner.cpp", src, "--random", "40", "--seed", "5", "--out", out)
        self.assertIn("accepted: every test", stdout)
        self.assertIn("wrong answer on a random instance", stdout)
        with open(out) as f:
            words = f.read().split()
        self.assertEqual(words[:2], ["2147483647", "5"])
        self.assertLessEqual(int(words[2]), 1, "one point, or none, shows it")
        # The same seed, the same search.
        self.assertEqual(re.findall(r"instance \d+ of seed 5", stdout),
                         re.findall(r"instance \d+ of seed 5",
                                    self.verdict("corner.cpp", src, "--random", "40", "--seed", "5")))

    def test_the_random_search_reaches_the_corners(self):
        # With the samples alone as tests, the search finds each fault that the
        # far, glued and distinct tests catch: a comparator by subtraction,
        # boxed Integers compared with ==, a string key with no separator.
        pkg = os.path.join(self.dir, "pkg")
        os.makedirs(os.path.join(pkg, "bin"))
        for name in os.listdir(BIN):  # check and what it reads; the programs linked
            if name in ("tally", "gen", "validate"):
                os.symlink(os.path.join(BIN, name), os.path.join(pkg, "bin", name))
            elif os.path.isfile(os.path.join(BIN, name)):
                shutil.copy(os.path.join(BIN, name), os.path.join(pkg, "bin"))
        tree = os.path.join(pkg, "tally")
        shutil.copytree(os.path.join(TREE, "data", "sample"), os.path.join(tree, "data", "sample"))
        os.makedirs(os.path.join(tree, "data", "secret"))
        for f in ("problem.yaml", ".timelimit"):
            shutil.copy(os.path.join(TREE, f), tree)

        def one(name):
            p = subprocess.run([os.path.join(pkg, "bin", "check"), "--random", "30",
                                os.path.join(SUBS, "wrong_answer", name)],
                               capture_output=True, text=True, timeout=300)
            return name, p

        for name, p in parallel(one, ["qsort_subtract.c", "BoxedEquals.java", "StringKey.java"]):
            with self.subTest(name):
                self.assertEqual(p.returncode, 1, p.stdout)
                self.assertIn("accepted: every test of 4 passed", p.stdout)
                self.assertRegex(p.stdout, r"wrong answer on a random instance \((far|glued|distinct|rand) family")
                self.bounded(p.stdout)

    def test_a_crash_past_an_array_says_the_size(self):
        # Right, but for the points kept in arrays of 100,000, which at() checks.
        src = slurp(os.path.join(SUBS, "accepted", "plain.cpp")).replace(
            "#include <iostream>", "#include <array>\n#include <iostream>\nstd::array<int, 100000> xs, ys;").replace(
            "std::cin >> x >> y;", "std::cin >> xs.at(i) >> ys.at(i);\n    x = xs[i], y = ys[i];")
        stdout = self.verdict("array.cpp", src)
        self.assertRegex(stdout, r"\nrun-time error on secret/\S+-large-\S+\n")
        words = " ".join(stdout.split())
        self.assertIn(f"The test has {MAX_N:,} points (", words)
        self.assertIn("an array or a buffer smaller than the input", words)

    def test_files_that_a_judge_does_not_give(self):
        # Right, but for a freopen of input.txt: inside #ifndef ONLINE_JUDGE it is accepted by the judges
        # that define it, and rejected by those that do not, DOMjudge among them, check's own judge;
        # outside, it is told plainly, with no counterexample.
        plain = slurp(os.path.join(SUBS, "accepted", "plain.cpp")).replace("#include <iostream>",
                                                                           "#include <cstdio>\n#include <iostream>")
        at = plain.split("\n").index("int main() {") + 2  # the line of the freopen
        call = "  freopen(\"input.txt\", \"r\", stdin);\n"
        opened = plain.replace("int main() {\n", "int main() {\n" + call)
        guarded = opened.replace(call, "#ifndef ONLINE_JUDGE\n" + call + "#endif\n")
        for judge in ("baekjoon", "codeforces"):
            code, stdout, stderr = check(self.source("guarded.cpp", guarded), "--judge", judge)
            self.assertEqual(code, 0, stdout + stderr)
            self.assertIn("accepted: every test", stdout)
            self.assertIn("On DOMjudge and Kattis, which do not define ONLINE_JUDGE, it opens files that no judge "
                          f"gives: input.txt (line {at + 1}, read).", " ".join(stdout.split()))
        words = " ".join(self.verdict("guarded.cpp", guarded).split())
        self.assertIn(f"opens files that a judge does not give it: input.txt (line {at + 1}, read)", words)
        self.assertIn("DOMjudge does not define ONLINE_JUDGE, so a call between #ifndef ONLINE_JUDGE and #endif is "
                      "made there too", words)
        self.assertIn("On Baekjoon and Codeforces, which define ONLINE_JUDGE, it reads standard input instead", words)
        for args, want, shown in (([], f"opens files that a judge does not give it: input.txt (line {at}, read)",
                                   "The instance"),
                                  (["--lang", "ko"], f"채점 시스템이 주지 않는 파일을 엽니다: input.txt({at}번째 줄, 읽기)",
                                   "반례(채점")):
            with self.subTest(args):
                words = " ".join(self.verdict("opened.cpp", opened, "--judge", "baekjoon", *args).split())
                self.assertIn(want, words)
                self.assertIn("#ifndef ONLINE_JUDGE", words)
                self.assertNotIn(shown, words)  # no counterexample
        py = ("#!/usr/bin/env python3\nimport sys\n# sys.stdin = open('mine.txt')\nsys.stdin = open('input.txt')\n"
              "print(2)\n")  # the file in the comment is not one
        words = " ".join(self.verdict("opened.py", py).split())
        self.assertIn("opens files that a judge does not give it: input.txt (line 4, read).", words)
        self.assertIn("Read standard input and write standard output instead.", words)

    def test_a_test_of_no_points_is_not_shrunk(self):
        src = slurp(os.path.join(SUBS, "wrong_answer", "best_starts_at_one.cpp"))
        for args, want, hint in (([], "The test has no points: there is nothing to shrink.", "To draw it"),
                                 (["--lang", "ko"], "이 테스트는 점이 없어 줄일 것이 없습니다.", "그림으로 보려면")):
            with self.subTest(args):
                stdout = self.verdict("best.cpp", src, "--out", os.path.join(self.dir, "found.txt"), *args)
                self.assertIn(want, stdout)
                self.assertNotIn(hint, stdout)
                self.assertRegex(stdout, r"\n5 5\n0\n")  # the test as it is

    def test_the_keys_are_explained(self):
        src = slurp(os.path.join(SUBS, "wrong_answer", "std_gcd.cpp"))
        stdout = self.verdict("gcd.cpp", src)
        # A point on the negative half of an axis: its gcd is negative, its key that of the other half.
        self.assertRegex(stdout, r"\((0, -\d+|-\d+, 0)\)\s+-\d+\s+\((0, 1|1, 0)\)")
        self.assertIn("<- the largest", stdout)

    def test_the_drawing_hint_works_from_where_one_stands(self):
        if shutil.which("gnuplot") is None:
            self.skipTest("needs gnuplot")
        src = os.path.join(SUBS, "wrong_answer", "lines.cpp")
        sub = os.path.join(self.dir, "a", "b")
        os.makedirs(sub)
        code, stdout, _ = check(src, "--out", "mine.txt", cwd=sub)
        self.assertEqual(code, 1, stdout)
        cmd = re.search(r"\nTo draw it: (.*)\n", stdout).group(1)
        p = subprocess.run(cmd, shell=True, cwd=sub, capture_output=True, text=True, timeout=120)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        self.assertTrue(os.path.getsize(os.path.join(sub, "mine.png")) > 0)

    def test_the_tests_follow_the_rules(self):
        code, stdout, stderr = check("--tests")
        self.assertEqual(code, 0, stdout + stderr)
        self.assertRegex(stdout, rf"secret/\d+-large-longest +{MAX_N:,} ")
        for bound in ("n = 0:", f"n = {MAX_N}:", "x0 = -2147483648:", "dy = 2147483647:"):
            self.assertRegex(stdout, re.escape(bound) + r" (sample|secret)/")
        # Each rule of the design names the tests written for it.
        for rule in (r"unordered_map, dx \* 2\^32 \+ dy: secret/\d+-one-bucket \(",
                     r"gp_hash_table, \(long long\)dx << 32 \| \(unsigned\)dy: secret/\d+-row-above \(",
                     r"row y0 - 1: secret/\d+-row-below", r"column x0 \+ 1: secret/\d+-columns-mixed",
                     r"\n  middle: secret/\d+-row-above, ", r"\n  median3: secret/\d+-row-below",
                     r"\n  first: secret/\d+-large-increasing, ", r"dx \* dy: secret/\d+-product-overflow \(",
                     r"dx \* dx \+ dy \* dy: secret/\d+-squares-overflow \(", r"beside \(both\)"):
            self.assertRegex(stdout, rule)

    def test_usage_errors(self):
        self.source("x.rb", "puts 1\n")
        for args, want in [
            ([], "give one solution"),
            ([os.path.join(self.dir, "missing.cpp")], "no such file"),
            ([os.path.join(self.dir, "x.rb")], "unknown kind of source"),
            (["--random", "many", os.path.join(self.dir, "x.rb")], "invalid int value"),
            (["--bogus"], "unrecognized arguments"),
            (["--lang", "fr", "x.cpp"], "invalid choice"),
        ]:
            with self.subTest(args):
                code, stdout, stderr = check(*args)
                self.assertEqual(code, 2, stdout + stderr)
                self.assertEqual(stdout, "")
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                self.assertIn(want, stderr)
                self.assertTrue(stderr.startswith("check: "), stderr)


class Judges(Scratch):
    """A verdict that depends on the judge says so, with the judge."""

    def test_a_newer_standard_or_python(self):
        plain = slurp(os.path.join(SUBS, "accepted", "plain.cpp"))
        cpp20 = plain.replace("int main() {", "bool seen(const std::map<int, int> &m) { return m.contains(1); }\n"
                                              "int main() {")
        self.assertNotEqual(cpp20, plain)
        py310 = slurp(os.path.join(SUBS, "accepted", "plain.py")) + "match 1:\n    case _:\n        pass\n"
        for name, text, judge, said in (
                ("c20.cpp", cpp20, "kattis", ["On judges other than Kattis", "Baekjoon (C++17, gnu++17) does not compile "
                                              "it", "has no member named ‘contains’"]),
                ("c20.cpp", cpp20, "domjudge", ["compile error", "Kattis (gnu++23) compiles it."]),
                ("match.py", py310, "baekjoon", ["Kattis (PyPy 3.9) does not compile it: SyntaxError",
                                                 "Codeforces (Python 3.8) does not compile it"])):
            with self.subTest(name, judge=judge):
                code, stdout, stderr = check(self.source(name, text), "--judge", judge)
                self.assertEqual(code, 0 if "compile error" not in said else 1, stdout + stderr)
                words = " ".join(stdout.split())
                for w in said:
                    self.assertIn(w, words)
        # On the judge itself, the judge's own lines: where and what, not the traceback of check's parser.
        code, stdout, _ = check(self.source("match.py", py310), "--judge", "kattis")
        self.assertEqual(code, 1, stdout)
        self.assertRegex(stdout, r"compile error:\n.*match\.py\", line \d+\n(?s:.*)\nSyntaxError: ")
        self.assertNotIn("Traceback", stdout)
        # A call newer than a judge's Python, with its line.
        lcm = slurp(os.path.join(SUBS, "accepted", "plain.py")).replace("import sys", "import sys\nimport math\n"
                                                                         "assert math.lcm(2, 3) == 6", 1)
        code, stdout, _ = check(self.source("lcm.py", lcm), "--judge", "baekjoon")
        self.assertEqual(code, 0, stdout)
        self.assertIn("calls math.lcm, math.gcd of three or more, which Python has from 3.9 on: Codeforces run an "
                      "older Python", " ".join(stdout.split()))

    def test_the_same_source_on_every_judge(self):
        # A source whose verdict does not depend on the judge says nothing of judges.
        for judge in ("domjudge", "kattis", "baekjoon", "codeforces"):
            code, stdout, _ = check(os.path.join(SUBS, "accepted", "plain.cpp"), "--judge", judge)
            self.assertEqual(code, 0, stdout)
            self.assertNotIn("other than", stdout)


class Habits(Scratch):
    """What a student's habits meet on a judge, each said as it means: a crash with what its signal or
    status means, a loop that never ends on a small test, Windows' own headers and calls, what the
    compiler warned, the output as it was printed, a long one cut with its length."""

    def test_each_habit_is_told(self):
        read3 = "int x0, y0, n; scanf(\"%d %d %d\", &x0, &y0, &n);"
        cases = [  # name, source, what the report says (a regex, on its words one space apart)
            ("zero.py", "#!/usr/bin/env python3\nprint(1 // 0)\n",
             [r"run-time error \S+ s exit status 1: ZeroDivisionError: integer division or modulo by zero",
              r"The test has 3 points, as a judge's input: 0 0 3 1 1 2 2 -1 -1 ", r"exit status 1, and a judge takes"]),
            ("segv.c", "#include <stdio.h>\nint main(void) { FILE *f = fopen(\"/nowhere/in.txt\", \"r\"); int n; "
             "fscanf(f, \"%d\", &n); return 0; }\n",
             [r"signal SIGSEGV", r"opens files that a judge does not give it: /nowhere/in.txt"]),
            ("null.c", "int main(void) { volatile int *p = 0; *p = 1; return 0; }\n",
             [r"signal SIGSEGV", r"SIGSEGV, a segmentation fault: .* null pointer"]),
            ("fpe.c", f"#include <stdio.h>\nint main(void) {{ {read3} volatile int z = 0; printf(\"%d\", n / z); "
             "return 0; }\n", [r"signal SIGFPE", r"SIGFPE, an arithmetic fault"]),
            ("ill.c", f"#include <stdio.h>\nint main(void) {{ {read3} printf(\"%d\", n / (x0 - x0)); return 0; }}\n",
             [r"signal SIGILL", r"SIGILL, .* undefined", r"The compiler warned: .* division by zero"]),
            ("void.c", "#include <stdio.h>\nvoid main(void) { puts(\"no answer\"); }\n",
             [r"exit status \d+", r"main is declared void here"]),
            ("loop.c", f"#include <stdio.h>\nint main(void) {{ {read3} while (n >= 0) n += 0; return 0; }}\n",
             [r"time limit exceeded", rf"It ran past {FACTS['time']:g} s on 3 points, .* does not end"]),
            ("windows.cpp", "#include <cstdio>\n#include <windows.h>\n__int64 big;\nint main() { scanf_s(\"%d\"); "
             "system(\"pause\"); fflush(stdin); }\n",
             [r"compile error", r"Line 2 includes windows.h", r"Line 3 uses __int64", r"Line 4 calls a _s function",
              r"Line 4 calls system\(\"pause\"\)", r"Line 4 calls fflush\(stdin\)"]),
            ("gets.cpp", "#include <cstdio>\nint main() { char s[9]; gets(s); }\n",
             [r"compile error", r"Line 2 calls gets, which C11 and C\+\+14 removed"]),
            ("Upper.py", "#!/usr/bin/env python3\nprint('Two')\n", [r"printed Two, expected 2"]),
            ("flood.py", "#!/usr/bin/env python3\nprint(' '.join(['7'] * 40000))\n",
             [r"printed 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 \.\.\. \(80 kB in all\), expected 0",
              r"printed 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 \.\.\. \(80 kB in all\), expected 2"]),
            ("warned.c", "#include <stdio.h>\nint main(void) { int x0, y0, n; scanf(\"%d %d %d\", &x0, &y0, &n); "
             "int *p = 0; return *p + n; }\n", [r"signal SIGSEGV"]),
        ]

        def one(case):
            name, text, _ = case
            return check(self.source(name, text))

        for (name, _, said), (code, stdout, stderr) in zip(cases, parallel(one, cases)):
            with self.subTest(name):
                self.assertEqual(code, 1, stdout + stderr)
                words = " ".join(stdout.split())
                for w in said:
                    self.assertRegex(words, w)
                self.bounded(stdout)

    def test_a_warning_is_shown_where_the_solution_fails(self):
        text = "#include <stdio.h>\nint main(void) { int n; scanf(\"%d\", &n); printf(\"%d\", n); return; }\n"
        code, stdout, _ = check(self.source("warn.c", text))
        self.assertEqual(code, 1, stdout)
        self.assertIn("The compiler warned:", stdout)

    def test_all_judges_tests_side_by_side_with_the_same_verdicts(self):
        src = os.path.join(SUBS, "time_limit_exceeded", "hash_xor.cpp")
        reports = [os.path.join(self.dir, f"r{j}.tsv") for j in (1, 4)]
        for j, r in zip((1, 4), reports):
            code, stdout, _ = check(src, "--all", "--no-shrink", "--jobs", str(j), "--report", r, timeout=900)
            self.assertEqual(code, 1, stdout)
        one, four = (model.read_results(r) for r in reports)
        self.assertEqual([(t, c) for t, c, *_ in one], [(t, c) for t, c, *_ in four])
        self.assertTrue(all(r[4] is not None for r in one), one[:3])  # the memory of each run

    def test_a_java_command(self):
        classes = os.path.join(self.dir, "classes")
        subprocess.run(["javac", "-encoding", "UTF-8", "-d", classes, os.path.join(SUBS, "accepted", "Plain.java")],
                       check=True)
        code, stdout, _ = check("--cmd", f"java -cp {classes} Plain")
        self.assertEqual(code, 0, stdout)  # its heap is the JVM's own, not an address space it cannot reserve in


class Quicksorts(Scratch):
    """check's simulation of each quicksort against the sorts themselves, run
    here on small inputs and followed the same way, and gen's adversaries."""

    def test_the_simulation_counts_what_the_sorts_do(self):
        import importlib.machinery
        import importlib.util
        import random
        loader = importlib.machinery.SourceFileLoader("checker", os.path.join(BIN, "check"))
        checker = importlib.util.module_from_spec(importlib.util.spec_from_loader("checker", loader))
        loader.exec_module(checker)

        def chain(v, rule, small=3):  # each partition done on the list, the larger part followed
            a, lo, hi, cap, work = list(v), 0, len(v) - 1, small + 2, 0

            def lt(x, y):
                nonlocal work
                work += 1
                return x < y
            while hi > lo:
                m = (lo + hi) // 2
                if rule == "median3":
                    for q, r in ((m, lo), (hi, lo), (hi, m)):
                        if lt(a[q], a[r]):
                            a[q], a[r] = a[r], a[q]
                p = a[{"first": lo, "last": hi}.get(rule, m)]
                part = a[lo:hi + 1]
                low = sum(x <= p for x in part) <= cap
                if not low and sum(x >= p for x in part) > cap:
                    break
                if rule in ("middle", "median3"):
                    i, j = lo, hi
                    while i <= j:
                        while lt(a[i], p):
                            i += 1
                        while lt(p, a[j]):
                            j -= 1
                        if i <= j:
                            a[i], a[j] = a[j], a[i]
                            i, j = i + 1, j - 1
                    parts = ((lo, j), (i, hi))
                else:
                    rest = (lo + 1, hi) if rule == "first" else (lo, hi - 1)
                    highs = [q for q in range(rest[0], rest[1] + 1) if a[q] >= p]
                    if not low and highs != list(range(rest[1] - len(highs) + 1, rest[1] + 1)):
                        break
                    i = rest[0] - 1
                    for j in range(rest[0], rest[1] + 1):
                        if lt(a[j], p):
                            i += 1
                            a[i], a[j] = a[j], a[i]
                    if rule == "first":
                        a[lo], a[i] = a[i], a[lo]
                        parts = ((lo, i - 1), (i + 1, hi))
                    else:
                        a[i + 1], a[hi] = a[hi], a[i + 1]
                        parts = ((lo, i), (i + 2, hi))
                big = max(parts, key=lambda t: t[1] - t[0])
                if (hi - lo + 1) - (big[1] - big[0] + 1) > small:
                    break
                lo, hi = big
            return work

        rng = random.Random(7)
        cases = [list(range(n)) for n in (1, 2, 7, 40)] + [list(range(40, 0, -1))]
        cases += [[rng.randint(0, k) for _ in range(rng.randint(1, 60))] for k in (1, 5, 1000) for _ in range(200)]
        for rule, _ in model.QUICKSORTS:
            for v in cases:
                self.assertEqual(checker.quicksort_work(v, rule)[0], chain(v, rule), (rule, v))
        # gen's adversary of each rule, on 301 points beside the reference point: quadratic for it.
        for rule, _ in model.QUICKSORTS:
            text = subprocess.run([os.path.join(BIN, "gen"), "beside", "t", "301", "0", "1", rule], capture_output=True,
                                  text=True, check=True).stdout
            x0, y0, pts = checker.parse(text)
            keys = [checker.key(x - x0, y - y0) for x, y in pts]
            self.assertGreaterEqual(checker.quicksort_work(keys, rule)[0], model.QUADRATIC * len(keys) ** 2, rule)
            self.assertEqual(checker.quicksort_work(keys, rule)[0], chain(keys, rule), rule)


class StudentPreset(Scratch):
    """A student's check: the preset in a fresh copy of the repository, with no TeX on PATH."""

    def test_builds_check_without_tex(self):
        if shutil.which("git") is None or not os.path.isdir(os.path.join(ROOT, ".git")):
            self.skipTest("needs git and the repository")
        copy = os.path.join(self.dir, "tally")
        files = subprocess.run(["git", "-C", ROOT, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                               capture_output=True, check=True).stdout.decode().split("\0")
        for f in filter(None, files):
            if os.path.isfile(os.path.join(ROOT, f)):
                os.makedirs(os.path.dirname(os.path.join(copy, f)), exist_ok=True)
                shutil.copy2(os.path.join(ROOT, f), os.path.join(copy, f))
        # PATH without TeX and gnuplot: every other program of PATH, linked into one folder.
        path = os.path.join(self.dir, "path")
        os.makedirs(path)
        hidden = re.compile(r"^(pdf|xe|lua)?(la)?tex|^gnuplot|^kpse|^mktex")
        for d in os.environ.get("PATH", "").split(os.pathsep):
            for name in (os.listdir(d) if os.path.isdir(d) else []):
                target = os.path.join(path, name)
                if not hidden.match(name) and not os.path.exists(target) and os.access(os.path.join(d, name), os.X_OK):
                    os.symlink(os.path.join(d, name), target)
        env = dict(os.environ, PATH=path)
        self.assertIsNone(shutil.which("pdflatex", path=path))
        start = time.monotonic()
        p = subprocess.run(["cmake", "--workflow", "--preset", "check"], cwd=copy, env=env, capture_output=True,
                           text=True, timeout=600)
        took = time.monotonic() - start
        self.assertEqual(p.returncode, 0, p.stdout[-3000:] + p.stderr[-3000:])
        print(f"the check preset: {took:.1f} s", file=sys.stderr)
        checker = os.path.join(copy, "build", "check", "bin", "check")
        q = subprocess.run([checker, os.path.join(copy, "problem", "tally", "submissions", "accepted", "plain.cpp")],
                           env=env, capture_output=True, text=True, timeout=300)
        self.assertEqual(q.returncode, 0, q.stdout + q.stderr)
        self.assertIn("accepted: every test of", q.stdout)


if __name__ == "__main__":
    unittest.main(verbosity=2)
