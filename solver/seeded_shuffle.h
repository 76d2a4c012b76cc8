// seeded_shuffle: the one shuffle of the solver, so that a seed gives the same order on every
// standard library (std::shuffle's order is left to each library).
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>
#include <utility>

// Fisher-Yates from the back, one draw a step, taken with a plain modulo. Puzzles saved from a
// seed depend on this exact sequence of draws: do not change it.
template <typename Item>
void seededShuffle(std::span<Item> items, std::mt19937_64& rng) {
  for (std::size_t i = items.size(); i > 1; --i)
    std::swap(items[i - 1], items[rng() % static_cast<uint64_t>(i)]);
}
