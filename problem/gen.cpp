// gen KIND ARGS...: writes one instance of the exercise, in the exact format
// the validator accepts, to standard output. The same arguments give the same
// bytes with every compiler and standard library: the random numbers come
// from std::mt19937_64, seeded from all the arguments, and are mapped to
// ranges and shuffled here, not by the library's distributions (which differ
// between libraries).
//
//   rand TAG N R            N points of every kind within +-R of a random
//                           reference point: random, on an axis, multiples
//                           of an earlier direction, repeats of an earlier point
//   dirs TAG X0 Y0 DX DY C [DX DY C]...
//                           from (X0, Y0), C points on each direction (DX, DY),
//                           each at a random multiple k >= 1 that keeps the
//                           point and its offset in range; shuffled
//   pts X0 Y0 [X Y]...      the points as given, in order
//   few TAG N K             N points on K random rays from a random reference
//                           point, at multiples up to 10^5
//   distinct TAG N          N points whose direction keys are all different
//   axes TAG N              N points on the two axes through a random reference point
//   line TAG N A C S        N points with offsets (dx, A dx + C), dx running over
//                           N multiples of S about 0, from a random reference
//                           point; with C = +-1 every key is different
//
// TAG is any word: change it to get another instance of the same shape.
// Exit status 2, and a line on stderr, for arguments that make no valid instance.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "limits.h"

using ll = long long;
using P = std::pair<ll, ll>;

static std::mt19937_64 rng;

[[noreturn]] static void fail(const std::string &why) {
  std::fprintf(stderr, "gen: %s\n", why.c_str());
  std::exit(2);
}

// A uniform integer in [lo, hi]: the remainder of one 64-bit draw, whose bias
// is below 2^-30 for every range used here.
static ll uni(ll lo, ll hi) {
  if (lo > hi) fail("empty range");
  std::uint64_t span = std::uint64_t(hi - lo) + 1;
  return lo + ll(rng() % span);
}

template <class T>
static void shuffle(std::vector<T> &v) {  // Fisher-Yates
  for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[std::size_t(uni(0, ll(i) - 1))]);
}

static ll num(const char *s) {
  char *end;
  errno = 0;
  ll v = std::strtoll(s, &end, 10);
  if (!*s || *end || errno) fail(std::string("not an integer: ") + s);
  return v;
}

static ll gcd(ll a, ll b) {
  a = a < 0 ? -a : a, b = b < 0 ? -b : b;
  while (b) a %= b, std::swap(a, b);
  return a;
}

// The direction key of an offset, by the exercise's rule: divided by the gcd,
// which keeps the offset's sign on an axis.
static P key(ll dx, ll dy) {
  ll g = !dx || !dy ? dx + dy : gcd(dx, dy);
  return {dx / g, dy / g};
}

static bool fits(ll v) { return v >= MIN_V && v <= MAX_V; }

// The largest k >= 0 with x0 + k * d a value and |k * d| an offset.
static ll most(ll x0, ll d) {
  if (!d) return MAX_V;
  ll room = d > 0 ? std::min(MAX_V - x0, MAX_OFFSET) : std::min(x0 - MIN_V, MAX_OFFSET);
  return room / (d < 0 ? -d : d);
}

static void write(ll x0, ll y0, const std::vector<P> &pts) {
  if (!fits(x0) || !fits(y0)) fail("the reference point is out of the range of int");
  if (ll(pts.size()) > MAX_N) fail("more than " + std::to_string(MAX_N) + " points");
  std::string out = std::to_string(x0) + ' ' + std::to_string(y0) + '\n';
  out += std::to_string(pts.size()) + '\n';
  for (const P &p : pts) {
    ll dx = p.first - x0, dy = p.second - y0;
    if (!fits(p.first) || !fits(p.second) || (!dx && !dy) || dx < -MAX_OFFSET || dx > MAX_OFFSET ||
        dy < -MAX_OFFSET || dy > MAX_OFFSET)
      fail("point (" + std::to_string(p.first) + ", " + std::to_string(p.second) +
           ") is not valid from (" + std::to_string(x0) + ", " + std::to_string(y0) + ")");
    out += std::to_string(p.first) + ' ' + std::to_string(p.second) + '\n';
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout))
    fail("write error");
}

int main(int argc, char **argv) {
  if (argc < 2) fail("usage: gen rand|dirs|pts|few|distinct|axes|line ARGS...");
  std::string all;  // the seed: every argument, each ended by a NUL
  for (int i = 1; i < argc; ++i) all += std::string(argv[i]) + '\0';
  std::seed_seq seq(all.begin(), all.end());
  rng.seed(seq);

  std::string kind = argv[1];
  std::vector<ll> a;  // the numeric arguments after KIND (and TAG)
  bool tagged = kind != "pts";
  for (int i = tagged ? 3 : 2; i < argc; ++i) a.push_back(num(argv[i]));
  if (tagged && argc < 3) fail(kind + ": TAG missing");
  auto need = [&](std::size_t k) {  // k numbers, the first the number of points
    if (a.size() != k) fail(kind + ": " + std::to_string(k) + " numbers expected");
    if (a[0] < 0 || a[0] > MAX_N) fail(kind + ": N must be in 0.." + std::to_string(MAX_N));
  };
  std::vector<P> pts;
  ll x0 = 0, y0 = 0;

  if (kind == "pts") {
    if (a.size() < 2 || a.size() % 2) fail("pts: X0 Y0, then pairs X Y");
    x0 = a[0], y0 = a[1];
    for (std::size_t i = 2; i < a.size(); i += 2) pts.push_back({a[i], a[i + 1]});
  } else if (kind == "dirs") {
    if (a.size() < 2 || (a.size() - 2) % 3) fail("dirs: X0 Y0, then triples DX DY C");
    x0 = a[0], y0 = a[1];
    for (std::size_t i = 2; i < a.size(); i += 3) {
      ll dx = a[i], dy = a[i + 1], c = a[i + 2];
      if (c < 0 || c > MAX_N) fail("dirs: C must be in 0.." + std::to_string(MAX_N));
      ll k = std::min(most(x0, dx), most(y0, dy));
      if ((!dx && !dy) || k < 1)
        fail("dirs: no point on direction " + std::to_string(dx) + " " + std::to_string(dy));
      for (ll j = 0; j < c; ++j) {
        ll m = uni(1, k);
        pts.push_back({x0 + m * dx, y0 + m * dy});
      }
    }
    shuffle(pts);
  } else if (kind == "rand") {
    need(2);
    ll n = a[0], r = a[1];
    if (r < 1 || r > 1000000000) fail("rand: R must be in 1..10^9");
    x0 = uni(-r, r), y0 = uni(-r, r);
    while (ll(pts.size()) < n) {
      P p;
      int mode = pts.empty() ? 0 : int(uni(0, 3));
      if (mode == 0) {  // anywhere
        p = {uni(x0 - r, x0 + r), uni(y0 - r, y0 + r)};
      } else if (mode == 1) {  // on an axis, either half
        ll k = uni(-r, r);
        p = uni(0, 1) ? P{x0 + k, y0} : P{x0, y0 + k};
      } else {  // the direction of an earlier point, at another multiple, or the point again
        const P &q = pts[std::size_t(uni(0, ll(pts.size()) - 1))];
        P d = key(q.first - x0, q.second - y0);
        ll big = std::max(std::abs(d.first), std::abs(d.second));
        ll m = mode == 3 ? 0 : uni(-r / big, r / big);
        p = m ? P{x0 + m * d.first, y0 + m * d.second} : q;
      }
      if (p != P{x0, y0}) pts.push_back(p);
    }
  } else if (kind == "few") {
    need(2);
    ll n = a[0], k = a[1];
    if (k < 1) fail("few: K must be at least 1");
    x0 = uni(-1000000, 1000000), y0 = uni(-1000000, 1000000);
    std::vector<P> rays;
    while (ll(rays.size()) < k) {
      ll dx = uni(-9, 9), dy = uni(-9, 9);
      if (dx || dy) rays.push_back(key(dx, dy));
    }
    for (ll i = 0; i < n; ++i) {
      const P &d = rays[std::size_t(uni(0, k - 1))];
      ll m = uni(1, 100000);
      pts.push_back({x0 + m * d.first, y0 + m * d.second});
    }
  } else if (kind == "distinct") {
    need(1);
    x0 = uni(-1000000000, 1000000000), y0 = uni(-1000000000, 1000000000);
    std::set<P> seen;
    while (ll(pts.size()) < a[0]) {
      ll dx = uni(-1000000000, 1000000000), dy = uni(-1000000000, 1000000000);
      if ((dx || dy) && seen.insert(key(dx, dy)).second) pts.push_back({x0 + dx, y0 + dy});
    }
  } else if (kind == "axes") {
    need(1);
    x0 = uni(-1000000000, 1000000000), y0 = uni(-1000000000, 1000000000);
    while (ll(pts.size()) < a[0]) {
      ll k = uni(-1000000000, 1000000000);
      if (k) pts.push_back(uni(0, 1) ? P{x0 + k, y0} : P{x0, y0 + k});
    }
  } else if (kind == "line") {
    need(4);
    ll n = a[0], m = a[1], c = a[2], s = a[3];
    if (s < 1) fail("line: S must be at least 1");
    x0 = uni(-1000000000, 1000000000), y0 = uni(-1000000000, 1000000000);
    for (ll t = -(n / 2); ll(pts.size()) < n; ++t)
      if (t || c) pts.push_back({x0 + t * s, y0 + m * t * s + c});
    shuffle(pts);
  } else {
    fail("unknown kind: " + kind);
  }
  write(x0, y0, pts);
}
