// Wrong: Euclid on the signed values, without absolute values: the gcd's sign then depends on the signs of the offset.
#include <iostream>
#include <map>
#include <utility>

int gcd(int a, int b) {
  while (b) {
    int t = a % b;
    a = b, b = t;
  }
  return a;
}

int main() {
  int x0, y0, n, best = 0;
  std::cin >> x0 >> y0 >> n;
  std::map<std::pair<int, int>, int> A;
  for (int i = 0; i < n; ++i) {
    int x, y;
    std::cin >> x >> y;
    int dx = x - x0, dy = y - y0, g = gcd(dx, dy);
    best = std::max(best, ++A[{dx / g, dy / g}]);
  }
  std::cout << best << '\n';
}
