#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace zelvo {

// One block of eaten memory. It is filled, so that the system really has to provide it.
class BreakMemory {
 public:
  BreakMemory();
  ~BreakMemory();
  BreakMemory(const BreakMemory&) = delete;
  BreakMemory& operator=(const BreakMemory&) = delete;

 private:
  std::array<std::int32_t, 1000> m_numbers;
};

// Starts a thread that takes memory, for good, as long as `stillHungry` says so on that thread.
void startEatingMemory(std::function<bool()> stillHungry);
bool isEatingMemory();

}  // namespace zelvo
