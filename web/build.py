#!/usr/bin/env python3
"""web/build.py WASM OUT: makes the page, one self-contained file OUT, from
web/page.html, its style and its script, the model answer compiled to
WebAssembly (WASM, inlined as base64) and the judge package's samples, in
its order (problem/tally/data/tests.txt). The page
needs nothing else: it opens from disk as well as from a server."""
import base64
import json
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
sys.path.insert(0, os.path.join(root, "problem", "tools"))
import model  # noqa: E402: the judge package's model, which holds the list of samples

wasm, out = sys.argv[1], sys.argv[2]


def slurp(path):
    with open(path, encoding="utf-8", newline="") as f:  # the bytes as they are, line ends included
        return f.read()


samples = [{"name": name, "text": text, "answer": ans} for name, text, ans in model.samples()]
with open(wasm, "rb") as f:
    code = base64.b64encode(f.read()).decode()
script = slurp(os.path.join(here, "marks.js")) + "\n" + slurp(os.path.join(here, "page.js"))
assert "</script" not in script.lower(), "the script would end its own tag"
page = (slurp(os.path.join(here, "page.html"))
        .replace("@STYLE@", slurp(os.path.join(here, "page.css")).strip())
        .replace("@DATA@", json.dumps({"samples": samples}).replace("</", "<\\/"))
        .replace("@WASM@", code)
        .replace("@SCRIPT@", script.strip()))
with open(out + ".tmp", "w", encoding="utf-8") as f:
    f.write(page)
os.replace(out + ".tmp", out)
print(f"web: {out}, {len(page.encode()):,} bytes")
