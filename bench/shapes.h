// What the benchmark shapes are made of, shared by gen and micro: a seeded
// splitmix64, which gives the same numbers on every machine, and the eight
// rays of the `few` shape (both axes among them).
#pragma once
#include <cstdint>

inline std::uint64_t splitmix64(std::uint64_t &s) {
  std::uint64_t z = (s += 0x9E3779B97F4A7C15);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

constexpr int kRays[8][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, -1}, {2, 3}, {-3, 5}, {7, -4}, {1, -2}};
