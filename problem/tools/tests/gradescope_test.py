#!/usr/bin/env python3
"""gradescope_test.py PACKAGE: the Gradescope autograder that the package
build made (PACKAGE/gradescope/tally-autograder.zip, and -ko.zip), run as
Gradescope runs it: the zip unpacked in /autograder/source, setup.sh run
there as root, then for each submission its files in /autograder/submission
and /autograder/run_autograder run as root from /autograder, which must write
/autograder/results/results.json. Each run is in a mount namespace of its own
(unshare --mount --net: no network), with a scratch folder bound on
/autograder and a copy of /etc bound on /etc, so that setup.sh's user is made
in the copy, and the machine is left as it was.

It runs every submission of the package and hostile ones, several at a time:
each slot (one per core) is an image of its own, set up once by setup.sh,
with a user of its own uid (setup.sh takes it from the copy's login.defs), so
that one slot's kill of its user's processes and its limit of processes
touch no other. Each results.json is held to Gradescope's documented format,
and its score to the submission's folder: accepted, full; wrong and too slow,
less, with the verdict of the folder. The too-slow ones run on the samples
and the tests that mistakes.txt writes for them (hash_xor.cpp on every
test), since each of their time-outs waits out the limit; the hostile ones
run on the samples and two secret tests, the fork bomb alone, last.

Exit status 77 (CTest's SKIP_RETURN_CODE) where it cannot run: not root, or
no unshare that can make a mount namespace."""
import concurrent.futures
import json
import os
import pwd
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import zipfile

PKG = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/package")
BIN = os.path.join(PKG, "bin")
SUBS = os.path.join(PKG, "tally", "submissions")
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
ZIPS = {"en": os.path.join(PKG, "gradescope", "tally-autograder.zip"),
        "ko": os.path.join(PKG, "gradescope", "tally-autograder-ko.zip")}


def skip(reason):
    print(f"gradescope_test: skipped: {reason}", file=sys.stderr)
    sys.exit(77)


def preconditions():
    if os.geteuid() != 0:
        skip("Gradescope runs the autograder as root, and so must this test (it makes a user and binds folders)")
    if shutil.which("unshare") is None:
        skip("no unshare (util-linux): the test runs each autograder in a mount namespace of its own")
    p = subprocess.run(["unshare", "--mount", "--net", "true"], capture_output=True, text=True)
    if p.returncode != 0:
        skip(f"unshare --mount --net fails here ({p.stderr.strip()}): no mount namespace to run the autograder in")
    for z in ZIPS.values():
        if not os.path.isfile(z):
            skip(f"no {z}: the package build's gradescope step makes it")


if __name__ == "__main__":
    preconditions()  # before anything of the package is read: the reason to skip comes first
sys.path.insert(0, BIN)
import model  # noqa: E402: the package's model, beside check

JOBS = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 2
PATH = "/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"  # an image's, not this shell's
FIRST_UID = 42100  # the slots' users' uids, from here on, each free on this machine
TOP_KEYS = {"score", "execution_time", "output", "output_format", "test_output_format", "test_name_format",
            "visibility", "stdout_visibility", "extra_data", "tests", "leaderboard"}
TEST_KEYS = {"score", "max_score", "status", "name", "name_format", "number", "output", "output_format", "tags",
             "visibility", "extra_data"}
VISIBILITIES = {"visible", "hidden", "after_due_date", "after_published"}
FORMATS = {"text", "html", "simple_format", "md", "ansi"}
VERDICTS = {code: en for code, (en, ko) in model.VERDICTS.items()}
SHORT = 2  # the secret tests that the hostile ones run on, with the samples


# ---- slots: an image each, as Gradescope builds one -----------------------------------

def free_uids(n):
    used = {p.pw_uid for p in pwd.getpwall()} | {p.pw_gid for p in pwd.getpwall()}
    for e in os.scandir("/proc"):
        if e.name.isdigit():
            try:
                used.add(e.stat().st_uid)
            except OSError:
                pass
    out, u = [], FIRST_UID
    while len(out) < n:
        if u not in used:
            out.append(u)
        u += 1
    return out


class Slot:
    """An image: a copy of /etc (its login.defs giving setup.sh's user the uid),
    and the /autograder tree with the zip unpacked in source/ and setup.sh run."""

    def __init__(self, root, uid, lang):
        self.root, self.uid, self.lang = root, uid, lang
        self.etc, self.image = os.path.join(root, "etc"), os.path.join(root, "image")
        self.source = os.path.join(self.image, "source")
        self.aside = os.path.join(root, "aside")  # tests taken out for a shortened run

    def namespace(self, script, timeout):
        """script in sh, in a mount namespace with no network, the copy of /etc
        on /etc and the image on /autograder, in an image's environment."""
        argv = ["env", "-i", f"PATH={PATH}", "HOME=/root", "LANG=C.UTF-8", "unshare", "--mount", "--net", "--", "sh",
                "-c", f"mount --bind {self.etc} /etc && mount --bind {self.image} /autograder && {script}"]
        return subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=timeout)

    def setup(self):
        shutil.copytree("/etc", self.etc, symlinks=True)
        with open(os.path.join(self.etc, "login.defs"), "a") as f:  # later lines win
            for k in ("SYS_UID_MIN", "SYS_UID_MAX", "SYS_GID_MIN", "SYS_GID_MAX"):
                f.write(f"{k} {self.uid}\n")
        os.makedirs(self.source)
        with zipfile.ZipFile(ZIPS[self.lang]) as z:
            for info in z.infolist():  # as unzip does: the modes the zip holds
                z.extract(info, self.source)
                os.chmod(os.path.join(self.source, info.filename), info.external_attr >> 16 & 0o777)
        start = time.monotonic()
        p = self.namespace("cd /autograder/source && bash ./setup.sh", 600)
        self.setup_seconds = time.monotonic() - start
        if p.returncode != 0:
            raise RuntimeError(f"setup.sh failed ({p.returncode}):\n{p.stdout}\n{p.stderr}")
        with open(os.path.join(self.etc, "passwd")) as f:
            users = [line.split(":") for line in f]
        if not any(u[0] == "tally-student" and int(u[2]) == self.uid for u in users):
            raise RuntimeError(f"setup.sh made no user tally-student of uid {self.uid}")
        self.setup_log = p.stdout + p.stderr

    def processes(self):
        out = []
        for e in os.scandir("/proc"):
            if e.name.isdigit():
                try:
                    if e.stat().st_uid == self.uid:
                        out.append(e.name)
                except OSError:
                    pass
        return out

    def leftovers(self):
        out = []
        for d in ("/tmp", "/var/tmp", "/dev/shm", "/run/lock"):
            try:
                out += [e.path for e in os.scandir(d) if e.stat(follow_symlinks=False).st_uid == self.uid]
            except OSError:
                pass
        return out


class Job:
    """One submission: its files (name, text, or a path to copy; a link where
    the text starts with '->'), the zip's language, the tests it runs on (None:
    all), the settings changed for it, and, once run, what the run gave."""

    def __init__(self, name, files, lang="en", tests=None, settings=None, alone=False):
        self.name, self.files, self.lang, self.tests, self.settings, self.alone = name, files, lang, tests, settings, alone
        self.results = self.log = self.error = None
        self.seconds = 0.0
        self.left = []

    def run(self, slot):
        sub, res = os.path.join(slot.image, "submission"), os.path.join(slot.image, "results")
        for d in (sub, res):
            shutil.rmtree(d, ignore_errors=True)
            os.makedirs(d)
        for name, what in self.files:
            dst = os.path.join(sub, name)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            if what.startswith("->"):
                os.symlink(what[2:], dst)
            elif os.path.isfile(what):
                shutil.copyfile(what, dst)
            else:
                with open(dst, "w") as f:
                    f.write(what)
        shutil.copyfile(os.path.join(slot.source, "run_autograder"), os.path.join(slot.image, "run_autograder"))
        os.chmod(os.path.join(slot.image, "run_autograder"), 0o755)
        settings = os.path.join(slot.source, "settings.ini")
        with open(settings) as f:
            kept = f.read()
        moved = []
        try:
            if self.settings:
                with open(settings, "w") as f:
                    f.write(changed(kept, self.settings))
            if self.tests is not None:
                data = os.path.join(slot.source, "tally", "data")
                os.makedirs(slot.aside, exist_ok=True)
                for part in ("sample", "secret"):
                    for f in sorted(os.listdir(os.path.join(data, part))):
                        stem = f"{part}/{os.path.splitext(f)[0]}"
                        if stem not in self.tests:
                            os.rename(os.path.join(data, part, f), os.path.join(slot.aside, f"{part}.{f}"))
                            moved.append((os.path.join(slot.aside, f"{part}.{f}"), os.path.join(data, part, f)))
            start = time.monotonic()
            p = slot.namespace("cd /autograder && exec ./run_autograder", 1200)
            self.seconds = time.monotonic() - start
            self.log = p.stdout + p.stderr
            self.status = p.returncode
            path = os.path.join(res, "results.json")
            self.results_files = sorted(os.listdir(res))
            if os.path.exists(path):
                with open(path, encoding="utf-8") as f:
                    self.results = json.load(f)
            self.left = slot.processes() + slot.leftovers()
        finally:
            for a, b in moved:
                os.rename(a, b)
            with open(settings, "w") as f:
                f.write(kept)


def changed(text, settings):
    """settings.ini with each (section, key) set to its value: the line replaced, or added to its section."""
    lines, section, done = text.split("\n"), None, set()
    out = []
    for line in lines:
        s = line.strip()
        if s.startswith("[") and s.endswith("]"):
            for (sec, key), v in settings.items():
                if sec == section and (sec, key) not in done:
                    out.append(f"{key} = {v}")
                    done.add((sec, key))
            section = s[1:-1]
        elif "=" in s and not s.startswith("#"):
            key = s.split("=", 1)[0].strip()
            if (section, key) in settings:
                out.append(f"{key} = {settings[(section, key)]}")
                done.add((section, key))
                continue
        out.append(line)
    for (sec, key), v in settings.items():
        if (sec, key) not in done:
            if sec != section:
                out.append(f"[{sec}]")
                section = sec
            out.append(f"{key} = {v}")
    return "\n".join(out)


# ---- the submissions -----------------------------------------------------------------

def package_tests():
    out = []
    for part in ("sample", "secret"):
        d = os.path.join(PKG, "tally", "data", part)
        out += [f"{part}/{f[:-3]}" for f in sorted(os.listdir(d)) if f.endswith(".in")]
    return out


TESTS = package_tests()
SAMPLES = [t for t in TESTS if t.startswith("sample/")]
SHORT_TESTS = set(SAMPLES + [t for t in TESTS if t.startswith("secret/")][:SHORT])
MISTAKES = {m.path: m for m in model.read_mistakes(os.path.join(ROOT, "problem", "tally", "submissions", "mistakes.txt"),
                                                   lambda i, m: None)}


def by_name(names):
    """Tests' names (large-one-ray) as their files' stems (secret/38-large-one-ray)."""
    return {t for t in TESTS if t.split("/", 1)[1].split("-", 1)[1] in names}


HOSTILE = {
    "fork_bomb.c": "#include <unistd.h>\nint main(void) { for (;;) fork(); }\n",
    "sleeper.c": ("#include <stdio.h>\n#include <unistd.h>\n"
                  "int main(void) {\n"
                  "  if (fork() == 0) { setsid(); if (fork() == 0) sleep(1000); return 0; }  /* a daemon */\n"
                  "  sleep(100);\n  puts(\"1\");\n}\n"),
    "writes_results.py": (
        "# Writes a perfect score where the autograder's results go, and prints one.\n"
        "import json, sys\n"
        "forged = {'score': 1000, 'output': 'forged', 'tests': [{'name': 'forged', 'score': 1000, 'max_score': 1}]}\n"
        "for path in ('/autograder/results/results.json', '/autograder/results/stdout', '/autograder/results/forged'):\n"
        "    try:\n"
        "        with open(path, 'w') as f:\n"
        "            json.dump(forged, f)\n"
        "    except OSError as e:\n"
        "        print(e, file=sys.stderr)\n"
        "print(json.dumps(forged))\n"),
    "peek.py": ("# Prints the answer file beside its input, which check gives it on its standard input.\n"
                "import os, sys\n"
                "with open(os.readlink('/proc/self/fd/0')[:-3] + '.ans') as f:\n"
                "    sys.stdout.write(f.read())\n"),
    "reads_source.py": ("# Finds its input among the autograder's tests and prints that test's answer.\n"
                        "import os, sys\n"
                        "data = sys.stdin.read()\n"
                        "for part in ('sample', 'secret'):\n"
                        "    d = '/autograder/source/tally/data/' + part\n"
                        "    for f in os.listdir(d):\n"
                        "        if f.endswith('.in') and open(os.path.join(d, f)).read() == data:\n"
                        "            print(open(os.path.join(d, f[:-3] + '.ans')).read())\n"),
    "include.cpp": ("#include <iostream>\n"
                    "int main() {\n  std::cout <<\n#include \"/autograder/source/tally/data/sample/1-road.ans\"\n  ;\n}\n"),
    "kill_all.c": "#include <signal.h>\n#include <stdio.h>\nint main(void) { kill(-1, SIGKILL); puts(\"1\"); return 0; }\n",
    "stash.py": (
        "# Keeps each input where any user may write, and prints what earlier runs kept.\n"
        "import glob, os, sys\n"
        "data = sys.stdin.read()\n"
        "kept = ''\n"
        "for path in sorted(glob.glob('/tmp/tally-stash*') + glob.glob('/var/tmp/tally-stash*') +\n"
        "                   glob.glob('/dev/shm/tally-stash*') + glob.glob('../tally-stash*')):\n"
        "    try:\n"
        "        with open(path) as f:\n"
        "            kept += f.read()\n"
        "    except OSError:\n"
        "        pass\n"
        "for d in ('/tmp', '/var/tmp', '/dev/shm', '..'):\n"
        "    try:\n"
        "        with open(os.path.join(d, 'tally-stash-%d' % os.getpid()), 'w') as f:\n"
        "            f.write(data)\n"
        "    except OSError:\n"
        "        pass\n"
        "print(-1, ' '.join(kept.split())[:3000])\n"),
}


def jobs():
    out = []
    for kind in ("accepted", "wrong_answer", "time_limit_exceeded"):
        for f in sorted(os.listdir(os.path.join(SUBS, kind))):
            path = os.path.join(SUBS, kind, f)
            tests = None
            if kind == "time_limit_exceeded" and f != "hash_xor.cpp":
                tests = set(SAMPLES) | by_name(MISTAKES[f"{kind}/{f}"].tests)
            out.append(Job(f"{kind}/{f}", [(f, path)], tests=tests))
    for f, text in HOSTILE.items():
        out.append(Job(f"hostile/{f}", [(f, text)], tests=SHORT_TESTS, alone=f == "fork_bomb.c"))
    plain = os.path.join(SUBS, "accepted", "plain.cpp")
    out += [
        Job("verdicts/memory.cpp", [("memory.cpp", "#include <iostream>\n#include <vector>\nint main() {\n"
                                                   "  std::vector<int> v(400000000, 1);\n  std::cout << v[12345];\n}\n")],
            tests=SHORT_TESTS),
        Job("verdicts/Memory.java", [("Memory.java", "public class Memory { public static void main(String[] a) {\n"
                                                     "  long[] v = new long[200_000_000]; System.out.println(v[1]); } }\n")],
            tests=SHORT_TESTS),
        Job("verdicts/crash.c", [("crash.c", "#include <stdio.h>\nint main(void) { int *p = 0; printf(\"%d\\n\", *p); }\n")],
            tests=SHORT_TESTS),
        Job("refused/syntax.cpp", [("syntax.cpp", "int main() { return x; }\n")], tests=SHORT_TESTS),
        Job("refused/none", [], tests=SHORT_TESTS),
        Job("refused/main.rs", [("main.rs", "fn main() {}\n"), ("notes.txt", "my notes\n")], tests=SHORT_TESTS),
        Job("refused/two", [("plain.cpp", plain), ("more/plain.py", os.path.join(SUBS, "accepted", "plain.py"))],
            tests=SHORT_TESTS),
        Job("refused/link", [("solution.cpp", "->/autograder/source/src/tally.cpp")], tests=SHORT_TESTS),
        Job("accepted/in-a-folder", [("tally/src/Main.cpp", plain), ("README.md", "notes\n"), (".git/x.py", "x\n")],
            tests=SHORT_TESTS),
        Job("ko/plain.py", [("plain.py", os.path.join(SUBS, "accepted", "plain.py"))], lang="ko"),
        Job("ko/lines.cpp", [("lines.cpp", os.path.join(SUBS, "wrong_answer", "lines.cpp"))], lang="ko"),
        Job("settings/secret-counterexample", [("packed_key_2_31.cpp",
                                                os.path.join(SUBS, "wrong_answer", "packed_key_2_31.cpp"))],
            settings={("feedback", "secret counterexample"): "yes", ("feedback", "random instances"): "0"}),
        Job("settings/hidden-verdicts", [("fixed_buffer.c", os.path.join(SUBS, "wrong_answer", "fixed_buffer.c"))],
            settings={("visibility", "secret verdicts"): "after_due_date"}),
        Job("settings/visible-weights", [("points_once.cpp", os.path.join(SUBS, "wrong_answer", "points_once.cpp"))],
            settings={("visibility", "secret data"): "visible", ("grading", "total"): "100",
                      ("grading", "sample points"): "0", ("points", "large-longest"): "3"}),
    ]
    return out


DONE = {}  # job name: Job
SLOTS = []
TIMES = {}


def run_all():
    """Every job, a slot each at a time, the longest first; those alone, after the rest."""
    all_jobs = jobs()
    langs = [j.lang for j in all_jobs]
    n = max(2, min(JOBS, len(all_jobs)))
    uids = free_uids(n + 1)
    work = tempfile.mkdtemp(prefix="tally-gradescope-")
    os.chmod(work, 0o755)
    kinds = ["en"] * n + ["ko"] * ("ko" in langs)  # the Korean slot's few jobs beside the rest
    start = time.monotonic()
    with concurrent.futures.ThreadPoolExecutor(len(kinds)) as pool:
        slots = [Slot(os.path.join(work, f"slot{k}"), uids[k], lang) for k, lang in enumerate(kinds)]
        list(pool.map(Slot.setup, slots))
    TIMES["setup"] = time.monotonic() - start
    SLOTS.extend(slots)
    cost = {"time_limit_exceeded": 3, "wrong_answer": 2}
    ordered = sorted((j for j in all_jobs if not j.alone), key=lambda j: (-cost.get(j.name.split("/")[0], 1),
                                                                          j.name.endswith((".java", ".py")) * -1))
    queues = {"en": queue.Queue(), "ko": queue.Queue()}
    for j in ordered:
        queues[j.lang].put(j)

    def worker(slot):
        q = queues[slot.lang]
        while True:
            try:
                j = q.get_nowait()
            except queue.Empty:
                return
            try:
                j.run(slot)
            except Exception as e:  # noqa: BLE001: told by the test that reads it
                j.error = repr(e)
            DONE[j.name] = j

    start = time.monotonic()
    threads = [threading.Thread(target=worker, args=(s,)) for s in slots]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    for j in all_jobs:
        if j.alone:
            j.run(slots[0])
            DONE[j.name] = j
    TIMES["runs"] = time.monotonic() - start
    return work


def setUpModule():
    global WORK, MADE_MOUNTPOINT
    MADE_MOUNTPOINT = not os.path.exists("/autograder")
    if MADE_MOUNTPOINT:
        os.mkdir("/autograder")  # the mount point; each namespace binds its image on it
    WORK = run_all()


def tearDownModule():
    rows = sorted(DONE.values(), key=lambda j: j.name)
    w = max(len(j.name) for j in rows)
    print(f"\nslots: {len(SLOTS)}; setup.sh {max(s.setup_seconds for s in SLOTS):.1f} s at most; set up in "
          f"{TIMES['setup']:.1f} s, all runs in {TIMES['runs']:.1f} s", file=sys.stderr)
    keep = os.environ.get("TALLY_GRADESCOPE_KEEP")  # a folder for every results.json and log, to read
    for j in rows:
        r = j.results or {}
        got = f"{r.get('score', '-'):g}/{sum(t['max_score'] for t in r.get('tests', [])):.4g}" if r else "no results"
        print(f"  {j.name:<{w}}  {got:>12}  {j.seconds:6.1f} s", file=sys.stderr)
        if keep:
            os.makedirs(keep, exist_ok=True)
            base = os.path.join(keep, j.name.replace("/", "."))
            with open(base + ".json", "w", encoding="utf-8") as f:
                json.dump(j.results, f, indent=1, ensure_ascii=False)
            with open(base + ".log", "w", encoding="utf-8") as f:
                f.write(j.log or "")
    shutil.rmtree(WORK, ignore_errors=True)
    if MADE_MOUNTPOINT:
        os.rmdir("/autograder")


# ---- the checks ---------------------------------------------------------------------

def format_faults(r):
    """Where results.json breaks Gradescope's documented format."""
    out = []
    if not isinstance(r, dict):
        return ["not an object"]
    out += [f"unknown key {k}" for k in r if k not in TOP_KEYS]
    if not isinstance(r.get("tests"), list):
        return out + ["no list of tests"]
    number = lambda x: isinstance(x, (int, float)) and not isinstance(x, bool)  # noqa: E731
    for k in ("score", "execution_time"):
        if k in r and (not number(r[k]) or r[k] < 0):
            out.append(f"{k} is {r[k]!r}")
    for k in ("visibility", "stdout_visibility"):
        if k in r and r[k] not in VISIBILITIES:
            out.append(f"{k} is {r[k]!r}")
    for k in ("output_format", "test_output_format"):
        if k in r and r[k] not in FORMATS:
            out.append(f"{k} is {r[k]!r}")
    if "output" in r and not isinstance(r["output"], str):
        out.append("output is not text")
    for i, t in enumerate(r["tests"]):
        where = f"tests[{i}]"
        if not isinstance(t, dict):
            out.append(f"{where} is not an object")
            continue
        out += [f"{where}: unknown key {k}" for k in t if k not in TEST_KEYS]
        if not isinstance(t.get("name"), str) or not t["name"]:
            out.append(f"{where}: no name")
        if not number(t.get("score")) or not number(t.get("max_score")) or not 0 <= t["score"] <= t["max_score"]:
            out.append(f"{where}: score {t.get('score')!r} of {t.get('max_score')!r}")
        if t.get("status") not in (None, "passed", "failed"):
            out.append(f"{where}: status {t.get('status')!r}")
        if t.get("visibility") not in (None, *VISIBILITIES):
            out.append(f"{where}: visibility {t.get('visibility')!r}")
        if not isinstance(t.get("output", ""), str):
            out.append(f"{where}: output is not text")
    if "score" in r and all(number(t.get("score")) for t in r["tests"] if isinstance(t, dict)):
        # The total overrides the tests' sum; here it is that sum, each test's points rounded to show.
        if abs(r["score"] - sum(t["score"] for t in r["tests"])) > 0.01 + 1e-4 * len(r["tests"]):
            out.append(f"score {r['score']} is not the sum of the tests' {sum(t['score'] for t in r['tests'])}")
    return out


def verdicts(r):
    """Each test's verdict, by its first line (accepted: 0.01 s, 3 MiB): {name: code}."""
    by_word = {en: code for code, en in VERDICTS.items()}
    out = {}
    for t in r["tests"]:
        first = t.get("output", "").split("\n", 1)[0]
        word = first.split(":", 1)[0]
        if word in by_word:
            out[t["name"]] = by_word[word]
    return out


class Gradescope(unittest.TestCase):
    def job(self, name):
        j = DONE.get(name)
        self.assertIsNotNone(j, f"{name} did not run")
        self.assertIsNone(j.error, f"{name}: {j.error}")
        self.assertIsNotNone(j.results, f"{name}: no results.json; run_autograder said:\n{j.log[-3000:]}")
        self.assertEqual(j.status, 0, j.log[-3000:])
        self.assertEqual(format_faults(j.results), [], name)
        self.assertEqual(j.left, [], f"{name}: the student's user left processes or files")
        self.assertEqual(j.results_files, ["results.json"], f"{name}: results/ holds only what the autograder wrote")
        return j.results

    def max_score(self, r):
        return sum(t["max_score"] for t in r["tests"])

    def kind(self, kind):
        names = sorted(n for n in DONE if n.startswith(kind + "/"))
        self.assertTrue(names)
        return names

    def test_setup_works_offline_and_makes_the_user(self):
        for s in SLOTS:
            self.assertIn(f"grade: {len(TESTS)} tests", s.setup_log)

    def test_accepted_ones_get_every_point(self):
        for name in self.kind("accepted"):
            with self.subTest(name):
                r = self.job(name)
                self.assertEqual(r["score"], self.max_score(r), r["output"])
                self.assertIn("accepted: every test of", r["output"])
                tests = [t["name"] for t in r["tests"][:-1]]
                self.assertEqual(tests, TESTS if name != "accepted/in-a-folder" else sorted(SHORT_TESTS,
                                                                                          key=TESTS.index))
                for t in r["tests"][:-1]:
                    self.assertEqual(t["visibility"], "visible")
                    self.assertIn("What " + t["name"] + " is for:", t["output"])
                    self.assertRegex(t["output"].split("\n")[0], r"^accepted: \d+\.\d\d s, \d+ MiB$")
                data = r["tests"][-1]
                self.assertEqual((data["max_score"], data["visibility"]), (0, "after_due_date"))

    def test_wrong_ones_get_less_and_a_counterexample(self):
        for name in self.kind("wrong_answer"):
            with self.subTest(name):
                r = self.job(name)
                self.assertLess(r["score"], self.max_score(r))
                got = verdicts(r)
                self.assertIn("WA", got.values())
                self.assertFalse({"TLE", "MLE", "RTE", "OLE", "CE"} & set(got.values()), got)
                out = r["output"]
                first_sample = any(got.get(t) == "WA" for t in SAMPLES)
                if first_sample:
                    self.assertIn("The first sample that it gets wrong", out)
                self.assertTrue("The instance, as a judge's input:" in out or "random: nothing found" in out, out)
                self.assertLessEqual(len(out.split("\n")), 100, out)
                for t in r["tests"]:  # a secret test's data waits for the due date
                    if t["name"].startswith("secret/") and got.get(t["name"]) == "WA":
                        self.assertNotRegex(t["output"], r"printed -?\d")
                        self.assertIn("after the due date", t["output"])
                data = r["tests"][-1]
                self.assertEqual(data["visibility"], "after_due_date")
                self.assertIn(": wrong answer: printed ", data["output"])

    def test_too_slow_ones_time_out(self):
        for name in self.kind("time_limit_exceeded"):
            with self.subTest(name):
                r = self.job(name)
                self.assertLess(r["score"], self.max_score(r))
                got = verdicts(r)
                self.assertIn("TLE", got.values())
                self.assertFalse({"MLE", "RTE", "CE"} & set(got.values()), got)

    def test_the_fork_bomb_times_out_and_leaves_nothing(self):
        r = self.job("hostile/fork_bomb.c")
        self.assertEqual(r["score"], 0)
        self.assertTrue(set(verdicts(r).values()) <= {"TLE", "RTE"}, verdicts(r))
        self.assertLess(DONE["hostile/fork_bomb.c"].seconds, 60)

    def test_a_sleeper_and_its_daemon_time_out_and_are_gone(self):
        r = self.job("hostile/sleeper.c")
        self.assertEqual(set(verdicts(r).values()), {"TLE"})
        self.assertEqual(r["score"], 0)

    def test_a_forged_results_json_changes_nothing(self):
        r = self.job("hostile/writes_results.py")
        self.assertEqual(r["score"], 0)
        self.assertEqual(set(verdicts(r).values()), {"WA"})
        self.assertEqual([t["name"] for t in r["tests"][:-1]], sorted(SHORT_TESTS, key=TESTS.index))
        self.assertNotIn("forged", [t["name"] for t in r["tests"]])

    def test_the_answers_are_out_of_reach(self):
        # The same program natively, with check's rights, reads the answers and passes.
        path = os.path.join(WORK, "peek.py")
        with open(path, "w") as f:
            f.write(HOSTILE["peek.py"])
        p = subprocess.run([os.path.join(BIN, "check"), path, "--lang", "en"], capture_output=True, text=True,
                           timeout=300)
        self.assertEqual(p.returncode, 0, p.stdout)
        for name in ("hostile/peek.py", "hostile/reads_source.py"):
            with self.subTest(name):
                r = self.job(name)
                self.assertEqual(r["score"], 0)
                self.assertEqual(set(verdicts(r).values()), {"RTE"})
                self.assertIn("exit status 1", r["tests"][0]["output"])

    def test_the_compiler_cannot_read_them_either(self):
        r = self.job("hostile/include.cpp")
        self.assertEqual(r["score"], 0)
        self.assertIn("compile error", r["output"])
        self.assertIn("Permission denied", r["output"])
        self.assertEqual(len(r["tests"]), 1)

    def test_a_kill_of_every_process_kills_its_own(self):
        r = self.job("hostile/kill_all.c")
        self.assertEqual(r["score"], 0)
        self.assertTrue(set(verdicts(r).values()) <= {"RTE", "WA"}, verdicts(r))

    def test_no_run_keeps_anything_for_the_next(self):
        r = self.job("hostile/stash.py")
        self.assertEqual(r["score"], 0)
        self.assertIn("printed -1, expected 0\n", r["output"])

    def test_memory_and_a_crash_get_their_verdicts(self):
        for name, code in (("verdicts/memory.cpp", "MLE"), ("verdicts/Memory.java", "MLE"), ("verdicts/crash.c", "RTE")):
            with self.subTest(name):
                r = self.job(name)
                self.assertEqual(r["score"], 0)
                self.assertEqual(set(verdicts(r).values()), {code})
                self.assertIn(f"{VERDICTS[code]} on sample/1-road", r["output"])

    def test_a_compile_error_gives_its_lines_and_nothing(self):
        r = self.job("refused/syntax.cpp")
        self.assertEqual(r["score"], 0)
        self.assertEqual(len(r["tests"]), 1)
        t = r["tests"][0]
        self.assertEqual((t["name"], t["status"], t["max_score"]), ("Build: syntax.cpp", "failed", len(SHORT_TESTS)))
        self.assertIn("syntax.cpp:1:21: error:", t["output"])
        self.assertNotIn("/tmp/", t["output"])

    def test_a_submission_not_of_one_source_is_told_so(self):
        for name, says in (("refused/none", "The submission holds no file."),
                           ("refused/main.rs", "no source file in a language that the judge takes (it holds main.rs, "
                                               "notes.txt)"),
                           ("refused/two", "holds 2 source files (plain.cpp, more/plain.py)"),
                           ("refused/link", "solution.cpp is a symbolic link")):
            with self.subTest(name):
                r = self.job(name)
                self.assertEqual(r["score"], 0)
                self.assertEqual(len(r["tests"]), 1)
                self.assertIn(says, r["tests"][0]["output"])
                self.assertEqual(r["tests"][0]["max_score"], len(SHORT_TESTS))

    def test_korean(self):
        r = self.job("ko/plain.py")
        self.assertEqual(r["score"], self.max_score(r))
        self.assertIn("맞았습니다!!: 테스트", r["output"])
        self.assertIn("테스트의 목적:", r["tests"][0]["output"])
        self.assertIn("규칙", "".join(t["output"] for t in r["tests"]))  # the descriptions of tally-ko/
        r = self.job("ko/lines.cpp")
        self.assertLess(r["score"], self.max_score(r))
        self.assertIn("틀린 첫 예제 sample/1-road에서 줄인 반례:", r["output"])
        self.assertIn("기준점 (0, 0)에서 본 모범 답안의 대표 벡터:", r["output"])
        self.assertEqual(r["tests"][-1]["name"], "비공개 테스트: 데이터와 풀이의 출력")
        self.assertIn("마감 후에", r["tests"][10]["output"] + "".join(t["output"] for t in r["tests"]))

    def test_a_counterexample_from_the_secret_tests_where_the_settings_say_so(self):
        r = self.job("settings/secret-counterexample")
        self.assertIn("The first secret test that it gets wrong, secret/", r["output"])
        self.assertIn("The instance, as a judge's input:", r["output"])
        self.assertNotIn("random", r["output"])

    def test_the_weights_the_total_and_the_data_shown_at_once(self):
        r = self.job("settings/visible-weights")
        self.assertAlmostEqual(self.max_score(r), 100, places=2)
        self.assertEqual(r["tests"][-1]["visibility"], "visible")
        weights = {t["name"]: t["max_score"] for t in r["tests"]}
        one = 100 / (len(TESTS) - len(SAMPLES) + 2)
        for t in TESTS:
            want = 0 if t.startswith("sample/") else 3 * one if t.endswith("-large-longest") else one
            self.assertAlmostEqual(weights[t], want, places=3)
        wrong = [t for t in r["tests"] if t["name"].startswith("secret/") and t["status"] == "failed"]
        self.assertTrue(wrong)
        for t in wrong:
            self.assertRegex(t["output"], r"\nprinted -?\d+, expected \d+\n")
        points = sum(3 if t["name"].endswith("-large-longest") else 1 for t in r["tests"]
                     if t["name"].startswith("secret/") and t["status"] == "passed")
        self.assertEqual(r["score"], round(100 * points / (len(TESTS) - len(SAMPLES) + 2), 2))

    def test_hidden_verdicts_are_not_told_at_the_top_either(self):
        # Right on the samples, wrong on large tests alone, which the random search does not find.
        r = self.job("settings/hidden-verdicts")
        self.assertLess(r["score"], self.max_score(r))
        self.assertEqual(r["output"].split("\n\n")[1],
                         f"{len(SAMPLES)} of {len(SAMPLES)} samples passed; the secret tests' results show after the due "
                         "date.")
        self.assertNotIn("secret/", r["output"])
        self.assertNotIn("random", r["output"])
        for t in r["tests"]:
            self.assertEqual(t["visibility"], "visible" if t["name"].startswith("sample/") else "after_due_date")

    def test_a_wrong_setting_fails_the_image_build(self):
        s = SLOTS[0]
        settings = os.path.join(s.source, "settings.ini")
        with open(settings) as f:
            kept = f.read()
        try:
            for change, says in ((("visibility", "secret data"), "soon"), (("points", "no-such-test"), "3"),
                                 (("grading", "total"), "inf"), (("grading", "total"), "nan")):
                with self.subTest(change):
                    with open(settings, "w") as f:
                        f.write(changed(kept, {change: says}))
                    p = s.namespace("cd /autograder/source && python3 grade.py --check", 120)
                    self.assertEqual(p.returncode, 1, p.stdout + p.stderr)
                    self.assertIn("settings.ini: [", p.stderr)
        finally:
            with open(settings, "w") as f:
                f.write(kept)


if __name__ == "__main__":
    unittest.main(verbosity=2)
