/*
 * One generator feeds all the draws here, so a call to any of them shifts what the others give
 * next.
 */
#include "engine/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937 generator;

}  // namespace

std::uint32_t randomBits() { return generator(); }

float randomBetween(float low, float high) { return std::uniform_real_distribution(low, high)(generator); }

int randomInt(int low, int high) { return std::uniform_int_distribution(low, high)(generator); }

void seedRandom(std::uint32_t seed) { generator.seed(seed); }

}  // namespace engine
