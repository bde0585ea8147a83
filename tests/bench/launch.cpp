/*
 * Times two child programs, each from the start of its shell command to its first line of output,
 * and keeps the median of eleven runs. The bare window's line also carries its peak memory in
 * kilobytes. Both programs are found beside this executable through environment variables.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/numbers.h"
#include "tests/bench/measurements.h"
#include "tests/support/temporary_folder.h"

namespace bench {
namespace {

struct Answer {
  double seconds;
  std::string line;
};

Answer firstLineOf(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  char line[256];
  // Blocks until the child writes a line or ends. The pclose that waits for its exit runs after
  // the time is taken, so runs never overlap.
  if (!output || !std::fgets(line, sizeof line, output.get())) throw std::runtime_error("no answer from " + command);
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), line};
}

Answer medianOf(const std::string& command) {
  std::vector<Answer> answers(11);
  std::ranges::generate(answers, [&] { return firstLineOf(command); });
  std::ranges::sort(answers, {}, &Answer::seconds);
  return answers[answers.size() / 2];
}

}  // namespace

Launch measureLaunch() {
  const support::TemporaryFolder data;
  setenv("PROGRAMS", std::filesystem::read_symlink("/proc/self/exe").parent_path().c_str(), 1);
  setenv("DATA", data.path().c_str(), 1);
  const Answer bare = medianOf(R"("$PROGRAMS/bare-window")");
  // The shortest wait is one frame.
  const Answer game =
      medianOf(R"(echo wait 0.001 | "$PROGRAMS/lorba" --headless --data "$DATA" --script - 2>/dev/null)");
  return {game.seconds, bare.seconds, base::toDouble(bare.line) / 1024};
}

}  // namespace bench
