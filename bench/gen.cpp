// gen SHAPE [SEED [N]]: writes a benchmark instance of tally to standard output,
// of N points in place of the shape's own number.
//   few       10^7 points on eight rays (both sides, both axes), multiples up to 10^5
//   distinct  2*10^6 random points in +-10^9: nearly every key distinct
//   axis      10^7 points on the two axes, offsets up to 10^9
// The same SHAPE and SEED give the same bytes on every machine.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "shapes.h"

static std::uint64_t s;  // the seed
static long long in(long long a, long long b) {
  return a + (long long)(splitmix64(s) % std::uint64_t(b - a + 1));
}

static char buf[1 << 16];
static std::size_t len;
static void flush() {
  if (std::fwrite(buf, 1, len, stdout) != len) {
    std::perror("gen: write");
    std::exit(1);
  }
  len = 0;
}
static void put(long long v, char sep) {
  if (len + 24 > sizeof buf) flush();
  len = std::to_chars(buf + len, buf + sizeof buf, v).ptr - buf;
  buf[len++] = sep;
}

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fputs("usage: gen few|distinct|axis [SEED [N]]\n", stderr);
    return 2;
  }
  std::string shape = argv[1];
  s = argc > 2 ? std::stoull(argv[2]) : 1;
  auto size = [&](int own) { return argc > 3 ? std::stoi(argv[3]) : own; };
  const long long x0 = 12345, y0 = -6789;
  put(x0, ' '), put(y0, '\n');
  if (shape == "few") {
    const int n = size(10000000);
    put(n, '\n');
    for (int i = 0; i < n; ++i) {
      int r = int(in(0, 7));
      long long k = in(1, 100000) * (r < 2 && in(0, 1) ? -1 : 1);  // axes from both sides
      put(x0 + kRays[r][0] * k, ' '), put(y0 + kRays[r][1] * k, '\n');
    }
  } else if (shape == "distinct") {
    const int n = size(2000000);
    put(n, '\n');
    for (int i = 0; i < n; ++i) {
      long long x = in(-1000000000, 1000000000), y = in(-1000000000, 1000000000);
      if (x == x0 && y == y0) x = x0 + 1;
      put(x, ' '), put(y, '\n');
    }
  } else if (shape == "axis") {
    const int n = size(10000000);
    put(n, '\n');
    for (int i = 0; i < n; ++i) {
      long long k = in(1, 1000000000) * (in(0, 1) ? -1 : 1);
      if (in(0, 1)) put(x0 + k, ' '), put(y0, '\n');
      else put(x0, ' '), put(y0 + k, '\n');
    }
  } else {
    std::fprintf(stderr, "gen: unknown shape '%s'\n", argv[1]);
    return 2;
  }
  flush();
  return std::fclose(stdout) == 0 ? 0 : 1;
}
