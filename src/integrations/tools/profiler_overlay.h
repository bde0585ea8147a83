#pragma once

#include <array>
#include <atomic>
#include <string>
#include <utility>

#include "engine/label.h"
#include "integrations/z_profiler.h"
#include "services/instance_slot.h"

namespace zelvo {

// The five boxed labels that show the profiler's readings and its last log line. Game thread only.
class ProfilerOverlay {
 public:
  // Cleared for good by the memory alarm, on whichever thread that is raised.
  static inline std::atomic<bool> shouldEatMemory = true;

  static ProfilerOverlay& getInstance();

  // Puts the boxes on the layer and starts profiling, unless that was done before.
  void addProfiler(engine::Node& layer, bool show);
  void removeProfiler(engine::Node& layer);
  void displayProfiler(bool show);
  // The first box is centred on half of this x, and on this y.
  void setLabPos(engine::Vec2 position) { m_labelPosition = position; }
  void setMemBreachedCB(ZProfiler::BreachedCallback callback) {
    ZProfiler::getInstance().setMemBreachedCB(std::move(callback));
  }

  void printLog(const std::string& line);
  void takeScreenshot(const std::string& recipient) const;
  // Until the memory alarm comes or profiling stops.
  void eatMemory() const;

 private:
  enum Box { kCpu, kMemory, kSent, kReceived, kPrint, kBoxCount };

  friend class InstanceSlot<ProfilerOverlay>;
  ProfilerOverlay() = default;

  void initDefaults();
  void addBox(engine::Node& layer, Box box);
  ZProfiler::ReadingCallbacks readingCallbacks();
  void show(Box box, const std::string& text);
  void layOutBoxes();

  std::array<engine::Weak<engine::Label>, kBoxCount> m_labels;
  bool m_added = false;
  engine::Vec2 m_labelPosition;
};

}  // namespace zelvo
