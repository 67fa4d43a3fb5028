/* Right: C with a hash table of its own, open addressing over a power of two at least twice n, each packed key's place taken from the high bits of its product with 2^64 / phi (Fibonacci hashing), which every bit of the key moves. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

static long long gcd(long long a, long long b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    long long t = a % b;
    a = b, b = t;
  }
  return a;
}

int main(void) {
  long long x0, y0;
  int n;
  if (scanf("%lld %lld %d", &x0, &y0, &n) != 3) return 1;
  int bits = 1;
  while ((1LL << bits) < 2LL * n) bits++;
  size_t size = (size_t)1 << bits;
  uint64_t *keys = malloc(size * sizeof *keys);
  int *counts = calloc(size, sizeof *counts); /* 0: an empty place */
  if (!keys || !counts) return 1;
  int best = 0;
  for (int i = 0; i < n; i++) {
    long long x, y;
    if (scanf("%lld %lld", &x, &y) != 2) return 1;
    long long dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    uint64_t key = (uint64_t)(uint32_t)(dx / g) << 32 | (uint32_t)(dy / g);
    size_t at = (size_t)((key * 0x9e3779b97f4a7c15ULL) >> (64 - bits));
    while (counts[at] && keys[at] != key) at = (at + 1) & (size - 1);
    keys[at] = key;
    if (++counts[at] > best) best = counts[at];
  }
  printf("%d\n", best);
  return 0;
}
