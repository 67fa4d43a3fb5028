#!/usr/bin/env python3
"""grade.py: the judge of tally's Gradescope autograder. run_autograder runs
it as root for each submission, in Gradescope's layout:

  /autograder/source/        the autograder's zip, unpacked: this file,
                             settings.ini, bin/ (check.py, model.py,
                             words.json, package.json, and gen, validate and
                             tally, which setup.sh builds), tally/data/ (the
                             samples and the secret tests), tally-ko/data/
                             (their descriptions in Korean)
  /autograder/submission/    the student's files
  /autograder/results/       results.json, which this writes

It finds the one source of the submission, builds it as the package's judge
does, runs it on every test with the package's limits and writes a result a
test, through check's own machinery (check.py beside it: its Session,
Solution, judge, shrink, explain and random search), on a platform of its
own, Sandbox, which runs the compiler and the solution as the unprivileged
user that setup.sh made. The student's processes cannot read this folder,
the results or the answers, cannot outlive their run, and are all gone
before the results are written.

grade.py --check: the settings and the tools checked, as setup.sh does, so
that a wrong setting fails the image's build, where the instructor sees it.
"""
import argparse
import configparser
import contextlib
import ctypes
import io
import json
import os
import pwd
import re
import resource
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.realpath(__file__))
sys.path.insert(0, os.path.join(HERE, "bin"))
import model  # noqa: E402: beside check, in bin/
import check  # noqa: E402

AUTOGRADER = "/autograder"  # Gradescope's layout
SUBMISSION = os.path.join(AUTOGRADER, "submission")
RESULTS = os.path.join(AUTOGRADER, "results")
SETTINGS = os.path.join(HERE, "settings.ini")
MEASURE = os.path.join(HERE, "bin", "measure")  # setup.sh builds it from measure.c
WRITABLE = os.path.join(HERE, "writable.txt")  # setup.sh lists the folders where any user may write
USER = "tally-student"  # setup.sh makes it
PROCESSES = 256  # RLIMIT_NPROC of the student's user: processes and threads at once (a JVM starts dozens)
BUILD_SECONDS = 60  # a build's wall time
BUILD_FILE = 64 << 20  # the largest file a build may write, its executable too
BUILD_MEMORY = 2048  # MiB of address space for a compiler, where the language's memory is not a heap
VISIBILITIES = ("visible", "hidden", "after_due_date", "after_published")
DATA_LINES = 100  # the most lines of an instance that the feedback attaches
PR_SET_CHILD_SUBREAPER = 36
IPC_RMID = 0


class SettingsError(Exception):
    pass


class Settings:
    """settings.ini: the one file that an instructor edits (README.md says each line)."""

    def __init__(self, path=SETTINGS, names=()):
        cp = configparser.ConfigParser(interpolation=None, delimiters=("=",), comment_prefixes=("#",),
                                       inline_comment_prefixes=None, empty_lines_in_values=False)
        try:
            with open(path, encoding="utf-8") as f:
                cp.read_file(f)
        except (OSError, configparser.Error) as e:
            raise SettingsError(f"{path}: {e}")
        self.path = path
        known = {"grading": {"language", "judge", "sample points", "secret points", "total"},
                 "visibility": {"samples", "secret verdicts", "secret data"},
                 "feedback": {"secret counterexample", "random instances", "seed"}, "points": None}
        for sec in cp.sections():
            if sec not in known:
                raise SettingsError(f"{path}: [{sec}] is no section of the settings ({', '.join(known)})")
            for key in cp[sec]:
                if known[sec] is not None and key not in known[sec]:
                    raise SettingsError(f"{path}: [{sec}] {key}: no such setting ({', '.join(sorted(known[sec]))})")

        def get(sec, key, default):
            return cp.get(sec, key, fallback=default).strip() if cp.has_section(sec) else default

        def one_of(sec, key, default, values):
            v = get(sec, key, default)
            if v not in values:
                raise SettingsError(f"{path}: [{sec}] {key} = {v}: one of {', '.join(values)}")
            return v

        def number(sec, key, default, whole=False, empty=False):
            v = get(sec, key, default)
            if empty and v == "":
                return None
            try:
                x = int(v) if whole else float(v)
            except ValueError:
                x = -1
            if not x >= 0 or x == float("inf"):  # nan and inf too, which int() cannot take
                raise SettingsError(f"{path}: [{sec}] {key} = {v}: a {'whole ' if whole else ''}number, 0 or more")
            return int(x) if x == int(x) else x

        self.lang = one_of("grading", "language", "en", ("en", "ko"))
        self.judge = one_of("grading", "judge", model.JUDGE, model.JUDGES)
        self.sample_points = number("grading", "sample points", "1")
        self.secret_points = number("grading", "secret points", "1")
        self.total = number("grading", "total", "", empty=True)
        self.samples = one_of("visibility", "samples", "visible", VISIBILITIES)
        self.secret_verdicts = one_of("visibility", "secret verdicts", "visible", VISIBILITIES)
        self.secret_data = one_of("visibility", "secret data", "after_due_date", VISIBILITIES)
        self.secret_counterexample = one_of("feedback", "secret counterexample", "no", ("no", "yes")) == "yes"
        self.random = number("feedback", "random instances", "30", whole=True)
        self.seed = number("feedback", "seed", "1", whole=True)
        self.points = {}
        if cp.has_section("points"):
            for name in cp["points"]:
                if names and name not in names:
                    raise SettingsError(f"{path}: [points] {name}: no test of that name (the names: {', '.join(names)})")
                self.points[name] = number("points", name, "0")

    def weight(self, test):
        """A test's points: its own, by its name alone (large-longest), or its part's."""
        name = bare(test)
        if name in self.points:
            return self.points[name]
        return self.sample_points if check.name_of(test).startswith("sample/") else self.secret_points


def bare(test):
    """A test's name alone, as tests.txt names it: secret/43-large-longest is large-longest."""
    return re.sub(r"^\d+-", "", os.path.basename(test))


# ---- the platform: the compiler and the solution as the student's user ----------------

class Sandbox(check.Native):
    """check's native platform, with every program of the student's (its
    build, its preprocessing, each run) as the unprivileged user: no groups,
    at most PROCESSES processes, a folder of its own, and, once it is waited
    for, every process of that user killed. The package's own programs (gen,
    validate, tally) run as root, as Native runs them."""

    def __init__(self, uid, gid, build, private, measure, writable, lang):
        self.uid, self.gid, self.build_dir, self.private, self.measure = uid, gid, build, private, measure
        self.writable = writable  # the folders where any user may write
        self.lang = lang  # of its one word: a build too slow

    def drop(self):
        """In the child, before it runs the program: the student's user, and its limit of processes."""
        os.setgroups([])
        os.setgid(self.gid)
        os.setuid(self.uid)
        resource.setrlimit(resource.RLIMIT_NPROC, (PROCESSES, PROCESSES))

    def own(self, path):
        os.chown(path, self.uid, self.gid)
        os.chmod(path, 0o700)

    def hand(self, folder, uid, gid):
        """A folder and all in it to uid: to the user for a build, back to
        root after it, for the user to read and run, not to write."""
        for top, dirs, files in os.walk(folder):
            for f in dirs + files:
                path = os.path.join(top, f)
                st = os.lstat(path)
                if stat.S_ISLNK(st.st_mode):
                    os.unlink(path)  # a build makes none, and root follows none
                    continue
                os.chown(path, uid, gid)
                if uid == 0:
                    os.chmod(path, stat.S_IMODE(st.st_mode) & 0o755 | 0o444 | (0o111 if st.st_mode & 0o111 else 0))
        os.chown(folder, uid, gid)
        os.chmod(folder, 0o700 if uid else 0o755)

    def spawn(self, argv, **kw):
        """The run through bin/measure, which reports its peak memory on a
        pipe; as the user, in its own fresh folder (its output files stay
        root's, and are read through their descriptors)."""
        self.own(kw["cwd"])
        limits = kw["preexec_fn"]

        def child():
            limits()
            self.drop()

        r, w = os.pipe()
        self.report = r
        kw.update(preexec_fn=child, pass_fds=(w,))
        try:
            return subprocess.Popen([self.measure, str(w), *argv], **kw)
        finally:
            os.close(w)

    def execute(self, s, sol, input_path, room=1):
        """check's run, with the peak memory that measure saw; None where it
        was stopped before it could say (at the time limit)."""
        self.report = None
        try:
            run = super().execute(s, sol, input_path, room)
        finally:
            said = b""
            if self.report is not None:
                with os.fdopen(self.report, "rb") as f:
                    said = f.read(64)
        run.peak = int(said) >> 10 if said.strip().isdigit() else None
        return run

    def processes(self):
        """The user's processes that are not yet zombies."""
        out = []
        for e in os.scandir("/proc"):
            if not e.name.isdigit():
                continue
            try:
                if e.stat().st_uid != self.uid:
                    continue
                with open(os.path.join("/proc", e.name, "stat"), "rb") as f:
                    state = f.read().rsplit(b")", 1)[1].split()[0]
            except (OSError, IndexError):
                continue
            if state != b"Z":
                out.append(int(e.name))
        return out

    def collect(self):
        """The zombies that are this process's children: the student's
        orphans come here, as this process is their subreaper."""
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                return

    def reap(self):
        """Every process of the user killed: kill(-1) as the user reaches each
        of them, whatever session it made for itself, and nothing else; then
        whatever it left where any user may write, so that no run leaves
        anything for the next (a secret test's input, kept for a run whose
        output the feedback shows)."""
        self.kill()
        self.sweep()

    def sweep(self):
        for d in self.writable:
            try:
                entries = list(os.scandir(d))
            except OSError:
                continue
            for e in entries:
                try:
                    if e.stat(follow_symlinks=False).st_uid != self.uid:
                        continue
                    if e.is_dir(follow_symlinks=False):
                        shutil.rmtree(e.path)
                    else:
                        os.unlink(e.path)
                except OSError:
                    pass
        # System V's shared memory, message queues and semaphores outlive their processes.
        libc = LIBC
        for kind, rm in (("shm", lambda i: libc.shmctl(i, IPC_RMID, None)), ("msg", lambda i: libc.msgctl(i, IPC_RMID, None)),
                         ("sem", lambda i: libc.semctl(i, 0, IPC_RMID))):
            try:
                with open(f"/proc/sysvipc/{kind}") as f:
                    rows = [line.split() for line in f]
            except OSError:
                continue
            if not rows:
                continue
            head = rows[0]
            for row in rows[1:]:
                fields = dict(zip(head, row))
                if int(fields.get("uid", -1)) == self.uid or int(fields.get("cuid", -1)) == self.uid:
                    rm(int(row[1]))

    def kill(self):
        for i in range(200):
            pid = os.fork()
            if pid == 0:  # the child: nothing but the kill
                try:
                    os.setgroups([])
                    os.setgid(self.gid)
                    os.setuid(self.uid)
                    os.kill(-1, signal.SIGKILL)
                finally:
                    os._exit(0)
            os.waitpid(pid, 0)
            self.collect()
            if not self.processes():
                return
            time.sleep(0.01)
        raise RuntimeError(f"the processes of {USER} outlive SIGKILL: {self.processes()}")

    def unprivileged(self, argv, heap):
        """A build or a preprocessing as the user, in the build folder:
        (status, stdout, stderr), stopped at BUILD_SECONDS; its output goes
        to files of root's, unlinked, so that a flood of messages is bounded
        by BUILD_FILE and never held in memory whole."""
        self.hand(self.build_dir, self.uid, self.gid)

        def child():
            resource.setrlimit(resource.RLIMIT_FSIZE, (BUILD_FILE, BUILD_FILE))
            resource.setrlimit(resource.RLIMIT_CORE, (0, 0))
            if not heap:
                resource.setrlimit(resource.RLIMIT_AS, (BUILD_MEMORY << 20, BUILD_MEMORY << 20))
            self.drop()

        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8", "HOME": self.build_dir,
               "TMPDIR": self.build_dir}
        with tempfile.TemporaryFile(dir=self.private) as out, tempfile.TemporaryFile(dir=self.private) as err:
            p = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=out, stderr=err, cwd=self.build_dir, env=env,
                                 start_new_session=True, preexec_fn=child)
            slow = False
            try:
                p.wait(timeout=BUILD_SECONDS)
            except subprocess.TimeoutExpired:
                slow = True
            finally:
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except (ProcessLookupError, PermissionError):
                    pass
                p.wait()
                self.reap()
                self.hand(self.build_dir, 0, 0)  # the runs may read and run what it built, and write nothing there
            out.seek(0)
            err.seek(0)
            text = out.read(BUILD_FILE).decode("utf-8", "replace"), err.read(1 << 16).decode("utf-8", "replace")
        if slow:
            return 1, text[0], text[1] + "\n" + self.say("build slow", s=BUILD_SECONDS)
        return p.returncode, text[0], text[1]

    def say(self, key, **kw):
        return model.fill(model.WORDS["autograder"][key][self.lang], **kw)

    def build(self, s, lang, argv, source):
        for tool in lang.tools:
            if shutil.which(tool) is None and not (tool == "python3" and sys.executable):
                raise SystemExit(f"grade: {tool} is not installed: setup.sh installs it (model.py packages)")
        rc, out, err = self.unprivileged(argv, lang.heap)
        return rc, err + out

    def preprocess(self, lang, argv, source):
        rc, out, _ = self.unprivileged(argv, lang.heap)
        return rc, out

    def syntax(self, lang, builds, source):
        return None  # other judges' builds are check's notes for a student, not a grade's


def writable():
    """The folders where any user may write, which setup.sh found (writable.txt), and the usual ones."""
    found = {"/tmp", "/var/tmp", "/dev/shm", "/dev/mqueue", "/run/lock"}
    try:
        with open(WRITABLE) as f:
            found |= {line.rstrip("\n") for line in f if line.strip()}
    except OSError:
        pass
    return sorted(d for d in found if os.path.isdir(d) and not os.path.islink(d))


LIBC = ctypes.CDLL(None, use_errno=True)  # prctl, and System V's IPC calls, which Python's library lacks


def subreaper():
    """This process as the subreaper of its descendants, so that an orphan of
    the student's is its child, reaped here and not left a zombie that counts
    against the user's processes. False where the kernel will not."""
    try:
        return LIBC.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0) == 0
    except AttributeError:
        return False


# ---- the submission --------------------------------------------------------------

def find_source(s, say):
    """The submission's one source file: (its path, None), or (None, what is wrong)."""
    files, links = [], []
    for top, dirs, names in os.walk(SUBMISSION):
        dirs[:] = sorted(d for d in dirs if not d.startswith(".") and d != "__MACOSX")
        for n in sorted(names):
            if n.startswith("."):
                continue
            path = os.path.join(top, n)
            mode = os.lstat(path).st_mode
            if stat.S_ISLNK(mode):
                links.append(path)
            elif stat.S_ISREG(mode):
                files.append(path)
    sources = [f for f in files if model.language(f)]
    rel = lambda f: os.path.relpath(f, SUBMISSION)  # noqa: E731
    langs = model.languages_said(s.lang)
    if len(sources) == 1:
        return sources[0], None
    if len(sources) > 1:
        return None, say("several sources", k=len(sources), files=", ".join(map(rel, sources)))
    linked = [f for f in links if model.language(f)]
    if linked:
        return None, say("link", file=rel(linked[0]))
    if files or links:
        return None, say("unknown source", files=", ".join(map(rel, files + links)), langs=langs)
    return None, say("no source", langs=langs)


def copy_source(path, folder):
    """The source copied, never through a link, into a folder of root's that the user may read."""
    dst = os.path.join(folder, os.path.basename(path))
    fd = os.open(path, os.O_RDONLY | os.O_NOFOLLOW)
    with os.fdopen(fd, "rb") as f, open(dst, "wb") as g:
        shutil.copyfileobj(f, g)
    os.chmod(dst, 0o644)
    return dst


# ---- grading -----------------------------------------------------------------------

class Grader:
    def __init__(self, settings):
        self.settings = settings
        self.s = check.Session(settings.lang, judge=settings.judge)
        self.s.load()

    def say(self, key, **kw):
        return model.fill(model.WORDS["autograder"][key][self.s.lang], **kw)

    def when(self, visibility):
        return self.say("when " + visibility)

    def secs(self, t):
        return f"{t:.2f}"

    def grade(self):
        """results.json's object for the submission."""
        s = self.s
        source, problem = find_source(s, self.say)
        self.tests = check.tests()
        self.total_points = sum(self.settings.weight(t) for t in self.tests)
        if problem:
            return self.refused(self.say("submission"), problem)
        try:
            pw = pwd.getpwnam(USER)
        except KeyError:
            raise SystemExit(f"grade: no user {USER}: setup.sh makes it")
        work = tempfile.mkdtemp(prefix="tally-grade-")
        os.chmod(work, 0o711)  # the user passes through to its build folder, and sees nothing else
        try:
            folders = {name: os.path.join(work, name) for name in ("source", "build", "private")}
            for name, d in folders.items():
                os.mkdir(d, 0o755 if name == "source" else 0o700)
            src = copy_source(source, folders["source"])
            measure = os.path.join(folders["source"], "measure")  # beside the source, where the user may run it
            shutil.copyfile(MEASURE, measure)
            os.chmod(measure, 0o755)
            platform = Sandbox(pw.pw_uid, pw.pw_gid, folders["build"], folders["private"], measure, writable(), s.lang)
            s.platform = platform
            os.chdir(folders["private"])  # where check writes an instance too large to show
            return self.judged(src, os.path.relpath(source, SUBMISSION), platform, folders["private"], work)
        finally:
            if isinstance(s.platform, Sandbox):
                s.platform.reap()
            os.chdir("/")
            shutil.rmtree(work, ignore_errors=True)

    def refused(self, name, text):
        """The result of a submission that is not built: no test runs, and no point is given."""
        return {"score": 0, "output": text, "tests": [
            {"name": name, "score": 0, "max_score": self.scaled(self.total_points), "status": "failed",
             "output": text, "visibility": "visible"}]}

    def scaled(self, points, digits=4):
        t = self.settings.total
        if t is None or self.total_points == 0:
            return points
        return round(points * t / self.total_points, digits)

    def judged(self, src, name, platform, private, work):
        s = self.s
        sol = check.Solution(s, src, None, platform.build_dir)
        head = self.say("head", file=name, language=sol.lang.name, judge=s.judge_name(),
                        t=s.secs(s.time), m=s.memory, o=s.output >> 20)
        if sol.compile_error:  # the compiler's lines, with the files named as the student named them
            lines = sol.compile_error.replace(os.path.dirname(src) + "/", "").replace(work + "/", "")
            text = s.t("compile error", lines=lines)
            out = self.refused(self.say("build", file=name), text)
            out["output"] = head + "\n\n" + text
            return out
        results = []  # (test, Verdict)
        for test in self.tests:
            v = check.judge_test(s, sol, test)
            results.append((test, v))
            s.progress.say(f"{check.name_of(test)}: {v.code} {v.took:.2f} s", force=True)
        entries = [self.entry(test, v) for test, v in results]
        entries.append(self.data_entry(sol, results))
        got = sum(self.settings.weight(t) for t, v in results if v.code == "AC")
        score = self.scaled(got, 2)  # the total, exact: the tests' points, scaled to `total`, are each rounded to show
        if self.settings.secret_verdicts == "visible":
            summary = self.say("score", got=f"{score:g}", max=f"{self.scaled(self.total_points):g}",
                               k=sum(v.code == "AC" for _, v in results), n=len(results))
        else:  # the samples alone: the score and the count would tell the secret tests' verdicts
            samples = [v for test, v in results if check.name_of(test).startswith("sample/")]
            summary = self.say("samples passed", k=sum(v.code == "AC" for v in samples), n=len(samples),
                               when=self.when(self.settings.secret_verdicts))
        feedback = self.feedback(sol, results, private)
        return {"score": score,
                "output": "\n\n".join(x for x in (head, summary, feedback) if x), "tests": entries}

    def entry(self, test, v):
        s, st, peak = self.s, self.settings, v.peak
        name = check.name_of(test)
        sample = name.startswith("sample/")
        verdict = s.verdict(v.code)
        # The memory it held, where it tells something: not where an allocation failed before it was touched.
        line = self.say("result", verdict=verdict, secs=self.secs(v.took), mib=peak) if peak and v.code != "MLE" else \
            self.say("result time", verdict=verdict, secs=self.secs(v.took))
        lines = [line]
        if v.reason and v.code != "AC":
            if sample or st.secret_data == "visible":
                lines.append(v.reason)
            else:  # what it printed on a secret test, or its stderr, is the test's data
                lines.append(self.say("hidden data", entry=self.say("data entry"), when=self.when(st.secret_data)))
        purpose = check.purpose(s, test)
        if purpose:
            lines += ["", s.t("purpose", name=name), check.wrap(purpose)]
        w = self.settings.weight(test)
        return {"name": name, "score": self.scaled(w if v.code == "AC" else 0), "max_score": self.scaled(w),
                "status": "passed" if v.code == "AC" else "failed", "output": "\n".join(lines),
                "visibility": st.samples if sample else st.secret_verdicts}

    def data_entry(self, sol, results):
        """The secret tests' data: each rejected one's verdict and why (what
        it printed, or its error), and the smallest wrong one explained."""
        s = self.s
        failed = [(t, v) for t, v in results if v.code != "AC" and check.name_of(t).startswith("secret/")]
        lines = []
        for t, v in failed:
            lines.append(f"{check.name_of(t)}: {s.verdict(v.code)}" + (f": {v.reason}" if v.reason else ""))
        if not failed:
            lines.append(self.say("data none"))
        wrong = [(t, v) for t, v in failed if v.code == "WA"]
        if wrong and not sol.opens:
            t, v = min(wrong, key=lambda tv: os.path.getsize(tv[0] + ".in"))
            with open(t + ".in") as f:
                text = f.read()
            n = len(check.parse(text)[2])
            lines += ["", self.say("data smallest", name=check.name_of(t)),
                      "  " + self.say("data size", n=check.grouped(n), size=s.size(len(text.encode())))]
            if n <= check.SCREEN:
                with open(t + ".ans", "rb") as f:
                    expected = f.read()
                lines.append(captured(lambda: check.explain(s, text, expected, v.out)).rstrip("\n"))
        return {"name": self.say("data entry"), "score": 0, "max_score": 0, "output": "\n".join(lines),
                "visibility": self.settings.secret_data}

    def feedback(self, sol, results, private):
        """What check gives a student, for the first wrong answer: the smallest
        instance found that it gets wrong, explained with the model answer's
        keys; from the samples, else a random search, and from the secret
        tests only where the settings say so. Where the secret tests'
        verdicts are not shown yet, it says nothing of them: a search that
        finds nothing is not told, since it runs only where one failed."""
        s, st = self.s, self.settings
        hidden = st.secret_verdicts != "visible"
        told = lambda t: check.name_of(t).startswith("sample/") or not hidden  # noqa: E731
        rejected = [(t, v) for t, v in results if v.code != "AC"]
        if not rejected:
            return "" if hidden else s.t("all passed", n=len(results))
        shown = [(t, v) for t, v in rejected if told(t)]
        lines = [s.t("rejected on", v=s.verdict(v.code), name=check.name_of(t)).strip() for t, v in shown[:1]]
        if sol.opens and any(v.code in ("WA", "RTE") for _, v in shown):  # its answers are not its own
            return "\n\n".join(lines + [check.opens_said(s, sol)])
        wrong = [t for t, v in rejected if v.code == "WA"]
        oracle = check.Oracle(s, private)
        a = argparse.Namespace(no_shrink=False, out=None, random=st.random, seed=st.seed)
        sample = next((t for t in wrong if check.name_of(t).startswith("sample/")), None)
        secret = next((t for t in wrong if check.name_of(t).startswith("secret/")), None)
        if sample or (secret and st.secret_counterexample):
            test = sample or secret
            with open(test + ".in") as f:
                text = f.read()
            lines.append(self.say("from sample" if sample else "from secret", name=check.name_of(test)))
            lines.append(captured(lambda: check.report_wrong(s, a, sol, oracle, text, test, time.monotonic())))
        elif wrong and st.random:
            found = []
            searched = captured(lambda: found.append(check.search(s, a, sol, oracle, time.monotonic())))
            if found[0] or not hidden:
                lines += [self.say("from random"), searched]
        if shown and not sample and not (secret and st.secret_counterexample):
            lines.append(captured(lambda: self.failure(sol, *shown[0])))
        if shown:
            lines.append(captured(lambda: (check.tell_warnings(s, sol), check.tell_habits(s, sol))))
        found = os.path.join(private, "found.txt")  # check's file for an instance too large to show
        if os.path.exists(found):
            with open(found) as f:
                rows = f.read().split("\n")
            lines.append(self.say("attached", file="found.txt") + "\n" + "\n".join(rows[:DATA_LINES]) +
                         ("\n" + self.say("attached cut", k=len(rows) - DATA_LINES) if len(rows) > DATA_LINES else ""))
        return "\n\n".join(x.strip("\n") for x in lines if x.strip())


    def failure(self, sol, test, v):
        """What check says of a failure that is no wrong answer, for a
        student: a small sample shown, what a crash or an exit status means, a
        loop that never ends, what takes that much memory; a secret test is
        not shown."""
        s = self.s
        with open(test + ".in") as f:
            text = f.read()
        n = len(check.parse(text)[2])
        sample = check.name_of(test).startswith("sample/")
        if sample and v.code != "WA" and n <= check.SCREEN:
            print(s.t("small test", n=check.grouped(n)) + "\n\n" + text, end="")
        if v.code == "MLE":
            print("\n" + check.wrap(s.t("memory", m=s.memory, n=check.grouped(s.max_n)), indent=""))
        elif v.code == "RTE":
            check.tell_failure(s, sol, v, n)
        elif v.code == "TLE" and n <= check.SCREEN:
            print("\n" + check.wrap(s.t("endless", t=s.secs(s.time), n=check.grouped(n)), indent=""))
        if not sample:
            print("\n" + self.say("secret said"))


def captured(fn):
    """What fn prints, as text: check's report, which it prints for a terminal."""
    buf = io.StringIO()
    with contextlib.redirect_stdout(buf):
        fn()
    return buf.getvalue()


# ---- main -----------------------------------------------------------------------------

def names():
    return [bare(t) for t in check.tests()]


def self_check(settings):
    """The tools that setup.sh built agree with the package: gen's limits,
    and tally and the validator on each sample."""
    facts = model.read_facts(check.FACTS)
    if model.gen_limits(check.BIN["gen"]) != facts["limits"]:
        raise SystemExit("grade: gen --limits differs from bin/package.json: the sources and the data are of two builds")
    for test in check.tests():
        if not check.name_of(test).startswith("sample/"):
            continue
        with open(test + ".in", "rb") as f:
            p = subprocess.run([check.BIN["tally"]], stdin=f, capture_output=True)
        with open(test + ".ans", "rb") as f:
            if p.stdout.split() != f.read().split():
                raise SystemExit(f"grade: tally's answer to {check.name_of(test)} differs from its .ans")
        with open(test + ".in", "rb") as f:
            if subprocess.run([check.BIN["validate"]], stdin=f, capture_output=True).returncode != 42:
                raise SystemExit(f"grade: the validator refuses {check.name_of(test)}")
    p = subprocess.run([MEASURE, "1", "true"], capture_output=True)
    if p.returncode != 0 or not p.stdout.strip().isdigit():
        raise SystemExit(f"grade: bin/measure does not measure: {p.stdout!r} {p.stderr!r}")
    n = len(check.tests())
    print(f"grade: {n} tests, {sum(settings.weight(t) for t in check.tests()):g} points; language {settings.lang}, "
          f"judge {settings.judge}; samples {settings.samples}, secret verdicts {settings.secret_verdicts}, "
          f"secret data {settings.secret_data}; counterexamples from the secret tests: "
          f"{'yes' if settings.secret_counterexample else 'no'}; random search {settings.random} (seed {settings.seed})")


def lock():
    """Nothing of the autograder's for the student's user to read or write:
    the source (the answers, the model answer), the submission, the results."""
    os.makedirs(RESULTS, exist_ok=True)
    for d in (HERE, SUBMISSION, RESULTS):
        if os.path.isdir(d):
            os.chown(d, 0, 0)
            os.chmod(d, 0o700)


def main(argv=None):
    ap = argparse.ArgumentParser(prog="grade.py", description=__doc__.split("\n\n")[0])
    ap.add_argument("--check", action="store_true", help="check the settings and the tools, as setup.sh does")
    a = ap.parse_args(argv)
    try:
        settings = Settings(SETTINGS, names())
    except SettingsError as e:
        print(f"grade: {e}", file=sys.stderr)
        return 1
    if a.check:
        self_check(settings)
        return 0
    if os.geteuid() != 0:
        raise SystemExit("grade: runs as root, as Gradescope runs run_autograder: it runs the student's program as "
                         f"{USER}")
    lock()
    subreaper()
    started = time.monotonic()
    results = Grader(settings).grade()  # the student's processes are all gone when it returns
    results.update({"execution_time": round(time.monotonic() - started, 2), "visibility": "visible",
                    "stdout_visibility": "hidden", "output_format": "text", "test_output_format": "text"})
    path = os.path.join(RESULTS, "results.json")
    with open(path + ".tmp", "w", encoding="utf-8") as f:
        json.dump(results, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(path + ".tmp", path)
    print(f"grade: {results['score']:g} points in {results['execution_time']} s; {path}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
