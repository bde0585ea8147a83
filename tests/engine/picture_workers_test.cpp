#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/image.h"
#include "tests/support/caught_exceptions.h"
#include "tests/support/log_capture.h"

namespace {

using namespace std::chrono_literals;
using engine::Image;
using engine::PictureWorkers;

int threadsNamed(const std::string& name) {
  int count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string line;
    if (std::getline(comm, line) && line == name) ++count;
  }
  return count;
}

// A picture still being made when the process ends would be cut off in the middle, so the workers' owner waits for
// them: each job that had started is finished, and the others are given no picture rather than left hanging.
TEST(PictureWorkers, RunJobsSideBySideAndEndTheirThreadsWhenTheyGo) {
  const int before = threadsNamed("picture");
  std::promise<void> gate;
  const std::shared_future<void> open = gate.get_future().share();
  std::atomic<int> started = 0;
  std::vector<std::future<std::optional<Image>>> results;
  {
    PictureWorkers workers(2);
    for (int job = 0; job < 6; ++job) {
      results.push_back(workers.run([&started, open] {
        ++started;
        open.wait();
        return std::optional(Image{1, 1, {1, 2, 3, 4}});
      }));
    }
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (started < 2 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(started, 2) << "two jobs at once, on two threads";
    EXPECT_EQ(threadsNamed("picture"), before + 2);
    gate.set_value();
  }
  EXPECT_EQ(threadsNamed("picture"), before);

  int made = 0;
  for (auto& result : results) {
    ASSERT_EQ(result.wait_for(0s), std::future_status::ready);
    const std::optional<Image> image = result.get();
    if (image) {
      EXPECT_EQ(image->pixels, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    }
    made += image.has_value();
  }
  EXPECT_EQ(made, started) << "a picture for each job that ran, none for the rest";
}

// A picture whose making throws (a decoder that runs out of memory, say) would end the process on the worker's thread;
// it is logged instead, gives no picture, and the worker goes on with the next job.
TEST(PictureWorkers, AJobThatThrowsGivesNoPictureAndALogLine) {
  support::expectCaughtExceptions();
  const support::LogCapture log;
  PictureWorkers workers(1);
  auto failed = workers.run([]() -> std::optional<Image> { throw std::runtime_error("out of memory for pixels"); });
  auto odd = workers.run([]() -> std::optional<Image> { throw 7; });
  auto made = workers.run([] { return std::optional(Image{1, 1, {1, 2, 3, 4}}); });
  ASSERT_EQ(failed.wait_for(60s), std::future_status::ready);
  EXPECT_EQ(failed.get(), std::nullopt);
  ASSERT_EQ(odd.wait_for(60s), std::future_status::ready);
  EXPECT_EQ(odd.get(), std::nullopt);
  ASSERT_EQ(made.wait_for(60s), std::future_status::ready);
  EXPECT_TRUE(made.get().has_value());
  EXPECT_THAT(log.text(), testing::HasSubstr("out of memory for pixels"));
  EXPECT_THAT(support::caughtExceptions(), testing::Contains(testing::HasSubstr("out of memory for pixels")));
}

}  // namespace
