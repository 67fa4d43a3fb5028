/* Wrong: the whole input read by one fread into a fixed buffer of 4 MiB: on a larger input the points past it are lost. */
#include <stdio.h>
#include <stdlib.h>

static char buf[1 << 22];
static char *p = buf;

static int gcd(int a, int b) {
  /* With one zero the sum is the other value, sign kept: (0, -6) gives -6 and the key (0, 1), as
     does (0, 6). */
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    int t = a % b;
    a = b, b = t;
  }
  return a;
}

static int next(void) {
  while (*p && *p != '-' && (*p < '0' || *p > '9')) p++;
  int neg = *p == '-';
  if (neg) p++;
  /* A long long, because -2147483648 is read as 2147483648 before the sign is applied. */
  long long v = 0;
  while (*p >= '0' && *p <= '9') v = v * 10 + (*p++ - '0');
  return (int)(neg ? -v : v);
}

typedef struct { int x, y; } key;

static int cmp(const void *p, const void *q) {
  const key *a = p, *b = q;
  if (a->x != b->x) return a->x < b->x ? -1 : 1;
  return (a->y > b->y) - (a->y < b->y);
}

int main(void) {
  /* The last byte stays zero, which stops both loops of next(); called at a zero byte, it returns
     0. */
  fread(buf, 1, sizeof buf - 1, stdin);
  int x0 = next(), y0 = next(), n = next();
  key *k = malloc(sizeof *k * (n + 1));
  int m = 0;
  for (int i = 0; i < n; i++) {
    int dx = next() - x0, dy = next() - y0;
    /* gcd(0, 0) is 0, and the divisions below would divide by it. */
    if (!dx && !dy) continue;
    int g = gcd(dx, dy);
    k[m].x = dx / g, k[m].y = dy / g, m++;
  }
  qsort(k, m, sizeof *k, cmp);
  int best = 0;
  /* Sorting made equal keys adjacent, so j - i is one key's full count. */
  for (int i = 0, j; i < m; i = j) {
    for (j = i + 1; j < m && k[j].x == k[i].x && k[j].y == k[i].y; j++) {
    }
    if (j - i > best) best = j - i;
  }
  printf("%d\n", best);
  return 0;
}
