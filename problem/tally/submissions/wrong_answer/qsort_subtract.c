/* Wrong: the keys sorted with qsort and a comparator by subtraction, a->x - b->x, which overflows when keys far out have components of both signs: the order is no order, and a run of equal keys splits. */
#include <stdio.h>
#include <stdlib.h>

typedef struct { int x, y; } key;

static int gcd(int a, int b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    int t = a % b;
    a = b, b = t;
  }
  return a;
}

static int cmp(const void *p, const void *q) {
  const key *a = p, *b = q;
  if (a->x != b->x) return a->x - b->x;
  return a->y - b->y;
}

int main(void) {
  int x0, y0, n;
  if (scanf("%d %d %d", &x0, &y0, &n) != 3) return 1;
  key *k = malloc(sizeof *k * (n + 1));
  for (int i = 0; i < n; i++) {
    int x, y;
    if (scanf("%d %d", &x, &y) != 2) return 1;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    k[i].x = dx / g, k[i].y = dy / g;
  }
  qsort(k, n, sizeof *k, cmp);
  int best = 0;
  for (int i = 0, j; i < n; i = j) {
    for (j = i + 1; j < n && k[j].x == k[i].x && k[j].y == k[i].y; j++) {
    }
    if (j - i > best) best = j - i;
  }
  printf("%d\n", best);
  return 0;
}
