// Wrong: std::gcd is never negative, so the two halves of an axis get two keys.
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
    best = std::max(best, ++A[{dx / g, dy / g}]);
  }
  std::cout << best << '\n';
}
