// tally: reads x0 y0 n and n points x y; prints the largest number of points
// that share one direction key from (x0, y0). O(n (log C + log k)) time, for C
// the largest offset and k distinct keys; O(k) memory: only keys are stored.
//
// The solution comes first: gcd, A and main. Below them is what makes it a
// program for real inputs: the sorted batches, the reader and the messages.
#include <algorithm>
#include <climits>
#include <iostream>
#include <map>
#include <utility>

static int get(const char *w, int i);       // reads the next int; w and i name it in a message
static int tally(std::pair<int, int> key);  // counts key in A; returns the largest count it made
static int drain();                         // counts the keys still in a batch; returns the largest
static void giveBack();                     // unreads what was read past the last value
static void setup();                        // prepares the input, and out of memory as a message
[[noreturn]] static void die(const char *f, ...);  // one line on stderr, then exit status 1
static const char *why();                          // the reason of the last failed call
static long long lines;  // line breaks read so far: a message names line lines + 1

// gcd of a and b by Euclid's algorithm, O(log) steps. With a zero argument it
// returns the other one with its sign, before any absolute value is taken:
// dividing by it sends both halves of an axis to one key, (0, 1) or (1, 0).
// Off the axes the result is positive, so a key keeps the signs of its offset.
int gcd(int a, int b) {
  if (!a || !b) return a + b;
  if (a < 0) a = -a;  // an int: main keeps offsets within +-(2^31 - 1)
  if (b < 0) b = -b;
  while (a && b) {
    int r = a % b;
    a = b, b = r;
  }
  return a + b;
}

std::map<std::pair<int, int>, int> A;  // direction key -> points so far

int main() {
  setup();
  int x0 = get("x0", 0), y0 = get("y0", 0), n = get("n", 0), best = 0;
  for (int i = 0; i < n; ++i) {  // n <= 0 reads no point
    int x = get("x", i + 1), y = get("y", i + 1);
    // In 64 bits, since x - x0 can leave the range of int on bad input.
    long long dx = (long long)x - x0, dy = (long long)y - y0;
    if (!dx && !dy) die("line %lld: point %d equals the reference point", lines + 1, i + 1);
    // gcd takes |dx| and |dy|, and |-2^31| is no int: offsets within +-(2^31 - 1).
    if (dx < -INT_MAX || dx > INT_MAX || dy < -INT_MAX || dy > INT_MAX)
      die("line %lld: point %d: offset (%lld, %lld) is out of the range -%d..%d", lines + 1, i + 1,
          dx, dy, INT_MAX, INT_MAX);
    int g = gcd(int(dx), int(dy));  // negative only on an axis: both halves share a key
    best = std::max(best, tally({int(dx) / g, int(dy) / g}));
  }
  best = std::max(best, drain());  // the keys still waiting in a batch
  giveBack();
  std::cout << best << std::flush;  // bare digits, no line break
  if (!std::cout) die("write error: %s", why());
  return 0;
}

// ---------------------------------------------------------------------------
// The machinery: the sorted batches of the tally, the reader, the messages.
#ifdef _WIN32  // for the binary mode of stdin, which standard C++ cannot set
#include <fcntl.h>
#include <io.h>
#endif
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>
// GCC and Clang know [[gnu::...]]; another compiler would warn of an attribute it does not know.
#if defined(__GNUC__)
#define GNU(...) [[gnu::__VA_ARGS__]]
#else
#define GNU(...)
#endif

static int ctz(std::uint64_t x);  // the index of the lowest set bit of x != 0
GNU(noinline) static int batch(std::pair<int, int> key);  // puts key in a sorted batch; as tally()
GNU(noinline) static std::uint64_t rest(const char *&s, std::uint64_t x, bool neg);  // cut digits
GNU(always_inline) inline int get(const char *w, int i);  // the reader's fast path, inlined in main
// GCC and Clang check the format of every message from here on.
GNU(format(printf, 1, 2)) static void die(const char *f, ...);

// Returns the index of the lowest set bit of x != 0, in O(1): the compiler's
// instruction where there is one, else a de Bruijn multiply that any C++17
// compiler takes.
static int ctz(std::uint64_t x) {
#if defined(__GNUC__) && !defined(TALLY_PORTABLE)  // GCC and Clang
  return __builtin_ctzll(x);
#else
  static const unsigned char t[64] = {
      0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
      43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
      44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
  return t[((x & (0 - x)) * 0x03F79D71B4CB0A89) >> 58];
#endif
}

// Once A holds AFTER keys, more than a cache holds, keys are tallied in sorted
// batches: each lookup walks down a path of the tree that the one before it
// has just brought into the cache. A batch holds at least BATCH keys, and
// 1/SHARE of the keys in A once that is more, so that it walks a fixed share
// of the tree however large it grows. The counts are the same. CI's batch
// build and fuzz/run make these tiny, so that small instances batch too.
#ifndef TALLY_AFTER
#define TALLY_AFTER (1 << 12)
#endif
#ifndef TALLY_BATCH
#define TALLY_BATCH (112 << 10)
#endif
#ifndef TALLY_SHARE
#define TALLY_SHARE 2
#endif
const std::size_t AFTER = TALLY_AFTER, BATCH = TALLY_BATCH, SHARE = TALLY_SHARE;
static std::vector<std::pair<int, int>> Q;  // the batch: keys counted in A at the next drain()
static_assert(BATCH > 0 && SHARE > 0, "a batch holds at least one key");

// Counts key in A at once while A is small, else puts it in the batch;
// returns the largest count it made (0 while the key waits). O(log k).
static int tally(std::pair<int, int> key) {
  if (A.size() < AFTER) return ++A[key];
  return batch(key);
}

// Puts key in the batch; when Q is full, or not yet made, tallies it first and
// makes room for the next one. Returns the largest count it made, or 0.
static int batch(std::pair<int, int> key) {
  int top = 0;
  if (Q.size() == Q.capacity()) top = drain(), Q.reserve(std::max(BATCH, A.size() / SHARE));
  Q.push_back(key);
  return top;
}

// Tallies the keys in Q in sorted order and empties it; returns the largest
// count among them. A merge walk: each key is found a few steps after the one
// before it, or else from the root. O(q log q + q log k) for q keys in Q and
// k in A.
static int drain() {
  int top = 0;
  std::sort(Q.begin(), Q.end());
  auto it = A.begin();  // every key of A before it is below the next key of Q
  for (std::size_t j = 0, end, nq = Q.size(); j < nq; j = end) {
    const std::pair<int, int> &q = Q[j];
    for (end = j + 1; end < nq && Q[end] == q;) ++end;  // [j, end): a run of one key
    for (int s = 0; s < 8 && it != A.end() && it->first < q; ++s) ++it;  // a few steps on,
    if (it != A.end() && it->first < q) it = A.lower_bound(q);           // or from the root
    if (it == A.end() || it->first != q) it = A.emplace_hint(it, q, 0);
    top = std::max(top, it->second += int(end - j));
  }
  Q.clear();
  return top;
}

// The input reader extracts ints as `std::cin >> v` does in the classic
// locale, over a buffer of SZ bytes (64 KiB), in O(1) per byte. CI's small
// builds and fuzz/run make the buffer small, so that short inputs reach every refill.
#ifndef TALLY_N
#define TALLY_N (1 << 16)
#endif
// SHOW: the bytes of a bad token that a message shows; one more tells that it was cut.
// TAIL: a value is begun only with TAIL bytes of it in the buffer, or its end (see whole()):
//   the 9 bytes that get() reads at once (a sign and 8 digits), and SHOW + 1
//   for a message; 64 is a round bound above both.
// PAD: zero bytes after e, a sentinel that stops every scan, and room for
//   get()'s two 8-byte loads, at p and p + 1.
const int SZ = TALLY_N, SHOW = 12, TAIL = 64, PAD = 16;
static_assert(TAIL >= 9 && TAIL >= SHOW + 1, "a value is begun with all that get() reads of it");
static_assert(SZ > TAIL, "a cut value must leave room to read the rest of it");
static_assert(PAD >= 9, "the loads at p <= e and p + 1 stay in B");
static char B[SZ + PAD];    // the buffer: bytes of the input up to e, then PAD zero bytes
static char *p = B;         // the next byte to parse
static char *e = B;         // the end of the bytes read
static char TOK[SHOW + 1];  // the first bytes of a token the buffer outgrew, for a message
static bool ended;          // the input has ended: no byte comes after e
static bool nl;             // the last byte read is a line break
// WS[c]: 0 for a byte that is no whitespace, 1 for \t \v \f \r and space, and
// 2 for \n, so that get() counts lines with WS[c] >> 1.
static const unsigned char WS[256] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1, 1, 1, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
static bool sp(unsigned char c) { return WS[c]; }
static bool dg(unsigned char c) { return unsigned(c - '0') < 10; }
static bool sign(unsigned char c) { return c == '-' || c == '+'; }
// The largest magnitude of an int with a minus sign, or without: past it, a
// value is out of the range whatever digits follow.
static std::uint64_t most(bool neg) { return neg ? 1ull << 31 : INT_MAX; }
[[noreturn]] static void ends(const char *w, int i);
[[noreturn]] static void bad(const char *w, int i, const char *s, const char *fault);

// How std::cin delivers bytes. fill() learns it at its first read that finds
// no byte at hand although the input goes on.
enum Way { HAND, FILED, LIVE };
static Way way = HAND;

// Takes the bytes that std::cin holds at hand (readsome), and waits (peek)
// while none has arrived; returns 0 at the end. libstdc++ and MSVC's library
// hold a whole block of a file, or what has reached a pipe. What in_avail
// reports is a hint: a count promises that many bytes, so fewer means that a
// read found the end (`end`: a Ctrl-D typed ahead on a terminal, with lines
// after it); -1 only guesses the end (a file under /proc reports size 0), and
// the end is what a read says. A library that reports nothing at hand even
// after peek has seen a byte keeps no bytes of its own: fill() learns here how
// to read it.
static std::size_t hand(char *q, std::size_t room, bool &end) {
  if (std::streamsize a = std::cin.rdbuf()->in_avail(); a > 0) {
    std::streamsize r = std::cin.readsome(q, room);
    end = r < std::min<std::streamsize>(a, room);
    return r;
  }
  if (std::cin.peek() == EOF) return 0;
  std::streamsize r = std::cin.readsome(q, room);
  // Nothing at hand, though peek saw a byte: a file seeks, a pipe or a terminal does not.
  if (!r) way = std::fseek(stdin, 0, SEEK_CUR) ? LIVE : FILED;
  return r;
}

// A library that reports nothing at hand (libc++) builds std::cin on stdin,
// with no buffer of its own. On a file every byte is there already: read
// stdin in bulk.
static std::size_t filed(char *q, std::size_t room) { return std::fread(q, 1, room, stdin); }

// On a pipe or a terminal bytes may still be on their way, and a blocking read
// must never ask for a byte that the soonest verdict does not need. Reads one
// byte, or with `run`, where a value is still to come and [p, q) holds its
// bytes so far (a sign, digits), on through the whitespace before it, its sign
// and its digits, to the byte that ends it or the digit that puts it past
// every int: one value per call. After the last value, the byte that ends it is
// the last one read. `end` says that getc found the end of input, or an error.
static std::size_t live(char *q, std::size_t room, bool run, bool &end) {
  std::size_t r = 0;
  int c = 0;
  auto got = [&] {  // one more byte, where there is room
    if (r == room) return false;
    if ((c = std::getc(stdin)) == EOF) return end = true, false;
    return q[r++] = char(c), true;
  };
  if (!run) return got(), r;
  const char *t = p;  // the value's first byte
  if (t == q) {       // none has come: the whitespace before it
    do
      if (!got()) return r;
    while (sp(c));
    t = q + r - 1;
    if (!sign(c) && !dg(c)) return r;  // no value: bad() reads what its message shows
  }
  // Its digits so far, not past the range: get() would have taken the value (see whole()).
  std::uint64_t v = 0, m = most(*t == '-');
  for (const char *k = t + sign(*t); k < q + r; ++k) v = v * 10 + (*k - '0');
  while (got() && dg(c) && (v = v * 10 + (c - '0')) <= m) {
  }
  return r;
}

// Sets up standard input as the reader takes it, and makes running out of
// memory one line and status 1 (std::map's new calls the handler), not an abort.
static void setup() {
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);  // text mode would drop CRs and stop at a Ctrl-Z byte
#endif
  std::ios::sync_with_stdio(false);  // libstdc++: std::cin reads fd 0 itself, a block at a time
  // libc++ reads a pipe through stdin, a byte at a time (see live()): let each
  // read() of stdin take up to 16 KiB, not one 4 KiB block (fread() of a file
  // would copy through a buffer as large as its requests). A C stream takes a
  // buffer only before its first read, so here, before any; a library whose
  // std::cin never reads through stdin never touches it.
  static char SB[1 << 14];
  std::setvbuf(stdin, SB, _IOFBF, sizeof SB);
  std::set_new_handler([] { die("out of memory"); });
}

// Appends at least one byte to B, or learns that the input has ended. The
// bytes [keep, e) are kept, keep <= p: the bytes before p are parsed, but a
// message may still show them. They move to the front of B, p with them, but
// where live() reads a value at a time they stay while TAIL bytes of room are
// left. Returns where keep went. `run`: a value is still to come (see live()).
static const char *fill(const char *keep, bool run) {
  if (way != LIVE || B + SZ - e < TAIL) {
    std::size_t n = e - keep;
    std::memmove(B, keep, n);
    p = B + (p - keep), e = B + n, keep = B;
  }
  std::size_t room = B + SZ - e, r = 0;
  bool end = false;  // a reader met the end, or an error
  if (way == HAND) r = hand(e, room, end);
  if (way == FILED) r = filed(e, room), end = r < room;
  if (way == LIVE) r = live(e, room, run, end);
  // libc++ and MSVC read through stdin, whose error flag is the only trace of a read error
  if ((end || !r) && (std::cin.bad() || std::ferror(stdin))) die("read error: %s", why());
  ended = end || !r;
  if (r) nl = e[r - 1] == '\n';
  e += r;
  std::memset(e, 0, PAD);
  return keep;
}

// Gives back what was read past the last value, so that runs can share a file.
static void giveBack() {
  if (p == e) return;
  if (way == HAND) std::cin.seekg(p - e, std::ios::cur);  // where the stream can seek
  if (way == FILED) std::fseek(stdin, p - e, SEEK_CUR);
}

// Says whether the token at p can be parsed: a byte that ends it has
// arrived, the input has ended, or its digits are already past every int, so
// that no byte to come can change its verdict (bad() then waits for what its
// message shows).
static bool whole() {
  if (p == e) return ended;
  const char *d = p + sign(*p), *q = d;
  while (dg(*q)) ++q;  // the sentinel stops this at e
  if (q < e || ended) return true;
  std::uint64_t v = 0, m = most(*p == '-');  // cut by e: are its digits past the range?
  while (d < q && v <= m) v = v * 10 + (*d++ - '0');
  return v > m;
}

// Returns bytes q[0..7] as a number, q[0] the lowest: one load where the
// machine is little-endian (the test folds to a constant), byte by byte elsewhere.
static std::uint64_t word(const char *q) {
  std::uint64_t x, one = 1;
  unsigned char lo;
  std::memcpy(&x, q, 8), std::memcpy(&lo, &one, 1);
  if (lo) return x;
  auto by = [q](int j) { return std::uint64_t((unsigned char)q[j]) << 8 * j; };
  return by(0) | by(1) | by(2) | by(3) | by(4) | by(5) | by(6) | by(7);
}

// Counts how many of the 8 input bytes in x, from the first (its lowest
// byte), are digits, eight at once as fast number parsers do: a byte c is a
// digit when the high nibbles of c and of c + 6 are both 3. A carry out of a
// byte only disturbs the bytes after it, which do not count.
static int digits(std::uint64_t x) {
  const std::uint64_t F = 0xF0F0F0F0F0F0F0F0;
  std::uint64_t m = ((x & F) | ((x + 0x0606060606060606) & F) >> 4) ^ 0x3333333333333333;
  return m ? ctz(m) >> 3 : 8;
}

// Returns the value of the first d (1 to 8) digits of x. They are shifted up
// until the last of them is the top byte, so that the emptied low bytes act as
// leading zeros; then neighbours merge: pairs (* 10), quads (* 100), the octet (* 10^4).
static std::uint64_t value(std::uint64_t x, int d) {
  x = (x & 0x0F0F0F0F0F0F0F0F) << (64 - 8 * d);
  x = (x * 10 + (x >> 8)) & 0x00FF00FF00FF00FF;
  x = (x * 100 + (x >> 16)) & 0x0000FFFF0000FFFF;
  return (x * 10000 + (x >> 32)) & 0xFFFFFFFF;
}

// Called when the digits of the token at s reach e: keeps its first bytes for
// a message (get() began it with TAIL of them in B, as it has no end there),
// and reads on through the rest, x so far, but never past a digit past every int.
static std::uint64_t rest(const char *&s, std::uint64_t x, bool neg) {
  while (!ended && p == e && x <= most(neg)) {
    if (s != TOK) std::memcpy(TOK, s, sizeof TOK), s = TOK;
    fill(p, false);
    for (; dg(*p); ++p) x = std::min<std::uint64_t>(x * 10 + (*p - '0'), 1ull << 32);
  }
  return x;
}

// Reads the next int of the input; `w` and `i` name it in a message.
inline int get(const char *w, int i) {
  for (;;) {  // skip whitespace, counting lines; refill only where the value is cut
    for (; unsigned c = WS[(unsigned char)*p]; ++p) lines += c >> 1;
    if (e - p >= TAIL || whole()) break;
    fill(p, true);
  }
  if (p == e) ends(w, i);
  const char *s = p;  // the token, for a message
  // Both words are loaded before the sign is known, which keeps the sign
  // test off the chain of loads from one token to the next.
  std::uint64_t x = word(p), y = word(p + 1);
  bool neg = (x & 0xFF) == '-', sg = neg | ((x & 0xFF) == '+');  // sign(), from neg: less work
  x = sg ? y : x;
  p += sg;
  int d = digits(x);
  if (!d) bad(w, i, s, "not an integer");
  x = value(x, d);
  p += d;
  if (d == 8) {  // all 8 were digits: on through the rest; x stops at 2^32, past every int
    for (; dg(*p); ++p) x = std::min<std::uint64_t>(x * 10 + (*p - '0'), 1ull << 32);
    if (p == e && !ended) x = rest(s, x, neg);
  }
  if (x > most(neg)) bad(w, i, s, "out of the range of int");
  return int(neg ? -(long long)x : (long long)x);  // exact, -2^31 included
}

// The reason of the last failed call, from errno.
static const char *why() {
#ifdef _MSC_VER
#pragma warning(suppress : 4996)  // std::strerror is standard C++; MSVC would warn (C4996)
#endif
  return std::strerror(errno);
}

// Fails: writes one line on stderr, "tally: " and the message, at once, so that
// runs sharing stderr never mix their lines; exits with status 1, nothing on stdout.
static void die(const char *f, ...) {
  static const char who[] = "tally: ";
  const int h = sizeof who - 1;
  char m[256];
  std::memcpy(m, who, h);
  std::va_list ap;
  va_start(ap, f);
  int len = std::vsnprintf(m + h, sizeof m - h, f, ap);  // cut to fit
  va_end(ap);
  len = h + std::min(std::max(len, 0), int(sizeof m) - h - 1);  // and the last byte for \n
  m[len++] = '\n';
  std::fwrite(m, 1, len, stderr);
  std::exit(1);
}

// Returns, quoted, up to SHOW bytes of [s, t) that make the token at s, with
// "..." if it is cut; bytes other than printable ASCII, and " and \, become
// \xNN: a message never echoes raw input.
static const char *show(const char *s, const char *t) {
  static char o[1 + 4 * SHOW + 3 + 2];  // ", SHOW bytes of 4 at most, ..., " and NUL
  char *q = o;
  *q++ = '"';
  int i = 0;
  for (; s + i < t && !sp(s[i]) && i < SHOW; ++i) {
    unsigned char c = s[i];
    if (c > ' ' && c < 127 && c != '"' && c != '\\') *q++ = c;
    else q += std::snprintf(q, 5, "\\x%02x", c);
  }
  if (s + i < t && !sp(s[i])) std::memcpy(q, "...", 3), q += 3;
  *q++ = '"', *q = 0;
  return o;
}

// Returns the name of a value for a message: w, or "w of point i" for i > 0.
static const char *name(const char *w, int i) {
  static char nm[32];
  if (i) std::snprintf(nm, sizeof nm, "%s of point %d", w, i);
  else std::snprintf(nm, sizeof nm, "%s", w);
  return nm;
}

// Fails because the input ended before the value that w and i name. The
// message names the input's last line, the one that holds its last byte.
static void ends(const char *w, int i) {
  die("line %lld: input ends before %s", lines + !nl, name(w, i));
}

// Fails because the token at s (in B, or its first bytes in TOK) is not a
// value; `fault` says why.
static void bad(const char *w, int i, const char *s, const char *fault) {
  // Show the token as the whole input would: wait for its first SHOW + 1 bytes or its end.
  while (s != TOK && !ended && e - s < SHOW + 1 && std::none_of(s, (const char *)e, sp))
    s = fill(s, false);
  die("line %lld: %s: %s is %s", lines + 1, name(w, i), show(s, s == TOK ? TOK + sizeof TOK : e),
      fault);
}
