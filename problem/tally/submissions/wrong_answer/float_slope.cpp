// Wrong: a float quotient as the key, with the quadrant beside it: float keeps 24 bits, so 2^24 + 1 and 2^24 look alike.
#include <iostream>
#include <map>
#include <tuple>

int main() {
  long long x0, y0, x, y;
  int n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::map<std::tuple<int, int, float>, int> A;
  for (int i = 0; i < n; ++i) {
    std::cin >> x >> y;
    long long dx = x - x0, dy = y - y0;
    std::tuple<int, int, float> key;
    if (dx == 0) key = {0, 1, 0.0f};  // the vertical axis, both halves
    else if (dy == 0) key = {1, 0, 0.0f};  // the horizontal axis, both halves
    else key = {dx > 0, dy > 0, float(dx) / float(dy)};
    best = std::max(best, ++A[key]);
  }
  std::cout << best << '\n';
}
