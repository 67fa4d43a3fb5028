// Too slow: an unordered_map with the hash first ^ second: the keys of points on one line that misses the reference point all land in one bucket.
#include <iostream>
#include <unordered_map>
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

struct Hash {
  std::size_t operator()(const std::pair<int, int> &k) const { return std::size_t(k.first ^ k.second); }
};

int main() {
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::unordered_map<std::pair<int, int>, int, Hash> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    best = std::max(best, ++A[{dx / g, dy / g}]);
  }
  std::cout << best << '\n';
}
