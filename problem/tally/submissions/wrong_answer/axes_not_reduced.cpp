// Wrong: the axes special-cased but not reduced: (0, 3) and (0, 6) get different keys.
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
    int dx = x - x0, dy = y - y0;
    std::pair<int, int> key;
    if (dx == 0) key = {0, dy < 0 ? -dy : dy};  // both halves of the axis, but not divided
    else if (dy == 0) key = {dx < 0 ? -dx : dx, 0};
    else key = {dx / std::gcd(dx, dy), dy / std::gcd(dx, dy)};
    best = std::max(best, ++A[key]);
  }
  std::cout << best << '\n';
}
