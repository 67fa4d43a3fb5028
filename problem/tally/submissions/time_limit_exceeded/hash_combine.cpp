// Too slow: an unordered_map with boost::hash_combine as it is copied, seed ^= h + 0x9e3779b9 + (seed << 6) + (seed >> 2): keys made from its algebra all hash to one value, one bucket.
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

template <class T>
void hash_combine(std::size_t &seed, const T &v) {
  seed ^= std::hash<T>{}(v) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
}

struct Hash {
  std::size_t operator()(const std::pair<int, int> &k) const {
    std::size_t seed = 0;
    hash_combine(seed, k.first);
    hash_combine(seed, k.second);
    return seed;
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
