// Right: a __gnu_pbds::gp_hash_table of the packed key with a hash that mixes every bit into the low ones (splitmix64, seeded from the clock), so that the table's mask of the low bits sees all of the key.
#include <chrono>
#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <iostream>

struct Mix {
  std::size_t operator()(std::uint64_t x) const {
    static const std::uint64_t seed = std::chrono::steady_clock::now().time_since_epoch().count();
    x += seed + 0x9e3779b97f4a7c15ULL;  // splitmix64
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
  }
};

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
  __gnu_pbds::gp_hash_table<std::uint64_t, int, Mix> count;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    std::uint64_t key = std::uint64_t(std::uint32_t(dx / g)) << 32 | std::uint32_t(dy / g);
    best = std::max(best, ++count[key]);
  }
  std::cout << best << '\n';
}
