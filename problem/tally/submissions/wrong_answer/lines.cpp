// Wrong: keys as lines: every key is given one sign, so opposite rays off the axes share a key.
#include <iostream>
#include <map>
#include <numeric>
#include <utility>

int main() {
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::map<std::pair<int, int>, int> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = std::gcd(dx, dy);
    dx /= g, dy /= g;
    if (dx < 0 || (dx == 0 && dy < 0)) dx = -dx, dy = -dy;
    best = std::max(best, ++A[{dx, dy}]);
  }
  std::cout << best << '\n';
}
