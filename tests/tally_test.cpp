// Black-box tests: every case runs the built tally on an input and checks its
// stdout, stderr and exit status.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "model.h"

namespace {

using model::Pt;
using model::Result;
using model::slurp;

// The program under test: $TALLY_BIN, else the one built here; run behind
// $TALLY_EMULATOR (words split at spaces) when that is set.
const std::string kBin = std::getenv("TALLY_BIN") ? std::getenv("TALLY_BIN") : TALLY_BIN;
const std::string kEmu = std::getenv("TALLY_EMULATOR") ? std::getenv("TALLY_EMULATOR") : "";

// A Windows build (run under wine): its stderr is in text mode, so the one
// line of a message ends in CR LF there, the platform's convention.
const bool kWindows = kBin.size() > 4 && kBin.compare(kBin.size() - 4, 4, ".exe") == 0;

// r with the CR LF of a Windows message taken as LF; nothing else is forgiven.
Result native(Result r) {
  std::size_t n = r.err.size();
  if (kWindows && n >= 2 && r.err.compare(n - 2, 2, "\r\n") == 0) r.err.erase(n - 2, 1);
  return r;
}

// The words that start tally.
std::vector<std::string> command() {
  std::vector<std::string> v;
  std::istringstream w(kEmu);
  for (std::string s; w >> s;) v.push_back(s);
  v.push_back(kBin);
  return v;
}

// A scratch folder of this process, removed at exit.
struct Scratch {
  std::string d = testing::TempDir() + "tally-test-XXXXXX";
  Scratch() {
    if (!mkdtemp(d.data())) std::abort();
    d += '/';
  }
  ~Scratch() { std::filesystem::remove_all(d); }
};

std::string dir() {
  static Scratch s;
  return s.d;
}

void spit(const std::string &path, const std::string &data) {
  std::ofstream f(path, std::ios::binary);
  f << data;
  ASSERT_TRUE(f.good());
}

// tally always writes an answer or a message, and nothing on stderr but one
// line of its own; nothing at all, or a line that is not tally's (wine's, or
// its loader's, seen at exit on a loaded machine), means that wine did not
// run it cleanly.
bool wineFailed(const Result &r) {
  if (r.out.empty() && r.err.empty()) return true;
  std::istringstream lines(r.err);
  for (std::string l; std::getline(lines, l);)
    if (l.rfind("tally: ", 0) != 0) return true;
  return false;
}

// Runs tally with `input` as its standard input (a regular file); under wine,
// once more where wine failed.
Result run(const std::string &input, std::vector<std::string> args = {}) {
  const std::string in = dir() + "in";
  spit(in, input);
  std::vector<std::string> argv = command();
  argv.insert(argv.end(), args.begin(), args.end());
  Result r = model::run(argv, in, dir() + "out", dir() + "err");
  if (kWindows && wineFailed(r)) {
    std::printf("note: wine gave status %d and \"%s\"; run again\n", r.code, r.err.c_str());
    r = model::run(argv, in, dir() + "out", dir() + "err");
  }
  return native(r);
}

// Runs a shell command in which `$E "$T"` starts tally; stdout and stderr of
// the command are captured.
Result sh(const std::string &cmd) {
  const std::string out = dir() + "out", err = dir() + "err";
  std::string full =
      "E='" + kEmu + "' T='" + kBin + "'; { " + cmd + "; } >'" + out + "' 2>'" + err + "'";
  int st = std::system(full.c_str());
  return native({slurp(out), slurp(err), model::status(st)});
}

void expectRejected(const Result &r, const std::string &what) {
  EXPECT_EQ(r.code, 1) << what;
  EXPECT_EQ(r.out, "") << what;
  EXPECT_EQ(r.err.rfind("tally: ", 0), 0u) << what << ": " << r.err;
  ASSERT_FALSE(r.err.empty()) << what;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << what << ": not one line: " << r.err;
}

// --- valid instances -------------------------------------------------------

struct Case {
  const char *what, *input, *out;
};

TEST(Valid, Table) {
  const Case cases[] = {
      {"worked example", "0 0 3 1 1 2 2 -1 -1", "2"},
      {"opposite rays off the axes differ", "0 0 2 1 2 -1 -2", "1"},
      {"one ray, several multiples", "0 0 4 1 2 2 4 3 6 -1 -2", "3"},
      {"both axes, both sides", "5 5 4 5 8 5 1 9 5 0 5", "2"},
      {"y axis from both sides wins", "0 0 5 0 3 0 -4 4 0 -5 0 0 -7", "3"},
      {"x axis from both sides wins", "0 0 5 -1 0 0 3 4 0 -5 0 1 1", "3"},
      {"quadrants stay apart", "0 0 4 2 3 -2 3 2 -3 -2 -3", "1"},
      {"n = 0", "3 4 0", "0"},
      {"negative n reads nothing", "3 4 -5 junk", "0"},
      {"most negative n", "3 4 -2147483648", "0"},
      {"data after the last pair is not read", "0 0 1 1 1 abc 99999999999999", "1"},
      {"text glued to the last value", "0 0 1 1 1abc", "1"},
      {"5-3 is two values", "0 0 2 5-3 10-6", "2"},
      {"plus signs and leading zeros", "+0 -0 +02 +0002 0004 01 2", "2"},
      {"every kind of whitespace", "\t0\v0\f2\r\n1 1\r\n 2\t2\r\n", "2"},
      {"large components", "0 0 4 65536 65536 1 1 100000 200000 1 2", "2"},
      {"offsets at the edge of the domain, axis", "-1 5 2 -2147483648 5 2147483646 5", "2"},
      {"offsets at the edge of the domain, diagonal",
       "0 0 3 2147483647 -2147483647 -2147483647 2147483647 1 -1", "2"},
      {"most negative reference point", "-2147483648 -2147483648 2 -2147483647 -2147483647 -1 -1",
       "2"},
      {"largest coordinates", "2147483647 2147483647 2 0 0 1 1", "2"},
      {"coprime components", "0 0 3 3 5 6 10 5 3", "2"},
      {"exact end of input, no separator", "0 0 1 7 7", "1"},
  };
  for (const Case &c : cases) {
    Result r = run(c.input);
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(r.code, 0) << c.what;
  }
}

TEST(Valid, AllOnOneRayGivesN) {
  std::string in = "-3 7 1000\n";
  for (int k = 1; k <= 1000; ++k)
    in += std::to_string(-3 + 2 * k) + ' ' + std::to_string(7 - 5 * k) + '\n';
  EXPECT_EQ(run(in).out, "1000");
}

TEST(Valid, ArgumentsAreIgnored) {
  Result r = run("0 0 3 1 1 2 2 -1 -1", {"--help", "-n", "5"});
  EXPECT_EQ(r.out, "2");
  EXPECT_EQ(r.code, 0);
}

// Each bundled instance gives the answer stored next to it, as a judge's
// answer file holds it: the count and a line break.
TEST(Valid, BundledExamples) {
  EXPECT_EQ(run(slurp(EXAMPLES "/road.txt")).out, "2");
  EXPECT_EQ(run(slurp(EXAMPLES "/axes.txt")).out, "3");
  int n = 0;
  for (const auto &f : std::filesystem::directory_iterator(EXAMPLES)) {
    std::filesystem::path in = f.path(), ans = in;
    if (in.extension() != ".txt") continue;
    ans.replace_extension(".ans");
    ASSERT_TRUE(std::filesystem::exists(ans)) << in << " has no answer next to it";
    Result r = run(slurp(in.string()));
    EXPECT_EQ(r.out + "\n", slurp(ans.string())) << in;
    EXPECT_EQ(r.code, 0) << in << ": " << r.err;
    ++n;
  }
  EXPECT_GE(n, 3);
}

// `head`, spaces, then `tok` ending `shift` bytes past the end of the first
// 64 KiB that tally reads, then `tail`: the buffer's end cuts tok for a shift
// between 1 and the size of tok less one.
std::string cutAt(const std::string &head, const std::string &tok, int shift,
                  const std::string &tail) {
  return head + std::string((1 << 16) + shift - head.size() - tok.size(), ' ') + tok + tail;
}

// Long values of x0 cut by the end of the first 64 KiB read at every byte of
// their digits, with either sign: the digits after the cut still count, so
// the one point equals the reference point.
TEST(Rejected, ValuesCutByTheBufferEnd) {
  for (std::string v : {"-2147483648", "+2147483647", "1234567890"}) {
    std::string tok = v.substr(0, v[0] == '-' || v[0] == '+') + std::string(60, '0') +
                      v.substr(v[0] == '-' || v[0] == '+');
    for (int shift = -1; shift <= 12; ++shift) {
      std::string in = cutAt("", tok, shift, " 5 1 " + v + " 5");
      EXPECT_EQ(model::differs(run(in), model::expected(in)), "") << tok << ", " << shift;
    }
  }
}

// Tokens and whitespace runs longer than the reader's buffer.
TEST(Valid, LongTokensAndGaps) {
  const std::string zeros(200000, '0'), gap(200000, ' ');
  EXPECT_EQ(run("0 0 2 " + zeros + "1 " + zeros + "1 -" + zeros + "2 -02").out, "1");
  EXPECT_EQ(run("0 0 2 1 1" + gap + "\n" + gap + "2\t2").out, "2");
  EXPECT_EQ(run("0 0 1 +" + zeros + "2147483647 -" + zeros + "2147483647").out, "1");
}

// --- bad instances -----------------------------------------------------------

TEST(Rejected, Table) {
  const Case cases[] = {
      {"empty input", "", "line 1: input ends before x0"},
      {"only blanks", " \n\t\n", "line 2: input ends before x0"},
      {"ends before y0", "0", "line 1: input ends before y0"},
      {"ends before n", "0 0\n", "line 1: input ends before n"},
      {"ends before a point", "0 0 2\n1 1\n", "line 2: input ends before x of point 2"},
      {"... with no line break at the end", "0 0 2\n1 1", "line 2: input ends before x of point 2"},
      {"... after blank lines", "0 0 2\n1 1\n\n \n", "line 4: input ends before x of point 2"},
      {"ends inside a point", "0 0 1\n1", "line 2: input ends before y of point 1"},
      {"a word", "abc", "line 1: x0: \"abc\" is not an integer"},
      {"a fraction", "0 0 1 .5 1", "line 1: x of point 1: \".5\" is not an integer"},
      {"a lone minus", "0 0 1\n-\n1", "line 2: x of point 1: \"-\" is not an integer"},
      {"two signs", "0 0 1 1 +-1", "line 1: y of point 1: \"+-1\" is not an integer"},
      {"a lone sign at the end", "0 0 1 1 +", "line 1: y of point 1: \"+\" is not an integer"},
      {"one past INT_MAX", "0 0 2147483648",
       "line 1: n: \"2147483648\" is out of the range of int"},
      {"one below INT_MIN", "-2147483649 0 0",
       "line 1: x0: \"-2147483649\" is out of the range of int"},
      {"far too long", "0 0 1\n\n99999999999999999999999 1",
       "line 3: x of point 1: \"999999999999...\" is out of the range of int"},
      {"point equals the reference point", "3 4 2\n1 1\r\n3 4\r\n",
       "line 3: point 2 equals the reference point"},
      {"offset below -(2^31 - 1)", "0 0 1\n-2147483648 0",
       "line 2: point 1: offset (-2147483648, 0) is out of the range -2147483647..2147483647"},
      {"offset above 2^31 - 1", "0 -1 1 5 2147483647",
       "line 1: point 1: offset (5, 2147483648) is out of the range -2147483647..2147483647"},
      {"widest offset", "2147483647 -2147483648 1 -2147483648 2147483647",
       "line 1: point 1: offset (-4294967295, 4294967295) is out of the range "
       "-2147483647..2147483647"},
      {"raw bytes are escaped", "0 0 1 \x01\xff\"\\ 1",
       "line 1: x of point 1: \"\\x01\\xff\\x22\\x5c\" is not an integer"},
      {"Ctrl-Z is a byte like any other", "0 0 1 1 \x1a 2",
       "line 1: y of point 1: \"\\x1a\" is not an integer"},
      {"a long word is cut", "0 0 1 abcdefghijklmn 1",
       "line 1: x of point 1: \"abcdefghijkl...\" is not an integer"},
      {"the longest message: raw bytes only",
       "0 0 1 \x01\x02\x03\x04\x05\x06\x07\x08\x0e\x0f\x10\x11\x12 1",
       "line 1: x of point 1: \"\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\x0e\\x0f\\x10\\x11...\" "
       "is not an integer"},
  };
  for (const Case &c : cases) {
    Result r = run(c.input);
    expectRejected(r, c.what);
    EXPECT_EQ(r.err, std::string("tally: ") + c.out + "\n") << c.what;
  }
  Result r = run(std::string("0 0 1 1 \0 1", 11));
  expectRejected(r, "a NUL byte");
  EXPECT_EQ(r.err, "tally: line 1: y of point 1: \"\\x00\" is not an integer\n");
}

// The bytes just outside the digits ('/' and ':'), their twins with the high
// bit set (0xB0 to 0xB9), NUL, DEL and 0xFF, after 1 to 14 and 20 digits and
// as a token's first byte: the 8-digit step and the digit loop must both stop
// there, as extraction does.
TEST(Rejected, BytesAroundTheDigits) {
  // Bytes whose digit mask has its lowest bit at each place a byte can put it
  // (0: ':' NUL DEL 0xff, 2: 'j', 3: 0xb0 0xb5 0xb9, 4: '/'; 1 is a line
  // break), after 1 to 8 digits: every entry of ctz() that the reader uses.
  const char around[] = {'/', ':', '\xb0', '\xb5', '\xb9', '\0', '\x7f', '\xff', 'j'};
  const std::string digits = "12345678901234567890";
  for (char c : around) {
    std::vector<std::string> inputs = {"0 0 1 " + std::string(1, c) + "1 1",
                                       "0 0 1 1 " + std::string(1, c) + "12345678"};
    for (int k : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}) {
      std::string d = digits.substr(0, k);
      inputs.push_back("0 0 1 " + d + c + " 1");         // a byte glued to x
      inputs.push_back("0 0 2 1 " + d + " 1 " + d + c);  // ... to the last value: 2
      inputs.push_back("0 0 1 1 " + d + c + "9\n");      // ... with a digit after it
    }
    for (const std::string &in : inputs)
      EXPECT_EQ(model::differs(run(in), model::expected(in)), "") << testing::PrintToString(in);
  }
}

// Every byte value between two values, where it may be whitespace (counted as
// a line break or not), a digit, a sign, or the start of a bad token.
TEST(Rejected, EveryByteBetweenTwoValues) {
  for (int b = 0; b < 256; ++b) {
    std::string in = "0 0 1 1" + std::string(1, char(b)) + "x";
    EXPECT_EQ(model::differs(run(in), model::expected(in)), "") << "byte " << b;
  }
}

// Bad tokens of 11 to 14 bytes at the very end of the input: whole, so quoted
// whole up to 12 bytes, with "..." only when longer.
TEST(Rejected, LongBadTokensThatEndTheInput) {
  for (int len = 11; len <= 14; ++len) {
    for (std::string tok :
         {std::string(len, '9'), "-" + std::string(len - 1, '9'),
          "+" + std::string(len - 1, '0') + "x", std::string("abcdefghijklmn").substr(0, len)}) {
      std::string in = "0 0 1 1 " + tok;
      EXPECT_EQ(model::differs(run(in), model::expected(in)), "") << in;
    }
  }
}

// Bad tokens of 11 to 14 bytes that end a few bytes before, at and after the
// end of the first 64 KiB read, where the token is cut: a 12-byte one is shown
// whole, with no "..." for bytes that were not in the buffer.
TEST(Rejected, BadTokensCutByTheBufferEnd) {
  for (int len = 11; len <= 14; ++len) {
    for (int shift = -2; shift <= 2; ++shift) {
      std::string in = cutAt("0 0 1\n", std::string(len, '9'), shift, " 1");
      EXPECT_EQ(model::differs(run(in), model::expected(in)), "") << len << " bytes, " << shift;
    }
  }
}

TEST(Rejected, LongTokenOutOfRangeAcrossRefills) {
  Result r = run("0 0 1\n" + std::string(100000, ' ') + "-" + std::string(100000, '9') + " 1");
  expectRejected(r, "long token");
  EXPECT_EQ(r.err, "tally: line 2: x of point 1: \"-99999999999...\" is out of the range of int\n");
  // Zeros first: the value is still in range where the buffer ends, and its
  // first bytes are kept for the message while the rest is read.
  for (std::string lead : {"", "-", "+"}) {
    r = run("0 0 1 1 " + lead + std::string(100000, '0') + "2147483649 1");
    expectRejected(r, "zeros, then past the range");
    EXPECT_EQ(r.err, "tally: line 1: y of point 1: \"" +
                         (lead + std::string(12, '0')).substr(0, 12) +
                         "...\" is out of the range of int\n");
  }
}

TEST(Rejected, LineNumbersCountAcrossRefills) {
  std::string in = "0 0 40000\n";
  for (int i = 1; i < 40000; ++i) in += std::to_string(i) + " 1\n";
  in += "0 0\n";
  Result r = run(in);
  expectRejected(r, "late bad point");
  EXPECT_EQ(r.err, "tally: line 40001: point 40000 equals the reference point\n");
}

// --- I/O faults --------------------------------------------------------------

TEST(Faults, FullDisk) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
  Result r = sh("echo 0 0 1 1 1 | $E \"$T\" >/dev/full");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "tally: write error: No space left on device\n");
}

TEST(Faults, ClosedOutput) {
  Result r = sh("echo 0 0 1 1 1 | $E \"$T\" >&-");
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.err, "tally: write error: Bad file descriptor\n");
}

// wine maps these errors to EINVAL: a Windows build must still report a read error.
void expectReadError(const Result &r, const std::string &what, const std::string &reason) {
  expectRejected(r, what);
  if (!kWindows) {
    EXPECT_EQ(r.err, "tally: read error: " + reason + "\n");
    return;
  }
  std::printf("note: %s: under wine only \"tally: read error: \" is checked\n", what.c_str());
  EXPECT_EQ(r.err.rfind("tally: read error: ", 0), 0u) << r.err;
}

TEST(Faults, DirectoryAsInput) {
  expectReadError(sh("$E \"$T\" </"), "directory as input", "Is a directory");
}

TEST(Faults, ClosedInput) {
  expectReadError(sh("$E \"$T\" <&-"), "closed input", "Bad file descriptor");
}

TEST(Faults, EndlessInputAfterTheLastPair) {
  Result r = sh("{ echo 0 0 3; yes '2 2'; } | timeout 20 $E \"$T\"");
  EXPECT_EQ(r.out, "3");
  EXPECT_EQ(r.code, 0);
  EXPECT_EQ(r.err, "");
}

// A value that never ends but is past the range after 10 digits: the
// message as soon as 13 bytes of it are in.
TEST(Faults, EndlessDigits) {
  Result r = sh("{ printf '0 0 1 '; tr '\\0' 9 </dev/zero; } | timeout 20 $E \"$T\"");
  EXPECT_EQ(r.err, "tally: line 1: x of point 1: \"999999999999...\" is out of the range of int\n");
  EXPECT_EQ(r.code, 1);
}

// A file that reports its size as 0 but holds bytes, as those under /proc do:
// the size is only a hint, and the end is where a read finds nothing.
TEST(Faults, FileWhoseSizeLies) {
  if (!std::filesystem::exists("/proc/self/cmdline")) GTEST_SKIP() << "no /proc on this system";
  Result r =
      sh("bash -c 'exec -a \" 0 0 3 1 1 2 2 -1 -1 0 0 1 5 5 \" sleep 10' & k=$!; sleep 0.2;"
         " { dd bs=1 count=1 of=/dev/null 2>/dev/null; $E \"$T\"; } </proc/$k/cmdline;"
         " s=$?; kill $k; exit $s");
  EXPECT_EQ(r.out, "2");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, 0);
}

// Cut inside values and after a sign: "22" arrives as "2" and "2".
TEST(Faults, InputFromAPipeInSmallPieces) {
  Result r =
      sh("{ printf '0 0 3 1'; sleep 0.1; printf ' 1 2'; sleep 0.1; printf '2 22 -'; sleep 0.1;"
         " printf '1 -1'; } | $E \"$T\"");
  EXPECT_EQ(r.out, "2");
  EXPECT_EQ(r.code, 0) << r.err;
}

// Little memory and many distinct keys: std::map cannot grow, and tally says
// so in one line with status 1, as for any other failure, never an abort.
TEST(Faults, OutOfMemory) {
  if (!kEmu.empty()) GTEST_SKIP() << "a limit on the address space would bind the emulator too";
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
  if (std::getenv("TALLY_SANITIZED"))  // $TALLY_BIN is built with AddressSanitizer
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#if defined(__APPLE__)
  GTEST_SKIP() << "macOS takes a limit on the address space but does not enforce it";
#endif
  if (std::system("ulimit -v 60000 2>/dev/null"))
    GTEST_SKIP() << "this shell cannot limit the address space (ulimit -v)";
  std::string in = "0 0 2000000\n";
  for (int k = 1; k <= 2000000; ++k) in += std::to_string(k) + " 1\n";
  spit(dir() + "many", in);
  Result r = sh("ulimit -v 60000; $E \"$T\" <'" + dir() + "many'");
  expectRejected(r, "out of memory");
  EXPECT_EQ(r.err, "tally: out of memory\n");
}

// --- input that arrives while tally runs --------------------------------------

// A pipe whose ends no child inherits but by dup2, made with POSIX calls alone
// (pipe2 is Linux's).
bool pipeOf(int fd[2], bool nonblocking = false) {
  if (pipe(fd)) return false;
  for (int k = 0; k < 2; ++k) {
    fcntl(fd[k], F_SETFD, FD_CLOEXEC);
    if (nonblocking) fcntl(fd[k], F_SETFL, fcntl(fd[k], F_GETFL) | O_NONBLOCK);
  }
  return true;
}

// Runs tally with the descriptor `in` as its standard input, while this
// process holds `w`, the writer's end: writes `chunks` to w one at a time,
// `pause` apart, then waits up to 5 s for tally to finish with w still open.
// w is closed afterwards if `close_after`; `in` is closed here.
Result live(int in, int w, const std::vector<std::string> &chunks, std::chrono::milliseconds pause,
            bool close_after = false) {
  int o[2], er[2];
  if (!pipeOf(o) || !pipeOf(er)) return {"", "pipe failed", model::kTimedOut};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, in, 0);
  posix_spawn_file_actions_adddup2(&fa, o[1], 1);
  posix_spawn_file_actions_adddup2(&fa, er[1], 2);
  std::vector<std::string> words = command();
  std::vector<char *> argv;
  for (std::string &word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  close(in), close(o[1]), close(er[1]);
  if (rc != 0) return {"", "spawn failed", model::kTimedOut};

  struct sigaction ign = {}, old = {};  // a rejection may close the pipe under a write
  ign.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ign, &old);
  for (const std::string &c : chunks) {
    if (write(w, c.data(), c.size()) != ssize_t(c.size())) break;
    std::this_thread::sleep_for(pause);
  }
  sigaction(SIGPIPE, &old, nullptr);
  if (close_after) close(w);

  Result r{"", "", 0};
  pollfd fds[2] = {{o[0], POLLIN, 0}, {er[0], POLLIN, 0}};
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  for (int open = 2; open;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0 || poll(fds, 2, int(left.count())) <= 0) break;  // reap kills it
    for (int k = 0; k < 2; ++k) {
      if (fds[k].fd < 0 || !fds[k].revents) continue;
      char buf[4096];
      ssize_t n = read(fds[k].fd, buf, sizeof buf);
      if (n > 0) (k ? r.err : r.out).append(buf, n);
      else fds[k].fd = -1, --open;
    }
  }
  r.code = model::reap(pid, std::chrono::seconds(1));
  close(o[0]), close(er[0]);
  return native(r);
}

Result livePipe(const std::vector<std::string> &chunks, std::chrono::milliseconds pause,
                bool close_after = false) {
  int fd[2];
  if (!pipeOf(fd)) return {"", "pipe failed", model::kTimedOut};
  Result r = live(fd[0], fd[1], chunks, pause, close_after);
  if (!close_after) close(fd[1]);
  return r;
}

using std::chrono_literals::operator""ms;

// The writer keeps its end open: the answer must come from the instance alone.
TEST(Live, AnswersWhileTheWriterWaits) {
  Result r = livePipe({"0 0 3 1 1 2 2 -1 -1\n"}, 0ms);
  EXPECT_EQ(r.out, "2");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, 0);
}

// "... 2 1" then "0 10": the second x is 10, not 1.
TEST(Live, ValueSplitAcrossWrites) {
  Result r = livePipe({"0 0 2 2 2 1", "0 10\n"}, 200ms);
  EXPECT_EQ(r.out, "2");
  EXPECT_EQ(r.code, 0) << r.err;
}

// Bytes arriving one at a time give what the same bytes in a file give,
// rejections included; every value is ended by a byte, as the writer waits.
TEST(Live, ByteByByteAsFromAFile) {
  const char *inputs[] = {
      "0 0 3 1 1 2 2 -1 -1\n",
      "+0 -0 +02 +0002 0004 01 2 ",
      "0 0 2 5-3 10-6\n",
      "0 0 1 1 1abc",
      "0 0 1 +000000000000000000002147483647 -2147483647\n",
      "0 0 1 abcdefghijklmnop 1",
      "0 0 1 1 +-1 ",
      "0 0 1 -99999999999999 1",
      "0 0 1 -999999999999999999999999999999999 1",
      "0 0 1\n\n2147483648 1",
      "3 4 2\n1 1\r\n3 4\r\n",
  };
  for (const char *in : inputs) {
    std::vector<std::string> bytes;
    for (const char *c = in; *c; ++c) bytes.push_back(std::string(1, *c));
    Result got = livePipe(bytes, 1ms), want = run(in);
    EXPECT_EQ(got.out, want.out) << in;
    EXPECT_EQ(got.err, want.err) << in;
    EXPECT_EQ(got.code, want.code) << in;
    EXPECT_EQ(model::differs(got, model::expected(in)), "") << in;
  }
}

// Instances whose verdict the bytes below decide, one of each kind of message
// and answers that need no end of input: n is large, so a reader that waits
// for as many bytes as a valid rest of the instance would hold waits too long.
const char *const kDecided[] = {
    "0 0 9 0 0 ",                            // a point equals the reference point
    "0 0 9 abcdefghijklmnop",                // 13 bytes of a bad token are enough
    "0 0 9 x1234567890123456",               // ... also where it goes on in digits
    "0 0 9 1 2 x ",                          // not an integer
    "0 0 9 1 1 2 2 3 3x ",                   // ... glued to the value before it
    "0 0 9 1 +-1 ",                          // two signs
    "0 0 9 1 - ",                            // a lone sign
    "0 0 9 1 \x01\x1b ",                     // control bytes
    "0 0 9 -2147483648 2 ",                  // offset out of range
    "0 0 9 1 2147483648 ",                   // value out of range
    "0 0 2147483647 99999999999999999999 ",  // far out of range
    "0 0 1 99999999999999",                  // ... and no byte after its digits:
    "0 0 -99999999999999",                   //   13 bytes past the range decide it
    "0 0 1 1 -0000000000002147483649",       //   ... past it at its last digit
    "0 0 1 +002147483648",                   //   ... one past INT_MAX, after a plus
    "0 0 1 0002147483648",                   //   ... and with no sign
    "0 0 1 1000000000000",                   //   ... its first digit the only one not 0
    "0 0 1 -0 0002147483648",                //   ... after a value with a minus
    "0 0 -5 ",                               // n <= 0: the answer 0
    "0 0 2 1 1 2 2\n",                       // the answer 2
    "0 0 2 1 1 2 2-",                        // ... ended by a sign
};

// The writer keeps its end open after the bytes that decide the verdict.
TEST(Live, VerdictWhileTheWriterWaits) {
  for (const char *in : kDecided)
    EXPECT_EQ(model::differs(livePipe({in}, 0ms), model::expected(in)), "")
        << testing::PrintToString(in);
}

// Through a pipe, in pieces of 4 KiB: tokens and gaps longer than the
// reader's buffer, and a value past the range whose digits the end of the
// buffer cuts at each of its bytes, with the writer holding the pipe open
// after its 13th byte, which completes the message.
TEST(Live, LongTokensAndCutsThroughAPipe) {
  const std::string zeros(100000, '0'), gap(100000, ' ');
  std::vector<std::string> inputs = {"0 0 2 " + zeros + "1 " + zeros + "1 -" + zeros + "2 -02\n",
                                     "0 0 2 1 1" + gap + "\n" + gap + "2\t2\n",
                                     "0 0 1" + gap.substr(0, 70000) + "1 1\n",
                                     "0 0 1 1 -" + zeros + "2147483649 "};
  for (int shift = 0; shift <= 12; ++shift)
    inputs.push_back(cutAt("0 0 1", "-214748364899", shift, ""));
  for (const std::string &in : inputs) {
    std::vector<std::string> pieces;
    for (std::size_t a = 0; a < in.size(); a += 4096) pieces.push_back(in.substr(a, 4096));
    EXPECT_EQ(model::differs(livePipe(pieces, 0ms), model::expected(in)), "")
        << in.size() << " bytes, ending " << testing::PrintToString(in.substr(in.size() - 20));
  }
}

// A value of 13 bytes, past the range at its last digit, whose digits the
// end of a small buffer (the 65- and 128-byte builds) cuts at each of its
// bytes, with the writer holding the pipe open after it: the digits before
// the cut count as much as those after it.
TEST(Live, ValuesCutByASmallBuffer) {
  // The gaps that put a cut in the value: 54-61 and 119-126 with 65 bytes, 111-118 with 128.
  for (auto [from, to] : {std::pair{50, 65}, std::pair{108, 128}})
    for (int gap = from; gap <= to; ++gap)
      for (const char *v : {"0002147483648", "-002147483649"}) {
        std::string in = "0 0 1" + std::string(gap, ' ') + v;  // a fault waits 5 s: stop at one
        ASSERT_EQ(model::differs(livePipe({in}, 0ms), model::expected(in)), "")
            << gap << " spaces, then " << v;
      }
}

// A bad token is shown once its first 13 bytes are in, even if it goes on
// later: the writer holds the pipe open after them.
TEST(Live, BadTokenNeedsOnly13Bytes) {
  Result r = livePipe({"0 0 1 abcdefghijklm"}, 0ms);
  EXPECT_EQ(r.err, "tally: line 1: x of point 1: \"abcdefghijkl...\" is not an integer\n");
  EXPECT_EQ(r.code, 1);
}

// A terminal, opened as tally's standard input; m is the typist's end.
bool terminal(int &m, int &s) {
  m = posix_openpt(O_RDWR | O_NOCTTY);
  if (m < 0 || grantpt(m) || unlockpt(m)) return false;
  fcntl(m, F_SETFD, FD_CLOEXEC);
  s = open(ptsname(m), O_RDWR | O_NOCTTY | O_CLOEXEC);
  return s >= 0;
}

// A person typing at a terminal gets the answer after the last line, and a
// message after the line that decides it.
TEST(Live, Terminal) {
  if (kWindows) GTEST_SKIP() << "wine puts a terminal in raw mode, where only CR ends a line";
  int m, s;
  ASSERT_TRUE(terminal(m, s));
  Result r = live(s, m, {"0 0 2\n", "1 1\n", "-3 -3\n"}, 100ms);
  close(m);
  EXPECT_EQ(r.out, "1");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.code, 0);
  for (const char *in : kDecided) {
    ASSERT_TRUE(terminal(m, s));
    std::string line = std::string(in) + "\n";
    r = live(s, m, {line}, 0ms);
    close(m);
    EXPECT_EQ(model::differs(r, model::expected(line)), "") << testing::PrintToString(line);
  }
}

// An end of input typed ahead (Ctrl-D at the start of a line, then more
// lines) ends the input there, as when it is typed after tally has read the
// lines before it.
TEST(Live, TerminalEndTypedAhead) {
  if (kWindows) GTEST_SKIP() << "wine puts a terminal in raw mode, where only CR ends a line";
  int m, s;
  ASSERT_TRUE(terminal(m, s));
  const std::string typed =
      "0 0 2\n1 1\n\x04"
      "2 2\n";
  ASSERT_EQ(write(m, typed.data(), typed.size()), ssize_t(typed.size()));
  Result r = live(s, m, {}, 0ms);
  close(m);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "tally: line 2: input ends before x of point 2\n");
  EXPECT_EQ(r.code, 1);
}

// Runs tally on a non-blocking pipe that holds `in`, the writer's end open.
Result nonBlocking(const std::string &in) {
  int fd[2];
  if (!pipeOf(fd, true)) return {"", "pipe failed", model::kTimedOut};
  if (write(fd[1], in.data(), in.size()) != ssize_t(in.size()))
    return close(fd[0]), close(fd[1]), Result{"", "write failed", model::kTimedOut};
  Result r = live(fd[0], fd[1], {}, std::chrono::milliseconds(0));
  close(fd[1]);
  return r;
}

// A parent may leave standard input non-blocking: the verdict when the bytes
// that decide it are there, else a clean read error, never a hang.
TEST(Live, NonBlockingInput) {
  if (kWindows) GTEST_SKIP() << "wine waits on an O_NONBLOCK pipe";
  std::vector<std::string> inputs(std::begin(kDecided), std::end(kDecided));
  inputs.push_back("0 0 3 1 1 2 2 -1 -1\n");
  for (const std::string &in : inputs)
    EXPECT_EQ(model::differs(nonBlocking(in), model::expected(in)), "")
        << testing::PrintToString(in);
  for (std::string in : {"", "0 0 3 1 1 2"}) {  // the rest is still on its way
    Result r = nonBlocking(in);
    EXPECT_EQ(r.out, "") << in;
    EXPECT_EQ(r.err, "tally: read error: Resource temporarily unavailable\n") << in;
    EXPECT_EQ(r.code, 1) << in;
  }
}

// Runs one after another on one open file each take their own instance, as
// with head: tally leaves the offset just past the last value it used, from
// the start of the file and from a later offset. The command reads the file
// on its standard input.
TEST(Live, RunsShareOneFile) {
  std::string big = "0 0 20000\n";
  for (int k = 1; k <= 20000; ++k) big += std::to_string(k) + ' ' + std::to_string(-k) + '\n';
  const std::string two = "$E \"$T\"; echo; $E \"$T\"; echo; cat", one = "$E \"$T\"; cat",
                    skip1 = "dd bs=1 count=1 of=/dev/null 2>/dev/null; ";
  const struct {
    const char *what;
    std::string cmd, input, out;
  } cases[] = {
      {"short", two, "0 0 3 1 1 2 2 -1 -1\n0 0 1 5 5\n", "2\n1\n\n"},
      {"n <= 0", two, "3 4 -5 0 0 2 1 1 2 2 rest", "0\n2\n rest"},
      {"longer than the buffer", two, big + "0 0 2 1 2 2 4\n", "20000\n2\n\n"},
      {"short, then longer than the buffer", two, "0 0 2 1 2 2 4\n" + big, "2\n20000\n\n"},
      {"CR LF line ends", two, "0 0 3 1 1 2 2 -1 -1\r\n0 0 2\r\n5 5\r\n-3 -3\r\n", "2\n1\n\r\n"},
      {"a sign ends the last value", two, "0 0 1 1 1-5 0 0 rest", "1\n0\n rest"},
      {"one run, then the rest", one, "0 0 1 1 1 rest", "1 rest"},
      {"one run, then the rest, CR LF", one, "0 0 1\r\n1 1\r\nrest", "1\r\nrest"},
      {"from offset 1", skip1 + "$E \"$T\"", "50 0 2 1 1 2 2", "2"},
      {"from offset 1, then the rest", skip1 + one, "50 0 2 1 1 2 2 tail", "2 tail"},
  };
  for (const auto &c : cases) {
    spit(dir() + "shared", c.input);
    Result r = sh("{ " + c.cmd + "; } <'" + dir() + "shared'");
    EXPECT_EQ(r.out, c.out) << c.what;
    EXPECT_EQ(r.err, "") << c.what;
    EXPECT_EQ(r.code, 0) << c.what;
  }
}

// --- the documents -----------------------------------------------------------

// What the documents show is what tally does: their examples run against it.
// The table of rejected input is in the reference of the command, the table
// of the samples in the students' guide, each in English and in Korean; a
// session of tally may be in any document, and these are those that hold one.
#define DOC(name) SOURCE_DIR "/" name
const char *const kRejections[] = {DOC("docs/tally.md"), DOC("docs/tally.ko.md")};
const char *const kSamples[] = {DOC("docs/learn.md"), DOC("docs/learn.ko.md")};
const char *const kDocuments[] = {DOC("README.md"),     DOC("README.ko.md"),
                                  DOC("docs/learn.md"), DOC("docs/learn.ko.md"),
                                  DOC("docs/tally.md"), DOC("docs/tally.ko.md")};
#undef DOC

// The cells of a Markdown table row, trimmed; a cell in backticks loses them.
std::vector<std::string> cells(const std::string &row, std::vector<bool> *code = nullptr) {
  std::vector<std::string> v;
  std::stringstream in(row);
  for (std::string c; std::getline(in, c, '|');) {
    c.erase(0, c.find_first_not_of(' '));
    c.erase(c.find_last_not_of(' ') + 1);
    bool q = c.size() >= 2 && c.front() == '`' && c.back() == '`';
    if (code) code->push_back(q);
    v.push_back(q ? c.substr(1, c.size() - 2) : c);
  }
  return v;
}

std::vector<std::string> linesOf(const std::string &path) {
  std::vector<std::string> v;
  std::stringstream in(slurp(path));
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// The table of rejected input: each example input gives its message.
TEST(Documents, RejectionTable) {
  for (const char *doc : kRejections) {
    int rows = 0;
    for (const std::string &l : linesOf(doc)) {
      std::vector<bool> q;
      std::vector<std::string> c = cells(l, &q);
      if (l.rfind("| ", 0) != 0 || c.size() < 4 || !q[2] || !q[3] || c[3].rfind("tally: ", 0) ||
          !c[2].rfind("tally", 0))
        continue;
      ++rows;
      Result r = run(c[2]);
      EXPECT_EQ(r.err, c[3] + "\n") << doc << ": " << c[2];
      EXPECT_EQ(r.code, 1) << doc << ": " << c[2];
      EXPECT_EQ(r.out, "") << doc << ": " << c[2];
    }
    EXPECT_GT(rows, 0) << doc << ": no table of rejected input found";
  }
}

// The table of examples: each instance's answer.
TEST(Documents, ExampleAnswers) {
  for (const char *doc : kSamples) {
    int rows = 0;
    for (const std::string &l : linesOf(doc)) {
      std::vector<bool> q;
      std::vector<std::string> c = cells(l, &q);
      if (l.rfind("| ", 0) != 0 || c.size() < 4 || !q[1] || c[1].find(".txt") == std::string::npos)
        continue;
      ++rows;
      EXPECT_EQ(run(slurp(std::string(EXAMPLES) + "/" + c[1])).out, c[3]) << doc << ": " << c[1];
    }
    EXPECT_GT(rows, 0) << doc << ": no table of examples found";
  }
}

// The shell sessions that run tally: blocks of indented lines "$ command",
// each followed by the lines it prints. A block runs in the scratch folder,
// a command at a time.
TEST(Documents, Sessions) {
  const std::string ex = std::string(EXAMPLES) + "/";
  for (const char *doc : kDocuments) {
    std::vector<std::string> ls = linesOf(doc);
    int sessions = 0;
    for (std::size_t i = 0; i < ls.size(); ++i) {
      std::vector<std::pair<std::string, std::string>> block;  // command, what it prints
      for (; i < ls.size() && ls[i].rfind("    ", 0) == 0; ++i)
        if (ls[i].rfind("    $ ", 0) == 0) block.push_back({ls[i].substr(6), ""});
        else if (!block.empty()) block.back().second += ls[i].substr(4) + "\n";
      bool tally = false;
      for (auto &c : block) tally |= c.first.find("build/release/tally") != std::string::npos;
      if (!tally) continue;
      ++sessions;
      for (auto [cmd, want] : block) {
        for (std::size_t at; (at = cmd.find("build/release/tally")) != std::string::npos;)
          cmd.replace(at, 19, "$E \"$T\"");
        for (std::size_t at = 0; (at = cmd.find("examples/", at)) != std::string::npos;)
          cmd.replace(at, 9, ex), at += ex.size();
        Result r = sh("cd '" + dir() + "' && " + cmd);
        while (!r.out.empty() && r.out.back() == '\n') r.out.pop_back();
        while (!want.empty() && want.back() == '\n') want.pop_back();
        EXPECT_EQ(r.out, want) << doc << ": " << cmd;
        EXPECT_EQ(r.err, "") << doc << ": " << cmd;
      }
    }
    EXPECT_GT(sessions, 0) << doc << ": no session that runs tally found";
  }
}

// No other document shows a session of tally, which Sessions would not run:
// the documents are those that the judge package's build reads (DOCUMENTS in
// problem/tools/build.py).
TEST(Documents, NoSessionElsewhere) {
  const std::string build = slurp(SOURCE_DIR "/problem/tools/build.py");
  std::size_t at = build.find("\nDOCUMENTS = (");
  ASSERT_NE(at, std::string::npos) << "no DOCUMENTS in problem/tools/build.py";
  const std::string list = build.substr(at, build.find(')', at) - at);
  int docs = 0;
  for (std::size_t q = list.find('"'); q != std::string::npos; q = list.find('"', q + 1)) {
    std::size_t end = list.find('"', q + 1);
    const std::string name = list.substr(q + 1, end - q - 1), path = SOURCE_DIR "/" + name;
    q = end;
    ++docs;
    if (std::any_of(std::begin(kDocuments), std::end(kDocuments),
                    [&](const char *d) { return path == d; }))
      continue;
    for (const std::string &l : linesOf(path))
      EXPECT_FALSE(l.rfind("    $ ", 0) == 0 && l.find("build/release/tally") != std::string::npos)
          << name << " shows a session of tally: add it to kDocuments: " << l;
  }
  EXPECT_GT(docs, 0) << "no document named in DOCUMENTS";
}

// --- stress against a brute force ------------------------------------------

struct Gen {
  std::mt19937_64 r;
  explicit Gen(unsigned seed) : r(seed) {}
  long long in(long long a, long long b) {
    return std::uniform_int_distribution<long long>(a, b)(r);
  }

  std::string sep() {
    static const char *s[] = {" ", " ", " ", "\n", "\t", "\r\n", "  ", "\v", "\f", " \n\t ", "\r"};
    return s[in(0, 10)];
  }
  std::string num(long long v, bool fancy) {
    std::string d = std::to_string(v < 0 ? -v : v);
    if (fancy && in(0, 5) == 0) d = std::string(in(1, in(0, 9) ? 5 : 90), '0') + d;
    if (v < 0) return "-" + d;
    return (fancy && in(0, 7) == 0 ? "+" : "") + d;
  }

  // One offset drawn from the instance's style; components within the
  // domain and, with (x0, y0), within the range of int.
  bool offset(int style, long long x0, long long y0, const std::vector<Pt> &dirs, Pt &o) {
    const long long M = INT_MAX;
    switch (style) {
      case 0:
        o = {in(-4, 4), in(-4, 4)};
        break;  // many collisions
      case 1:
        o = {in(-1000, 1000), in(-1000, 1000)};
        break;
      case 2: {  // rays and axes
        Pt d = dirs[in(0, dirs.size() - 1)];
        long long k = in(1, 50) * (in(0, 1) ? 1 : -1);
        o = {d.x * k, d.y * k};
        break;
      }
      default: {  // near +-(2^31 - 1)
        Pt d = dirs[in(0, dirs.size() - 1)];
        long long lim = M / std::max({d.x < 0 ? -d.x : d.x, d.y < 0 ? -d.y : d.y, 1LL});
        long long k = in(std::max(1LL, lim - 3), lim) * (in(0, 1) ? 1 : -1);
        o = {d.x * k, d.y * k};
      }
    }
    if (o.x == 0 && o.y == 0) return false;
    long long x = x0 + o.x, y = y0 + o.y;
    return x >= INT_MIN && x <= M && y >= INT_MIN && y <= M;
  }

  // A random valid instance and its brute-force answer.
  std::string instance(long long &want, int maxN) {
    int style = in(0, 3);
    long long x0 = style == 3 ? in(-3, 3) : in(-1000000, 1000000),
              y0 = style == 3 ? in(-3, 3) : in(-5, 5);
    std::vector<Pt> dirs;
    for (int i = 0, k = in(1, 6); i < k; ++i) {
      switch (in(0, 4)) {
        case 0:
          dirs.push_back({0, in(1, 3)});
          break;
        case 1:
          dirs.push_back({in(1, 3), 0});
          break;
        default:
          dirs.push_back({in(-7, 7), in(-7, 7)});
      }
      if (dirs.back().x == 0 && dirs.back().y == 0) dirs.back() = {1, 1};
    }
    int n = in(0, 12) == 0 ? in(-3, 0) : in(1, maxN);
    bool fancy = in(0, 1);
    std::string s = num(x0, fancy) + sep() + num(y0, fancy) + sep() + num(n, fancy);
    std::vector<Pt> pts;
    while ((int)pts.size() < n) {
      Pt o;
      if (!offset(style, x0, y0, dirs, o)) continue;
      pts.push_back(o);
      s += sep() + num(x0 + o.x, fancy) + sep() + num(y0 + o.y, fancy);
    }
    if (in(0, 3) == 0) s += sep() + "trailing junk 99999999999999";
    else if (in(0, 2) == 0) s += sep();
    want = model::brute(pts);
    return s;
  }
};

TEST(Stress, RandomInstancesAgainstBruteForce) {
  Gen g(20261220);
  for (int t = 0; t < 3000; ++t) {
    long long want;
    std::string in = g.instance(want, t % 10 == 0 ? 300 : 30);
    Result r = run(in);
    ASSERT_EQ(model::differs(r, {0, std::to_string(want), ""}), "")
        << "instance " << t << ": " << testing::PrintToString(in);
  }
}

// Instances far larger than the reader's buffer: tokens and separators
// straddle every refill.
TEST(Stress, LargeInstancesAcrossRefills) {
  Gen g(7);
  for (int t = 0; t < 12; ++t) {
    long long want;
    std::string in = g.instance(want, 4000);
    while (in.size() < 70000) in = g.instance(want, 4000);
    Result r = run(in);
    ASSERT_EQ(r.out, std::to_string(want)) << "large instance " << t;
    ASSERT_EQ(r.code, 0) << r.err;
  }
}

// Far more keys than tally keeps before it tallies in sorted batches, and
// more points than a batch holds: the answer is known by construction. Each
// of 40000 distinct primitive directions, in all four quadrants, gets 1 to 6
// points at random multiples; one direction, or one axis from both sides,
// gets more; the points come in a shuffled order.
TEST(Stress, ManyKeysWithAKnownAnswer) {
  std::mt19937_64 r(13);
  auto pick = [&](long long a, long long b) {
    return std::uniform_int_distribution<long long>(a, b)(r);
  };
  for (int winner : {0, 1, 2}) {  // a direction off the axes, the x axis, the y axis
    const long long x0 = pick(-1000, 1000), y0 = pick(-1000, 1000);
    std::vector<Pt> pts;
    std::vector<Pt> dirs;
    for (long long k = 1; dirs.size() < 40000; ++k)
      for (Pt d : {Pt{k, 1}, Pt{-k, 1}, Pt{-1, -k}, Pt{1, -k}}) dirs.push_back(d);
    const int most = 9, special = int(pick(0, 39999));
    for (int j = 0; j < int(dirs.size()); ++j) {
      int c = winner == 0 && j == special ? most : int(pick(1, 6));
      for (int t = 0; t < c; ++t) {
        long long m = pick(1, 5);
        pts.push_back({dirs[j].x * m, dirs[j].y * m});
      }
    }
    for (int t = 0; t < (winner ? most : 6); ++t) {  // one axis from both sides
      long long m = pick(1, 1000) * (t % 2 ? -1 : 1);
      pts.push_back(winner == 2 ? Pt{0, m} : Pt{m, 0});
    }
    std::shuffle(pts.begin(), pts.end(), r);
    std::string in =
        std::to_string(x0) + " " + std::to_string(y0) + " " + std::to_string(pts.size()) + "\n";
    for (Pt o : pts) in += std::to_string(x0 + o.x) + " " + std::to_string(y0 + o.y) + "\n";
    EXPECT_EQ(model::differs(run(in), {0, std::to_string(most), ""}), "") << "winner " << winner;
  }
}

// Enough distinct keys that tally counts the rest in sorted batches, then
// more points on the x axis than one batch of the default size holds: the
// last batch is short, and a run of one key must end with it.
TEST(Stress, OneKeyPastAFullBatch) {
  std::string in = "0 0 " + std::to_string(4096 + 114693) + "\n";
  for (int k = 1; k <= 4096; ++k) in += std::to_string(k) + " 1\n";
  for (int k = 1; k <= 114693; ++k) in += std::to_string(k % 2 ? k : -k) + " 0\n";
  EXPECT_EQ(model::differs(run(in), {0, "114693", ""}), "");
}

// --- the reader against std::istringstream ----------------------------------

// Inputs built from pieces that formatted extraction treats in every way:
// plain, signed, padded and out-of-range numbers, lone signs, junk, control
// bytes, every separator, and pieces glued together with no separator.
std::string soup(Gen &g) {
  static const char *odd[] = {"+",    "-",    "+-1",        "-+1",         "abc",
                              ".5",   "1.5",  "1e3",        "0x1",         "\x01",
                              "\x7f", "\xff", "2147483648", "-2147483649", "99999999999999999999",
                              "-0",   "+0",   "5-3",        "1abc",        "\"\\"};
  static const char *seps[] = {" ", "\t", "\n", "\r\n", "\v", "\f", "\r", "  \n "};
  auto piece = [&]() -> std::string {
    switch (g.in(0, 9)) {
      case 0:
        return odd[g.in(0, 19)];
      case 1:
        return std::string(g.in(1, 3), '0') + std::to_string(g.in(0, 9));
      case 2:
        return std::to_string(g.in(0, 1) ? INT_MAX - g.in(0, 2) : INT_MIN + g.in(0, 2));
      case 3:
        return "+" + std::to_string(g.in(0, 3));
      default:
        return std::to_string(g.in(-3, 3));
    }
  };
  std::string s = std::to_string(g.in(-2, 2)) + " " + std::to_string(g.in(-2, 2)) + " " +
                  std::to_string(g.in(-1, 4));
  for (int k = 0, m = g.in(0, 12); k < m; ++k) {
    int r = g.in(0, 30);
    s += r == 0 ? std::string() : r == 1 ? std::string(1, '\0') : seps[g.in(0, 7)];
    s += piece();
  }
  if (g.in(0, 1)) s += seps[g.in(0, 7)];
  return s;
}

TEST(Stress, ReaderAgreesWithStreamExtraction) {
  Gen g(4242);
  for (int t = 0; t < 3000; ++t) {
    std::string in = soup(g);
    ASSERT_EQ(model::differs(run(in), model::expected(in)), "") << testing::PrintToString(in);
  }
}

// The same inputs cut at random places and written in pieces through a pipe:
// the cuts change nothing, the model still holds.
TEST(Stress, RandomCutsChangeNothing) {
  Gen g(99);
  for (int t = 0; t < 200; ++t) {
    std::string in = soup(g);
    std::vector<std::string> pieces;
    for (std::size_t a = 0; a < in.size();) {
      std::size_t k = g.in(1, 8);
      pieces.push_back(in.substr(a, k));
      a += k;
    }
    Result got = livePipe(pieces, 2ms, true);
    ASSERT_EQ(model::differs(got, model::expected(in)), "") << testing::PrintToString(in);
  }
}

// Inputs kept from fuzzing: each gives what the model says.
TEST(Corpus, AgreesWithTheModel) {
  int n = 0;
  for (const auto &f : std::filesystem::directory_iterator(CORPUS)) {
    const std::string path = f.path().string();
    Result got = native(model::run(command(), path, dir() + "out", dir() + "err"));
    EXPECT_EQ(model::differs(got, model::expected(slurp(path))), "") << path;
    ++n;
  }
  EXPECT_GT(n, 0) << "no inputs in " CORPUS;
}

}  // namespace
