// Too slow: the key packed exactly into a long long, (long long)kx << 32 | (unsigned)ky, in a std::unordered_map, whose hash of a long long is the value itself: keys that are all multiples of one of its bucket counts fall in one bucket.
#include <iostream>
#include <unordered_map>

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
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::unordered_map<long long, int> count;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    long long key = (long long)(dx / g) << 32 | (unsigned)(dy / g);
    best = std::max(best, ++count[key]);
  }
  std::cout << best << '\n';
}
