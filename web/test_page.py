#!/usr/bin/env python3
"""test_page.py PAGE TALLY: the page in headless Chromium, opened from disk,
against the model answer built natively (TALLY): the samples' answers, the
keys of every point drawn, a click, a drag and the keyboard, a rejected
instance, an instance of MAX_N points, and each language. It keeps a
screenshot of each language beside the page: tally-en.png and tally-ko.png.

Chromium and ChromeDriver are found on PATH (chromium, chromedriver) or
named by $TALLY_CHROMIUM and $TALLY_CHROMEDRIVER; Selenium is Debian's
python3-selenium."""
import os
import random
import re
import shutil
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
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WAIT = 20  # seconds: a fault fails, never hangs


def tally(text):
    p = subprocess.run([TALLY], input=text.encode(), capture_output=True, timeout=60)
    return p.returncode, p.stdout.decode(), p.stderr.decode().strip()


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

    @classmethod
    def tearDownClass(cls):
        cls.d.quit()
        cls.profile.cleanup()

    def setUp(self):
        self.d.get("file://" + PAGE)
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

    def text(self, id):
        return self.d.find_element(By.ID, id).text

    def put(self, text):
        """The instance in the text box, as a paste gives it, and the answer to it."""
        before = self.d.execute_script("return document.getElementById('instance').value")
        self.d.execute_script("const t = document.getElementById('instance'); t.value = arguments[0];"
                              "t.dispatchEvent(new Event('input'));", text)
        return before

    def settled(self, text):
        """Waits until the page shows the model answer's verdict on text; returns it."""
        code, out, err = tally(text)
        self.until(lambda: self.text("answer") == (out if code == 0 else "") and self.text("message") == err,
                   f"the answer {out!r} and message {err!r}")
        return code, out, err

    def instance(self):
        return self.d.execute_script("return document.getElementById('instance').value")

    def groups(self):
        """The points drawn, by the key that the page gives each: {key: [(x, y)]}."""
        text = self.instance()
        v = [int(t) for t in text.split()]
        g = {}
        for p in self.by("svg .point"):
            i = int(p.get_attribute("data-index"))
            g.setdefault(p.get_attribute("data-key"), []).append((v[3 + 2 * i], v[4 + 2 * i]))
        return v[0], v[1], g


class English(Page):
    def test_the_samples_answer_as_the_model_answer(self):
        for i, (b, want) in enumerate(zip(self.by("button.sample"), ("2", "3", "4")), 1):
            with self.subTest(sample=i):
                b.click()
                self.until(lambda: self.text("answer") == want, f"sample {i}'s answer {want}")
                self.assertEqual(tally(self.instance())[1], want)
                self.assertEqual(self.text("message"), "")

    def test_the_points_are_drawn_under_the_keys_of_the_model_answer(self):
        text = slurp(os.path.join(ROOT, "examples", "keys.txt"))
        self.put(text)
        code, out, _ = self.settled(text)
        x0, y0, g = self.groups()
        self.assertEqual(sum(map(len, g.values())), int(text.split()[2]), "every point drawn")
        # The native model answer agrees: the points of one key share it, and
        # those of two keys are two keys, not one.
        write = lambda pts: f"{x0} {y0}\n{len(pts)}\n" + "".join(f"{x} {y}\n" for x, y in pts)
        keys = sorted(g)
        for k in keys:
            self.assertEqual(tally(write(g[k]))[1], str(len(g[k])), k)
        for a in keys:
            for b in keys:
                if a < b:
                    self.assertEqual(tally(write(g[a] + g[b]))[1], str(max(len(g[a]), len(g[b]))), (a, b))
        # The keys table counts them so, and its largest is the answer.
        rows = {r.find_elements(By.TAG_NAME, "td")[0].text.strip(): int(r.find_elements(By.TAG_NAME, "td")[1].text)
                for r in self.by("#key-table tbody tr")}
        self.assertEqual(rows, {"(%s, %s)" % tuple(k.split(",")): len(v) for k, v in g.items()})
        self.assertEqual(str(max(rows.values())), out)
        winners = {p.get_attribute("data-key") for p in self.by("svg .point.winner")}
        self.assertEqual(winners, {k for k, v in g.items() if len(v) == int(out)})

    def test_a_click_adds_a_point_a_click_on_a_point_removes_it(self):
        text = slurp(os.path.join(ROOT, "examples", "keys.txt"))
        self.put(text)
        self.settled(text)
        plane = self.d.find_element(By.ID, "plane")
        # A click on an empty spot, below the reference point: a fifth point on the vertical axis.
        unit = self.unit(0, 1, 2)  # (0, 1) and (0, 3) are the first points of keys.txt
        ref = self.d.find_element(By.ID, "ref")
        ActionChains(self.d).move_to_element(ref).move_by_offset(0, round(5 * unit)).click().perform()
        self.until(lambda: self.instance().split()[2] == "14", "the new point")
        self.assertEqual(self.instance().split()[-2:], ["0", "-5"])
        self.assertEqual(self.settled(self.instance())[1], "5")
        # A click on that point takes it away again.
        new = [p for p in self.by("svg .point") if p.get_attribute("data-index") == "13"][0]
        new.click()
        self.until(lambda: self.instance().split()[2] == "13", "the point removed")
        self.assertEqual(self.settled(self.instance())[1], "4")
        self.assertTrue(plane.is_displayed())

    def unit(self, i, j, apart):
        """The screen pixels of one unit of the plane, from points i and j drawn `apart` units apart."""
        def centre(k):
            p = [p for p in self.by("svg .point") if p.get_attribute("data-index") == str(k)][0]
            r = p.rect
            return r["x"] + r["width"] / 2, r["y"] + r["height"] / 2
        (ax, ay), (bx, by) = centre(i), centre(j)
        return ((ax - bx) ** 2 + (ay - by) ** 2) ** 0.5 / apart

    def test_the_reference_point_is_dragged_and_moved_by_keys(self):
        text = "0 0\n4\n1 1\n2 2\n3 0\n-3 0\n"
        self.put(text)
        self.settled(text)
        unit = self.unit(0, 1, 2 ** 0.5)  # (1, 1) and (2, 2)
        ref = self.d.find_element(By.ID, "ref")
        ActionChains(self.d).click_and_hold(ref).move_by_offset(0, -round(unit)).release().perform()
        self.until(lambda: self.instance().split()[:2] == ["0", "1"], "the reference point at (0, 1)")
        self.settled(self.instance())
        # From the keyboard: the arrow keys move it, Delete takes away a point.
        ref = self.d.find_element(By.ID, "ref")
        ref.send_keys(Keys.ARROW_DOWN)
        self.until(lambda: self.instance().split()[:2] == ["0", "0"], "the reference point back at (0, 0)")
        self.assertEqual(self.settled(self.instance())[1], "2")
        self.by("svg .point")[0].send_keys(Keys.DELETE)
        self.until(lambda: self.instance().split()[2] == "3", "a point removed")
        self.settled(self.instance())

    def test_a_rejected_instance_shows_the_model_answers_message(self):
        for text in ("0 0\n2\n1 1\nx 2\n", "0 0\n1\n0 0\n", "0 0 2147483648", "0 0\n2\n1 1\n"):
            with self.subTest(text=text):
                self.put(text)
                code, _, err = self.settled(text)
                self.assertEqual(code, 1)
                self.assertTrue(err.startswith("tally: line "), err)
                self.assertEqual(self.by("svg .point"), [], "no picture")

    def test_an_instance_of_max_n_points(self):
        n = max_n()
        rng = random.Random(1)
        pts = [(rng.randint(-10**9, 10**9), rng.randint(-10**9, 10**9)) for _ in range(n - 3)] + [(7, 7)] * 3
        text = f"0 0\n{n}\n" + "".join(f"{x} {y}\n" for x, y in pts if (x, y) != (0, 0))
        self.assertEqual(int(text.split()[2]), n)
        start = time.monotonic()
        self.put(text)
        self.settled(text)
        took = time.monotonic() - start
        self.assertIn(f"of its {n:,} points", self.text("note"))
        self.assertLessEqual(len(self.by("svg .point")), 2000)
        ms = self.d.find_element(By.TAG_NAME, "body").get_attribute("data-ms")
        print(f"\nan instance of {n} points: answered and drawn in {ms} ms by the page, {took:.2f} s through"
              " WebDriver", file=sys.stderr)

    def test_screenshot(self):
        self.by("button.sample")[2].click()
        self.until(lambda: self.text("answer") == "4")
        self.d.save_screenshot(os.path.join(os.path.dirname(PAGE), "tally-en.png"))

    def test_switch_to_korean(self):
        self.d.find_element(By.ID, "lang").click()
        self.until(lambda: self.d.find_element(By.TAG_NAME, "h1").text == "방향이 같은 점", "the Korean title")
        self.assertIn("방향 벡터", self.d.find_element(By.ID, "tables").text)
        self.assertEqual(self.d.execute_script("return document.documentElement.lang"), "ko")


class Korean(Page):
    """A browser whose language is Korean opens the page in Korean."""
    lang = "ko-KR"

    def test_korean_by_the_browsers_language(self):
        self.assertEqual(self.d.find_element(By.TAG_NAME, "h1").text, "방향이 같은 점")
        tables = self.d.find_element(By.ID, "tables").text
        for word in ("기준점", "변위", "방향 벡터", "가장 많음"):
            self.assertIn(word, tables)
        self.assertEqual(self.text("answer"), "4")
        self.d.save_screenshot(os.path.join(os.path.dirname(PAGE), "tally-ko.png"))
        self.d.find_element(By.ID, "lang").click()
        self.until(lambda: self.d.find_element(By.TAG_NAME, "h1").text == "Direction Tally", "the English title")


if __name__ == "__main__":
    unittest.main(verbosity=2)
