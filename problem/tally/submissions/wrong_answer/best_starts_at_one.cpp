// Wrong: the best count starts at 1, as if there were always a point: n = 0 gives 1.
#include <iostream>
#include <map>
#include <utility>

int gcd(int a, int b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    int t = a % b;
    a = b, b = t;
  }
  return a;
}

int main() {
  int x0, y0, n, best = 1;
  std::cin >> x0 >> y0 >> n;
  std::map<std::pair<int, int>, int> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    best = std::max(best, ++A[{dx / g, dy / g}]);
  }
  std::cout << best << '\n';
}
