// The straightforward tally: std::cin >> per value, Euclid's gcd, std::map.
// No checks: for valid instances only. The yardstick of bench/run, built
// plain and with -DIDIOM, the contest idiom that unties std::cin from stdio.
#include <iostream>
#include <map>
#include <utility>

int gcd(int a, int b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (a && b) {
    int t = a % b;
    a = b, b = t;
  }
  return a + b;
}

std::map<std::pair<int, int>, int> A;

int main() {
#ifdef IDIOM
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
#endif
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    dx /= g, dy /= g;
    if (++A[{dx, dy}] > best) best = A[{dx, dy}];
  }
  std::cout << best;
}
