// Put before every C++ solution (clang -include): what the judge's g++ and
// its library, libstdc++, give that this one (libc++) does not.
#ifdef __cplusplus
// C++14 removed gets, and glibc declares it for C++11 and before only, so
// that g++ on a judge refuses a call of it; wasi-libc declares it always.
#if __cplusplus > 201103L
#include <stdio.h>
#pragma GCC poison gets
#endif
namespace std {
// libstdc++'s __gcd: Euclid on the values as they are, signs and all, so
// that __gcd(4, -6) is -2, as on the judge (std::gcd gives 2). libc++ has a
// __gcd template of its own, for unsigned values only (the same Euclid), so
// these are plain functions for the signed types: a plain function that
// matches exactly is chosen over a template.
#define TALLY_GCD(T)             \
  constexpr T __gcd(T m, T n) {  \
    while (n != 0) {             \
      T r = m % n;               \
      m = n;                     \
      n = r;                     \
    }                            \
    return m;                    \
  }
TALLY_GCD(signed char)
TALLY_GCD(short)
TALLY_GCD(int)
TALLY_GCD(long)
TALLY_GCD(long long)
TALLY_GCD(__int128)
#undef TALLY_GCD
// libstdc++'s __lg: the index of the highest bit set, for sparse tables and the like.
constexpr int __lg(int n) { return 31 - __builtin_clz(n); }
constexpr int __lg(unsigned n) { return 31 - __builtin_clz(n); }
constexpr long __lg(long n) { return 8 * sizeof(long) - 1 - __builtin_clzl(n); }
constexpr long __lg(unsigned long n) { return 8 * sizeof(long) - 1 - __builtin_clzl(n); }
constexpr long long __lg(long long n) { return 63 - __builtin_clzll(n); }
constexpr long long __lg(unsigned long long n) { return 63 - __builtin_clzll(n); }
}  // namespace std
#endif
