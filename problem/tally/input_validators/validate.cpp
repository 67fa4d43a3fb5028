// validate < instance: exit 42 when the instance is in exactly the exercise's
// format and limits; otherwise exit 43 with one line on stderr that says what
// is wrong and where. It reads bytes, not `std::cin >>`, so that nothing but
// the one form of an instance passes:
//
//   line 1      x0 y0       the reference point
//   line 2      n           0 <= n <= MAX_N
//   n lines     x y         the points; none equals the reference point, and
//                           |x - x0|, |y - y0| <= MAX_OFFSET
//
// One space between two values, LF at the end of every line (the last one
// too) and nothing after it; every value a 32-bit int in plain decimal: a
// minus for a negative value only, no plus, no leading zero, zero as 0.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../limits.h"

using ll = long long;

static std::vector<unsigned char> in;  // the whole input
static std::size_t at;                 // the next byte
static ll line = 1;                    // the line that holds it

[[noreturn]] static void refuse(const std::string &why) {
  std::fprintf(stderr, "line %lld: %s\n", line, why.c_str());
  std::exit(43);
}

// What stands at i, for a message: the end, a kind of whitespace, or the
// token there (16 bytes at most, bytes other than printable ASCII as \xNN).
static std::string found(std::size_t i) {
  if (i >= in.size()) return "the end of input";
  switch (in[i]) {
    case ' ': return "a space";
    case '\n': return "a line break";
    case '\r': return "a CR";
    case '\t': return "a tab";
  }
  std::string s = "\"";
  std::size_t j = i;
  for (; j < in.size() && j < i + 16 && in[j] > ' ' && in[j] < 127; ++j) {
    if (in[j] == '"' || in[j] == '\\') s += '\\';
    s += char(in[j]);
  }
  if (j == i) {  // a byte that is no printable ASCII
    char b[8];
    std::snprintf(b, sizeof b, "\\x%02x", in[i]);
    s += b, ++j;
  }
  if (j < in.size() && in[j] > ' ' && in[j] < 127) s += "...";
  return s + '"';
}

// The value named `what` at the current byte, in plain decimal and in range.
static ll value(const std::string &what) {
  std::size_t s = at, d = at + (at < in.size() && in[at] == '-');
  std::size_t e = d;
  while (e < in.size() && in[e] >= '0' && in[e] <= '9') ++e;
  if (e == d) {
    if (at < in.size() && in[at] == '+') refuse(what + ": " + found(s) + " has a plus sign");
    refuse(what + ": found " + found(s) + ", where an integer belongs");
  }
  bool sep = e == in.size() || in[e] == ' ' || in[e] == '\n';
  if (!sep && in[e] > ' ' && in[e] < 127) refuse(what + ": " + found(s) + " is not an integer");
  if (e - d > 1 && in[d] == '0') refuse(what + ": " + found(s) + " has a leading zero");
  if (e - d == 1 && in[d] == '0' && d > s) refuse(what + ": " + found(s) + " is zero with a minus");
  if (e - d > 10) refuse(what + ": " + found(s) + " is out of the range of int");
  ll v = std::strtoll(std::string(in.begin() + long(s), in.begin() + long(e)).c_str(), nullptr, 10);
  if (v < MIN_V || v > MAX_V) refuse(what + ": " + found(s) + " is out of the range of int");
  at = e;
  return v;
}

// The byte c (a space or LF) after the value named `what`.
static void after(const std::string &what, char c) {
  if (at < in.size() && in[at] == c) {
    ++at, line += c == '\n';
    return;
  }
  if (c == '\n' && at == in.size()) refuse("the line does not end with a line break");
  refuse("after " + what + ": found " + found(at) + ", where " +
         (c == ' ' ? "one space belongs" : "the line ends"));
}

int main() {
  unsigned char b[1 << 16];
  for (std::size_t r; (r = std::fread(b, 1, sizeof b, stdin)) > 0;) in.insert(in.end(), b, b + r);
  if (std::ferror(stdin)) refuse("read error");

  ll x0 = value("x0");
  after("x0", ' ');
  ll y0 = value("y0");
  after("y0", '\n');
  ll n = value("n");
  if (n < 0) refuse("n = " + std::to_string(n) + " is negative");
  if (n > MAX_N) refuse("n = " + std::to_string(n) + " is over " + std::to_string(MAX_N));
  after("n", '\n');
  for (ll i = 1; i <= n; ++i) {
    std::string p = "point " + std::to_string(i);
    ll x = value("x of " + p);
    after("x of " + p, ' ');
    ll y = value("y of " + p);
    ll dx = x - x0, dy = y - y0;
    if (!dx && !dy) refuse(p + " (" + std::to_string(x) + ", " + std::to_string(y) + ") equals the reference point");
    if (dx < -MAX_OFFSET || dx > MAX_OFFSET || dy < -MAX_OFFSET || dy > MAX_OFFSET)
      refuse(p + ": offset (" + std::to_string(dx) + ", " + std::to_string(dy) +
             ") is out of the range -" + std::to_string(MAX_OFFSET) + ".." + std::to_string(MAX_OFFSET));
    after("y of " + p, '\n');
  }
  if (at < in.size()) refuse("found " + found(at) + " after the last line (n = " + std::to_string(n) + ")");
  return 42;
}
