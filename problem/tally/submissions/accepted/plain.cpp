// The plain solution: std::cin >> for every value, Euclid's gcd, a std::map
// of direction keys. The package's time limit is set by this one.
#include <iostream>
#include <map>
#include <utility>

int gcd(int a, int b) {
  if (!a || !b) return a + b;  // an axis: the other value, with its sign
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    int t = a % b;
    a = b, b = t;
  }
  return a;
}

int main() {
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::map<std::pair<int, int>, int> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    int c = ++A[{dx / g, dy / g}];
    if (c > best) best = c;
  }
  std::cout << best << '\n';
}
