// Wrong: an atan2 angle as the key (the axes merged by hand): two directions far out can have the same double.
#include <cmath>
#include <iostream>
#include <map>

int main() {
  long long x0, y0, x, y;
  int n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::map<double, int> A;
  for (int i = 0; i < n; ++i) {
    std::cin >> x >> y;
    double dx = double(x - x0), dy = double(y - y0);
    double key = dx == 0 ? 10 : dy == 0 ? 20 : std::atan2(dy, dx);  // an axis: one key for both halves
    best = std::max(best, ++A[key]);
  }
  std::cout << best << '\n';
}
