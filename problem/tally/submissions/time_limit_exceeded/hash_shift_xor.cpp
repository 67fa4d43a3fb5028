// Too slow: an unordered_map with the pair hash of cppreference's example, h1 ^ (h2 << 1): the keys (2b + 1, b) all hash to 1, one bucket.
#include <functional>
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
  std::size_t operator()(const std::pair<int, int> &k) const {
    std::size_t h1 = std::hash<int>{}(k.first), h2 = std::hash<int>{}(k.second);
    return h1 ^ (h2 << 1);
  }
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
