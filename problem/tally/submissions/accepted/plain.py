#!/usr/bin/env python3
# The plain solution in Python 3: the whole input at once, Euclid's gcd, a dict of direction keys.
import sys


def gcd(a, b):
    if a == 0 or b == 0:
        return a + b  # an axis: the other value, with its sign
    a, b = abs(a), abs(b)
    while b:
        a, b = b, a % b
    return a


def main():
    v = sys.stdin.buffer.read().split()
    x0, y0, n = int(v[0]), int(v[1]), int(v[2])
    count = {}
    best = 0
    for i in range(n):
        dx = int(v[3 + 2 * i]) - x0
        dy = int(v[4 + 2 * i]) - y0
        g = gcd(dx, dy)
        k = (dx // g, dy // g)
        c = count.get(k, 0) + 1
        count[k] = c
        if c > best:
            best = c
    print(best)


main()
