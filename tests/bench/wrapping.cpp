#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/files.h"
#include "engine/label.h"
#include "tests/bench/measurements.h"

namespace bench {
namespace {

// A chat bubble's label.
constexpr const char* kFont = "fonts/OptimusPrincepsSemiBold.ttf";
constexpr float kFontSize = 22;
constexpr float kBubbleWidth = 150;

// Texts of random letters, new for every run, so that nothing measured before is found again.
class Texts {
 public:
  std::string unbroken() { return letters(10'000); }

  std::vector<std::string> chat() {
    std::vector<std::string> messages(2000);
    for (std::string& message : messages) {
      while (message.size() < 1000) message += letters(2 + next() % 8) + ' ';
      message.resize(1000);
    }
    return messages;
  }

 private:
  std::uint32_t next() { return m_state = m_state * 1'664'525u + 1'013'904'223u; }
  std::string letters(std::size_t count) {
    std::string text;
    while (text.size() < count) text += static_cast<char>('a' + (next() >> 16) % 26);
    return text;
  }
  std::uint32_t m_state = 1;
};

// Lays the texts out one after another on one label, as a bubble shows message after message; the median of five runs.
double layOutSeconds(const std::function<std::vector<std::string>()>& make, float width) {
  std::vector<double> seconds(5);
  for (double& run : seconds) {
    const std::vector<std::string> texts = make();
    const auto start = std::chrono::steady_clock::now();
    engine::Label label("", kFont, kFontSize);
    label.setMaxLineWidth(width);
    for (const std::string& text : texts) label.setString(text);
    run = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(seconds);
  return seconds[seconds.size() / 2];
}

}  // namespace

Wrapping measureWrapping() {
  engine::files::setAssetFolders({std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets"});
  Texts texts;
  const auto unbroken = [&] { return std::vector{texts.unbroken()}; };
  const auto chat = [&] { return texts.chat(); };
  return {.unbrokenSeconds = layOutSeconds(unbroken, kBubbleWidth),
          .unbrokenOneLineSeconds = layOutSeconds(unbroken, 0),
          .chatSeconds = layOutSeconds(chat, kBubbleWidth),
          .chatOneLineSeconds = layOutSeconds(chat, 0)};
}

}  // namespace bench
