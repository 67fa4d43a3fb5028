/* Too slow: the keys sorted with a quicksort whose pivot is the first key: quadratic where the keys come in increasing or decreasing order. */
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

static int less(key a, key b) { return a.x < b.x || (a.x == b.x && a.y < b.y); }

static void quicksort(key *k, int lo, int hi) {
  if (lo >= hi) return;
  key pivot = k[lo], t;
  int i = lo;
  for (int j = lo + 1; j <= hi; j++)
    if (less(k[j], pivot)) i++, t = k[i], k[i] = k[j], k[j] = t;
  t = k[lo], k[lo] = k[i], k[i] = t;
  quicksort(k, lo, i - 1);
  quicksort(k, i + 1, hi);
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
  quicksort(k, 0, n - 1);
  int best = 0;
  for (int i = 0, j; i < n; i = j) {
    for (j = i + 1; j < n && k[j].x == k[i].x && k[j].y == k[i].y; j++) {
    }
    if (j - i > best) best = j - i;
  }
  printf("%d\n", best);
  return 0;
}
