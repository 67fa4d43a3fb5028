#!/usr/bin/env python3
# Wrong: itertools.groupby without sorting first: it groups only keys that come one after another, not every point of a key.
import itertools
import math
import sys


def key(dx, dy):
    g = dx + dy if dx == 0 or dy == 0 else math.gcd(dx, dy)
    return dx // g, dy // g


def main():
    v = list(map(int, sys.stdin.buffer.read().split()))
    x0, y0, n = v[0], v[1], v[2]
    keys = [key(v[3 + 2 * i] - x0, v[4 + 2 * i] - y0) for i in range(n)]
    print(max((len(list(g)) for _, g in itertools.groupby(keys)), default=0))


main()
