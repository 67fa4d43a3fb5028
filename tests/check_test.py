#!/usr/bin/env python3
"""check_test.py PACKAGE: the tests of check, run on the built judge package
(PACKAGE is build/package): every submission of the package gets its verdict,
every wrong one an instance that the validator accepts and that it answers
otherwise than tally, and each kind of failure its verdict and status."""
import os
import re
import subprocess
import sys
import tempfile
import time
import unittest

PKG = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/package")
BIN = os.path.join(PKG, "bin")
SUBS = os.path.join(PKG, "tally", "submissions")
# The instance of each of these has two points at most: one pair of points shows the mistake.
TWO_POINTS = {"std_gcd.cpp", "lines.cpp", "signed_euclid.cpp", "axes_not_reduced.cpp", "points_once.cpp"}


def check(*args, timeout=300):
    p = subprocess.run([os.path.join(BIN, "check"), *args], stdin=subprocess.DEVNULL,
                       capture_output=True, text=True, timeout=timeout)
    return p.returncode, p.stdout, p.stderr


def run(argv, text):
    return subprocess.run(argv, input=text.encode(), capture_output=True, timeout=60)


def slurp(path):
    with open(path) as f:
        return f.read()


def tokens(b):
    return b.decode().split()


class Scratch(unittest.TestCase):
    """A test with a scratch folder of its own, self.dir."""

    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name

    def tearDown(self):
        self.tmp.cleanup()


class Submissions(Scratch):
    def submission(self, kind):
        d = os.path.join(SUBS, kind)
        return [os.path.join(d, f) for f in sorted(os.listdir(d))]

    def test_wrong_answers_shrink_to_an_instance_they_get_wrong(self):
        for src in self.submission("wrong_answer"):
            name = os.path.basename(src)
            with self.subTest(name):
                out = os.path.join(self.dir, name + ".in")
                start = time.monotonic()
                code, stdout, _ = check(src, "--out", out)
                took = time.monotonic() - start
                self.assertEqual(code, 1, stdout)
                self.assertRegex(stdout, r"\nwrong answer on (sample|secret)/", stdout)
                with open(out) as f:
                    text = f.read()
                self.assertEqual(run([os.path.join(BIN, "validate")], text).returncode, 42, text)
                exe = os.path.join(self.dir, name + ".bin")
                subprocess.run(["g++", "-std=c++17", "-O2", src, "-o", exe], check=True)
                want, got = run([os.path.join(BIN, "tally")], text), run([exe], text)
                self.assertNotEqual(tokens(got.stdout), tokens(want.stdout), text)
                self.assertIn(text, stdout, "the instance is shown as it is written")
                n = int(text.split()[2])
                if name in TWO_POINTS:
                    self.assertLessEqual(n, 2, text)
                print(f"{name}: {n} points, {took:.1f} s", file=sys.stderr)

    def test_too_slow_ones_time_out(self):
        for src in self.submission("time_limit_exceeded"):
            with self.subTest(os.path.basename(src)):
                code, stdout, _ = check(src)
                self.assertEqual(code, 1, stdout)
                self.assertRegex(stdout, r"\ntime limit exceeded on secret/\S+-(large|line)-", stdout)
                self.assertIn("is not shrunk", stdout)

    def test_accepted_ones_pass(self):
        for src in self.submission("accepted"):
            with self.subTest(os.path.basename(src)):
                code, stdout, _ = check(src)
                self.assertEqual(code, 0, stdout)
                self.assertIn("\naccepted: every test", stdout)
        code, stdout, _ = check("--cmd", os.path.join(BIN, "tally"))
        self.assertEqual(code, 0, stdout)


class Readmes(unittest.TestCase):
    """The session of check that each README shows is what check prints, times aside."""

    def test_sessions(self):
        root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        times = re.compile(r"\d+\.\d+ s")
        for readme in ("README.md", "README.ko.md"):
            with self.subTest(readme), tempfile.TemporaryDirectory() as d:
                lines = slurp(os.path.join(root, readme)).split("\n")
                at = next(i for i, l in enumerate(lines) if l.startswith("    $ build/package/bin/check "))
                cmd, want = lines[at][6:], []
                for l in lines[at + 1:]:
                    if l and not l.startswith("    "):
                        break
                    want.append(l[4:])
                # The paths of the repository, from a scratch folder: what check writes goes there.
                os.makedirs(os.path.join(d, "build"))
                os.symlink(PKG, os.path.join(d, "build", "package"))
                for name in ("problem", "examples"):
                    os.symlink(os.path.join(root, name), os.path.join(d, name))
                p = subprocess.run(cmd, shell=True, cwd=d, capture_output=True, text=True, timeout=300)
                self.assertEqual(times.sub("T s", p.stdout).rstrip("\n"),
                                 times.sub("T s", "\n".join(want)).rstrip("\n"), readme)


class Verdicts(Scratch):
    """Solutions written here, one for each way to fail."""

    def source(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w") as f:
            f.write(text)
        return path

    def verdict(self, name, text, *args):
        code, stdout, stderr = check(self.source(name, text), *args)
        self.assertEqual(code, 1, stdout + stderr)
        return stdout

    def test_each_failure_gets_its_verdict(self):
        cases = [  # name, source, what the verdict line says
            ("syntax.cpp", "int main() { return }\n", r"compile error:\n(?s:.*)error"),
            ("crash.cpp", "#include <cstdlib>\nint main() { std::abort(); }\n",
             r"run-time error\s+\S+ s  signal SIGABRT"),
            ("status.c", "#include <stdio.h>\nint main(void) { fputs(\"no input\\n\", stderr); return 3; }\n",
             r"run-time error\s+\S+ s  exit status 3: no input"),
            ("nothing.cpp", "int main() {}\n", r"wrong answer\s+\S+ s  printed nothing, expected 2"),
            ("flood.py", "#!/usr/bin/env python3\nimport sys\nwhile True:\n    sys.stdout.write('1 ' * 4096)\n",
             r"output limit exceeded\s+\S+ s  over 8 MiB"),
            ("memory.cpp", "#include <vector>\n#include <cstdio>\nint main() { std::vector<char> v(std::size_t(4) << 30, 1);"
             " std::printf(\"%d\", v[5]); }\n", r"run-time error\s+\S+ s  .*memory"),
            ("sleep.py", "#!/usr/bin/env python3\nimport time\ntime.sleep(60)\n", r"time limit exceeded\s+\S+ s  over"),
        ]
        for name, text, want in cases:
            with self.subTest(name):
                self.assertRegex(self.verdict(name, text), want)

    def test_a_fault_off_the_tests_is_found_by_the_random_search(self):
        # Right on every test of the package, wrong from (2^31 - 1, 5) alone.
        src = slurp(os.path.join(SUBS, "accepted", "plain.cpp"))
        src = src.replace("std::cout << best", "std::cout << best + (x0 == 2147483647 && y0 == 5)")
        out = os.path.join(self.dir, "found.in")
        stdout = self.verdict("corner.cpp", src, "--random", "40", "--seed", "3", "--out", out)
        self.assertIn("accepted: every test", stdout)
        self.assertIn("wrong answer on a random instance", stdout)
        with open(out) as f:
            words = f.read().split()
        self.assertEqual(words[:2], ["2147483647", "5"])
        self.assertLessEqual(int(words[2]), 1, "one point, or none, shows it")
        # The same seed, the same search.
        self.assertEqual(re.findall(r"instance \d+ of seed 3", stdout),
                         re.findall(r"instance \d+ of seed 3",
                                    self.verdict("corner.cpp", src, "--random", "40", "--seed", "3")))

    def test_the_keys_are_explained(self):
        src = slurp(os.path.join(SUBS, "wrong_answer", "std_gcd.cpp"))
        stdout = self.verdict("gcd.cpp", src)
        # A point on the negative half of an axis: its gcd is negative, its key that of the other half.
        self.assertRegex(stdout, r"\((0, -\d+|-\d+, 0)\)\s+-\d+\s+\((0, 1|1, 0)\)")
        self.assertIn("<- the largest", stdout)

    def test_usage_errors(self):
        self.source("x.rb", "puts 1\n")
        for args, want in [
            ([], "give one solution"),
            ([os.path.join(self.dir, "missing.cpp")], "no such file"),
            ([os.path.join(self.dir, "x.rb")], "unknown kind of source"),
            (["--random", "many", os.path.join(self.dir, "x.rb")], "invalid int value"),
            (["--bogus"], "unrecognized arguments"),
        ]:
            with self.subTest(args):
                code, stdout, stderr = check(*args)
                self.assertEqual(code, 2, stdout + stderr)
                self.assertEqual(stdout, "")
                self.assertEqual(len(stderr.splitlines()), 1, stderr)
                self.assertIn(want, stderr)
                self.assertTrue(stderr.startswith("check: "), stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
