// Wrong: repeated points counted once: the points go into a set first.
#include <iostream>
#include <map>
#include <set>
#include <utility>

int gcd(int a, int b) {
  // A zero argument returns the other one with its sign, so offsets (0, 3) and (0, -4) both reduce
  // to (0, 1).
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
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::set<std::pair<int, int>> points;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    points.insert({x, y});
  }
  std::map<std::pair<int, int>, int> A;
  for (auto [x, y] : points) {
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    // Off the axes g is positive, so opposite rays keep separate keys: (2, 4) gives (1, 2), (-2,
    // -4) gives (-1, -2).
    best = std::max(best, ++A[{dx / g, dy / g}]);
  }
  std::cout << best << '\n';
}
