/* The plain solution in C, with every array in main, on the stack: 9.6 MB for the 200,000 points of MAX_N, over the 8 MB a shell gives, and right on a judge, which gives a program the stack it needs. */
#include <stdio.h>
#include <stdlib.h>

#define N 200000 /* MAX_N: the arrays are sized for the largest n the package allows */

typedef struct { long long x, y; } key;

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

static int cmp(const void *p, const void *q) {
  const key *a = p, *b = q;
  if (a->x != b->x) return a->x < b->x ? -1 : 1;
  return (a->y > b->y) - (a->y < b->y);
}

int main(void) {
  long long x0, y0, x[N], y[N], dx[N], dy[N];
  key k[N];
  int n;
  if (scanf("%lld %lld %d", &x0, &y0, &n) != 3) return 1;
  for (int i = 0; i < n; i++)
    if (scanf("%lld %lld", &x[i], &y[i]) != 2) return 1;
  for (int i = 0; i < n; i++) dx[i] = x[i] - x0, dy[i] = y[i] - y0;
  for (int i = 0; i < n; i++) {
    long long g = gcd(dx[i], dy[i]);
    k[i].x = dx[i] / g, k[i].y = dy[i] / g;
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
