#pragma once

#include <cstdint>

// Chance for looks, never for rules; for the game thread.
namespace engine {

std::uint32_t randomBits();
// From `low` up to, but not including, `high`.
float randomBetween(float low, float high);
// Both ends included.
int randomInt(int low, int high);
// Until this is called, every run draws the same numbers.
void seedRandom(std::uint32_t seed);

}  // namespace engine
