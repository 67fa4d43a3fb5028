# One run of a Python solution in the runner worker's Pyodide, as python3
# runs it on the judge: as __main__, in a namespace of its own, standard
# input from file descriptor 0 (the runner serves the run's bytes there),
# standard output and standard error collected, the output up to a limit.
# The value of this file is the function run(source, limit) -> (status,
# output, the start of standard error, whether the output passed the limit,
# and 0 for the memory: every run shares this Pyodide's one module, whose
# memory says nothing of one run's; a run out of memory says MemoryError).
import io
import os
import sys
import traceback


class Flood(BaseException):
    """The output passed the limit: the run ends, as SIGXFSZ ends it natively (a
    BaseException, so that the solution's own `except Exception` lets it pass)."""


class Sink(io.RawIOBase):
    """Bytes collected up to a limit; past it, a Flood where `flood` (the
    output), else the rest dropped (standard error, of which check reads the start)."""

    def __init__(self, limit, flood=True):
        self.parts, self.size, self.limit, self.over, self.flood = [], 0, limit, False, flood

    def writable(self):
        return True

    def write(self, b):
        n = len(b)
        if self.size + n > self.limit:
            if self.size <= self.limit:
                self.parts.append(bytes(b[:self.limit + 1 - self.size]))
            self.size, self.over = self.limit + 1, True
            if self.flood:
                raise Flood()
            return n
        self.parts.append(bytes(b))
        self.size += n
        return n

    def value(self):
        return b"".join(self.parts)


def stdin():
    try:
        os.fstat(0)
    except OSError:  # a run's open(0) closed it: open the device again, as descriptor 0
        os.open("/dev/stdin", os.O_RDONLY)
    return io.TextIOWrapper(io.BufferedReader(io.FileIO(0, "r", closefd=False), 1 << 20), encoding="utf-8")


def run(source, limit):
    out, err = Sink(limit), Sink(1 << 12, flood=False)
    sys.stdin = stdin()
    sys.stdout = io.TextIOWrapper(io.BufferedWriter(out, 1 << 16), encoding="utf-8")
    sys.stderr = io.TextIOWrapper(io.BufferedWriter(err, 1 << 12), encoding="utf-8", line_buffering=True)
    status, depth = 0, sys.getrecursionlimit()
    try:
        try:
            exec(compile(source, "solution.py", "exec"), {"__name__": "__main__", "__builtins__": __builtins__})
        finally:
            sys.stdout.flush()
    except Flood:
        pass
    except SystemExit as e:
        if e.code is None or isinstance(e.code, int):
            status = e.code or 0
        else:
            sys.stderr.write(f"{e.code}\n")
            status = 1
    except BaseException:
        traceback.print_exc()
        status = 1
    finally:
        for f in (sys.stdout, sys.stderr):
            try:
                f.detach()  # else the wrapper, once dropped, closes the sink under it
            except (ValueError, Flood):
                pass
        sys.stdin, sys.stdout, sys.stderr = sys.__stdin__, sys.__stdout__, sys.__stderr__
        sys.setrecursionlimit(depth)
    return status, out.value(), err.value()[:4096], out.over, 0


run
