// Too slow: the packed key in a __gnu_pbds::gp_hash_table with its default hash, the value itself, whose slot is its low bits: the keys (t, 1) of a row beside the reference point all have the same low 32 bits, one slot.
#include <ext/pb_ds/assoc_container.hpp>
#include <iostream>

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
  __gnu_pbds::gp_hash_table<long long, int> count;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    long long key = (long long)(dx / g) << 32 | (unsigned)(dy / g);
    best = std::max(best, ++count[key]);
  }
  std::cout << best << '\n';
}
