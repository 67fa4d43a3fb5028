// What tally must print for an input, worked out without tally's own code:
// values extracted by std::istringstream in the classic locale, points
// grouped by a brute force with no gcd. Also a runner of the program on an
// input file. Shared by the tests and by fuzz/replay.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char **environ;

namespace model {

struct Pt {
  long long x, y;  // offset from the reference point
};

// Two offsets share a key when both lie on the y axis, or both on the x axis
// (either side), or both lie off the axes on one ray.
inline bool same(Pt u, Pt v) {
  __extension__ typedef __int128 i128;
  if (u.x == 0 || v.x == 0) return u.x == 0 && v.x == 0;
  if (u.y == 0 || v.y == 0) return u.y == 0 && v.y == 0;
  i128 cross = i128(u.x) * v.y - i128(u.y) * v.x, dot = i128(u.x) * v.x + i128(u.y) * v.y;
  return cross == 0 && dot > 0;
}

// The largest number of offsets that share a key, pair by pair: O(n^2).
inline long long brute(const std::vector<Pt> &p) {
  long long best = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    long long c = 0;
    for (std::size_t j = 0; j < p.size(); ++j) c += same(p[i], p[j]);
    best = std::max(best, c);
  }
  return best;
}

// What tally must do: status, stdout, stderr.
struct Expect {
  int code;
  std::string out, err;
  bool early = false;  // valid, and a byte ends its last value: no end of input needed
};

// A bad token as a message quotes it: the bytes from `at` up to whitespace
// or the end, the first 12 of them, printable ASCII but " and \ as they are,
// the others as \xNN, and ... when more follow.
inline std::string quoted(const std::string &in, std::size_t at) {
  std::size_t end = std::min(in.find_first_of(" \t\n\v\f\r", at), in.size());
  std::string q = "\"";
  for (std::size_t k = at; k < end && k < at + 12; ++k) {
    unsigned char c = in[k];
    if (c >= 0x21 && c <= 0x7e && c != '"' && c != '\\') {
      q += char(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      q += hex;
    }
  }
  return q + (end - at > 12 ? "...\"" : "\"");
}

// Works out Expect for `in` with the standard library's own extraction of an int.
inline Expect expected(const std::string &in) {
  std::istringstream is(in);
  is.imbue(std::locale::classic());
  auto line = [&](std::size_t end) {
    return "line " + std::to_string(1 + std::count(in.begin(), in.begin() + end, '\n')) + ": ";
  };
  std::string where;  // "line N: " of the last token read
  auto read = [&](const std::string &name, long long &v, Expect &bad) {
    is >> std::ws;
    if (is.eof()) {  // named on the last line: the one that holds the last byte
      std::size_t last = in.empty() || in.back() != '\n' ? in.size() : in.size() - 1;
      bad = {1, "", "tally: " + line(last) + "input ends before " + name + "\n"};
      return false;
    }
    std::size_t at = std::size_t(is.tellg());
    where = line(at);
    int x = 0;
    is >> x;
    if (is.fail()) {
      // On failure extraction stores INT_MAX or INT_MIN for a number out of range, 0 otherwise.
      bool big = x == INT_MAX || x == INT_MIN;
      bad = {1, "",
             "tally: " + where + name + ": " + quoted(in, at) + " is " +
                 (big ? "out of the range of int" : "not an integer") + "\n"};
      return false;
    }
    v = x;
    return true;
  };
  Expect bad;
  long long x0, y0, n;
  if (!read("x0", x0, bad) || !read("y0", y0, bad) || !read("n", n, bad)) return bad;
  std::vector<Pt> pts;
  for (long long i = 1; i <= n; ++i) {
    long long x, y;
    std::string pi = " of point " + std::to_string(i);
    if (!read("x" + pi, x, bad) || !read("y" + pi, y, bad)) return bad;
    Pt o{x - x0, y - y0};
    std::string point = "tally: " + where + "point " + std::to_string(i);
    if (o.x == 0 && o.y == 0) return {1, "", point + " equals the reference point\n"};
    if (o.x < -INT_MAX || o.x > INT_MAX || o.y < -INT_MAX || o.y > INT_MAX)
      return {1, "",
              point + ": offset (" + std::to_string(o.x) + ", " + std::to_string(o.y) +
                  ") is out of the range -2147483647..2147483647\n"};
    pts.push_back(o);
  }
  return {0, std::to_string(brute(pts)), "", !is.eof()};
}

struct Result {
  std::string out, err;
  int code;  // exit status, -signal, or kTimedOut
};
const int kTimedOut = -1000;

inline std::string slurp(const std::string &path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline int status(int st) { return WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st); }

// "" when tally did what the model says, else what differs.
inline std::string differs(const Result &got, const Expect &want) {
  if (got.code == want.code && got.out == want.out && got.err == want.err) return "";
  return "status " + std::to_string(got.code) + ", stdout \"" + got.out + "\", stderr \"" +
         got.err + "\"; want status " + std::to_string(want.code) + ", stdout \"" + want.out +
         "\", stderr \"" + want.err + "\"";
}

// Waits for pid at most `limit`, then kills it: a fault fails, never hangs.
inline int reap(pid_t pid, std::chrono::seconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  auto nap = std::chrono::microseconds(50);
  int st = 0;
  while (waitpid(pid, &st, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &st, 0);
      return kTimedOut;
    }
    std::this_thread::sleep_for(nap);
    nap = std::min(nap * 2, std::chrono::microseconds(10000));
  }
  return status(st);
}

// Starts `argv` (its first word found on PATH) with the standard input that
// `fa` sets up, standard output and error into the files `out` and `err`;
// consumes fa. -1 if it cannot start.
inline pid_t spawn(const std::vector<std::string> &argv, posix_spawn_file_actions_t &fa,
                   const std::string &out, const std::string &err) {
  posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<char *> v;
  for (const std::string &a : argv) v.push_back(const_cast<char *>(a.c_str()));
  v.push_back(nullptr);
  pid_t pid;
  int rc = posix_spawnp(&pid, v[0], &fa, nullptr, v.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  return rc ? -1 : pid;
}

// Runs `argv` with standard input from the file `in`, standard output and
// error into the files `out` and `err`.
inline Result run(const std::vector<std::string> &argv, const std::string &in,
                  const std::string &out, const std::string &err,
                  std::chrono::seconds limit = std::chrono::seconds(10)) {
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
  pid_t pid = spawn(argv, fa, out, err);
  if (pid < 0) return {"", "spawn failed", kTimedOut};
  int code = reap(pid, limit);
  return {slurp(out), slurp(err), code};
}

// Runs `argv` with standard input a pipe through which `in` is written in
// random pieces of 1 to 16 bytes, a few microseconds apart (seeded by
// `seed`); the writer is held open until the program ends if `hold`, as by
// a writer that waits for the answer. Output as with run(). The caller
// ignores SIGPIPE: a rejection may close the pipe under a write.
inline Result runPipe(const std::vector<std::string> &argv, const std::string &in, bool hold,
                      unsigned seed, const std::string &out, const std::string &err,
                      std::chrono::seconds limit = std::chrono::seconds(10)) {
  int fd[2];
  if (pipe(fd)) return {"", "pipe failed", kTimedOut};
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fd[0], 0);
  posix_spawn_file_actions_addclose(&fa, fd[1]);
  pid_t pid = spawn(argv, fa, out, err);
  close(fd[0]);
  if (pid < 0) return close(fd[1]), Result{"", "spawn failed", kTimedOut};
  std::mt19937 g(seed);
  for (std::size_t a = 0; a < in.size();) {
    std::size_t k = std::min<std::size_t>(1 + g() % 16, in.size() - a);
    if (write(fd[1], in.data() + a, k) != ssize_t(k)) break;
    a += k;
    std::this_thread::sleep_for(std::chrono::microseconds(g() % 50));
  }
  if (!hold) close(fd[1]);
  int code = reap(pid, limit);
  if (hold) close(fd[1]);
  return {slurp(out), slurp(err), code};
}

}  // namespace model
