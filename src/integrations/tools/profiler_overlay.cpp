#include "integrations/tools/profiler_overlay.h"

#include "base/text.h"
#include "engine/layer.h"
#include "integrations/tools/memory_eater.h"
#include "services/game_helper.h"
#include "services/instance_slot.h"
#include "services/log.h"

namespace zelvo {
namespace {

// In the order of Box. The readings' names are also the start of their texts.
constexpr const char* kBoxNames[] = {
    "CPU Usage: ", "Memory Usage: ", "N/W (Sent Data): ", "N/W (Recieved Data): ", "Print Logger "};
constexpr int kBoxZ = 500;
constexpr int kBoxOpacity = 180;
constexpr float kFontSize = 16;
constexpr int kPrintBoxDropInHeights = 4;

}  // namespace

ProfilerOverlay& ProfilerOverlay::getInstance() { return InstanceSlot<ProfilerOverlay>::get(); }

void ProfilerOverlay::addProfiler(engine::Node& layer, bool show) {
  constexpr const char* kTag = "ProfilerOverlay::addProfiler";
  logDebug(kTag, "Adding profiler");
  if (!m_added) {
    logDebug(kTag, "From Scratch!!");
    for (int box = 0; box < kBoxCount; ++box) addBox(layer, static_cast<Box>(box));
    ZProfiler::getInstance().setReadingCallbacks(readingCallbacks());
    ZProfiler::getInstance().startProfiler();
    m_added = true;
  }
  displayProfiler(show);
}

void ProfilerOverlay::addBox(engine::Node& layer, Box box) {
  auto& ground = layer.add(std::make_unique<engine::ColorLayer>(engine::color::kBlack, kBoxOpacity),
                           {.anchor = engine::anchor::kCentre, .z = kBoxZ});
  ground.setName(kBoxNames[box]);
  ground.setIgnoreAnchor(false);
  ground.setSize({});
  auto& label = ground.add(std::make_unique<engine::Label>(" ", engine::Label::kSystemFont, kFontSize));
  label.setAlignment(engine::HAlign::kRight, engine::VAlign::kCentre);
  m_labels[box] = label;
}

ZProfiler::ReadingCallbacks ProfilerOverlay::readingCallbacks() {
  const auto sizesIn = [this](Box box) {
    return [=, this](const std::string& first, const std::string& second) {
      show(box, kBoxNames[box] + first + '/' + second);
    };
  };
  return {.cpu = [this](float percent) { show(kCpu, base::format("%s%4.1f%%", kBoxNames[kCpu], percent)); },
          .memory = sizesIn(kMemory),
          .sent = sizesIn(kSent),
          .received = sizesIn(kReceived)};
}

void ProfilerOverlay::removeProfiler(engine::Node& layer) {
  if (!m_added) return;
  ZProfiler::getInstance().stopProfiler();
  for (const char* name : kBoxNames) {
    if (engine::Node* box = layer.childByName(name)) box->removeFromParent();
  }
  initDefaults();
}

void ProfilerOverlay::initDefaults() {
  m_labels = {};
  m_added = false;
}

void ProfilerOverlay::displayProfiler(bool show) {
  logDebug("ProfilerOverlay::displayProfiler", "Should show? : %d", show);
  for (const auto& label : m_labels) {
    if (label) label->setVisible(show);
  }
}

void ProfilerOverlay::show(Box box, const std::string& text) {
  // A reading may have been on its way when the boxes went.
  engine::Label* label = m_labels[box].get();
  if (!label) return;
  label->setString(text);
  label->parent()->setSize(label->size());
  label->setPosition(label->parent()->centre());
  layOutBoxes();
}

// All of them, so that it does not matter in which order the first readings come.
void ProfilerOverlay::layOutBoxes() {
  engine::Vec2 position(m_labelPosition.x / 2, m_labelPosition.y);
  for (int box = 0; box < kBoxCount; ++box) {
    const engine::Label& label = *m_labels[box];
    if (box != kCpu) position.y -= label.height() * (box == kPrint ? kPrintBoxDropInHeights : 1);
    label.parent()->setPosition(position);
  }
}

void ProfilerOverlay::printLog(const std::string& line) {
  constexpr const char* kTag = "ProfilerOverlay::printLog";
  logInfo(kTag, "Displaying logLine on UI..!");
  if (!m_labels[kPrint]) return logInfo(kTag, "Profiler not existing currently..!");
  show(kPrint, line);
}

void ProfilerOverlay::takeScreenshot(const std::string& recipient) const {
  logInfo("ProfilerOverlay::takeScreenshot", "Taking Screenshot..");
  const auto handOver = [recipient](bool captured, const std::string& path) {
    if (captured) ZProfiler::getInstance().takeScreenshot(path, recipient);
  };
  GameHelper::captureScreenshot(handOver, "Screenshot.jpg");
}

void ProfilerOverlay::eatMemory() const {
  constexpr const char* kTag = "ProfilerOverlay::eatMemory()";
  if (!m_added)
    return logDebug(kTag, "Profiling is not running! Switch on Profiling and press EatMemory button again.");
  logDebug(kTag, "Memory consumption is starting..!");
  startEatingMemory([] { return shouldEatMemory && ZProfiler::getInstance().isProfiling(); });
}

}  // namespace zelvo
