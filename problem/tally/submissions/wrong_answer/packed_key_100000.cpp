// Wrong: the key packed into one number, dx * 100000 + dy: every factor below 2^32 - 1 maps two keys to one, such as (0, 1) and (1, 1 - 100000).
#include <iostream>
#include <map>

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
  std::map<long long, int> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    best = std::max(best, ++A[(long long)(dx / g) * 100000 + dy / g]);
  }
  std::cout << best << '\n';
}
