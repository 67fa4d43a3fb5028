// Too slow: each key looked for among the keys found so far, O(n k): right, but far too slow with many distinct keys.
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
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::vector<std::pair<int, int>> key;
  std::vector<int> count;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    std::pair<int, int> k(dx / g, dy / g);
    std::size_t j = 0;
    while (j < key.size() && key[j] != k) ++j;
    if (j == key.size()) key.push_back(k), count.push_back(0);
    best = std::max(best, ++count[j]);
  }
  std::cout << best << '\n';
}
