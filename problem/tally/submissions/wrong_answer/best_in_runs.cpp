// Wrong: the keys sorted, and the best count updated only where a run of one key grows past one point: 0 where every key has one point, as where n = 1.
#include <algorithm>
#include <iostream>
#include <utility>
#include <vector>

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
  int x0, y0, n;
  std::cin >> x0 >> y0 >> n;
  std::vector<std::pair<int, int>> k(n);
  for (auto &p : k) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    p = {dx / g, dy / g};
  }
  std::sort(k.begin(), k.end());
  int best = 0, run = 1;
  for (int i = 1; i < n; ++i) {
    if (k[i] == k[i - 1]) best = std::max(best, ++run);
    else run = 1;
  }
  std::cout << best << '\n';
}
