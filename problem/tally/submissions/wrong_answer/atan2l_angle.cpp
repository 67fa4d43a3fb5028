// Wrong: an atan2l angle in a long double as the key (the axes merged by hand): 64 bits of mantissa still give two directions far out one angle.
#include <cmath>
#include <iostream>
#include <map>

int main() {
  long long x0, y0, x, y;
  int n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::map<long double, int> A;
  for (int i = 0; i < n; ++i) {
    std::cin >> x >> y;
    long double dx = x - x0, dy = y - y0;
    long double key = dx == 0 ? 10 : dy == 0 ? 20 : atan2l(dy, dx);  // an axis: one key for both halves
    best = std::max(best, ++A[key]);
  }
  std::cout << best << '\n';
}
