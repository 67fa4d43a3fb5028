#!/usr/bin/env python3
"""build_test.py TALLY CXX: the judge package's build, on copies of the
repository changed as a maintainer changes it: MAX_N in its one place (the
data follow it, and every document and submission that states the old
limit is named with its line), a test added (only its sums differ, no
document needs an edit), a test renamed and a family renamed (every line of
the documents, the tests and mistakes.txt that still says the old name is
named; a family's seed word keeps its tests' bytes, a new one changes them,
and the build names those tests), a language added (one row of the table
and a submission), a key added to problem.yaml (kept in both trees), a test
named by its number in a document, a table of submissions edited by hand,
words.json broken in each way it can be, the build's usage and help, and a
source in a language no judge here knows. Each runs the steps that it
needs: data, validate and docs, never the judging.

Status 77 (skipped) when the suite runs against another build of tally."""
import concurrent.futures
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

if os.environ.get("TALLY_BIN"):
    print("skipped: runs against the suite's own build only")
    sys.exit(77)
TALLY, CXX = os.path.abspath(sys.argv.pop(1)), sys.argv.pop(1)
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(ROOT, "problem", "tools"))
sys.dont_write_bytecode = True  # no __pycache__ in the sources
import build  # noqa: E402: its list of documents, which the copies hold

# What the build reads: the package, the samples, the pages' tests, the model
# answer, and every document of the docs step.
PARTS = ("problem", "examples", "web", "모범 답안.cpp") + tuple(d for d in build.DOCUMENTS
                                                            if not d.startswith(("problem/", "web/")))


def megabytes(b):
    sys.path.insert(0, os.path.join(ROOT, "problem", "tools"))
    import model
    return model.megabytes(b)


def slurp(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def put(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


class Copy:
    """The parts of the repository that the build reads, copied into a scratch folder."""

    def __init__(self, d):
        self.dir = d
        for p in PARTS:
            src = os.path.join(ROOT, p)
            os.makedirs(os.path.dirname(os.path.join(d, p)), exist_ok=True)
            (shutil.copytree if os.path.isdir(src) else shutil.copy)(src, os.path.join(d, p))
        self.src = os.path.join(d, "problem", "tally")

    def edit(self, path, old, new, count=1):
        path = os.path.join(self.dir, path)
        text = slurp(path)
        self.test.assertEqual(text.count(old), count, f"{old!r} in {path}")
        put(path, text.replace(old, new))

    def build(self, *steps):
        out = os.path.join(self.dir, "out")
        p = subprocess.run([sys.executable, os.path.join(self.dir, "problem", "tools", "build.py"), out, TALLY, CXX,
                            *steps], capture_output=True, text=True, timeout=600, stdin=subprocess.DEVNULL)
        return p.returncode, p.stdout, p.stderr, out


class Build(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.tmp.cleanup()

    def copy(self, name):
        d = os.path.join(self.tmp.name, name)
        os.makedirs(d)
        c = Copy(d)
        c.test = self
        return c

    def errors(self, stderr):
        return [l for l in stderr.splitlines() if l.startswith("package: error: ")]

    def test_as_it_is(self):
        code, out, err, _ = self.copy("same").build("data", "validate", "docs")
        self.assertEqual(code, 0, out + err)
        self.assertIn("all checks passed: 0 errors, 0 warnings", out)

    def test_max_n_in_its_one_place(self):
        def one(m):
            c = self.copy(f"max-{m}")
            c.edit("problem/tally/limits.h", "MAX_N = 200000;", f"MAX_N = {m};")
            return m, c.build("data", "validate", "docs")

        with concurrent.futures.ThreadPoolExecutor(2) as pool:
            runs = list(pool.map(one, (150000, 300000)))
        for m, (code, out, err, built) in runs:
            with self.subTest(MAX_N=m):
                # The data follow the limit: the largest test has n = MAX_N, the validator refuses one more.
                most = max(int(slurp(os.path.join(built, "tally", "data", "secret", f)).split("\n")[1])
                           for f in os.listdir(os.path.join(built, "tally", "data", "secret")) if f.endswith(".in"))
                self.assertEqual(most, m)
                p = subprocess.run([os.path.join(built, "bin", "validate")], input=f"0 0\n{m + 1}\n".encode(),
                                   capture_output=True)
                self.assertEqual((p.returncode, p.stderr.decode()), (43, f"line 2: n = {m + 1} is over {m}\n"))
                tex = f"{m:,}".replace(",", "{,}")
                for t in ("tally/problem_statement/problem.en.tex", "tally-ko/problem_statement/problem.ko.tex"):
                    self.assertIn(f"0 \\le n \\le {tex}$", slurp(os.path.join(built, t)), t)
                # The descriptions, in both languages, of a test found by its name (its number moves).
                secret = os.path.join(built, "tally", "data", "secret")
                name = next(f for f in os.listdir(secret) if f.endswith("-large-one-ray.desc"))
                desc = slurp(os.path.join(secret, name))
                self.assertIn(f"n = {m:,} points", desc)
                self.assertNotIn("MAX_N", desc)
                ko = slurp(os.path.join(built, "tally-ko", "data", "secret", name))
                self.assertIn(f"점 {m:,}개", ko)
                self.assertNotIn("MAX_N", ko)
                self.assertIn("sums: not checked, since they are for MAX_N = 200000", err)
                # Every document that states the old limit, by file and line: the build fails.
                self.assertEqual(code, 1, out + err)
                stale = [l for l in self.errors(err) if "states MAX_N as 200,000" in l]
                for doc in build.DOCUMENTS:
                    lines = [int(n) for n in re.findall(rf"package: error: {re.escape(doc)}:(\d+):", "\n".join(stale))]
                    text = slurp(os.path.join(ROOT, doc)).split("\n")
                    marked = [i for i, l in enumerate(text, 1)  # a code span that holds a mark shows how to write one
                              if "200,000<!-- MAX_N -->" in re.sub(r"`[^`]*<!--[^`]*`", "``", l)]
                    self.assertEqual(lines, marked, doc)
                for doc in ("problem/README.md", "problem/README.ko.md", "docs/tally.md", "docs/tally.ko.md"):
                    self.assertTrue(any(l.startswith(f"package: error: {doc}:") for l in stale), doc + "\n" + err)
                # The submissions that size something themselves, named before any judging, by their lines.
                sized = [l for l in self.errors(err) if "/submissions/" in l]
                self.assertTrue(any("stack_arrays.c:5: states MAX_N as 200000" in l for l in sized), err)
                self.assertTrue(all("sizes its data for MAX_N itself" in l for l in sized), err)
                self.assertTrue(all("states MAX_N as 200,000" in l or "size of large-longest" in l or l in sized
                                    for l in self.errors(err)), err)
                # The size that a description states is the test's own.
                longest = next(f[:-5] for f in os.listdir(secret) if f.endswith("-large-longest.desc"))
                size = megabytes(os.path.getsize(os.path.join(secret, longest + ".in")))
                self.assertIn(f"a point, {size})", " ".join(slurp(os.path.join(secret, longest + ".desc")).split()))

    def test_a_test_added(self):
        c = self.copy("added")
        c.edit("problem/tally/data/tests.txt", "tiny-2            rand 2 5 4\n",
               "tiny-2            rand 2 5 4\n# One more.\n#ko 하나 더.\ntiny-3            rand 8 5 4\n")
        code, out, err, built = c.build("data", "validate", "docs")
        self.assertEqual(code, 1, out + err)
        self.assertEqual(self.errors(err), ["package: error: problem/tally/data/data.sha256: secret/tiny-3: new"])
        self.assertTrue(os.path.exists(os.path.join(built, "tally", "data", "secret", "03-tiny-3.in")))
        self.assertIn("-- docs", out)  # the sums let the steps after them run

    def test_a_family_renamed(self):
        c = self.copy("renamed")
        c.edit("problem/tally/generators/gen.cpp", '{"far", "far", "TAG N",', '{"wide", "far", "TAG N",')
        c.edit("problem/tally/data/tests.txt", " far fs", " wide fs", count=2)
        code, out, err, _ = c.build("data")
        self.assertEqual(code, 0, out + err)  # the seed word kept, the same bytes
        # The documents and tests that still say "(far family" are named, each by its line.
        code, out, err, _ = c.build("data", "docs")
        self.assertEqual(code, 1, out + err)
        errs = self.errors(err)
        self.assertTrue(errs and all(": names the family far, which gen does not have" in l for l in errs), err)
        self.assertTrue(any("web/test_check.py:" in l for l in errs), err)
        self.assertTrue(any("problem/tools/tests/check_test.py:" in l for l in errs), err)
        c.edit("problem/tally/generators/gen.cpp", '{"wide", "far", "TAG N",', '{"wide", "wide", "TAG N",')
        code, out, err, _ = c.build("data")
        self.assertEqual(code, 1, out + err)
        self.assertEqual(self.errors(err), [
            f"package: error: problem/tally/data/data.sha256: secret/{t}: its bytes changed (gen wide {a}: its "
            "family's seed word and arguments seed it)" for t, a in (("far-signs", "fs1 40"), ("far-signs-more", "fs3 200"))])

    def test_every_key_of_problem_yaml_is_kept(self):
        c = self.copy("yaml")
        c.edit("problem/tally/problem.yaml", "type: pass-fail\n", "type: pass-fail\nkeywords: geometry gcd\n")
        code, out, err, built = c.build("data")
        self.assertEqual(code, 0, out + err)
        for tree, name in (("tally", "Direction Tally"), ("tally-ko", "대표 벡터가 같은 점")):
            y = slurp(os.path.join(built, tree, "problem.yaml"))
            self.assertIn("keywords: geometry gcd\n", y)
            self.assertIn(f"name: {name}\n", y)
            self.assertIn("limits:\n  memory: 1024\n", y)

    def test_a_test_renamed(self):
        c = self.copy("test-renamed")
        c.edit("problem/tally/data/tests.txt", "\nlarge-one-ray ", "\nbig-one-ray   ")
        code, out, err, _ = c.build("data", "docs")
        self.assertEqual(code, 1, out + err)
        errs = self.errors(err)
        said = {re.match(r"package: error: ([^:]+):", l).group(1) for l in errs}
        # The sums, the mistakes that name it, and every line of the documents that still says it.
        self.assertIn("problem/tally/data/data.sha256", said, err)
        self.assertIn("problem/tally/submissions/mistakes.txt", said, err)
        for doc in build.DOCUMENTS:
            lines = slurp(os.path.join(ROOT, doc)).split("\n")
            says = [i for i, l in enumerate(lines, 1) if "`large-one-ray`" in l]
            named = re.findall(rf"package: error: {re.escape(doc)}:(\d+): `large-one-ray` is no test", err)
            self.assertTrue(says or doc not in ("problem/README.md", "problem/README.ko.md"), doc)
            self.assertEqual(sorted({int(n) for n in named}), says, doc + "\n" + err)

    def test_a_language_added(self):
        # One row of the table and a submission in it: the build takes it, and the facts carry it.
        c = self.copy("rust")
        c.edit("problem/tools/model.py", '    Language("Java", ".java",',
               '    Language("Rust", ".rs", ("rustc", "-O", "{src}", "-o", "{exe}"), ("{exe}",), ("rustc",), 5,\n'
               '             packages=("rustc",), opens=r\'File::(?:open|(?P<wcreate>create))\\s*\\(\\s*"(?P<name>[^"]+)"\',\n'
               '             judges={k: Judged("Rust 2021") for k in JUDGES}),\n'
               '    Language("Java", ".java",')
        put(os.path.join(c.src, "submissions", "wrong_answer", "abs_gcd.rs"), "fn main() {}\n")
        c.edit("problem/tally/submissions/mistakes.txt", "wrong_answer/std_gcd.cpp ",
               "wrong_answer/abs_gcd.rs axes axis-halves-x\nwrong_answer/std_gcd.cpp ")
        code, out, err, built = c.build("data")
        self.assertEqual(code, 0, out + err)
        self.assertIn('"ext": ".rs"', slurp(os.path.join(built, "bin", "package.json")))
        self.assertTrue(os.path.exists(os.path.join(built, "tally", "submissions", "wrong_answer", "abs_gcd.rs")))

    def test_a_table_of_submissions_edited_by_hand(self):
        c = self.copy("table")
        c.edit("problem/README.ko.md", "| `lines.cpp` |", "| `lines.cpp`, `more.cpp` |")
        code, out, err, _ = c.build("data", "docs")
        self.assertEqual(code, 1, out + err)
        self.assertEqual(len(self.errors(err)), 1, err)
        self.assertRegex(self.errors(err)[0], r"^package: error: problem/README\.ko\.md:\d+: the table of wrong_answer is not as "
                                              r"problem/tally/submissions/mistakes\.txt writes it")
        p = subprocess.run([sys.executable, os.path.join(c.dir, "problem", "tools", "build.py"), os.path.join(c.dir, "out"),
                            TALLY, CXX, "docs"], capture_output=True, text=True, env=dict(os.environ, UPDATE_DOCS="1"),
                           timeout=600, stdin=subprocess.DEVNULL)
        self.assertEqual(p.returncode, 0, p.stdout + p.stderr)
        self.assertEqual(slurp(os.path.join(c.dir, "problem", "README.ko.md")),
                         slurp(os.path.join(ROOT, "problem", "README.ko.md")))

    def test_words_in_both_languages(self):
        c = self.copy("words")
        words = os.path.join("problem", "tools", "words.json")
        c.edit(words, '"ko": "시그널 {sig}"', '"ko": "시그널"')
        c.edit(words, '"ko": "종료 코드 {rc}"', '"kr": "종료 코드 {rc}"')
        c.edit(words, '"ko": "{o} MB 초과"', '"ko": "{o}를 넘음"')
        code, out, err, _ = c.build("data", "docs")
        self.assertEqual(code, 1, out + err)
        errs = "\n".join(self.errors(err))
        self.assertEqual(len(self.errors(err)), 3, err)
        self.assertIn("check / signal: placeholders differ: en ['sig'], ko []", errs)
        self.assertIn("check / status: has en, kr: a text in en and in ko", errs)
        self.assertIn("check / over output: '{o}를': a particle after what is put in depends on it", errs)

    def test_a_sample_the_validator_refuses(self):
        # Two spaces where the format has one: tally reads it, the validator does not. The report names
        # the sample by its file, counts what passed, and says which steps ran and which did not.
        c = self.copy("refused")
        road = os.path.join(c.dir, "examples", "road.txt")
        put(road, slurp(road).replace("0 0\n", "0  0\n", 1))
        code, out, err, _ = c.build("data", "validate", "docs")
        self.assertEqual(code, 1, out + err)
        self.assertEqual(self.errors(err), [  # its sums too, since its bytes changed
            "package: error: problem/tally/data/data.sha256: sample/road: its bytes changed",
            "package: error: examples/road.txt: the validator refuses it (status 43): line 1: y0: found a space, "
            "where an integer belongs"])
        m = re.search(r"validator: accepts (\d+) of (\d+) tests, refuses all \d+ invalid instances", out)
        self.assertTrue(m, out)
        self.assertEqual(int(m[1]), int(m[2]) - 1, out)  # only the sample edited
        self.assertNotIn("-- docs", out)
        self.assertTrue(err.rstrip().endswith("package: data validate: checks FAILED (see above): 2 errors, 0 warnings "
                                              "(not run, after those errors: docs)"), err[-300:])

    def test_gen_gives_the_same_bytes_with_every_compiler(self):
        # The order of a call's arguments is each compiler's: gen draws its numbers in an order of its own,
        # so that g++ and clang (and clang for WebAssembly, in the page) make every instance alike.
        compilers = [c for c in (CXX, "g++", "clang++") if shutil.which(c)]
        if len(set(map(shutil.which, compilers))) < 2:
            self.skipTest("needs two compilers")
        src = os.path.join(ROOT, "problem", "tally", "generators", "gen.cpp")
        gens = []
        for i, cxx in enumerate(dict.fromkeys(map(shutil.which, compilers))):
            exe = os.path.join(self.tmp.name, f"gen{i}")
            subprocess.run([cxx, "-std=c++17", "-O2", src, "-o", exe], check=True)
            gens.append(exe)
        run = lambda g, *a: subprocess.run([g, *a], capture_output=True, check=True).stdout  # noqa: E731
        families = [l.split("\t")[0] for l in run(gens[0], "--families").decode().splitlines()]
        limits = dict(l.split() for l in run(gens[0], "--limits").decode().splitlines())
        calls = [("--small", f, str(t)) for f in families for t in range(1, 9)]
        for line in slurp(os.path.join(ROOT, "problem", "tally", "data", "tests.txt")).splitlines():
            words = line.split()
            if words and not line.startswith("#") and words[0] != "sample":
                calls.append(tuple(limits.get(w, w) for w in words[1:]))
        for args in calls:
            with self.subTest(args=" ".join(args)):
                self.assertEqual(len({run(g, *args) for g in gens}), 1)

    def test_usage_and_help(self):
        tool = os.path.join(ROOT, "problem", "tools", "build.py")
        p = subprocess.run([sys.executable, tool, "--help"], capture_output=True, text=True, stdin=subprocess.DEVNULL)
        self.assertEqual((p.returncode, p.stderr), (0, ""))
        self.assertIn("UPDATE_SUMS=1", p.stdout)  # all of it, to its last paragraph
        p = subprocess.run([sys.executable, tool], capture_output=True, text=True, stdin=subprocess.DEVNULL)
        self.assertEqual(p.returncode, 2)
        self.assertIn("--help", p.stderr)

    def test_documents_name_tests_by_name(self):
        c = self.copy("numbered")
        c.edit("problem/README.md", "signs (`far-signs`,", "signs (`secret/18-far-signs`,")
        c.edit("HACKING.md", "## Recipes\n", "## Recipes\n\nIt holds 1024 MiB.\n")
        code, out, err, _ = c.build("data", "docs")
        self.assertEqual(code, 1, out + err)
        errs = self.errors(err)
        self.assertEqual(len(errs), 2, err)
        self.assertRegex(errs[0], r"^package: error: problem/README\.md:\d+: secret/18-far-signs: name the test far-signs by its "
                                  "name alone")
        self.assertRegex(errs[1], r"^package: error: HACKING\.md:\d+: 1024 MiB is MEMORY: put <!-- MEMORY --> after it")

    def test_a_source_no_judge_knows(self):
        c = self.copy("language")
        put(os.path.join(c.src, "submissions", "wrong_answer", "slow.rb"), "puts 1\n")
        put(os.path.join(c.src, "submissions", "accepted", "noline.py"), "print(1)\n")
        code, out, err, _ = c.build("data")
        self.assertEqual(code, 1, out + err)
        errs = self.errors(err)
        self.assertEqual(len(errs), 3, err)
        self.assertIn("submissions/accepted/noline.py: its first line does not match", errs[0])
        self.assertIn("submissions/wrong_answer/slow.rb: a judge would not know its language", errs[1])
        self.assertIn("submissions/wrong_answer/slow.rb: has no entry in problem/tally/submissions/mistakes.txt", errs[2])


if __name__ == "__main__":
    unittest.main(verbosity=2)
