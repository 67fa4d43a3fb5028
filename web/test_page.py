#!/usr/bin/env python3
"""test_page.py PAGE TALLY AXE: the page in headless Chromium, opened from
disk, against the model answer built natively (TALLY): the samples' answers,
the keys of every point drawn, a click, a drag and the keyboard, edits that
the model answer rejects, undo, the bytes of files as tally reads them, links,
every point from the keyboard, the steps and the wrong gcds, an instance of
MAX_N points (the times of a student's actions on it are printed), axe-core's
rules (AXE: axe.min.js, which the build fetches with npm) at a desktop's and a
phone's width, and each language. It keeps a screenshot of each language
beside the page: tally-en.png and tally-ko.png.

Chromium and ChromeDriver are found on PATH (chromium, chromedriver) or
named by $TALLY_CHROMIUM and $TALLY_CHROMEDRIVER; Selenium is Debian's
python3-selenium."""
import os
import random
import re
import shutil
import threading
import subprocess
import sys
import tempfile
import time
import unittest

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.options import Options
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    # Debian's python3-selenium belongs to Debian's python3, which may not be the first on PATH.
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != os.path.realpath("/usr/bin/python3"):
        os.execv("/usr/bin/python3", ["/usr/bin/python3", *sys.argv])
    sys.exit("test_page.py: needs Selenium (apt-get install python3-selenium)")

PAGE = os.path.abspath(sys.argv.pop(1))
TALLY = os.path.abspath(sys.argv.pop(1))
AXE = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 and sys.argv[1].endswith(".js") else None
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WAIT = 20  # seconds: a fault fails, never hangs


def tally(data):
    """The native model answer on the bytes (or the text, as UTF-8): status, stdout, stderr without its line end."""
    p = subprocess.run([TALLY], input=data if isinstance(data, bytes) else data.encode(), capture_output=True, timeout=60)
    return p.returncode, p.stdout.decode("ascii"), p.stderr.decode("ascii").removesuffix("\n")


def slurp(path):
    with open(path) as f:
        return f.read()


def max_n():
    """The package's limit of n, as the model reads it: from limits.h, through gen built here."""
    sys.path.insert(0, os.path.join(ROOT, "problem", "tools"))
    import model

    with tempfile.TemporaryDirectory() as d:
        gen = os.path.join(d, "gen")
        subprocess.run(["c++", "-std=c++17", "-O2", os.path.join(model.SRC, "generators", "gen.cpp"), "-o", gen],
                       check=True)
        return model.gen_limits(gen)["MAX_N"]


def browser(lang, profile):
    chromium = os.environ.get("TALLY_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    driver = os.environ.get("TALLY_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium or not driver:
        sys.exit("test_page.py: needs Chromium and ChromeDriver (apt-get install chromium chromium-driver)")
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
    return webdriver.Chrome(service=Service(driver), options=o)


class Page(unittest.TestCase):
    lang = "en-US"

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory()
        cls.d = browser(cls.lang, cls.profile.name)
        cls.d.set_script_timeout(WAIT * 3)

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        cls.profile.cleanup()

    def setUp(self):
        self.d.get("file://" + PAGE)
        self.ready()

    def ready(self):
        self.until(lambda: self.d.find_element(By.TAG_NAME, "body").get_attribute("data-ready") == "1")

    def tearDown(self):
        errors = [l["message"] for l in self.d.get_log("browser") if l["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page's script failed")

    def until(self, ok, what="the page"):
        end = time.monotonic() + WAIT
        while time.monotonic() < end:
            if ok():
                return
            time.sleep(0.05)
        self.fail(f"{what} did not come within {WAIT} s")

    def by(self, css):
        return self.d.find_elements(By.CSS_SELECTOR, css)

    def one(self, css):
        return self.d.find_element(By.CSS_SELECTOR, css)

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def text(self, id):
        return self.d.find_element(By.ID, id).text

    def put(self, text):
        """The instance in the text box, as typing gives it."""
        self.js("const t = document.getElementById('instance'); t.value = arguments[0];"
                "t.dispatchEvent(new Event('input'));", text)

    def settled(self, data):
        """Waits until the page shows the model answer's verdict on data; returns it."""
        code, out, err = tally(data)
        self.until(lambda: self.text("answer") == (out if code == 0 else "") and
                   self.js("return document.getElementById('message').textContent") == err,
                   f"the answer {out!r} and message {err!r}")
        return code, out, err

    def bytes(self):
        """The bytes that the model answer reads."""
        return bytes(self.js("return window.tallyInput()"))

    def instance(self):
        return self.bytes().decode()

    def values(self):
        """The instance's first whitespace-separated integers."""
        v = []
        for t in self.bytes().split():
            if not re.fullmatch(rb"[+-]?\d+", t):
                break
            v.append(int(t))
        return v

    def load(self, text):
        self.put(text)
        return self.settled(text)

    def groups(self):
        """The points drawn, by the key that the page gives each: {key: [(x, y)]}."""
        v = self.values()
        g = {}
        for p in self.by("svg .point"):
            i = int(p.get_attribute("data-index"))
            g.setdefault(p.get_attribute("data-key"), []).append((v[3 + 2 * i], v[4 + 2 * i]))
        return v[0], v[1], g

    def point(self, i):
        return [p for p in self.by("svg .point") if p.get_attribute("data-index") == str(i)][0]

    def centre(self, e):
        r = e.rect
        return r["x"] + r["width"] / 2, r["y"] + r["height"] / 2

    def unit(self, i, j, apart):
        """The screen pixels of one unit of the plane, from points i and j drawn `apart` units apart."""
        (ax, ay), (bx, by) = self.centre(self.point(i)), self.centre(self.point(j))
        return ((ax - bx) ** 2 + (ay - by) ** 2) ** 0.5 / apart

    def focused(self):
        return self.js("return document.activeElement.id")

    def key(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def ctrl(self, k):
        ActionChains(self.d).key_down(Keys.CONTROL).send_keys(k).key_up(Keys.CONTROL).perform()

    def open_file(self, data):
        with tempfile.NamedTemporaryFile(suffix=".txt", delete=False) as f:
            f.write(data)
        try:
            self.d.find_element(By.ID, "file").send_keys(f.name)
            self.until(lambda: self.bytes() == data, "the file's bytes")
        finally:
            os.unlink(f.name)

    def width(self, px):
        """The page at a desktop's or a phone's width."""
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": px, "height": 900, "deviceScaleFactor": 1, "mobile": px < 600})
        self.until(lambda: self.js("return window.innerWidth") == px, f"a width of {px} px")
        time.sleep(0.2)  # the plane redraws at its new size

    def axe(self):
        """axe-core's rules, run in the page: the violations."""
        if not AXE or not os.path.exists(AXE):
            self.fail(f"axe-core is not at {AXE}: the build fetches it with npm, which was not found"
                      " (apt-get install npm), or could not reach the npm registry")
        self.js(slurp(AXE))
        return self.d.execute_async_script(
            "axe.run(document, {resultTypes: ['violations']}).then((r) => arguments[0](r.violations.map((v) =>"
            " `${v.id}: ${v.help}: ${v.nodes.slice(0, 4).map((n) => n.target.join(' ')).join(', ')}`)));")

    def screenshot(self, name):
        """The page down to its tables, for the students' guide (docs/learn.md)."""
        self.d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": 1280, "height": 1750, "deviceScaleFactor": 1, "mobile": False})
        time.sleep(0.3)
        self.d.save_screenshot(os.path.join(os.path.dirname(PAGE), name))
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def instance_of(x0, y0, pts):
    return f"{x0} {y0}\n{len(pts)}\n" + "".join(f"{x} {y}\n" for x, y in pts)


class English(Page):
    def test_the_samples_answer_as_the_model_answer(self):
        for i, (b, want) in enumerate(zip(self.by("button.sample"), ("2", "3", "4")), 1):
            with self.subTest(sample=i):
                b.click()
                self.until(lambda: self.text("answer") == want, f"sample {i}'s answer {want}")
                self.assertEqual(tally(self.bytes())[1], want)
                self.assertEqual(self.text("message"), "")

    def test_the_points_are_drawn_under_the_keys_of_the_model_answer(self):
        text = slurp(os.path.join(ROOT, "examples", "keys.txt"))
        code, out, _ = self.load(text)
        x0, y0, g = self.groups()
        self.assertEqual(sum(map(len, g.values())), int(text.split()[2]), "every point drawn")
        # The native model answer agrees: the points of one key share it, and
        # those of two keys are two keys, not one.
        keys = sorted(g)
        for k in keys:
            self.assertEqual(tally(instance_of(x0, y0, g[k]))[1], str(len(g[k])), k)
        for a in keys:
            for b in keys:
                if a < b:
                    self.assertEqual(tally(instance_of(x0, y0, g[a] + g[b]))[1], str(max(len(g[a]), len(g[b]))), (a, b))
        # The keys table counts them so, and its largest is the answer.
        rows = {r.find_elements(By.TAG_NAME, "td")[0].text.strip(): int(r.find_elements(By.TAG_NAME, "td")[1].text)
                for r in self.by("#key-table tbody tr")}
        self.assertEqual(rows, {"(%s, %s)" % tuple(k.split(",")): len(v) for k, v in g.items()})
        self.assertEqual(str(max(rows.values())), out)
        winners = {p.get_attribute("data-key") for p in self.by("svg .point.winner")}
        self.assertEqual(winners, {k for k, v in g.items() if len(v) == int(out)})

    def test_a_click_adds_a_point_a_click_on_a_point_removes_it(self):
        self.load(slurp(os.path.join(ROOT, "examples", "keys.txt")))
        plane = self.d.find_element(By.ID, "plane")
        # A click on an empty spot, below the reference point: a fifth point on the vertical axis.
        unit = self.unit(0, 1, 2)  # (0, 1) and (0, 3) are the first points of keys.txt
        ref = self.d.find_element(By.ID, "ref")
        ActionChains(self.d).move_to_element(ref).move_by_offset(0, round(5 * unit)).click().perform()
        self.until(lambda: self.values()[2] == 14, "the new point")
        self.assertEqual(self.values()[-2:], [0, -5])
        self.assertEqual(self.settled(self.bytes())[1], "5")
        # The plane held still: the point is where the click was.
        (cx, cy), (rx, ry) = self.centre(self.point(13)), self.centre(ref)
        self.assertLess(abs(cx - rx) + abs(cy - ry - 5 * unit), 3)
        # A click on that point takes it away again.
        self.point(13).click()
        self.until(lambda: self.values()[2] == 13, "the point removed")
        self.assertEqual(self.settled(self.bytes())[1], "4")
        self.assertTrue(plane.is_displayed())

    def test_the_reference_point_is_dragged_and_moved_by_keys(self):
        self.load("0 0\n4\n1 1\n2 2\n3 0\n-3 0\n")
        unit = self.unit(0, 1, 2 ** 0.5)  # (1, 1) and (2, 2)
        ref = self.d.find_element(By.ID, "ref")
        ActionChains(self.d).click_and_hold(ref).move_by_offset(0, -round(unit)).release().perform()
        self.until(lambda: self.values()[:2] == [0, 1], "the reference point at (0, 1)")
        self.settled(self.bytes())
        # From the keyboard: the arrow keys move it, Delete takes away a point.
        ref.send_keys(Keys.ARROW_DOWN)
        self.until(lambda: self.values()[:2] == [0, 0], "the reference point back at (0, 0)")
        self.assertEqual(self.settled(self.bytes())[1], "2")
        self.key(Keys.TAB)
        self.assertEqual(self.focused(), "cursor")
        self.key(Keys.DELETE)
        self.until(lambda: self.values()[2] == 3, "a point removed")
        self.assertEqual(self.values()[3:5], [2, 2], "the first point removed")
        self.assertEqual(self.focused(), "cursor", "the focus stays on the points")
        self.settled(self.bytes())

    def test_a_rejected_instance_shows_the_model_answers_message_and_keeps_the_last_picture(self):
        self.load("0 0\n2\n1 1\n2 3\n")
        for text in ("0 0\n2\n1 1\nx 2\n", "0 0\n1\n0 0\n", "0 0 2147483648", "0 0\n2\n1 1\n"):
            with self.subTest(text=text):
                self.put(text)
                code, _, err = self.settled(text)
                self.assertEqual(code, 1)
                self.assertTrue(err.startswith("tally: line "), err)
                self.assertEqual(len(self.by("svg .point")), 2, "the last picture")
                self.assertIn("stale", self.one("#plane").get_attribute("class"))
                self.assertIn("last instance it accepted", self.text("note"))
        # Nothing accepted yet: nothing drawn.
        self.d.get("about:blank")
        self.d.get("file://" + PAGE + "#in=x")
        self.ready()
        self.settled(b"x")
        self.assertEqual(self.by("svg .point"), [])

    def test_edits_the_model_answer_rejects_are_refused_and_say_why(self):
        """A move onto a point, the reference point added, values past an int: the instance stays."""
        near = 2 ** 31 - 11  # the point at 2^31 - 1, the plane's right edge past it
        cases = [  # instance, what the student does, the model answer's reason
            ("0 0\n1\n1 0\n", "arrow", "equals the reference point"),
            ("0 0\n1\n0 1\n", "drag", "equals the reference point"),
            ("3 4\n1\n1 1\n", ("3", "4"), "equals the reference point"),
            ("0 0\n1\n1 1\n", ("99999999999", "1"), "out of the range of int"),
            (f"{near} 0\n1\n{near + 10} 10\n", "edge", "out of the range of int"),
        ]
        for text, act, why in cases:
            with self.subTest(act=act, text=text):
                self.load(text)
                ref = self.d.find_element(By.ID, "ref")
                if act == "arrow":
                    ref.send_keys(Keys.ARROW_RIGHT)
                elif act == "drag":
                    unit = abs(self.centre(self.point(0))[1] - self.centre(ref)[1])
                    ActionChains(self.d).click_and_hold(ref).move_by_offset(0, -round(unit)).perform()
                elif act == "edge":  # a click at the plane's right edge, past 2^31 - 1
                    plane = self.one("#plane")
                    ActionChains(self.d).move_to_element_with_offset(plane, plane.rect["width"] // 2 - 3, 0).click().perform()
                else:
                    for id, v in zip(("add-x", "add-y"), act):
                        self.d.find_element(By.ID, id).clear()
                        self.d.find_element(By.ID, id).send_keys(v)
                    self.d.find_element(By.CSS_SELECTOR, "#add button").click()
                self.until(lambda: why in self.text("refused"), f"the reason {why!r}")
                if act == "drag":
                    ActionChains(self.d).release().perform()
                self.assertEqual(self.instance(), text, "the instance as it was")
                self.assertEqual(self.text("answer"), tally(text)[1])
                self.assertEqual(len(self.by("svg .point")), 1)
                if act == "arrow":  # the focus stays, and the next key works
                    self.assertEqual(self.focused(), "ref")
                    self.key(Keys.ARROW_UP)
                    self.until(lambda: self.values()[:2] == [0, 1], "the reference point at (0, 1)")

    def test_edits_keep_what_follows_the_instance(self):
        text = b"0 0\n2\n1 1\n2 2\n-- what check wrote --\n\r\nend\xff"
        self.open_file(text)
        self.settled(text)
        self.d.find_element(By.ID, "ref").send_keys(Keys.ARROW_LEFT)
        self.until(lambda: self.bytes().startswith(b"-1 0\n2\n"), "the move")
        self.js("document.getElementById('cursor').focus()")
        self.key(Keys.DELETE)
        self.until(lambda: self.values()[2] == 1, "the removal")
        for id, v in zip(("add-x", "add-y"), ("5", "+7")):
            self.d.find_element(By.ID, id).send_keys(v)
        self.d.find_element(By.CSS_SELECTOR, "#add button").click()
        want = b"-1 0\n2\n2 2\n5 +7\n-- what check wrote --\n\r\nend\xff"
        self.until(lambda: self.bytes() == want, "the point added")
        self.settled(want)

    def test_undo_after_each_kind_of_edit(self):
        keys = slurp(os.path.join(ROOT, "examples", "keys.txt"))
        small = "0 0\n2\n1 1\n2 2\n"

        def click_add():
            ref = self.d.find_element(By.ID, "ref")
            ActionChains(self.d).move_to_element(ref).move_by_offset(37, -41).click().perform()

        def add_form():
            self.d.find_element(By.ID, "add-x").send_keys("4")
            self.d.find_element(By.ID, "add-y").send_keys("-3")
            self.d.find_element(By.CSS_SELECTOR, "#add button").click()

        def drag():
            ActionChains(self.d).click_and_hold(self.d.find_element(By.ID, "ref")).move_by_offset(20, 0) \
                .move_by_offset(20, 0).move_by_offset(20, 20).release().perform()

        def typing():
            t = self.d.find_element(By.ID, "instance")
            t.click()
            self.ctrl(Keys.END)
            t.send_keys("3 3\n")

        def delete_key():
            self.js("document.getElementById('cursor').focus()")
            self.key(Keys.END, Keys.DELETE)

        cases = [
            ("a click that adds", click_add),
            ("a click that removes", lambda: self.point(1).click()),
            ("a drag", drag),
            ("an arrow key", lambda: self.d.find_element(By.ID, "ref").send_keys(Keys.ARROW_UP)),
            ("Add", add_form),
            ("Delete", delete_key),
            ("typing", typing),
            ("a paste", lambda: self.put(keys)),
            ("a sample", lambda: self.by("button.sample")[1].click()),
            ("a file", lambda: self.open_file(b"1 1\r\n1\r\n2 2\r\n")),
        ]
        for name, act in cases:
            with self.subTest(edit=name):
                self.load(small)
                before = self.bytes()
                act()
                self.until(lambda: self.bytes() != before, "the edit")
                self.until(lambda: not self.js("return document.body.matches('[data-busy]')"))
                after = self.bytes()
                self.settled(after)
                self.ctrl("z")
                self.until(lambda: self.bytes() == before, "undo")
                self.settled(before)
                self.d.find_element(By.ID, "redo").click()
                self.until(lambda: self.bytes() == after, "redo")
                self.settled(after)

    def test_bytes_as_tally_reads_them(self):
        """Files whose bytes a text decoder would change: the page answers as tally does on the same bytes."""
        cases = [
            b"\xef\xbb\xbf0 0\n1\n1 1\n",                      # a UTF-8 byte-order mark
            "0 0\n1\n1 1\n".encode("utf-16-le").join([b"\xff\xfe", b""]),  # UTF-16 with its mark
            "0 0\n1\n1 1\n".encode("utf-16-be").join([b"\xfe\xff", b""]),
            bytes(range(256)),                                   # a binary file
            b"0 0\r2\r1 1\rx 2\r",                               # lone CR line ends
            b"0 0\r\n3\r\n1 1\r\n2 2\r\n\xff 3\r\n",             # CR LF, a byte that is no UTF-8
            b"0 0\n2\n1 1\n2 2",                                 # no line end at the end
            b"0 0\n2\n1\x001\n",                                 # a NUL byte
            b"0 0\n1\n\xc3\xa91 1\n",                            # a letter in UTF-8
            b"0 0\n2\n1 1\n\xe2\x80\x932 2\n",                   # a dash that looks like a minus
            b"0 0\n1\n1 1",                                      # accepted
            b"0 0\r1\r1 1\r",                                    # accepted, with CR line ends
            b"",
        ]
        for data in cases:
            with self.subTest(data=data[:24]):
                self.open_file(data)
                self.settled(data)
        # Text typed in the text box is its UTF-8.
        self.put("0 0\n1\n１ 1\n")
        self.settled("0 0\n1\n１ 1\n")
        self.assertEqual(self.bytes(), "0 0\n1\n１ 1\n".encode())
        # Edits of the plane keep a file's line ends and its other bytes.
        self.open_file(b"0 0\r\n1\r\n1 1\r\n")
        self.settled(b"0 0\r\n1\r\n1 1\r\n")
        self.d.find_element(By.ID, "add-x").send_keys("2")
        self.d.find_element(By.ID, "add-y").send_keys("2")
        self.d.find_element(By.CSS_SELECTOR, "#add button").click()
        self.until(lambda: self.bytes() == b"0 0\r\n2\r\n1 1\r\n2 2\r\n", "a point added in CR LF")
        t = self.d.find_element(By.ID, "instance")
        t.click()
        self.ctrl(Keys.END)
        t.send_keys("3 3\n")
        self.until(lambda: self.bytes() == b"0 0\r\n2\r\n1 1\r\n2 2\r\n3 3\r\n", "typing in CR LF")

    def test_a_link_carries_the_instance(self):
        text = "0 0\n4\n0 3\n0 -5\n1 1\n-1 -1\n"
        self.load(text)
        self.d.find_element(By.ID, "share").click()
        link = self.d.find_element(By.ID, "link").get_attribute("value")
        self.assertEqual(link, "file://" + PAGE + "#in=0%200%0A4%0A0%203%0A0%20-5%0A1%201%0A-1%20-1%0A")
        self.d.get("about:blank")
        self.d.get(link)
        self.ready()
        self.assertEqual(self.instance(), text)
        self.settled(text)
        # Any bytes, and a wrong gcd to show beside the exercise's.
        self.d.get("file://" + PAGE + "#in=%EF%BB%BF0%200%201%201%201")
        self.ready()
        self.settled(b"\xef\xbb\xbf0 0 1 1 1")
        self.d.get("file://" + PAGE + "#in=0%200%0A4%0A0%203%0A0%20-5%0A1%201%0A-1%20-1%0A&gcd=std")
        self.ready()
        self.until(lambda: self.by("#wrong-summary"), "the wrong gcd")
        self.assertEqual(self.one("#wrong-summary").get_attribute("data-wrong"), "1")
        self.assertEqual(self.text("answer"), "2")

    def test_every_point_is_reachable_from_the_keyboard(self):
        rng = random.Random(3)
        pts = [(rng.randint(-9, 9), rng.randint(-9, 9)) for _ in range(57)] + [(4, 4)] * 3
        pts = [p if p != (0, 0) else (1, 0) for p in pts]
        self.load(instance_of(0, 0, pts))
        self.d.find_element(By.ID, "add-x").send_keys("1")
        self.key(Keys.TAB, Keys.TAB)  # y, then Add
        self.assertEqual(self.js("return document.activeElement.textContent"), "Add")
        presses = 0
        while self.focused() != "ref" and presses < 8:  # undo, redo and the link's button on the way
            self.key(Keys.TAB)
            presses += 1
        self.assertEqual(self.focused(), "ref", "the reference point a few presses after Add")
        self.key(Keys.TAB)
        self.assertEqual(self.focused(), "cursor")
        seen, scroll = [], self.js("return window.scrollY")
        for _ in range(len(pts)):
            seen.append(self.one("#cursor").get_attribute("aria-valuetext"))
            self.key(Keys.ARROW_RIGHT)
        self.assertEqual([int(s.split()[1]) for s in seen], list(range(1, 61)))
        for i, s in enumerate(seen):
            self.assertIn("(%d, %d)" % pts[i], s)
        self.assertIn(f"{pts.count(pts[-1])} points here", seen[-1])
        self.key(Keys.HOME)
        self.assertEqual(self.one("#cursor").get_attribute("aria-valuenow"), "1")
        # Page Down goes through the points of one key.
        k = self.one("#cursor").get_attribute("aria-valuetext").split("key ")[1].split(")")[0] + ")"
        self.key(Keys.PAGE_DOWN)
        self.assertIn("key " + k, self.one("#cursor").get_attribute("aria-valuetext"))
        # Space and Enter show the key, and do not scroll the page.
        self.key(Keys.SPACE)
        self.assertEqual(self.js("return window.scrollY"), scroll)
        self.assertTrue(self.by("svg .point.on"))
        # A key's row in the keys table takes the keyboard to its points.
        b = self.by("#key-table button.key")[0]
        b.click()
        self.assertEqual(b.get_attribute("aria-pressed"), "true")
        key = b.text.strip()
        self.assertIn("key " + key, self.one("#cursor").get_attribute("aria-valuetext"))
        self.assertEqual({p.get_attribute("data-key") for p in self.by("svg .point.on")}, {key.strip("()").replace(" ", "")})

    def test_quick_arrow_presses_add_up(self):
        self.load("0 0\n2\n5 5\n-5 -5\n")  # a plane of 1 unit per press
        self.d.find_element(By.ID, "ref").click()
        self.key(*[Keys.ARROW_RIGHT] * 10)
        self.until(lambda: self.values()[:2] == [10, 0], "ten units")
        self.settled(self.bytes())

    def test_screen_readers_hear_the_answer_once_typing_pauses(self):
        self.load("0 0\n5\n1 1\n")
        self.js("window.said = 0; new MutationObserver((m) => { window.said += m.length; }).observe("
                "document.getElementById('said'), {childList: true, characterData: true, subtree: true});")
        self.assertEqual(self.by("[aria-live=assertive], [role=alert]"), [])
        t = self.d.find_element(By.ID, "instance")
        t.click()
        self.ctrl(Keys.END)
        t.send_keys("2 2 3 3 4 4 x 5 ")
        time.sleep(1.5)
        self.assertLessEqual(self.js("return window.said"), 1)
        self.assertEqual(self.js("return document.getElementById('said').textContent"), self.text("message"))

    def test_the_plane_is_a_group_and_its_points_are_reached_through_it(self):
        self.load(slurp(os.path.join(ROOT, "examples", "keys.txt")))
        plane = self.one("#plane")
        self.assertEqual(plane.get_attribute("role"), "group")
        self.assertEqual(self.by("#plane [role=button]:not(#ref)"), [])
        self.assertEqual(self.js("return document.querySelector('#plane .points').getAttribute('aria-hidden')"), "true")
        b = self.d.find_element(By.ID, "lang")
        self.assertEqual((b.text, b.get_attribute("lang"), b.get_attribute("aria-label")), ("한국어", "ko", None))

    def test_repeated_points_a_steady_look_and_the_pointer(self):
        self.load("0 0\n5\n1 1\n1 1\n1 1\n0 3\n2 0\n")
        self.assertEqual(self.point(0).get_attribute("data-count"), "3")
        self.assertIn("×3", self.point(0).text)
        colour = self.point(3).find_element(By.CSS_SELECTOR, ".mark").get_attribute("fill")
        self.point(0).click()
        self.until(lambda: self.values()[2] == 4, "one of them removed")
        self.assertEqual(self.point(2).get_attribute("data-count"), "1")
        self.assertEqual(self.point(2).find_element(By.CSS_SELECTOR, ".mark").get_attribute("fill"), colour,
                         "the vertical axis keeps its colour")
        ActionChains(self.d).move_to_element(self.point(2)).perform()
        self.until(lambda: self.text("pointer") == "(0, 3)", "the pointer's place")
        self.assertIn("on", self.one("#key-table tr[data-key='0,1']").get_attribute("class"))

    def test_colours_and_targets_to_wcag(self):
        def ratio(rgb):
            lum = [((c / 255) / 12.92 if c / 255 <= 0.03928 else ((c / 255 + 0.055) / 1.055) ** 2.4) for c in rgb]
            return 1.05 / (0.2126 * lum[0] + 0.7152 * lum[1] + 0.0722 * lum[2] + 0.05)
        rgb = lambda s: [int(v) for v in re.findall(r"\d+", s)[:3]]
        many = instance_of(0, 0, [(i, j) for i in range(1, 9) for j in range(-4, 5) if j])  # many keys
        self.load(many)
        for px in (1280, 390):
            with self.subTest(width=px):
                self.width(px)
                for e in self.by("svg .ray") + self.by("svg .point .mark"):
                    self.assertGreaterEqual(ratio(rgb(e.value_of_css_property("stroke"))), 3, e.get_attribute("data-key"))
                for e in self.by("svg .grid text")[:3]:
                    self.assertGreaterEqual(ratio(rgb(e.value_of_css_property("fill"))), 4.5)
                    self.assertGreaterEqual(float(e.value_of_css_property("font-size")[:-2]), 12)
                self.assertGreaterEqual(ratio(rgb(self.one("#plane").value_of_css_property("border-top-color"))), 3)
                for e in self.by("svg .hit")[:5]:
                    self.assertGreaterEqual(min(e.rect["width"], e.rect["height"]), 24)
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_steps_and_wrong_gcds_on_sample_2(self):
        self.by("button.sample")[1].click()
        self.until(lambda: self.text("answer") == "3", "sample 2")
        self.d.find_element(By.ID, "step-next").click()
        info = self.text("step-info")
        self.assertIn("Point 1 of 5: (5, 8), offset (0, 3)", info)
        self.assertIn("gcd(0, 3): one of them is 0", info)
        self.assertIn("Key (0, 3) ÷ 3 = (0, 1)", info)
        self.d.find_element(By.ID, "step-end").click()
        self.assertIn("the largest count is 3", self.text("step-info"))
        # The library's gcd: both axes split, and the answer would be 2 where the exercise's is 3.
        self.one("input[value=std]").click()
        self.until(lambda: self.by("#wrong-summary"), "the comparison")
        s = self.one("#wrong-summary")
        self.assertEqual((s.get_attribute("data-wrong"), s.get_attribute("data-exercise")), ("2", "3"))
        self.assertIn("Not the exercise's", self.text("compare"))
        changes = self.text("changes")
        self.assertIn("(0, 1) (3 points) splits into (0, 1): 2, (0, -1): 1", changes)
        self.assertIn("(1, 0) (2 points) splits into (1, 0): 1, (-1, 0): 1", changes)
        self.assertEqual(self.text("answer"), "3", "the model answer stays the judge")
        self.assertEqual(len(self.by("svg .changed")), 5)
        self.d.find_element(By.ID, "step-start").click()
        self.d.find_element(By.ID, "step-next").click()
        self.d.find_element(By.ID, "step-next").click()
        info = self.text("step-info")
        self.assertIn("offset (0, -4)", info)
        self.assertIn("never negative: 4", info)
        self.assertIn("(0, -1)", info)
        self.d.find_element(By.ID, "step-play").click()
        self.until(lambda: "the largest count is 2" in self.text("step-info"), "the play to the end")
        # Euclid on signed values merges the opposite rays of sample 1; keys as lines too.
        self.by("button.sample")[0].click()
        self.until(lambda: self.text("answer") == "2", "sample 1")
        for r, want in (("signed", "3"), ("lines", "3"), ("axes", "2"), ("std", "2")):
            self.one(f"input[value={r}]").click()
            self.until(lambda: self.by("#wrong-summary") and self.one("#wrong-summary").get_attribute("data-wrong") == want, r)
        self.one("input[value=exercise]").click()
        self.until(lambda: not self.by("#wrong-summary"), "the exercise's keys again")

    def test_axe_finds_no_violation(self):
        for px in (1280, 390):
            for lang in ("en", "ko"):
                with self.subTest(width=px, lang=lang):
                    self.d.get(f"file://{PAGE}#in=0%200%0A4%0A0%203%0A0%20-5%0A1%201%0A-1%20-1%0A&gcd=std&lang={lang}")
                    self.ready()
                    self.width(px)
                    self.d.find_element(By.ID, "step-next").click()
                    self.assertEqual(self.axe(), [])
        self.d.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_an_instance_of_max_n_points(self):
        """MAX_N points: the answer, a sample drawn, and the times of a student's actions, printed."""
        n = max_n()
        rng = random.Random(1)
        pts = [(rng.randint(-10**9, 10**9), rng.randint(-10**9, 10**9)) for _ in range(n - 3)] + [(7, 7)] * 3
        text = f"0 0\n{n}\n" + "".join(f"{x} {y}\n" for x, y in pts if (x, y) != (0, 0))
        self.assertEqual(int(text.split()[2]), n)
        self.js("window.sets = []; new MutationObserver(() => { window.sets.push(performance.now());"
                " requestAnimationFrame(() => requestAnimationFrame(() => { window.painted = performance.now(); })); })"
                ".observe(document.body, {attributes: true, attributeFilter: ['data-ms']});")
        times = []

        def timed(name, act, check=None):
            """The time from the student's action to the page answered and painted, through WebDriver."""
            base = self.js("window.start = performance.now(); return window.sets.length")
            act()
            end = time.monotonic() + WAIT * 3
            while time.monotonic() < end:
                s = self.js("const s = window.sets, l = s[s.length - 1] || 0;"
                            "return [s.length, performance.now() - l, (window.painted || 0) > l];")
                if s[0] > base and s[1] > 400 and s[2]:
                    break
                time.sleep(0.02)
            else:
                self.fail(f"{name}: no answer within {WAIT * 3} s")
            times.append((name, self.js("return (window.painted - window.start) / 1000")))
            if check:
                check()

        t = self.d.find_element(By.ID, "instance")

        t.click()
        self.ctrl("a")
        timed("a paste of the instance", lambda: self.d.execute_cdp_cmd("Input.insertText", {"text": text}),  # as a paste inserts it
              lambda: self.settled(text))
        self.assertIn(f"of its {n:,} points", self.text("note"))
        self.assertLessEqual(len(self.by("svg .point")), 2000)
        self.assertEqual(self.bytes(), text.encode())

        t.click()
        self.ctrl(Keys.HOME)
        timed("a keystroke in the text", lambda: self.key("1"), lambda: self.assertEqual(self.values()[0], 10))
        plane = self.one("#plane")
        spot = self.js("const r = document.getElementById('plane').getBoundingClientRect();"  # a place with no point
                       "for (let y = 40; y < r.height; y += 7) for (let x = 40; x < r.width; x += 7) {"
                       "  const e = document.elementFromPoint(r.left + x, r.top + y);"
                       "  if (e && e.closest('svg') && !e.closest('.point, .ref, .cursor')) return [x - r.width / 2, y - r.height / 2]; }")
        ActionChains(self.d, duration=0).move_to_element_with_offset(plane, *map(int, spot)).perform()
        timed("a click on the plane", lambda: ActionChains(self.d, duration=0).click().perform(),
              lambda: self.assertEqual(self.values()[2], n + 1))
        ref = self.d.find_element(By.ID, "ref")
        step = int(re.search(r"by ([\d,]+);", self.text("hint")).group(1).replace(",", ""))
        self.assertGreater(step, 1000, "an arrow key moves by a step of the plane as drawn")
        self.js("document.getElementById('ref').focus()")
        timed("an arrow key", lambda: self.key(Keys.ARROW_RIGHT), lambda: self.assertEqual(self.values()[0], 10 + step))
        ActionChains(self.d, duration=0).move_to_element(ref).perform()
        timed("a drag move", lambda: ActionChains(self.d, duration=0).click_and_hold().move_by_offset(15, 0).perform())
        timed("two more drag moves and the release", lambda: ActionChains(self.d, duration=0).move_by_offset(15, 0)
              .move_by_offset(15, 0).release().perform())
        timed("undo", lambda: self.d.find_element(By.ID, "undo").click())
        self.settled(self.bytes())
        # The accessibility tree, as a screen reader asks for it, comes back.
        got, start = [], time.monotonic()
        th = threading.Thread(target=lambda: got.append(self.d.execute_cdp_cmd("Accessibility.getFullAXTree", {})), daemon=True)
        th.start()
        th.join(WAIT * 3)
        self.assertTrue(got, f"the accessibility tree did not come within {WAIT * 3} s")
        times.append(("the accessibility tree", time.monotonic() - start))
        ms = self.d.find_element(By.TAG_NAME, "body").get_attribute("data-ms")
        print(f"\nan instance of {n} points ({len(text):,} bytes), times through WebDriver to the answer painted"
              f" (the page's own timer, last answer: {ms} ms):", file=sys.stderr)
        for name, s in times:
            print(f"  {name}: {s:.2f} s", file=sys.stderr)

    def test_screenshot(self):
        self.by("button.sample")[2].click()
        self.until(lambda: self.text("answer") == "4")
        self.screenshot("tally-en.png")

    def test_switch_to_korean(self):
        self.d.find_element(By.ID, "lang").click()
        self.until(lambda: self.d.find_element(By.TAG_NAME, "h1").text == "대표 벡터가 같은 점", "the Korean title")
        self.assertIn("대표 벡터", self.d.find_element(By.ID, "tables").text)
        self.assertEqual(self.js("return document.documentElement.lang"), "ko")
        b = self.d.find_element(By.ID, "lang")
        self.assertEqual((b.text, b.get_attribute("lang")), ("English", "en"))


class Korean(Page):
    """A browser whose language is Korean opens the page in Korean."""
    lang = "ko-KR"

    def test_korean_by_the_browsers_language(self):
        self.assertEqual(self.d.find_element(By.TAG_NAME, "h1").text, "대표 벡터가 같은 점")
        tables = self.d.find_element(By.ID, "tables").text
        for word in ("기준점", "변위", "대표 벡터", "가장 많음"):
            self.assertIn(word, tables)
        self.assertNotIn("방향 벡터", self.js("return document.body.innerText"))
        self.assertIn("대표 벡터라 합니다", self.text("intro") if self.by("#intro") else self.one(".intro").text)
        self.assertEqual(self.text("answer"), "4")
        self.screenshot("tally-ko.png")
        self.d.find_element(By.ID, "lang").click()
        self.until(lambda: self.d.find_element(By.TAG_NAME, "h1").text == "Direction Tally", "the English title")

    def test_korean_words_break_between_words(self):
        for css in ("p.intro", "#hint", "label[for=instance]", "#step-info p"):
            with self.subTest(css=css):
                self.assertEqual(self.one(css).value_of_css_property("word-break"), "keep-all")

    def test_the_page_in_korean(self):
        self.load("0 0\n2\n1 1\n2 2\n")
        self.assertEqual(self.text("plane-summary") or self.js("return document.getElementById('plane-summary').textContent"),
                         "점 2개, 대표 벡터 1개")
        self.assertEqual(self.one("label[for=instance]").text, "입력 (채점 형식: 첫 줄 x0 y0, 둘째 줄 n, 이어서 x y를 n줄)")
        self.assertIn("Tab 키로 기준점을 골라", self.text("hint"))
        self.d.find_element(By.CSS_SELECTOR, "#add button").click()
        self.until(lambda: self.text("add-message") == "x와 y에 정수를 입력하세요.", "the Korean reason")


if __name__ == "__main__":
    unittest.main(verbosity=2)
