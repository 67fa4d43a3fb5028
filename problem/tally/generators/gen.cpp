// gen FAMILY ARGS...: writes one instance of the exercise, in the exact format
// the validator accepts, to standard output. The families, their arguments and
// what each makes are the table `families` below; `gen --families` prints it.
//
//   gen --families           the families, a line each: name, arguments, what,
//                            how its instances are turned (orient)
//   gen --small FAMILY TAG   a small instance of FAMILY (up to 12 points), its
//                            arguments drawn from TAG: check's random search
//   gen --limits             the limits of limits.h, a line each: its name and
//                            its value (MAX_N 200000)
//
// The same arguments give the same bytes with every compiler and standard
// library: the random numbers come from std::mt19937_64, seeded from the
// family's seed word and all the arguments, and are mapped to ranges and
// shuffled here, not by the library's distributions (which differ between
// libraries). TAG is any word: change it to get another instance of the same
// shape.
//
// A family that draws its keys' counts at random ends with single(): where a
// draw ties, it gives one of the tied keys a point more, so that one key has
// the most points alone. The others make one winner alone by their design,
// or make what their arguments say, ties too: each family's function says
// which.
// Exit status 2, and a line on stderr, for arguments that make no valid instance.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../limits.h"

using ll = long long;
using P = std::pair<ll, ll>;
using Args = std::vector<ll>;

static std::mt19937_64 rng;
static ll X0, Y0;           // the reference point of the instance being made
static std::vector<P> pts;  // its points

[[noreturn]] static void fail(const std::string &why) {
  std::fprintf(stderr, "gen: %s\n", why.c_str());
  std::exit(2);
}

static std::string str(ll v) { return std::to_string(v); }

// A uniform integer in [lo, hi]: the remainder of one 64-bit draw, whose bias
// is below 2^-30 for every range used here.
static ll uni(ll lo, ll hi) {
  if (lo > hi) fail("empty range");
  std::uint64_t span = std::uint64_t(hi - lo) + 1;
  return lo + ll(rng() % span);
}

template <class T>
static const T &pick(const std::vector<T> &v) {
  return v[std::size_t(uni(0, ll(v.size()) - 1))];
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
static P key(const P &p) { return key(p.first - X0, p.second - Y0); }

static bool fits(ll v) { return v >= MIN_V && v <= MAX_V; }

// The largest k >= 0 with c + k * d a value and |k * d| an offset.
static ll most(ll c, ll d) {
  if (!d) return MAX_V;
  ll room = d > 0 ? std::min(MAX_V - c, MAX_OFFSET) : std::min(c - MIN_V, MAX_OFFSET);
  return room / (d < 0 ? -d : d);
}

// The largest multiple k of direction (dx, dy) that keeps a point in range from
// the reference point; 0 where there is none.
static ll reach(ll dx, ll dy) { return std::min(most(X0, dx), most(Y0, dy)); }

// A point at a random multiple of direction (dx, dy), which must have one.
static P along(ll dx, ll dy) {
  ll m = uni(1, reach(dx, dy));
  return {X0 + m * dx, Y0 + m * dy};
}

// Makes one key the winner alone: where the largest count is shared, one of
// the tied keys gets one point more, a copy of one of its points, in place of
// a point of a key with fewer (or, where every key ties, of another tied key),
// so that the runner-up has one point less. O(n log k).
static void single() {
  std::map<P, std::vector<std::size_t>> at;  // key -> the indices of its points
  for (std::size_t i = 0; i < pts.size(); ++i) at[key(pts[i])].push_back(i);
  std::size_t top = 0;
  for (auto &k : at) top = std::max(top, k.second.size());
  std::vector<const std::vector<std::size_t> *> tied, fewer;
  for (auto &k : at) (k.second.size() == top ? tied : fewer).push_back(&k.second);
  if (tied.size() < 2) return;
  std::size_t w = std::size_t(uni(0, ll(tied.size()) - 1));
  const std::vector<std::size_t> *from = fewer.empty() ? nullptr : pick(fewer);
  if (!from) {  // every key ties: another of them
    std::size_t o = std::size_t(uni(0, ll(tied.size()) - 2));
    from = tied[o + (o >= w)];
  }
  pts[pick(*from)] = pts[pick(*tied[w])];
}

// The counts of a winner alone, w, and of the rest, that sum to n: the first
// other key has w - 1 and the rest 1 to w - 1, where n leaves room for that.
static std::vector<ll> counts(ll n, ll w) {
  std::vector<ll> c{std::min(n, w)};
  for (ll left = n - c[0]; left > 0; left -= c.back())
    c.push_back(c.size() == 1 ? std::min(left, w - 1) : uni(1, std::min(left, w - 1)));
  return c;
}

// ---- the families ------------------------------------------------------------

static void needs(const char *f, const Args &a, std::size_t k, std::size_t most = 0) {
  if (a.size() < k || a.size() > std::max(k, most))
    fail(std::string(f) + ": " + str(ll(k)) + (most > k ? " or " + str(ll(most)) : std::string()) +
         " numbers expected after TAG");
  if (a[0] < 0 || a[0] > MAX_N) fail(std::string(f) + ": N must be in 0.." + str(MAX_N));
}

static void pts_(const Args &a) {
  if (a.size() < 2 || a.size() % 2) fail("pts: X0 Y0, then pairs X Y");
  X0 = a[0], Y0 = a[1];
  for (std::size_t i = 2; i < a.size(); i += 2) pts.push_back({a[i], a[i + 1]});
}

static void dirs(const Args &a) {
  if (a.size() < 2 || (a.size() - 2) % 3) fail("dirs: X0 Y0, then triples DX DY C");
  X0 = a[0], Y0 = a[1];
  for (std::size_t i = 2; i < a.size(); i += 3) {
    ll dx = a[i], dy = a[i + 1], c = a[i + 2];
    if (c < 0 || c > MAX_N) fail("dirs: C must be in 0.." + str(MAX_N));
    if ((!dx && !dy) || reach(dx, dy) < 1)
      fail("dirs: no point on direction " + str(dx) + " " + str(dy));
    for (ll j = 0; j < c; ++j) pts.push_back(along(dx, dy));
  }
  shuffle(pts);
}

static void rand_(const Args &a) {
  needs("rand", a, 2);
  ll n = a[0], r = a[1];
  if (r < 1 || r > 1000000000) fail("rand: R must be in 1..10^9");
  X0 = uni(-r, r), Y0 = uni(-r, r);
  while (ll(pts.size()) < n) {
    P p;
    int mode = pts.empty() ? 0 : int(uni(0, 3));
    if (mode == 0) {  // anywhere
      p = {uni(X0 - r, X0 + r), uni(Y0 - r, Y0 + r)};
    } else if (mode == 1) {  // on an axis, either half
      ll k = uni(-r, r);
      p = uni(0, 1) ? P{X0 + k, Y0} : P{X0, Y0 + k};
    } else {  // the direction of an earlier point, at another multiple, or the point again
      const P &q = pick(pts);
      P d = key(q);
      ll big = std::max(std::abs(d.first), std::abs(d.second));
      ll m = mode == 3 ? 0 : uni(-r / big, r / big);
      p = m ? P{X0 + m * d.first, Y0 + m * d.second} : q;
    }
    if (p != P{X0, Y0}) pts.push_back(p);
  }
  single();
}

static void few(const Args &a) {
  needs("few", a, 2);
  ll n = a[0], k = a[1];
  if (k < 1) fail("few: K must be at least 1");
  X0 = uni(-1000000, 1000000), Y0 = uni(-1000000, 1000000);
  std::vector<P> rays;
  while (ll(rays.size()) < k) {
    ll dx = uni(-9, 9), dy = uni(-9, 9);
    if (dx || dy) rays.push_back(key(dx, dy));
  }
  for (ll i = 0; i < n; ++i) {
    const P &d = pick(rays);
    ll m = uni(1, 100000);
    pts.push_back({X0 + m * d.first, Y0 + m * d.second});
  }
  single();
}

static void distinct(const Args &a) {
  needs("distinct", a, 1);
  X0 = uni(-1000000000, 1000000000), Y0 = uni(-1000000000, 1000000000);
  std::set<P> seen;
  while (ll(pts.size()) < a[0]) {
    ll dx = uni(-1000000000, 1000000000), dy = uni(-1000000000, 1000000000);
    if ((dx || dy) && seen.insert(key(dx, dy)).second) pts.push_back({X0 + dx, Y0 + dy});
  }
  single();
}

static void axes(const Args &a) {
  needs("axes", a, 1);
  X0 = uni(-1000000000, 1000000000), Y0 = uni(-1000000000, 1000000000);
  while (ll(pts.size()) < a[0]) {
    ll k = uni(-1000000000, 1000000000);
    if (k) pts.push_back(uni(0, 1) ? P{X0 + k, Y0} : P{X0, Y0 + k});
  }
  single();
}

// With SIGNS = 1 the second component's sign is drawn for each point, so
// that the points lie on two lines, y - y0 = +-(A dx + C), as column's do;
// without it (or 0) no number is drawn for it, so that the tests made before
// it keep their bytes.
static void line(const Args &a) {
  needs("line", a, 4, 5);
  ll n = a[0], m = a[1], c = a[2], s = a[3], signs = a.size() > 4 ? a[4] : 0;
  if (s < 1) fail("line: S must be at least 1");
  if (signs != 0 && signs != 1) fail("line: SIGNS must be 0 or 1");
  X0 = uni(-1000000000, 1000000000), Y0 = uni(-1000000000, 1000000000);
  for (ll t = -(n / 2); ll(pts.size()) < n; ++t)
    if (t || c) pts.push_back({X0 + t * s, Y0 + (signs && uni(0, 1) ? -1 : 1) * (m * t * s + c)});
  shuffle(pts);
  single();
}

// The line of line() with the axes' roles swapped, x - x0 = A (y - y0) + C:
// dy runs over N multiples of S about 0. With SIGNS = 1 the first
// component's sign is drawn for each point, so that the points lie on two
// such lines, x - x0 = +-(A dy + C), mixed at random.
static void column(const Args &a) {
  needs("column", a, 5);
  ll n = a[0], m = a[1], c = a[2], s = a[3], signs = a[4];
  if (s < 1) fail("column: S must be at least 1");
  if (signs != 0 && signs != 1) fail("column: SIGNS must be 0 or 1");
  X0 = uni(-1000, 1000), Y0 = uni(-1000, 1000);  // short values: a large test stays small
  for (ll t = -(n / 2); ll(pts.size()) < n; ++t)
    if (t || c) pts.push_back({X0 + (signs && uni(0, 1) ? -1 : 1) * (m * t * s + c), Y0 + t * s});
  shuffle(pts);
  single();
}

// ---- orders against a quicksort ------------------------------------------------

// The pivot rules of a quicksort that students write, each with the
// partition it comes with (check's model.QUICKSORTS says the same):
//   first    the first key of the part, Lomuto's partition
//   last     the last key of the part, Lomuto's partition
//   middle   the key at (lo + hi) / 2, Hoare's partition (i from lo up, j from
//            hi down, swap while i <= j, then the parts lo..j and i..hi)
//   median3  the median of the keys at lo, (lo + hi) / 2 and hi, sorted into
//            those places, then Hoare's partition as for middle
// The adversary of a rule builds an order of n different keys on which that
// quicksort takes quadratic time: it follows the sort on places whose keys
// are not chosen yet, gives each part's pivot the smallest key left (for
// median3 the two smallest to two of its three places, so that the median is
// the second), and moves the places as the partition then moves them; the
// part left is all the rest, one key (two) fewer. rank[q] is the rank of the
// key at place q. O(n).
//   first    the pivot is the smallest: Lomuto's partition moves nothing, the
//            part left is lo + 1..hi: the increasing order
//   last     the pivot is given the largest key left instead, which Lomuto's
//            partition leaves in place too: the increasing order as well
//   middle   the pivot at m; i stops at lo, j at m, the two swap, and then no
//            key is below the pivot: the part left is lo + 1..hi
//   median3  the smallest to lo, the next to m, so that sorting the three
//            moves nothing; i stops at lo + 1, j at m, the two swap: the part
//            left is lo + 2..hi
static const char *const RULES[] = {"shuffled", "first", "last", "middle", "median3"};

static std::vector<std::size_t> adversary(std::size_t n, const std::string &rule) {
  std::vector<std::size_t> slot(n), rank(n);  // slot[q]: the input's place whose key is at q now
  for (std::size_t q = 0; q < n; ++q) slot[q] = q;
  std::size_t lo = 0, k = 0;
  const std::size_t hi = n ? n - 1 : 0;
  while (lo < n) {
    std::size_t m = (lo + hi) / 2;
    if (rule == "first") {  // the pivot at lo, the smallest
      rank[slot[lo]] = k++, ++lo;
    } else if (rule == "last") {  // the pivot at the part's last place, the largest
      std::size_t h = n - 1 - lo;  // the part is 0..h: it loses its last place each time
      rank[slot[h]] = n - 1 - lo, ++lo;
    } else if (rule == "middle") {
      rank[slot[m]] = k++;
      std::swap(slot[lo], slot[m]);
      ++lo;
    } else if (hi - lo < 2) {  // median3, a part of one or two keys: in order
      for (; lo <= hi; ++lo) rank[slot[lo]] = k++;
    } else {  // median3
      rank[slot[lo]] = k++, rank[slot[m]] = k++;
      if (lo + 1 < m) std::swap(slot[lo + 1], slot[m]);
      lo += 2;
    }
  }
  return rank;
}

static std::string rule_word;  // the rule of a family that ends with one (Family::ruled)

// Adds the key that has two points, then puts the points in the order of
// rule_word: the points' keys must be all different, and there must be n of
// them less one (n > 1) or n. The keys are sorted as pairs; the key of the
// largest rank gets the second point, and the place of rank r the key of rank
// r, so that the two ranks of that key are the last two, which the adversary
// gives to the last part. "shuffled" gives a random key the second point and
// shuffles them instead.
static void order(ll n) {
  if (rule_word == "shuffled") {
    if (n > 1) pts.push_back(pick(pts));
    return shuffle(pts);
  }
  std::vector<P> by(pts);
  std::sort(by.begin(), by.end(), [](const P &a, const P &b) { return key(a) < key(b); });
  if (n > 1) by.push_back(by.back());
  std::vector<std::size_t> rank = adversary(by.size(), rule_word);
  pts.assign(by.size(), P{});
  for (std::size_t q = 0; q < by.size(); ++q) pts[q] = by[rank[q]];
}

static void check_rule(const char *f) {
  for (const char *r : RULES)
    if (rule_word == r) return;
  fail(std::string(f) + ": RULE must be shuffled, first, last, middle or median3");
}

// N points on the line beside the reference point on the side (DX, DY), one
// of (0, 1), (0, -1), (1, 0) and (-1, 0): a row, the points (x0 + t, y0 + DY),
// keys (t, DY), or a column, (x0 + DX, y0 + t), keys (DX, t), t running over
// N - 1 values about 0 but 0 (the axis), the key of the largest t twice, in
// the order of RULE. Short values, so that a large test stays small.
static void beside(const Args &a) {
  needs("beside", a, 3);
  check_rule("beside");
  ll n = a[0], dx = a[1], dy = a[2];
  if (std::abs(dx) + std::abs(dy) != 1) fail("beside: DX DY must be 0 1, 0 -1, 1 0 or -1 0");
  X0 = uni(-1000, 1000), Y0 = uni(-1000, 1000);
  ll keys = n > 1 ? n - 1 : n;
  for (ll t = -(keys / 2); ll(pts.size()) < keys; ++t)
    if (t) pts.push_back(dx ? P{X0 + dx, Y0 + t} : P{X0 + t, Y0 + dy});
  order(n);
}

// N points on keys (kx, ky) whose packing kx 2^32 + ky is a multiple of P, so
// that a hash table of P buckets whose hash of the packed key is the key
// itself (libstdc++'s std::hash<long long>) holds them all in one bucket
// (as std::size_t a negative packing is 2^64 more, the same bucket for
// all; the packing kx << 32 | (unsigned)ky is 2^32 more where ky < 0, one
// bucket too). kx has the sign SX and runs 1, 2, 3, ... in size; ky has the
// sign SY, its size under P, and is the one that the multiple asks for; keys
// whose gcd is not 1, or whose ky would be 0, are left out. One point a key,
// at the key itself, the key of the largest rank twice, in the order of RULE.
static void buckets(const Args &a) {
  needs("buckets", a, 4);
  check_rule("buckets");
  ll n = a[0], p = a[1], sx = a[2], sy = a[3];
  if (p < 2 || p > MAX_OFFSET) fail("buckets: P must be in 2.." + str(MAX_OFFSET));
  if (std::abs(sx) != 1 || std::abs(sy) != 1) fail("buckets: SX and SY must be 1 or -1");
  X0 = uni(-1000, 1000), Y0 = uni(-1000, 1000);
  const ll shift = ll((std::uint64_t(1) << 32) % std::uint64_t(p));
  for (ll k = 1, keys = n > 1 ? n - 1 : n; ll(pts.size()) < keys; ++k) {
    ll kx = sx * k, r = ((-kx % p) * shift % p + p) % p;  // kx 2^32 + r is a multiple of P
    ll ky = sy > 0 ? r : r - p;
    if (!r || gcd(kx, ky) != 1) continue;
    if (!fits(X0 + kx) || !fits(Y0 + ky) || reach(kx, ky) < 1) fail("buckets: no room for the keys");
    pts.push_back({X0 + kx, Y0 + ky});
  }
  order(n);
}

// Keys all different but one, which has two points one after the other (one
// winner alone), in increasing order of the key (D = 1) or decreasing
// (D = -1): by the first component, which no two keys share, so that a key
// packed into one number as dx * K + dy has the same order wherever K is
// more than 20 MAX_N, the span of the second components (10^9 + 7 and 2^31
// are; 100000 is not).
static void sorted(const Args &a) {
  needs("sorted", a, 2);
  ll n = a[0], d = a[1];
  if (d != 1 && d != -1) fail("sorted: D must be 1 or -1");
  X0 = uni(-1000, 1000), Y0 = uni(-1000, 1000);
  std::set<ll> firsts;
  std::vector<P> keys;
  while (ll(keys.size()) < n - 1) {
    ll dx = uni(-10 * MAX_N, 10 * MAX_N), dy = uni(-10 * MAX_N, 10 * MAX_N);
    if (dx && gcd(dx, dy) == 1 && firsts.insert(dx).second) keys.push_back({dx, dy});
  }
  std::sort(keys.begin(), keys.end());
  if (d < 0) std::reverse(keys.begin(), keys.end());
  if (!keys.empty()) {
    std::size_t i = std::size_t(uni(0, ll(keys.size()) - 1));
    keys.insert(keys.begin() + long(i), keys[i]);
  }
  for (const P &k : keys) {  // each at a small multiple of its key
    ll m = uni(1, 3);
    pts.push_back({X0 + m * k.first, Y0 + m * k.second});
  }
}

// Keys (a, b) that boost::hash_combine, as students copy it, maps to one
// value: seed ^= std::hash<int>()(v) + 0x9e3779b9 + (seed << 6) + (seed >> 2)
// for v = a, then b, from seed 0, where std::hash<int> is the value itself
// (libstdc++, libc++), sign-extended to 64 bits. After a, seed is s = a + C
// (C = 0x9e3779b9); after b it is s ^ (b + C + 64 s + s / 4). For the value
// F = H 2^33 and any s < 2^33, s ^ F = F + s, so b = F + s - C - 64 s - s / 4
// gives F; b is an int for a's in a window of some 6.8 10^7 values, which
// depends on H. N points on such keys, all different but one, which has two.
static void combine(const Args &a) {
  needs("combine", a, 2);
  ll n = a[0], h = a[1];
  if (h < 1 || h > 40) fail("combine: H must be in 1..40");
  const std::uint64_t C = 0x9e3779b9, F = std::uint64_t(h) << 33;
  auto second = [&](ll first) {  // b for a = first, or 0 where it is no int
    std::uint64_t s = std::uint64_t(first) + C;
    ll b = ll((s ^ F) - C - (s << 6) - (s >> 2));
    return b > -MAX_OFFSET && b < MAX_OFFSET ? b : 0;
  };
  // The window: b falls by 63.25 for each a, from b(mid) = 0.
  ll mid = (ll(F - C) - 2 * 63) * 4 / 253 - ll(C), half = (1LL << 31) * 4 / 253;
  ll lo = std::max(mid - half, -MAX_OFFSET), hi = std::min(mid + half, MAX_OFFSET);
  X0 = uni(-1000, 1000), Y0 = uni(-1000, 1000);
  std::set<P> seen;
  while (ll(pts.size()) < n) {
    ll dx = uni(lo, hi), dy = second(dx);
    if (dx && dy && gcd(dx, dy) == 1 && reach(dx, dy) >= 1 && seen.insert({dx, dy}).second)
      pts.push_back(along(dx, dy));
  }
  if (!pts.empty()) pts[0] = pts.back();
  shuffle(pts);
}

// A component beyond +-2^30 with either sign, that keeps c + it a value and an offset.
static ll far(ll c) {
  const ll lo = (1LL << 30) + 1;
  ll up = std::min(MAX_V - c, MAX_OFFSET), down = std::min(c - MIN_V, MAX_OFFSET);
  return uni(0, 1) ? uni(lo, up) : -uni(lo, down);
}

static void far_(const Args &a) {
  needs("far", a, 1);
  ll n = a[0];
  X0 = uni(-(1 << 20), 1 << 20), Y0 = uni(-(1 << 20), 1 << 20);
  // The keys: far ones, whose one point in range is repeated, and up to 12
  // small ones at random multiples, so that first components are far
  // positive, far negative and small all at once. The winner has up to 8.
  std::vector<ll> c = counts(n, std::max(2LL, std::min(n / 4, 8LL)));
  std::set<P> seen;
  int smalls = 0;
  for (std::size_t i = 0; i < c.size(); ++i) {
    bool small = i >= 2 && smalls < 12 && uni(0, 2) == 0;  // the winner and the runner-up are far
    smalls += small;
    P d;
    do {
      ll dx = small ? uni(-3, 3) : far(X0), dy = small ? uni(-3, 3) : far(Y0);
      d = dx || dy ? key(dx, dy) : P{0, 0};
    } while (d == P{0, 0} ||
             (!small && (std::abs(d.first) <= 1 << 30 || std::abs(d.second) <= 1 << 30)) ||
             !seen.insert(d).second);
    for (ll j = 0; j < c[i]; ++j) pts.push_back(along(d.first, d.second));
  }
  shuffle(pts);
}

// Two or three keys (at least `least`) whose numbers, written one after the
// other, are the same digits, a string no earlier group has: (a, bc) and
// (ab, c), with the first component's sign on both.
static std::vector<P> glue(std::set<std::string> &taken, std::size_t least) {
  for (;;) {
    std::string s;
    ll len = uni(3, 9);
    for (ll i = 0; i < len; ++i) s += char('0' + (i ? uni(0, 9) : uni(1, 9)));
    ll sg = uni(0, 1) ? -1 : 1;
    std::vector<P> g;
    for (std::size_t cut = 1; cut < s.size(); ++cut) {
      if (s[cut] == '0') continue;  // no number is written with a leading zero
      ll dx = sg * std::stoll(s.substr(0, cut)), dy = std::stoll(s.substr(cut));
      if (fits(X0 + dx) && fits(Y0 + dy) && gcd(dx, dy) == 1) g.push_back({dx, dy});
    }
    if (g.size() >= least && taken.insert((sg < 0 ? "-" : "") + s).second) {
      shuffle(g);
      if (g.size() > 3) g.resize(3);
      return g;
    }
  }
}

static void glued(const Args &a) {
  needs("glued", a, 1);
  ll n = a[0];
  if (n < 5) fail("glued: N must be at least 5");
  X0 = uni(-1000000, 1000000), Y0 = uni(-1000000, 1000000);
  // The winner has w points and each glued key w - 1 at most, so that the
  // keys of the first group are more than w together: a key written with no
  // separator between its numbers merges them into a false winner.
  ll w = n < 7 ? 2 : std::max(3LL, n / 8 + 2);
  std::set<std::string> taken;
  P win;
  do {  // the second component drawn first, in the order g++ took the two draws as one call's arguments
    ll dy = uni(-99, 99), dx = uni(-99, 99);  // (an order a compiler may choose: the same bytes from each)
    win = key(dx, dy);
  } while (win.first == 0 || win.second == 0);
  taken.insert(str(win.first) + str(win.second));
  for (ll j = 0; j < w; ++j) pts.push_back(along(win.first, win.second));
  while (ll(pts.size()) < n)
    for (const P &d : glue(taken, w == 2 ? 3 : 2))  // two keys of w - 1 outnumber w where w > 2
      for (ll j = 0; j < w - 1 && ll(pts.size()) < n; ++j) pts.push_back(along(d.first, d.second));
  shuffle(pts);
}

// A value of 10 digits, of either sign, whose difference from c is an offset.
static ll longest(ll c) {
  for (;;) {
    ll v = uni(1000000000, MAX_V);
    if (uni(0, 1)) v = -v;
    if (v - c >= -MAX_OFFSET && v - c <= MAX_OFFSET) return v;
  }
}

static void longest_(const Args &a) {
  needs("longest", a, 1);
  ll n = a[0];
  X0 = uni(-(1 << 20), 1 << 20), Y0 = uni(-(1 << 20), 1 << 20);
  // The winner's w points stand at even steps from the first point to the
  // last; the runner-up's w - 1 in the first half, where there is room; every
  // other key has one point.
  ll w = n <= 2 ? n : std::min(5LL, (n + 1) / 2);
  std::set<P> seen;
  auto fresh = [&] {
    for (;;) {
      P p{longest(X0), longest(Y0)};
      if (p != P{X0, Y0} && seen.insert(key(p)).second) return p;
    }
  };
  P win = fresh(), second = fresh();
  pts.assign(std::size_t(n), P{});
  std::vector<bool> used(pts.size());
  for (ll j = 0; j < w; ++j) {
    std::size_t at = w > 1 ? std::size_t(j * (n - 1) / (w - 1)) : 0;
    pts[at] = win, used[at] = true;
  }
  std::vector<std::size_t> half, all;
  for (std::size_t i = 0; i < pts.size(); ++i)
    if (!used[i]) (ll(i) < n / 2 ? half : all).push_back(i);
  shuffle(half), shuffle(all);
  if (ll(half.size()) < w - 1) half.insert(half.end(), all.begin(), all.end());
  for (ll j = 0; j < w - 1; ++j)
    pts[half[std::size_t(j)]] = second, used[half[std::size_t(j)]] = true;
  for (std::size_t i = 0; i < pts.size(); ++i)
    if (!used[i]) pts[i] = fresh();
}

// ---- small instances, for check's random search ------------------------------

static std::vector<std::string> words(const Args &a) {
  std::vector<std::string> v;
  for (ll x : a) v.push_back(str(x));
  return v;
}

static ll n12() { return uni(1, 12); }

static std::vector<std::string> pts_small() {
  // Near a corner of int, or near the origin.
  ll corner = pick(std::vector<ll>{0, 0, MIN_V, MAX_V, 1000000000});
  ll sx = corner ? corner : uni(-3, 3), sy = pick(std::vector<ll>{0, 5, -7, corner});
  Args a{sx, sy};
  for (ll n = n12(); n > 0;) {
    ll dx = uni(-6, 6), dy = uni(-6, 6);
    if ((dx || dy) && fits(sx + dx) && fits(sy + dy))
      a.push_back(sx + dx), a.push_back(sy + dy), --n;
  }
  return words(a);
}

static std::vector<std::string> dirs_small() {
  Args a{0, 0};
  for (ll k = uni(1, 4); k > 0; --k) {
    ll dx = uni(-4, 4), dy = uni(-4, 4);
    if (dx || dy) a.push_back(dx), a.push_back(dy), a.push_back(uni(1, 4));
  }
  if (a.size() == 2) a.push_back(1), a.push_back(1), a.push_back(2);
  return words(a);
}

struct Family {
  const char *name;
  // The word that seeds its random numbers, with the arguments: keep it when
  // the family is renamed, since every test made from it would change.
  const char *seed;
  const char *args, *what;
  bool tagged;                          // TAG comes before the numbers
  void (*make)(const Args &);           // fills X0, Y0 and pts
  std::vector<std::string> (*small)();  // the numbers of a small instance
  // How its instances are turned: a family with an orientation makes both
  // (rows and columns, either sign), or says why it makes one; `gen
  // --families` prints it, and check --tests holds every family to having it.
  const char *orient;
  bool ruled = false;  // its last word is a RULE (an order against a quicksort), not a number
};

// The families, in the order of check's random search.
static const Family families[] = {
    {"rand", "rand", "TAG N R",
     "N points of every kind within +-R of a random reference point: random, on an axis, "
     "multiples of an earlier direction, repeats of an earlier point",
     true, rand_,
     [] {
       return words({n12(), pick(Args{2, 5, 30, 1000, 1000000000})});
     },
     "none: every kind of point, on both axes and in every quadrant, at random"},
    {"pts", "pts", "X0 Y0 [X Y]...", "the points as given, in order", false, pts_, pts_small,
     "as given"},
    {"dirs", "dirs", "TAG X0 Y0 DX DY C [DX DY C]...",
     "from (X0, Y0), C points on each direction (DX, DY), each at a random multiple k >= 1 that "
     "keeps the point and its offset in range; shuffled",
     true, dirs, dirs_small,
     "as given"},
    {"few", "few", "TAG N K",
     "N points on K random rays from a random reference point, at multiples up to 10^5", true, few,
     [] {
       return words({n12(), uni(1, 4)});
     },
     "none: rays in every direction at random"},
    {"distinct", "distinct", "TAG N", "N points whose direction keys are all different but one, which has two",
     true, distinct, [] { return words({n12()}); },
     "none: keys in every direction at random"},
    {"axes", "axes", "TAG N", "N points on the two axes through a random reference point", true, axes,
     [] { return words({n12()}); },
     "both: the two axes at once, more points on one of them at random"},
    {"line", "line", "TAG N A C S [SIGNS]",
     "N points with offsets (dx, A dx + C), dx running over N multiples of S about 0, from a "
     "random reference point; with C = +-1 every key is different but one, which has two; with "
     "SIGNS = 1 the second component's sign is drawn for each point",
     true, line,
     [] {
       return words({n12(), pick(Args{-31, -1, 1}), pick(Args{-1, 1}), uni(1, 2)});
     },
     "both: dx runs, its transpose is `column`; SIGNS = 1 mixes the signs of the second component"},
    {"column", "column", "TAG N A C S SIGNS",
     "N points with offsets (A dy + C, dy), dy running over N multiples of S about 0, from a "
     "random reference point: the line of `line` with the axes' roles swapped; with SIGNS = 1 the "
     "first component's sign is drawn for each point",
     true, column,
     [] {
       return words({n12(), pick(Args{2, -2, 0}), pick(Args{-1, 1}), uni(1, 2), uni(0, 1)});
     },
     "both: dy runs, its transpose is `line`; SIGNS = 1 mixes the signs of the first component"},
    {"sorted", "sorted", "TAG N D",
     "N points on keys all different but one, which has two, in increasing (D = 1) or decreasing "
     "(D = -1) order of the key, every first component different",
     true, sorted, [] { return words({uni(2, 12), pick(Args{1, -1})}); },
     "one: keys are ordered as pairs, by the first component first, so that the order of the transposed keys is none; both signs at random"},
    {"combine", "combine", "TAG N H",
     "N points on keys all different but one, which boost::hash_combine of std::hash<int> maps to "
     "one value, H 2^33",
     true, combine, [] { return words({uni(2, 12), uni(18, 22)}); },
     "one: boost::hash_combine takes the first component, then the second, so that the transposed keys are on no one value; the signs are what the hash asks for"},
    {"far", "far", "TAG N",
     "N points on keys whose components lie beyond +-2^30, of both signs, and a few small keys; "
     "the winner and the runner-up, one point less, are far",
     true, far_, [] { return words({uni(3, 12)}); },
     "none: far components of both signs at random"},
    {"glued", "glued", "TAG N",
     "N points: a winner, and groups of keys whose numbers written one after the other are the "
     "same digits, (1, 12) and (11, 2), each key under the winner and each group over it",
     true, glued, [] { return words({uni(5, 12)}); },
     "one: the digits of the two numbers are glued where the second has no minus sign; the first component of either sign"},
    {"longest", "longest", "TAG N",
     "N points whose values all have 10 digits, half with a minus: the winner's points spread "
     "from the first to the last, the runner-up's in the first half, every other key once",
     true, longest_, [] { return words({uni(3, 12)}); },
     "none: values of both signs at random"},
    {"beside", "beside", "TAG N DX DY RULE",
     "N points on the line beside the reference point on the side (DX, DY): the row y0 + DY, keys "
     "(t, DY), or the column x0 + DX, keys (DX, t); all different but one, which has two, in the "
     "order of RULE (shuffled, or the adversary of a quicksort's pivot: first, last, middle, median3)",
     true, beside,
     [] {
       Args side = pick(std::vector<Args>{{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
       std::vector<std::string> w = words({n12(), side[0], side[1]});
       w.push_back(pick(std::vector<std::string>(std::begin(RULES), std::end(RULES))));
       return w;
     },
     "both: DX DY choose the row or the column and its side", true},
    {"buckets", "buckets", "TAG N P SX SY RULE",
     "N points on keys (kx, ky) of signs SX and SY whose packing kx 2^32 + ky is a multiple of P: "
     "one bucket of P for the identity hash of the packed key; all different but one, which has "
     "two, in the order of RULE",
     true, buckets,
     [] {
       std::vector<std::string> w = words({uni(2, 12), pick(Args{13, 29, 59}), pick(Args{1, -1}), pick(Args{1, -1})});
       w.push_back(pick(std::vector<std::string>(std::begin(RULES), std::end(RULES))));
       return w;
     },
     "signs: SX SY choose the quadrant; one orientation, since the packing puts the first component "
     "in the high bits and the second in the low ones", true},
};

static const Family &family(const std::string &name) {
  for (const Family &f : families)
    if (name == f.name) return f;
  fail("unknown family: " + name + " (gen --families lists them)");
}

static void seed(const std::vector<std::string> &args) {
  std::string all;  // every argument, each ended by a NUL
  for (const std::string &s : args) all += s + '\0';
  std::seed_seq seq(all.begin(), all.end());
  rng.seed(seq);
}

static void write() {
  if (!fits(X0) || !fits(Y0)) fail("the reference point is out of the range of int");
  if (ll(pts.size()) > MAX_N) fail("more than " + str(MAX_N) + " points");
  std::string out = str(X0) + ' ' + str(Y0) + '\n' + str(ll(pts.size())) + '\n';
  for (const P &p : pts) {
    ll dx = p.first - X0, dy = p.second - Y0;
    if (!fits(p.first) || !fits(p.second) || (!dx && !dy) || dx < -MAX_OFFSET || dx > MAX_OFFSET ||
        dy < -MAX_OFFSET || dy > MAX_OFFSET)
      fail("point (" + str(p.first) + ", " + str(p.second) + ") is not valid from (" + str(X0) +
           ", " + str(Y0) + ")");
    out += str(p.first) + ' ' + str(p.second) + '\n';
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout))
    fail("write error");
}

// Makes the instance of family f from its words (TAG first where it takes one).
static void make(const Family &f, const std::vector<std::string> &w) {
  std::vector<std::string> all{f.seed};
  all.insert(all.end(), w.begin(), w.end());
  seed(all);
  if (f.tagged && w.empty()) fail(std::string(f.name) + ": TAG missing");
  Args a;
  std::size_t end = w.size();
  if (f.ruled) {
    if (end <= std::size_t(f.tagged)) fail(std::string(f.name) + ": RULE missing");
    rule_word = w[--end];
  }
  for (std::size_t i = f.tagged; i < end; ++i) a.push_back(num(w[i].c_str()));
  f.make(a);
  write();
}

int main(int argc, char **argv) {
  std::vector<std::string> w(argv + 1, argv + argc);
  if (w.empty()) fail("usage: gen FAMILY ARGS... | --families | --small FAMILY TAG | --limits");
  if (w[0] == "--families") {
    for (const Family &f : families) std::printf("%s\t%s\t%s\t%s\n", f.name, f.args, f.what, f.orient);
  } else if (w[0] == "--limits") {
    std::printf("MAX_N %lld\nMIN_V %lld\nMAX_V %lld\nMAX_OFFSET %lld\n", MAX_N, MIN_V, MAX_V,
                MAX_OFFSET);
  } else if (w[0] == "--small") {
    if (w.size() != 3) fail("usage: gen --small FAMILY TAG");
    const Family &f = family(w[1]);
    seed({w[0], f.seed, w[2]});
    std::vector<std::string> args = f.small();
    if (f.tagged) args.insert(args.begin(), w[2]);
    make(f, args);
  } else {
    make(family(w[0]), {w.begin() + 1, w.end()});
  }
}
