#!/usr/bin/env python3
"""web/check/build.py OUT PACKAGE NPM WASM [--secrets]: makes the page check/
in OUT, a folder to post on any static web server, from

  PACKAGE  the judge package's data, as problem/tools/build.py's data step
           makes it (bin/: check, model.py, package.json, gen, tally; the
           trees tally/ and tally-ko/)
  NPM      node_modules, as npm ci makes it from web/check/package-lock.json:
           @yowasp/clang (clang and lld compiled to WebAssembly) and pyodide
  WASM     the folder of the WebAssembly builds made by Debian's clang:
           gen.wasm, validate.wasm, tally.wasm (the page's model answer)
           rt.o (operator new for the solutions, web/check/judge/rt.cpp)
           and libc.o (what glibc does that wasi-libc does not, judge/libc.c)

The page holds the samples; with --secrets, the secret tests too (for an
instructor's build, after the exercise). The toolchain's resources are made
here: @yowasp/clang's own headers and builtins, Debian's wasi-libc and
libc++ as the sysroot (WASI_SYSROOT, LIBCXX: see --help), judge/ as
/usr/judge. index.html gets its words (the package's words.json: the
sections "check page" and "verdicts"), and the parts that tally.html holds
too (web/shared/: words, links, WASI, marks, the plane) are copied beside
ui.js. manifest.json says what the workers fetch and how large each
file they count is, the package's facts, and the model answer's native
time on an instance of MAX_N points (the ratio the page measures is to it).
"""
import argparse
import gzip
import hashlib
import html
import importlib.util
import json
import os
import shutil
import statistics
import subprocess
import sys
import tarfile
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCES = ("check.css", "ui.js", "compile.js", "checker.js", "runner.js", "toolchain.js", "fetching.js", "browser.py",
           "run.py", "source.js", "differences.js")
# web/build.py, which makes tally.html: the parts both pages share (web/shared/), and how a page holds its words.
_spec = importlib.util.spec_from_file_location("page_build", os.path.join(HERE, "..", "build.py"))
page_build = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(page_build)
CLANG = ("bundle.js", "llvm.core.wasm", "llvm.core2.wasm", "llvm.core3.wasm", "llvm.core4.wasm")
PYODIDE = ("pyodide.mjs", "pyodide.asm.mjs", "pyodide.asm.wasm", "python_stdlib.zip", "pyodide-lock.json")
# clang's own headers that a wasm32 build never includes: other targets' intrinsics, CUDA, HIP, OpenCL
FOREIGN = ("__clang_", "cuda", "hip", "opencl", "arm", "hexagon", "hvx", "riscv", "sifive", "altivec", "htm", "ppc",
           "amx", "avx", "sse", "mm3dnow", "s390", "zos", "vec", "intrin", "mmintrin", "andes", "amdgpu", "spirv",
           "nvptx", "velintrin", "loongson", "lasx", "lsx", "larch")


def fail(msg):
    sys.exit(f"web/check/build.py: {msg}")


def need(path, why):
    if not os.path.exists(path):
        fail(f"no {path}: {why}")
    return path


def place(src, dst):
    """dst as src: a hard link where both are on one file system (the toolchain is 100 MB), else a copy."""
    os.makedirs(os.path.dirname(dst), exist_ok=True)
    try:
        os.link(src, dst)
    except OSError:
        shutil.copyfile(src, dst)


# ---- the toolchain's resources ---------------------------------------------------------

def header(name, size, kind):
    """A ustar header. @yowasp/clang's reader (nanotar) takes a folder's name
    without the trailing slash that tarfile writes, so the tar is written here."""
    if len(name.encode()) > 99:
        fail(f"{name}: a name too long for the toolchain's tar")
    h = bytearray(512)
    h[0:len(name.encode())] = name.encode()
    h[100:108] = b"%07o\0" % (0o755 if kind == b"5" else 0o644)
    h[108:116] = h[116:124] = b"0000000\0"
    h[124:136] = b"%011o\0" % size
    h[136:148] = b"%011o\0" % 0
    h[156:157] = kind
    h[257:265] = b"ustar\x0000"
    h[148:156] = b" " * 8
    h[148:156] = b"%06o\0 " % sum(h)
    return bytes(h)


def resources(npm_tar, sysroot, libcxx, wasm, out):
    """The toolchain's one resource file, unpacked under /usr: include/ and
    lib/ (clang's own headers and builtins), sys/ (the sysroot: Debian's
    wasi-libc and libc++, built with optimization), judge/ (the judge's extras)."""
    tree = {}  # path -> bytes; folders are made from the paths

    def walk(top, to):
        for d, _, files in os.walk(top, followlinks=True):
            for f in files:
                with open(os.path.join(d, f), "rb") as g:
                    tree[os.path.normpath(os.path.join(to, os.path.relpath(os.path.join(d, f), top)))] = g.read()

    with tarfile.open(npm_tar) as t:
        for m in t.getmembers():
            parts = m.name.strip("/").split("/")
            keep = (len(parts) == 2 and parts[0] == "include" and not any(w in parts[1].lower() for w in FOREIGN)) or \
                m.name.strip("/") == "lib/wasm32-unknown-wasip1/libclang_rt.builtins.a"
            if keep and m.isfile():
                tree[m.name.strip("/")] = t.extractfile(m).read()
    if "lib/wasm32-unknown-wasip1/libclang_rt.builtins.a" not in tree:
        fail(f"{npm_tar} has no lib/wasm32-unknown-wasip1/libclang_rt.builtins.a")
    walk(need(os.path.join(sysroot, "include", "wasm32-wasi"), "apt-get install wasi-libc"), "sys/include")
    walk(need(libcxx, "apt-get install libc++-dev-wasm32"), "sys/include/c++/v1")
    for f in sorted(os.listdir(need(os.path.join(sysroot, "lib", "wasm32-wasi"), "apt-get install wasi-libc"))):
        if f.endswith((".a", ".o")):
            with open(os.path.join(sysroot, "lib", "wasm32-wasi", f), "rb") as g:
                tree[f"sys/lib/wasm32-wasip1/{f}"] = g.read()
    if "sys/lib/wasm32-wasip1/libc++.a" not in tree:
        fail("no libc++.a for wasm32-wasi: apt-get install libc++-dev-wasm32")
    walk(os.path.join(HERE, "judge"), "judge")
    for src, obj in (("rt.cpp", "rt.o"), ("libc.c", "libc.o")):
        tree.pop(f"judge/{src}")
        with open(os.path.join(wasm, obj), "rb") as g:
            tree[f"judge/{obj}"] = g.read()
    with open(out + ".tmp", "wb") as f:
        made = set()
        for path in sorted(tree):
            parts = path.split("/")
            for i in range(1, len(parts)):  # each folder before what it holds
                d = "/".join(parts[:i])
                if d not in made:
                    made.add(d)
                    f.write(header(d, 0, b"5"))
            data = tree[path]
            f.write(header(path, len(data), b"0"))
            f.write(data + b"\0" * (-len(data) % 512))
        f.write(b"\0" * 1024)
    os.replace(out + ".tmp", out)


# ---- compressed beside the originals -------------------------------------------------

COMPRESSED = (".wasm", ".tar", ".js", ".mjs", ".json", ".html", ".css", ".py")


def precompress(top, cache):
    """FILE.gz beside each file that compresses (gzip -9), for a server that
    serves it where the browser accepts gzip (nginx's gzip_static, say): the
    toolchain's 98 MB come as about 32. The compressed bytes of a file are
    kept in `cache` by its hash, since clang's 70 MB take a while. Their size in all."""
    os.makedirs(cache, exist_ok=True)
    total = 0
    for d, _, fs in os.walk(top):
        for name in fs:
            path = os.path.join(d, name)
            if not name.endswith(COMPRESSED) or os.path.getsize(path) < 1024:
                total += os.path.getsize(path)
                continue
            with open(path, "rb") as f:
                data = f.read()
            kept = os.path.join(cache, hashlib.sha256(data).hexdigest() + ".gz")
            if not os.path.exists(kept):
                with open(kept + ".tmp", "wb") as f:
                    f.write(gzip.compress(data, 9, mtime=0))
                os.replace(kept + ".tmp", kept)
            place(kept, path + ".gz")
            total += os.path.getsize(kept)
    return total


# ---- the package and the bench ---------------------------------------------------------

def index(pkg, languages, judges, judge):
    """index.html with its words, the sections of the package's words.json
    that the page shows (its own, "check page", the verdicts' and the
    judges' names), in English where the page is read before its script
    runs; its list of languages from the package's table: those the page
    runs (a label in "page"), each the value of its ext, and every extension
    for the file input; and its list of judges, the package's first."""
    with open(os.path.join(pkg, "bin", "words.json"), encoding="utf-8") as f:
        words = json.load(f)
    held = {k: words[k] for k in ("check page", "verdicts", "judges")}
    # check's own words for what a failure means and for the habits of Windows' compilers
    held["check"] = {k: v for k, v in words["check"].items()
                     if k.startswith(("habit ", "meaning ")) or k in ("void main", "endless")}
    with open(os.path.join(HERE, "index.html"), encoding="utf-8") as f:
        page = page_build.fill_html(f.read(), words["check page"])
    for mark in ("@WORDS@", '<select id="language"></select>', '<input type="file" id="file">', '<select id="judge"></select>'):
        if mark not in page:
            fail(f"index.html has no {mark}")
    esc = lambda t: html.escape(t, quote=True)
    options = "".join(f'<option value="{esc(l["ext"])}">{esc(l["page"])}</option>' for l in languages if l["page"])
    accept = ",".join(e for l in languages for e in l["exts"])
    names = [judge] + [j for j in judges if j != judge]
    choices = "".join(f'<option value="{esc(j)}"{" selected" if j == judge else ""}>{esc(words["judges"][j]["en"])}'
                      f'{esc(words["check page"]["default"]["en"]) if j == judge else ""}</option>' for j in names)
    return (page.replace("@WORDS@", json.dumps(held, ensure_ascii=False).replace("</", "<\\/"))
            .replace('<select id="language"></select>', f'<select id="language">{options}</select>')
            .replace('<input type="file" id="file">', f'<input type="file" id="file" accept="{esc(accept)}">')
            .replace('<select id="judge"></select>', f'<select id="judge" data-default="{esc(judge)}">{choices}</select>'))


def package_files(pkg, secrets):
    """What check reads of the package, as paths in it: its facts and model,
    the samples (with the secret tests, where asked), each with its answer
    and its description in both trees."""
    files = ["bin/package.json", "bin/model.py", "bin/words.json"]
    for part in ("sample", "secret") if secrets else ("sample",):
        d = os.path.join(pkg, "tally", "data", part)
        for f in sorted(os.listdir(d)):
            if f.endswith((".in", ".ans", ".desc")):
                files.append(f"tally/data/{part}/{f}")
                if f.endswith(".desc"):
                    files.append(f"tally-ko/data/{part}/{f}")
    return files


def bench(pkg, limits):
    """The model answer natively, on an instance of MAX_N points that gen
    makes with arguments of no test: its median time of 5 runs."""
    args = ["rand", "bench", str(limits["MAX_N"]), "1000000000"]
    data = subprocess.run([os.path.join(pkg, "bin", "gen"), *args], capture_output=True, check=True).stdout
    took = []
    with tempfile.TemporaryFile() as f:
        f.write(data)
        for _ in range(5):
            f.seek(0)
            t = time.perf_counter()
            subprocess.run([os.path.join(pkg, "bin", "tally")], stdin=f, stdout=subprocess.DEVNULL, check=True)
            took.append(time.perf_counter() - t)
    return {"args": args, "bytes": len(data), "native": statistics.median(took)}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("out")
    ap.add_argument("package")
    ap.add_argument("npm")
    ap.add_argument("wasm")
    ap.add_argument("--secrets", action="store_true", help="hold the secret tests too (an instructor's build)")
    ap.add_argument("--wasi-sysroot", default="/usr", help="where include/wasm32-wasi and lib/wasm32-wasi are")
    ap.add_argument("--libcxx", default="/usr/lib/llvm-14/include/wasm32-wasi/c++/v1",
                    help="libc++'s headers for wasm32-wasi")
    a = ap.parse_args()
    clang = need(os.path.join(a.npm, "@yowasp", "clang", "gen"), "npm ci has not run")
    pyodide = need(os.path.join(a.npm, "pyodide"), "npm ci has not run")
    facts_path = need(os.path.join(a.package, "bin", "package.json"), "the package's data step has not run")
    with open(facts_path, encoding="utf-8") as f:
        facts = json.load(f)

    tmp = a.out + ".tmp"
    shutil.rmtree(tmp, ignore_errors=True)
    os.makedirs(tmp)
    for f in SOURCES:
        shutil.copyfile(os.path.join(HERE, f), os.path.join(tmp, f))
    for f in page_build.SHARED:  # the parts that tally.html holds too: words, links, WASI, marks, the plane
        shutil.copyfile(os.path.join(HERE, "..", f), os.path.join(tmp, os.path.basename(f)))
    with open(os.path.join(tmp, "index.html"), "w", encoding="utf-8") as f:
        f.write(index(a.package, facts["languages"], facts.get("judges", ["domjudge"]), facts.get("judge", "domjudge")))
    for f in CLANG:
        place(need(os.path.join(clang, f), "npm ci has not run"), os.path.join(tmp, "clang", f))
    resources(os.path.join(clang, "llvm-resources.tar"), a.wasi_sysroot, a.libcxx, a.wasm,
              os.path.join(tmp, "clang", "llvm-resources.tar"))
    for f in PYODIDE:
        place(need(os.path.join(pyodide, f), "npm ci has not run"), os.path.join(tmp, "pyodide", f))
    # The package as check finds it: check.py beside its model and facts.
    place(os.path.join(a.package, "bin", "check"), os.path.join(tmp, "package", "bin", "check.py"))
    files = package_files(a.package, a.secrets)
    for f in files:
        place(os.path.join(a.package, f), os.path.join(tmp, "package", f))
    for f in ("gen.wasm", "validate.wasm", "tally.wasm"):
        place(need(os.path.join(a.wasm, f), "the web build has not made it"), os.path.join(tmp, "package", f))

    # The files whose bytes the page counts while it loads: what the workers
    # fetch (clang's modules and resources, Pyodide's), not what they import.
    size = lambda f: os.path.getsize(os.path.join(tmp, f))
    download = {"clang": sum(size(f"clang/{f}") for f in CLANG if f != "bundle.js") + size("clang/llvm-resources.tar")}
    for f in ("pyodide.asm.wasm", "python_stdlib.zip", "pyodide-lock.json"):
        download[f] = size(f"pyodide/{f}")
    download["package"] = sum(size(f"package/{f}") for f in ["bin/check.py", *files, "gen.wasm", "validate.wasm",
                                                              "tally.wasm"])
    total = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(tmp) for f in fs)
    with open(os.path.join(HERE, "package.json")) as f:
        versions = json.load(f)["dependencies"]
    manifest = {"facts": facts, "files": ["bin/check.py"] + files, "download": download, "secrets": a.secrets,
                "bench": bench(a.package, facts["limits"]), "versions": versions, "bytes": total}
    with open(os.path.join(tmp, "manifest.json"), "w", encoding="utf-8") as f:
        json.dump(manifest, f, indent=1, ensure_ascii=False)
        f.write("\n")
    # The service worker, named by this build: the hash of every file's bytes.
    digest = hashlib.sha256()
    for d, _, fs in sorted(os.walk(tmp)):
        for name in sorted(fs):
            digest.update(name.encode())
            with open(os.path.join(d, name), "rb") as g:
                digest.update(hashlib.sha256(g.read()).digest())
    with open(os.path.join(HERE, "sw.js"), encoding="utf-8") as f:
        sw = f.read()
    with open(os.path.join(tmp, "sw.js"), "w", encoding="utf-8") as f:
        f.write(sw.replace("@BUILD@", digest.hexdigest()[:16]))
    compressed = precompress(tmp, os.path.join(os.path.dirname(os.path.abspath(a.out)), "web", "check-gz"))
    shutil.rmtree(a.out, ignore_errors=True)
    os.replace(tmp, a.out)
    print(f"web: {a.out}/, {total / 1e6:.1f} MB ({sum(download.values()) / 1e6:.1f} MB fetched while it loads, "
          f"{compressed / 1e6:.1f} MB gzipped), {'the samples and the secret tests' if a.secrets else 'the samples'}")


if __name__ == "__main__":
    main()
