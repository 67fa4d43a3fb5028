#!/usr/bin/env python3
"""web/build.py WASM OUT: makes the page, one self-contained file OUT, from
web/page.html, its style and its script, the model answer compiled to
WebAssembly (WASM, inlined as base64), the judge package's samples, in its
order (problem/tally/data/tests.txt), and the page's words (the section
"page" of problem/tools/words.json). The page needs nothing else: it opens
from disk as well as from a server.

The script is one <script>: the shared parts (web/shared/, which check/
loads too), the pure parts of web/page/, then its other parts inside one
function, so that they share their names and the state, and none of them
is a global of the page."""
import base64
import html
import json
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
sys.path.insert(0, os.path.join(root, "problem", "tools"))
import model  # noqa: E402: the judge package's model, which holds the list of samples and the words

# Both pages' shared parts, in the order they are loaded (check/ loads the same).
SHARED = ["shared/words.js", "shared/link.js", "shared/wasi.js", "shared/marks.js", "shared/plane.js"]
# tally.html's own: the pure ones (each sets a global, and Node's tests load them), then the others.
PURE = ["page/instance.js", "page/keys.js"]
PARTS = ["page/state.js", "page/model.js", "page/text.js", "page/runs.js", "page/plane.js", "page/tables.js",
         "page/rules.js", "page/steps.js", "page/controls.js"]
SOURCES = ["page.html", "page.css", *SHARED, *PURE, *PARTS]  # what the page is made of, for the build's dependencies


def slurp(path):
    with open(path, encoding="utf-8", newline="") as f:  # the bytes as they are, line ends included
        return f.read()


def fill_html(page, words, lang="en"):
    """Each empty element with a data-word holds its word in `lang`, so that
    the page reads in it before its script has run (or where it cannot)."""
    def one(m):
        return m.group(1) + html.escape(words[m.group(3)][lang], quote=False) + m.group(4)
    return re.sub(r'(<(\w+)\b[^>]*\sdata-word="([^"]+)"[^>]*>)(</\2>)', one, page)


def script():
    parts = [slurp(os.path.join(here, f)).strip() for f in SHARED + PURE]
    inner = "\n".join(slurp(os.path.join(here, f)).strip() for f in PARTS)
    parts.append('(() => {\n"use strict";\n' + inner + "\n})();")
    s = "\n".join(parts)
    assert "</script" not in s.lower(), "the script would end its own tag"
    return s


def main():
    wasm, out = sys.argv[1], sys.argv[2]
    samples = [{"name": name, "text": text, "answer": ans} for name, text, ans in model.samples()]
    words = model.load_words()["page"]
    with open(wasm, "rb") as f:
        code = base64.b64encode(f.read()).decode()
    data = json.dumps({"samples": samples, "words": words}, ensure_ascii=False).replace("</", "<\\/")
    page = (fill_html(slurp(os.path.join(here, "page.html")), words)
            .replace("@STYLE@", slurp(os.path.join(here, "page.css")).strip())
            .replace("@DATA@", data)
            .replace("@WASM@", code)
            .replace("@SCRIPT@", script()))
    with open(out + ".tmp", "w", encoding="utf-8") as f:
        f.write(page)
    os.replace(out + ".tmp", out)
    print(f"web: {out}, {len(page.encode()):,} bytes")


if __name__ == "__main__":
    main()
