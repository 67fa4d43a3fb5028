// Too slow: compares every pair of points, O(n^2): right, but far too slow at n = 200000 (MAX_N).
#include <iostream>
#include <vector>

long long gcd(long long a, long long b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    long long t = a % b;
    a = b, b = t;
  }
  return a;
}

int main() {
  long long x0, y0;
  int n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::vector<long long> dx(n), dy(n);
  for (int i = 0; i < n; ++i) {
    long long x, y;
    std::cin >> x >> y;
    dx[i] = x - x0, dy[i] = y - y0;
  }
  for (int i = 0; i < n; ++i) {  // how many points share the key of point i
    long long gi = gcd(dx[i], dy[i]);
    int c = 0;
    for (int j = 0; j < n; ++j) {
      long long gj = gcd(dx[j], dy[j]);
      c += dx[i] / gi == dx[j] / gj && dy[i] / gi == dy[j] / gj;
    }
    if (c > best) best = c;
  }
  std::cout << best << '\n';
}
