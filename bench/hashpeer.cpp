// The fast unordered peer of bench/run: std::fread of the input in blocks, a
// hand-rolled int parser, Euclid's gcd and a std::unordered_map with a good
// hash of the pair. No checks: for valid instances only. What a contestant
// who wants speed and no order writes.
#include <cstdint>
#include <cstdio>
#include <unordered_map>
#include <utility>

static char buf[1 << 16];
static std::size_t len, at;

static int next() {  // the next byte, or -1 at the end
  if (at == len) {
    len = std::fread(buf, 1, sizeof buf, stdin), at = 0;
    if (!len) return -1;
  }
  return (unsigned char)buf[at++];
}

static int num() {
  int c = next();
  while (c == ' ' || c == '\n' || c == '\t' || c == '\r') c = next();
  bool neg = c == '-';
  if (c == '-' || c == '+') c = next();
  long long v = 0;
  for (; c >= '0' && c <= '9'; c = next()) v = v * 10 + (c - '0');
  return int(neg ? -v : v);
}

static int gcd(int a, int b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;
  if (b < 0) b = -b;
  while (b) {
    int t = a % b;
    a = b, b = t;
  }
  return a;
}

struct Hash {  // splitmix64's finalizer over both halves
  std::size_t operator()(std::pair<int, int> k) const {
    std::uint64_t z = (std::uint64_t(std::uint32_t(k.first)) << 32 | std::uint32_t(k.second)) +
                      0x9E3779B97F4A7C15;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
    return z ^ (z >> 31);
  }
};

int main() {
  int x0 = num(), y0 = num(), n = num(), best = 0;
  std::unordered_map<std::pair<int, int>, int, Hash> A;
  for (int i = 0; i < n; ++i) {
    int dx = num() - x0, dy = num() - y0, g = gcd(dx, dy);
    int &c = A[{dx / g, dy / g}];
    if (++c > best) best = c;
  }
  std::printf("%d", best);
}
