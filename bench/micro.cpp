// Micro-benchmarks of tally's pieces, for tuning: gcd on the offsets of the
// benchmark shapes, and the reader alone on an instance held in memory.
// The whole-process numbers of bench/run are the measure; these only explain.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "shapes.h"

#define main tally_main
#include "../모범 답안.cpp"
#undef main

namespace {

std::uint64_t seed = 1;
std::uint64_t rnd() { return splitmix64(seed); }

// Offsets k * (a, b) on eight rays, as in the `few` shape.
std::vector<std::pair<int, int>> rays() {
  std::vector<std::pair<int, int>> v;
  for (int i = 0; i < 1 << 20; ++i) {
    int r = int(rnd() % 8), k = int(1 + rnd() % 100000);
    v.push_back({kRays[r][0] * k, kRays[r][1] * k});
  }
  return v;
}

// Offsets of random points in +-10^9, as in the `distinct` shape.
std::vector<std::pair<int, int>> scattered() {
  std::vector<std::pair<int, int>> v;
  for (int i = 0; i < 1 << 20; ++i)
    v.push_back({int(rnd() % 2000000001) - 1000000000, int(rnd() % 2000000001) - 1000000000});
  return v;
}

void run_gcd(benchmark::State &st, const std::vector<std::pair<int, int>> &v) {
  for (auto _ : st)
    for (auto [a, b] : v) benchmark::DoNotOptimize(gcd(a, b));
  st.SetItemsProcessed(st.iterations() * v.size());
}

void BM_gcd_rays(benchmark::State &st) { run_gcd(st, rays()); }
void BM_gcd_scattered(benchmark::State &st) { run_gcd(st, scattered()); }

// The reader on 10^6 points "x y\n" with coordinates up to 10^6.
void BM_reader(benchmark::State &st) {
  std::string in = "0 0 1000000\n";
  for (int i = 0; i < 1000000; ++i)
    in += std::to_string(int(rnd() % 2000001) - 1000000) + ' ' +
          std::to_string(int(rnd() % 2000001) - 1000000) + '\n';
  for (auto _ : st) {
    std::stringbuf sb(in);
    auto *old = std::cin.rdbuf(&sb);
    p = e = B, ended = false, way = HAND, lines = 0, B[0] = 0;
    long long s = 0;
    for (int i = 0; i < 2000003; ++i) s += get("v", 0);
    benchmark::DoNotOptimize(s);
    std::cin.rdbuf(old);
  }
  st.SetBytesProcessed(st.iterations() * in.size());
  st.SetItemsProcessed(st.iterations() * 2000003);
}

}  // namespace

BENCHMARK(BM_gcd_rays);
BENCHMARK(BM_gcd_scattered);
BENCHMARK(BM_reader);
BENCHMARK_MAIN();
