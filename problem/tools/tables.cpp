// tables N: how the hash tables that students use grow as N keys come in,
// one at a time, on this compiler's library: a line for each table, its name
// and then each step as KEYS:COUNT, the count of buckets (slots) from the
// KEYS-th key on, the first step being the empty table's (0:COUNT). The
// data step runs it and holds model.py's UNORDERED_MAP and GP_HASH_TABLE to
// what it prints.
//
//   unordered_map   std::unordered_map<long long, int>: its bucket_count()
//   gp_hash_table   __gnu_pbds::gp_hash_table<long long, int> with its
//                   default policies but for the resize policy's external
//                   size access (its last template argument, true), which
//                   adds get_actual_size() and changes nothing of how it grows
#include <cstdio>
#include <cstdlib>
#include <ext/pb_ds/assoc_container.hpp>
#include <functional>
#include <unordered_map>

using Policy = __gnu_pbds::hash_standard_resize_policy<__gnu_pbds::hash_exponential_size_policy<>,
                                                       __gnu_pbds::hash_load_check_resize_trigger<>, true>;
using Gp = __gnu_pbds::gp_hash_table<long long, int, std::tr1::hash<long long>, std::equal_to<long long>,
                                     __gnu_pbds::direct_mask_range_hashing<>, __gnu_pbds::linear_probe_fn<>, Policy>;

template <class Count>
static void steps(const char *name, long long n, Count count) {
  std::printf("%s 0:%zu", name, count(0));
  for (long long k = 1, last = (long long)count(0); k <= n; ++k) {
    long long now = (long long)count(k);
    if (now != last) std::printf(" %lld:%lld", k, now), last = now;
  }
  std::printf("\n");
}

int main(int argc, char **argv) {
  if (argc != 2) return std::fprintf(stderr, "usage: tables N\n"), 2;
  long long n = std::atoll(argv[1]);
  std::unordered_map<long long, int> m;
  steps("unordered_map", n, [&](long long k) {
    if (k) m[k * 7919]++;  // any keys: the count follows how many there are
    return m.bucket_count();
  });
  Gp g;
  steps("gp_hash_table", n, [&](long long k) {
    if (k) g[k * 7919]++;
    return g.get_actual_size();
  });
}
