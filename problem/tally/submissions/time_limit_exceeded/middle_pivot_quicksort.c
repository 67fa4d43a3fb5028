/* Too slow: the keys sorted with a quicksort whose pivot is the middle key, Hoare's partition: quadratic on the order that the adversary of that pivot builds, where each part's middle key is its smallest. */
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
  key p = k[(lo + hi) / 2], t;
  int i = lo, j = hi;
  while (i <= j) {
    while (less(k[i], p)) i++;
    while (less(p, k[j])) j--;
    if (i <= j) {
      t = k[i], k[i] = k[j], k[j] = t;
      i++, j--;
    }
  }
  quicksort(k, lo, j);
  quicksort(k, i, hi);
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
