#!/usr/bin/env python3
"""test_check.py BUILD PACKAGE [AXE]: the page check/ (BUILD/check/, served with
BUILD by http.server on localhost, as docs/check.md says) in headless Chromium,
against check natively (PACKAGE/bin/check, the package's data step) with the
same tests: the samples, and --random with the same count and seed. Every
C, C++ and Python submission of the package gets the report that check gives
it natively, times aside (where the browser's platform differs on purpose,
the table DIFFERENT says how, and what stays the same); and more solutions
of the test's own: the judge's headers and __gcd, crashes, ONLINE_JUDGE, a
compile error with its line, what cannot be built here, `long`, an endless
loop in C++ and in Python, Stop, Java, the page in Korean, and axe-core's
rules (AXE: axe.min.js, as web/test_page.py takes it) on the page with a
report and a counterexample, in both languages. It prints
the toolchain's size, the first and the later load, each build's time and
each whole check's, here and natively; it asserts none of them.

Chromium and ChromeDriver as web/test_page.py finds them; Selenium is
Debian's python3-selenium."""
import concurrent.futures
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError:
    # Debian's python3-selenium belongs to Debian's python3, which may not be the first on PATH.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit("test_check.py: needs Selenium (apt-get install python3-selenium)")

BUILD = os.path.abspath(sys.argv.pop(1))
PACKAGE = os.path.abspath(sys.argv.pop(1))
AXE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 and sys.argv[1].endswith(".js") else None
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SUBMISSIONS = os.path.join(ROOT, "problem", "tally", "submissions")
with open(os.path.join(PACKAGE, "bin", "package.json"), encoding="utf-8") as f:
    FACTS = json.load(f)  # the package's limits and languages, which the build wrote
RANDOM, SEED = "30", "1"  # check --random RANDOM --seed SEED, here and natively
with open(os.path.join(PACKAGE, "bin", "words.json"), encoding="utf-8") as _f:
    _WORDS = json.load(_f)
VERDICT_WORDS = {k: v["en"] for k, v in _WORDS["verdicts"].items()}
LOAD = 240   # seconds: the toolchain's first load, from this machine's own server
CHECK = 240  # seconds: one whole check, its build included
JOBS = max(2, len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 2)

# Solutions of this test's own, each checked here and natively, whose reports must be the same.
SAME = {
    # The judge's g++: <bits/stdc++.h>, and libstdc++'s __gcd, whose sign is Euclid's on the raw values:
    # wrong for the exercise, and shrunk here to the instance that native check shrinks it to.
    "gnu_gcd.cpp": """#include <bits/stdc++.h>
using namespace std;
int main() {
  int x0, y0, n, best = 0;
  cin >> x0 >> y0 >> n;
  map<pair<int, int>, int> c;
  for (int i = 0; i < n; ++i) {
    int x, y;
    cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = __gcd(dx, dy);
    best = max(best, ++c[{dx / g, dy / g}]);
  }
  cout << best << "\\n";
}
""",
    "abort.cpp": "#include <cstdlib>\nint main() { std::abort(); }\n",  # a trap here, SIGABRT natively
    "far.c": "int main(void) { volatile int *p = (int *)0x7ffffff0; *p = 1; return 0; }\n",  # SIGSEGV
    "status.py": "import sys\nsys.exit(3)\n",
    # A file opened by name, outside #ifndef ONLINE_JUDGE: said so, and nothing shrunk.
    "opens.cpp": "#include <bits/stdc++.h>\nint main() {\n  freopen(\"input.txt\", \"r\", stdin);\n"
                 "  std::printf(\"2\\n\");\n}\n",
    # Past the memory limit: the words of libstdc++'s std::bad_alloc, here from web/check/judge/rt.cpp.
    "memory.cpp": "#include <cstdio>\n#include <vector>\nint main() { std::vector<int> v(600000000, 1); "
                  "std::printf(\"%d\\n\", v[5]); }\n",
}
# Where the browser differs from the judge's platform on purpose: what the
# two reports share (the report up to a line of check's words, and a pattern
# both match), and why the rest differs.
DIFFERENT = {
    # musl's qsort (here) and glibc's (natively) leave elements that compare
    # equal in other orders, so that the random search finds another instance
    # of the same family first, which shrinks to another counterexample.
    "qsort_subtract.c": ("wrong answer on a random instance", r"wrong answer on a random instance \(far family"),
}
# Solutions that this page alone is tested on: (name, source, what the report and the notes say).
PAGE_ONLY = {
    "judge_macro.cpp": ("#include <bits/stdc++.h>\n#ifndef ONLINE_JUDGE\n#error not built as a judge builds\n#endif\n"
                        "int main() { std::printf(\"2\\n\"); }\n",
                        # DOMjudge defines no ONLINE_JUDGE, as natively; Baekjoon's and Codeforces' builds do
                        [r"compile error:\njudge_macro\.cpp:3:\d+: error: not built as a judge builds",
                         r"Baekjoon \(C\+\+17, gnu\+\+17\) compiles it"], []),
    "error.cpp": ("int main() {\n  int x = 1\n  return x;\n}\n", [r"compile error:\nerror\.cpp:2:\d+: error: expected ';'"],
                  ["line 2"]),
    "syntax.py": ("print(1)\nif True\n    print(2)\n", [r"compile error:\n(?s:.*)SyntaxError"], ["line 2"]),
    "throw.cpp": ("#include <stdexcept>\nint main() { throw std::runtime_error(\"no\"); }\n",
                  [r"throw\.cpp:2:\d+: error: cannot use 'throw' with exceptions disabled"],
                  ["Exceptions (throw, try, catch) cannot be built in this page"]),
    # Recursion 200,000 calls deep, which the judge's stack holds and the browser's does not.
    "deep.cpp": ("#include <vector>\nstd::vector<int> up;\nlong long s;\n"
                 "void go(int u) { if (u < 0) return; s += u; go(up[u]); s ^= u; }\n"
                 "int main() { up.resize(200000); for (int i = 0; i < 200000; ++i) up[i] = i - 1; go(199999); "
                 "return s == 42; }\n", [r"run-time error\s+\S+ s  signal SIGSEGV"], ["The browser's stack ran out"]),
    "long.cpp": ("#include <cstdio>\nint main() {\n  long x0, y0, n;\n  std::scanf(\"%ld %ld %ld\", &x0, &y0, &n);\n"
                 "  long double s = 0;\n  std::printf(\"%ld\\n\", n + (long)(s * 0));\n}\n",
                 [r"wrong answer"], ["long is 32 bits here", "on lines 3, 6", "long double is 128 bits here",
                                     "The report is a wrong answer, and the solution uses long"]),
}
# A student's habits from Windows (Visual Studio, Dev-C++), each a right
# solution but for the habit: the page's verdict is native check's, with the
# same --judge (the default, DOMjudge, else the one named).
_RIGHT_C = """#include <stdio.h>
#include <stdlib.h>
int g(int a, int b) { if (!a || !b) return a + b; if (a < 0) a = -a; if (b < 0) b = -b;
  while (b) { int t = a % b; a = b; b = t; } return a; }
long long k[200000];
int cmp(const void *p, const void *q) { long long a = *(const long long *)p, b = *(const long long *)q; return (a > b) - (a < b); }
@MAIN@ {
  int x0, y0, n, i, best = 0, run = 0;
  @READ0@
  for (i = 0; i < n; i++) {
    int x, y, d;
    @READ@
    d = g(x - x0, y - y0);
    k[i] = (long long)((x - x0) / d) * 4294967296LL + (y - y0) / d;
  }
  qsort(k, n, sizeof k[0], cmp);
  for (i = 0; i < n; i++) { run = i && k[i] == k[i - 1] ? run + 1 : 1; if (run > best) best = run; }
  @END@
}
"""
_RIGHT_CPP = """#include <bits/stdc++.h>
using namespace std;
// 대표 벡터로 묶어서 센다
int g(int a, int b) { if (!a || !b) return a + b; a = abs(a), b = abs(b); while (b) { int t = a % b; a = b, b = t; } return a; }
@HEAD@
int main() {
  @START@
  int x0, y0, n, best = 0;
  cin >> x0 >> y0 >> n;
  map<@KEY@, int> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    cin >> x >> y;
    int dx = x - x0, dy = y - y0, d = g(dx, dy);
    best = max(best, ++A[@PUT@]);
  }
  cout << best << "\\n";
  @END@
}
"""


def _c(main="int main(void)", read0='scanf("%d %d %d", &x0, &y0, &n);', read='scanf("%d %d", &x, &y);',
       end='printf("%d\\n", best);\n  return 0;', head=""):
    return head + _RIGHT_C.replace("@MAIN@", main).replace("@READ0@", read0).replace("@READ@", read).replace("@END@", end)


def _cpp(head="", start="", key="pair<int, int>", put="{dx / d, dy / d}", end=""):
    return _RIGHT_CPP.replace("@HEAD@", head).replace("@START@", start).replace("@KEY@", key).replace("@PUT@", put) \
        .replace("@END@", end)


# name: (source, the judge or None, the verdict both give, what the page shows beside it)
HABITS = {
    "freopen_in.cpp": (_cpp(start='freopen("input.txt", "r", stdin);  // 비주얼 스튜디오에서 테스트'), None, "WA",
                       ["input.txt"]),
    "freopen_out.cpp": (_cpp(start='freopen("output.txt", "w", stdout);'), None, "WA", []),
    "freopen_guarded.cpp": (_cpp(start='#ifndef ONLINE_JUDGE\n  freopen("input.txt", "r", stdin);\n#endif'),
                            "baekjoon", "AC", []),
    "freopen_guarded_dj.cpp": (_cpp(start='#ifndef ONLINE_JUDGE\n  freopen("input.txt", "r", stdin);\n#endif'),
                               None, "WA", []),
    "pause.c": (_c(end='printf("%d\\n", best);\n  system("pause");\n  return 0;'), None, "AC", ["system(\"pause\")"]),
    "pause.cpp": (_cpp(end='system("pause");'), None, "AC", ["system(\"pause\")"]),
    "gets.c": (_c(head="char line[100];\n", read0='gets(line); sscanf(line, "%d %d", &x0, &y0); gets(line); sscanf(line, "%d", &n);',
                  read='gets(line); sscanf(line, "%d %d", &x, &y);'), None, "AC", ["calls gets"]),
    "gets.cpp": (_cpp(head="char line[100];", start="gets(line);"), None, "CE", ["calls gets"]),
    "void_main.c": (_c(main="void main(void)", end='printf("%d\\n", best);'), None, "RTE",
                    ["main is declared void", "main returns void"]),
    "return1.c": (_c(end='printf("%d\\n", best);\n  return 1;'), None, "RTE", ["exit status 1"]),
    "fopen_missing.c": (_c(read0='FILE *f = fopen("input.txt", "r");\n  fscanf(f, "%d %d %d", &x0, &y0, &n);',
                           read='fscanf(f, "%d %d", &x, &y);'), None, "RTE", ["SIGSEGV, a segmentation fault"]),
    "conio.c": (_c(head="#include <conio.h>\n"), None, "CE", ["conio.h"]),
    "windows.cpp": (_cpp(head="#include <windows.h>"), None, "CE", ["windows.h"]),
    "scanf_s.c": (_c(read0='scanf_s("%d %d %d", &x0, &y0, &n);'), None, "CE", ["scanf_s"]),
    "int64.cpp": (_cpp(key="__int64", put="(__int64)(dx / d) * 4294967296LL + dy / d"), None, "CE", ["__int64"]),
    "i64.c": (_c(end='printf("%I64d\\n", (long long)best);\n  return 0;'), None, "AC", []),
    "korean.cpp": (_cpp(start="// 빠른 입출력\n  ios::sync_with_stdio(false); cin.tie(nullptr);"), None, "AC", []),
    "big_out.cpp": (_cpp(end="for (int i = 0; i < 7000000; ++i) putchar('0' + i % 10);"), None, "WA", []),
    "newer.cpp": (_cpp(end="#if __cplusplus > 201703L\n  cout << 0;\n#endif"), "kattis", "WA", []),
    "newer_dj.cpp": (_cpp(end="#if __cplusplus > 201703L\n  cout << 0;\n#endif"), None, "AC", []),
    "null_write.c": (_c(head="int *where;\n", end='if (n > 1000) where = malloc(4);\n  *where = best;\n  printf("%d\\n", best);\n  return 0;'),
                     None, "RTE", []),
}

# What the page says of a solution that uses what differs here on purpose.
NOTES = {"atan2l_angle.cpp": "long double is 128 bits here", "qsort_subtract.c": "qsort here is musl's"}
TIMED = ("std_gcd.cpp", "qsort_subtract.c", "plain.cpp")  # checked natively alone too, for their times
LOOPS = {"loop.cpp": "int main() { for (volatile int i = 0;; ++i) {} }\n", "loop.py": "while True:\n    pass\n"}


def masked(report):
    """A report without what differs between two runs of check: the solution's
    name (its first line) and the times."""
    lines = report.rstrip("\n").split("\n")
    text = "\n".join(lines[1:] if lines and lines[0].startswith("check: ") else lines)
    return re.sub(r"\d+\.\d+ ?(s|초)\b", "T", text)


def browser(profile, lang="en-US"):
    chromium = os.environ.get("TALLY_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    driver = os.environ.get("TALLY_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium or not driver:
        sys.exit("test_check.py: needs Chromium and ChromeDriver (apt-get install chromium chromium-driver)")
    o = Options()
    o.binary_location = chromium
    for a in ("--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
              "--disable-component-update", "--disable-sync", "--window-size=1280,1300", f"--lang={lang}",
              f"--user-data-dir={profile}"):
        o.add_argument(a)
    o.add_experimental_option("prefs", {"intl.accept_languages": lang})
    o.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        o.add_argument("--no-sandbox")  # Chromium will not start as root without it
    d = webdriver.Chrome(service=Service(driver), options=o)
    d.set_script_timeout(CHECK)
    return d


class Quiet(http.server.SimpleHTTPRequestHandler):
    """http.server as the READMEs say, but as a server that compresses: FILE.gz
    (web/check/build.py makes it) for FILE where the browser accepts gzip. It
    counts the bytes it sends, and answers 503 to everything while `offline`."""
    sent = 0
    offline = False

    def log_message(self, *args):
        pass

    def send_head(self):
        if Quiet.offline:
            self.send_error(503)
            return None
        path = self.translate_path(self.path)
        if "gzip" in self.headers.get("Accept-Encoding", "") and os.path.isfile(path + ".gz"):
            f = open(path + ".gz", "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Encoding", "gzip")
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.end_headers()
            return f
        return super().send_head()

    def copyfile(self, source, outputfile):
        n = 0
        while chunk := source.read(1 << 16):
            outputfile.write(chunk)
            n += len(chunk)
        Quiet.sent += n


def samples_only(d):
    """The package with the samples alone as its tests, as the page holds it: check natively, as the page's."""
    pkg = os.path.join(d, "pkg")
    os.makedirs(os.path.join(pkg, "bin"))
    for name in os.listdir(os.path.join(PACKAGE, "bin")):  # check and what it reads; the programs linked
        if name in ("tally", "gen", "validate"):
            os.symlink(os.path.realpath(os.path.join(PACKAGE, "bin", name)), os.path.join(pkg, "bin", name))
        elif os.path.isfile(os.path.join(PACKAGE, "bin", name)):
            shutil.copy(os.path.join(PACKAGE, "bin", name), os.path.join(pkg, "bin"))
    for tree in ("tally", "tally-ko"):
        shutil.copytree(os.path.join(PACKAGE, tree, "data", "sample"), os.path.join(pkg, tree, "data", "sample"))
        os.makedirs(os.path.join(pkg, tree, "data", "secret"))
    return os.path.join(pkg, "bin", "check")


def native(check, src, lang="en", judge=None):
    """check natively on src, from a folder of its own (where it writes found.txt), as `judge` judges
    (else the package's judge): status, report, seconds, and the verdict (from --report: the first
    rejection's code, else AC where check exits 0, else the random find's)."""
    with tempfile.TemporaryDirectory() as cwd:
        t = time.monotonic()
        p = subprocess.run([check, "--lang", lang, "--random", RANDOM, "--seed", SEED, "--report", "report.tsv",
                            *(["--judge", judge] if judge else []), src], cwd=cwd,
                           stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=CHECK)
        took = time.monotonic() - t
        with open(os.path.join(cwd, "report.tsv"), encoding="utf-8") as f:
            codes = [line.split("\t")[1] for line in f if line.strip()]
        found = re.search(r"^random: (\S.*?) on a random instance", p.stdout, re.M)
        verdict = next((c for c in codes if c != "AC"), None) or ("AC" if p.returncode == 0 else
                                                                  {v: k for k, v in VERDICT_WORDS.items()}.get(
                                                                      found.group(1) if found else "", "?"))
        return p.returncode, p.stdout, took, verdict


class Check(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.dir = cls.tmp.name
        for name, text in {**SAME, **LOOPS, **{k: v[0] for k, v in PAGE_ONLY.items()},
                           **{k: v[0] for k, v in HABITS.items()}}.items():
            with open(os.path.join(cls.dir, name), "w") as f:
                f.write(text)
        exts = tuple(e for lang in FACTS["languages"] if lang["page"] for e in lang["exts"])  # what the page runs
        cls.sources = [os.path.join(SUBMISSIONS, k, f) for k in sorted(os.listdir(SUBMISSIONS))
                       if os.path.isdir(os.path.join(SUBMISSIONS, k))
                       for f in sorted(os.listdir(os.path.join(SUBMISSIONS, k))) if f.endswith(exts)]
        cls.sources += [os.path.join(cls.dir, f) for f in SAME]
        # check natively on every one, with the samples alone, several at a time; std_gcd.cpp in Korean too.
        cls.check = samples_only(cls.dir)
        jobs = [(s, "en") for s in cls.sources] + [(os.path.join(SUBMISSIONS, "wrong_answer", "std_gcd.cpp"), "ko")]
        habits = [(os.path.join(cls.dir, k), "en", v[1]) for k, v in HABITS.items()]
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            cls.native = dict(zip(jobs, pool.map(lambda j: native(cls.check, *j), jobs)))
            cls.habits = dict(zip([os.path.basename(h[0]) for h in habits], pool.map(lambda j: native(cls.check, *j), habits)))
        # The times of a few alone, to set against the page's: the others ran JOBS at a time.
        cls.alone = {os.path.basename(s): native(cls.check, s)[2] for s in cls.sources if os.path.basename(s) in TIMED}
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=BUILD))
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/check/"
        cls.profile = tempfile.TemporaryDirectory()
        cls.d = browser(cls.profile.name)
        cls.loads = []
        for _ in range(2):  # the first visit, then the next, from the browser's cache
            start, before = time.monotonic(), Quiet.sent
            cls.d.get(cls.url)
            cls.wait(lambda: cls.d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "1", LOAD, "the page")
            cls.loads.append((time.monotonic() - start, cls.d.execute_script("return window.checkTimes"),
                              Quiet.sent - before))
        cls.state = cls.d.find_element(By.ID, "state").text
        cls.times = []

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        cls.server.shutdown()
        cls.server.server_close()
        cls.profile.cleanup()
        cls.tmp.cleanup()
        if cls.times:
            print(f"\nbuild and whole check (--random {RANDOM}), here and natively ({JOBS} at a time; alone), seconds:",
                  file=sys.stderr)
            for name, build, here, there in cls.times:
                alone = f"; alone {cls.alone[name]:5.1f}" if name in cls.alone else ""
                print(f"  {name:28} build {build:5.1f}  check here {here:5.1f}  natively {there:5.1f}{alone}",
                      file=sys.stderr)

    @classmethod
    def wait(cls, ok, bound, what):
        end = time.monotonic() + bound
        while time.monotonic() < end:
            if ok():
                return
            time.sleep(0.1)
        raise AssertionError(f"{what} did not come within {bound} s")

    def tearDown(self):
        errors = [l["message"] for l in self.d.get_log("browser") if l["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page's script failed")

    def text(self, id):
        return self.d.find_element(By.ID, id).text

    def checks(self):
        return int(self.d.find_element(By.TAG_NAME, "body").get_attribute("data-checked") or 0)

    def idle(self):
        self.wait(lambda: self.d.find_element(By.TAG_NAME, "body").get_attribute("data-busy") != "1", CHECK, "the page")

    def content(self, id):
        """An element's text, shown or not (the report is folded)."""
        return self.d.execute_script("return document.getElementById(arguments[0]).textContent", id)

    def run_check(self, path, bound=CHECK, judge=None):
        """The page's check on the file at path, opened as a student opens it,
        with the judge chosen (else the one the page has): the report, the
        notes, the state, the verdict and what the page timed."""
        self.idle()
        if judge:
            Select(self.d.find_element(By.ID, "judge")).select_by_value(judge)
        self.d.find_element(By.ID, "random").clear()
        self.d.find_element(By.ID, "random").send_keys(RANDOM)
        self.d.find_element(By.ID, "seed").clear()
        self.d.find_element(By.ID, "seed").send_keys(SEED)
        self.d.find_element(By.ID, "file").send_keys(path)
        self.wait(lambda: self.d.find_element(By.ID, "file-name").text == os.path.basename(path), 10, "the file")
        before = self.checks()
        self.d.find_element(By.ID, "check").click()
        start = time.monotonic()
        self.wait(lambda: self.checks() > before, bound, f"check on {os.path.basename(path)}")
        took = time.monotonic() - start
        return {"report": self.content("report"), "notes": self.content("notes") + "\n" + self.content("habits"),
                "errors": self.content("errors"), "state": self.text("state"), "detail": self.content("detail"),
                "verdict": self.d.find_element(By.ID, "verdict").get_attribute("class").split()[-1],
                "focus": self.d.execute_script("return document.activeElement.id"),
                "times": self.d.execute_script("return window.checkTimes.last"), "took": took}

    def test_the_toolchain_loads_and_says_how_much(self):
        with open(os.path.join(BUILD, "check", "manifest.json")) as f:
            manifest = json.load(f)
        fetched = sum(manifest["download"].values())
        print(f"\nthe page check/: {manifest['bytes'] / 1e6:.1f} MB, {fetched / 1e6:.1f} MB of it fetched while it "
              f"loads; the model answer here {self.loads[0][1]['ratio']:.2f} times its native time", file=sys.stderr)
        for visit, (took, t, sent) in zip(("first", "later"), self.loads):
            print(f"  {visit} load: usable in {t['usable'] / 1000:.2f} s, ready in {took:.1f} s (clang "
                  f"{t['compiler'] / 1000:.1f} s, its first build {t['warm'] / 1000:.1f} s; Pyodide and check "
                  f"{t['checker'] / 1000:.1f} s), {sent / 1e6:.1f} MB sent by the server (gzip) of "
                  f"{t['bytes'] / 1e6:.1f} MB", file=sys.stderr)
        self.assertLess(self.loads[0][2], 35e6, "the first visit fetches at most 35 MB where the server compresses")
        self.assertLess(self.loads[1][2], 1e6, "a later visit fetches nothing but what changed: the service worker kept it")
        self.assertLess(self.loads[1][1]["usable"], 1000, "the page is usable within a second")
        self.assertEqual(self.state, "Ready.")
        self.assertFalse(self.d.find_element(By.ID, "loading").is_displayed())
        self.assertFalse(manifest["secrets"], "the page holds no secret test unless TALLY_CHECK_SECRETS is on")
        self.assertFalse(self.d.find_element(By.ID, "secrets").is_displayed())

    def test_every_solution_gets_the_report_of_native_check(self):
        for src in self.sources:
            name = os.path.basename(src)
            with self.subTest(name):
                got = self.run_check(src)
                status, want, there, _ = self.native[(src, "en")]
                build = (got["times"]["compile"] or 0) / 1000
                self.times.append((name, build, got["times"]["ms"] / 1000, there))
                with open(src, encoding="utf-8") as f:
                    if "#include <ext/pb_ds/" in f.read():  # GNU's extensions, which this page's libc++ has not
                        self.assertIn("compile error", got["report"])
                        self.assertIn("GNU's extensions of libstdc++", got["notes"])
                        continue
                self.assertEqual(got["times"]["status"], status, got["report"])
                if name in DIFFERENT:
                    cut, both = DIFFERENT[name]
                    self.assertEqual(masked(got["report"]).split(cut)[0], masked(want).split(cut)[0])
                    self.assertRegex(got["report"], both)
                    self.assertRegex(want, both)
                else:
                    self.assertEqual(masked(got["report"]), masked(want))
                if name in NOTES:
                    self.assertIn(NOTES[name], got["notes"])
                if name == "opens.cpp":
                    self.assertIn("opens files that a judge does not give it: input.txt (line 3", got["report"])
                if name in ("std_gcd.cpp", "signed_euclid.cpp", "gnu_gcd.cpp"):
                    self.assertRegex(got["report"], r"shrunk from \d+ points to [12] ")

    def test_what_only_the_page_says(self):
        for name, (_, report, notes) in PAGE_ONLY.items():
            with self.subTest(name):
                got = self.run_check(os.path.join(self.dir, name))
                for r in report:
                    self.assertRegex(got["report"], r)
                for n in notes:
                    self.assertIn(n, got["notes"] + "\n" + got["errors"])

    def test_an_endless_loop_is_stopped_and_the_page_answers(self):
        for name in LOOPS:
            with self.subTest(name):
                got = self.run_check(os.path.join(self.dir, name), bound=60)
                self.assertRegex(got["report"], rf"sample/1-road\s+time limit exceeded\s+\S+ s  over {FACTS['time']:g} s")
                self.assertIn("A run went past the bound here", got["notes"])
        got = self.run_check(os.path.join(SUBMISSIONS, "accepted", "plain.cpp"))
        self.assertIn("accepted: every test of 4 passed", got["report"])

    def test_stop_ends_a_check(self):
        self.idle()
        self.d.find_element(By.ID, "file").send_keys(os.path.join(self.dir, "loop.cpp"))
        before = self.checks()
        self.d.find_element(By.ID, "check").click()
        self.wait(lambda: self.content("report").startswith("check: loop.cpp"), 60, "the check")
        time.sleep(0.5)
        self.d.find_element(By.ID, "stop").click()
        self.wait(lambda: self.checks() > before, 20, "the stop")
        self.assertIn("check: interrupted", self.d.execute_script("return document.getElementById('report').textContent"))
        self.assertEqual(self.text("state"), "Stopped.")
        got = self.run_check(os.path.join(SUBMISSIONS, "wrong_answer", "lines.cpp"))
        self.assertIn("wrong answer on sample/", got["report"])

    def test_java_says_to_use_check(self):
        self.d.find_element(By.ID, "file").send_keys(os.path.join(SUBMISSIONS, "accepted", "Plain.java"))
        self.wait(lambda: self.d.find_element(By.ID, "java").is_displayed(), 10, "the word on Java")
        self.assertIn("use check on your own machine", self.text("java"))
        self.assertFalse(self.d.find_element(By.ID, "check").is_enabled())

    def axe(self):
        if not AXE or not os.path.exists(AXE):
            self.fail(f"axe-core is not at {AXE}: the build fetches it with npm")
        with open(AXE) as f:
            self.d.execute_script(f.read())
        return self.d.execute_async_script(
            "axe.run(document, {resultTypes: ['violations']}).then((r) => arguments[0](r.violations.map((v) =>"
            " `${v.id}: ${v.help}: ${v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(', ')}`)));")

    def test_axe_finds_no_violation(self):
        self.run_check(os.path.join(SUBMISSIONS, "wrong_answer", "axes_not_reduced.cpp"))
        self.assertTrue(self.d.find_element(By.ID, "found").is_displayed(), "the counterexample drawn")
        self.assertEqual(self.axe(), [])
        self.d.find_element(By.ID, "lang").click()
        try:
            self.assertEqual(self.axe(), [])
        finally:
            self.d.find_element(By.ID, "lang").click()

    def test_the_counterexample_opens_in_tally_html(self):
        got = self.run_check(os.path.join(SUBMISSIONS, "wrong_answer", "std_gcd.cpp"))
        shown = got["report"].split("The instance, as a judge's input:\n\n")[1].split("\n\n")[0] + "\n"
        link = self.d.find_element(By.ID, "open-tally")
        self.assertTrue(link.is_displayed(), "tally.html is served beside check/: the link is there")
        href = link.get_attribute("href")
        self.assertIn("/tally.html#in=", href)
        here = self.d.current_window_handle
        self.d.switch_to.new_window("tab")
        try:
            self.d.get(href)
            self.wait(lambda: self.d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "1", 30,
                      "tally.html")
            self.assertEqual(bytes(self.d.execute_script("return window.tallyInput()")).decode(), shown)
            self.assertEqual(self.d.find_element(By.ID, "answer").text, "2")
        finally:
            self.d.close()
            self.d.switch_to.window(here)

    def test_the_page_in_korean(self):
        self.d.find_element(By.ID, "lang").click()
        try:
            self.assertEqual(self.d.find_element(By.TAG_NAME, "html").get_attribute("lang"), "ko")
            self.assertEqual(self.text("check"), "채점")
            self.assertIn("내 컴퓨터에서 check가 하는 일을", self.text("intro"))
            src = os.path.join(SUBMISSIONS, "wrong_answer", "std_gcd.cpp")
            got = self.run_check(src)
            self.assertIn("sample/2-axes: 틀렸습니다", got["report"])
            self.assertEqual(masked(got["report"]), masked(self.native[(src, "ko")][1]))
            self.assertEqual(self.d.find_element(By.ID, "verdict").text, "틀렸습니다")
            self.assertIn("끝났습니다", got["state"])
        finally:
            self.d.find_element(By.ID, "lang").click()


    def test_habits_get_the_judges_verdict(self):
        for name, (_, judge, verdict, said) in HABITS.items():
            with self.subTest(name):
                got = self.run_check(os.path.join(self.dir, name), judge=judge or "domjudge")
                status, report, _, there = self.habits[name]
                self.assertEqual(there, verdict, f"natively:\n{report}")
                self.assertEqual(got["verdict"], verdict, got["report"])
                self.assertEqual(got["focus"], "verdict", "the focus is on the verdict, which a screen reader says")
                shown = got["report"] + got["notes"] + got["detail"] + got["errors"]
                for words in said:
                    self.assertIn(words, shown)
                if name == "pause.c":
                    self.assertIn("accepted", got["report"])
                if name == "big_out.cpp":  # no line of the report shown is megabytes long
                    shown = self.d.find_element(By.ID, "report").get_attribute("textContent")
                    self.assertLess(max(len(l) for l in shown.split("\n")), 3000)
                    self.assertIn("bytes in all", got["detail"])
        Select(self.d.find_element(By.ID, "judge")).select_by_value("domjudge")

    def test_every_difference_is_said_where_it_applies(self):
        """Each of differences.js's keys is said for a solution of this test's own."""
        with open(os.path.join(ROOT, "web", "check", "differences.js"), encoding="utf-8") as f:
            keys = re.findall(r'key: "(\w+)"', f.read())
        words = _WORDS["check page"]
        cases = {"long": "long.cpp", "longWrong": "long.cpp", "longDouble": "long.cpp", "stack": "deep.cpp",
                 "voidMain": "void_main.c", "python": "status.py", "qsort": "qsort.c", "nullRead": "null_read.c"}
        sources = {"qsort.c": _c(), "null_read.c": _c(head="int *seen;\n",
                                                       end='if (n > 1000) seen = malloc(4);\n  printf("%d\\n", best + (*seen == 0));\n  return 0;')}
        self.assertEqual(sorted(cases), sorted(keys))
        for key in keys:
            with self.subTest(key):
                name = cases[key]
                path = os.path.join(self.dir, name)
                if name in sources:
                    with open(path, "w") as f:
                        f.write(sources[name])
                got = self.run_check(path)
                said = words[key]["en"].split("{")[0][:50]
                self.assertIn(said, got["notes"])

    def test_as_a_student_works(self):
        d = self.d
        self.idle()
        # A text pasted: its language from its words.
        c = _c()
        d.execute_script("const t = document.getElementById('source'); t.value = arguments[0];"
                         "t.dispatchEvent(new InputEvent('input', {inputType: 'insertFromPaste', bubbles: true}));", c)
        self.assertEqual(Select(d.find_element(By.ID, "language")).first_selected_option.get_attribute("value"), ".c")
        self.assertTrue(d.find_element(By.ID, "guessed").is_displayed())
        # An invalid count: said at the field, and no check.
        before = self.checks()
        d.find_element(By.ID, "random").clear()
        d.find_element(By.ID, "random").send_keys("-5")
        d.find_element(By.ID, "check").click()
        time.sleep(0.5)
        self.assertEqual(self.checks(), before)
        self.assertEqual(d.find_element(By.ID, "random").get_attribute("aria-invalid"), "true")
        self.assertTrue(d.find_element(By.ID, "random-error").is_displayed())
        self.assertEqual(d.execute_script("return document.activeElement.id"), "random")
        d.find_element(By.ID, "random").clear()
        d.find_element(By.ID, "random").send_keys("2")
        # Enter on Check: the focus never falls to the page, and ends on the verdict.
        d.find_element(By.ID, "check").send_keys(Keys.ENTER)
        self.wait(lambda: self.checks() > before, CHECK, "the check")
        self.assertEqual(d.execute_script("return document.activeElement.id"), "verdict")
        self.assertIn("accepted", d.find_element(By.ID, "verdict").text)
        # The language switched: the verdict and check's report in Korean.
        d.find_element(By.ID, "lang").click()
        try:
            self.assertEqual(d.find_element(By.ID, "verdict").text, "맞았습니다!!")
            self.wait(lambda: self.checks() > before + 1, CHECK, "the report in Korean")
            self.assertIn("맞았습니다", self.content("report"))
        finally:
            d.find_element(By.ID, "lang").click()
            self.wait(lambda: self.checks() > before + 2, CHECK, "the report in English")
        # A reload keeps the code, its language, the judge and the settings.
        Select(d.find_element(By.ID, "judge")).select_by_value("codeforces")
        time.sleep(0.5)
        d.refresh()
        self.wait(lambda: d.find_element(By.TAG_NAME, "body").get_attribute("data-usable") == "1", 30, "the page")
        self.assertEqual(d.find_element(By.ID, "source").get_attribute("value"), c)
        self.assertEqual(Select(d.find_element(By.ID, "judge")).first_selected_option.get_attribute("value"), "codeforces")
        self.assertEqual(d.find_element(By.ID, "random").get_attribute("value"), "2")
        Select(d.find_element(By.ID, "judge")).select_by_value("domjudge")
        self.wait(lambda: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "1", LOAD, "the page")
        # A CP949 file, dropped on the text box: shown right, with a note.
        cp949 = os.path.join(self.dir, "cp949.cpp")
        with open(cp949, "wb") as f:
            f.write(_cpp().encode("cp949"))
        with open(cp949, "rb") as f:
            data = list(f.read())
        d.execute_script("const dt = new DataTransfer(); dt.items.add(new File([new Uint8Array(arguments[0])], 'cp949.cpp'));"
                         "document.getElementById('source').dispatchEvent(new DragEvent('drop', {dataTransfer: dt, bubbles: true, cancelable: true}));",
                         data)
        self.wait(lambda: d.find_element(By.ID, "file-name").text == "cp949.cpp", 10, "the file dropped")
        self.assertIn("대표 벡터로 묶어서 센다", d.find_element(By.ID, "source").get_attribute("value"))
        self.assertIn("CP949", d.find_element(By.ID, "encoding").text)
        got = self.run_check(cp949)
        self.assertEqual(got["verdict"], "AC")
        # Escape stops a check.
        self.d.find_element(By.ID, "file").send_keys(os.path.join(self.dir, "loop.cpp"))
        before = self.checks()
        self.d.find_element(By.ID, "check").click()
        self.wait(lambda: self.content("report").startswith("check: loop.cpp"), 60, "the check")
        d.find_element(By.TAG_NAME, "body").send_keys(Keys.ESCAPE)
        self.wait(lambda: self.checks() > before, 20, "the stop")
        self.assertIn("check: interrupted", self.content("report"))
        self.d.find_element(By.ID, "random").clear()
        self.d.find_element(By.ID, "random").send_keys(RANDOM)

    def test_the_verdict_on_plain_cpp_from_navigation(self):
        """The times from navigation, from the browser's cache, to the page usable and to the verdict
        on plain.cpp: printed, and the page usable within a second."""
        d = self.d
        self.idle()
        d.execute_script("localStorage.setItem('tally-check', JSON.stringify({source: arguments[0], language: '.cpp',"
                         " judge: 'domjudge', random: '30', seed: '1'}))",
                         open(os.path.join(SUBMISSIONS, "accepted", "plain.cpp")).read())
        start = time.monotonic()
        d.get(self.url)
        self.wait(lambda: d.find_element(By.TAG_NAME, "body").get_attribute("data-usable") == "1", 10, "the page")
        d.find_element(By.ID, "check").click()
        self.wait(lambda: d.execute_script("return window.checkTimes.verdict") is not None, LOAD, "the verdict")
        t = d.execute_script("return window.checkTimes")
        print(f"\nplain.cpp from navigation (cached): usable {t['usable'] / 1000:.2f} s, ready {t['ready'] / 1000:.1f} s, "
              f"verdict {t['verdict'] / 1000:.1f} s (wall {time.monotonic() - start:.1f} s)", file=sys.stderr)
        self.assertLess(t["usable"], 1000)
        self.idle()

    def test_a_compile_error_line_is_shown(self):
        """The button of a compile error's line selects that line, scrolled into the text box and the page."""
        path = os.path.join(self.dir, "far_error.cpp")
        with open(path, "w") as f:
            f.write("#include <cstdio>\n" + "".join(f"int f{i}() {{ return {i}; }}\n" for i in range(60)) +
                    "int main() {\n  int x = 1\n  return x;\n}\n")
        got = self.run_check(path)
        self.assertEqual(got["verdict"], "CE")
        self.d.find_element(By.CSS_SELECTOR, "#error-lines button").click()
        seen = self.d.execute_script("""const t = document.getElementById('source');
            const line = t.value.slice(0, t.selectionStart).split('\\n').length;
            const h = parseFloat(getComputedStyle(t).lineHeight), top = (line - 1) * h, r = t.getBoundingClientRect();
            return [line, document.activeElement.id, top >= t.scrollTop && top + h <= t.scrollTop + t.clientHeight,
                    r.top < innerHeight && r.bottom > 0];""")
        self.assertEqual(seen, [63, "source", True, True])

    def test_zz_offline(self):
        """After a visit, the page works with the server gone: the service worker answers."""
        Quiet.offline = True
        try:
            self.d.get(self.url)
            self.wait(lambda: self.d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "1", LOAD,
                      "the page offline")
            got = self.run_check(os.path.join(SUBMISSIONS, "accepted", "plain.cpp"))
            self.assertEqual(got["verdict"], "AC")
            # What the browser said of the one request outside check/, tally.html's HEAD, refused as all are
            errors = [l["message"] for l in self.d.get_log("browser") if l["level"] == "SEVERE"]
            self.assertEqual([e for e in errors if "tally.html" not in e], [])
        finally:
            Quiet.offline = False


if __name__ == "__main__":
    unittest.main(verbosity=2)
