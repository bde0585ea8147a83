#include "integrations/tools/profiler_ui_layer.h"

#include <cstdio>

#include "base/files.h"
#include "engine/actions.h"
#include "engine/files.h"
#include "integrations/tools/profiler_overlay.h"
#include "integrations/tools/tool_widgets.h"
#include "services/log.h"

namespace zelvo {
namespace {

using namespace engine::actions;

constexpr const char* kTag = "ProfilerUILayer";
constexpr const char* kAppLogName = "AppLog.txt";
constexpr const char* kStartPicture = "play_blue.png";
constexpr const char* kStopPicture = "pause_blue.png";
constexpr float kButtonGap = 10;
constexpr auto kSlideTime = 500ms;

void logMemoryAlarm(double percent) {
  constexpr const char* kAlarmTag = "LoginScene";
  logDebug(kAlarmTag, "This app has breached set memory threshold");
  logDebug(kAlarmTag, "Present memory usage (of total available memory) is %.2lf%%", percent);
  logDebug(kAlarmTag, "Continue operating this app to check its performance in low available memory..");
}

}  // namespace

void ProfilerUILayer::attachProfiler(const std::string& recipient, float panelY, engine::Vec2 labelPosition,
                                     bool firstScene) {
  _mailRecip = recipient;
  _panelVertPos = panelY;
  _profLabPos = labelPosition;

  auto layer = createProfilerLayer(true);
  layer->setSliderCb([](bool panelShown) {
    if (_profileMenuOpener) _profileMenuOpener->setVisible(!panelShown);
  });
  setMemBreachedCB(logMemoryAlarm);
  const auto open = [&tool = *layer] { tool.OnOpenProfilerPressed(); };
  _profileMenuOpener = ToolOpener::attach("double-arrow-icon_green.png", {engine::visibleSize().width * 0.95, panelY},
                                          {std::move(layer), kLayerTag, open});
  if (firstScene) firstSceneInitializ();
}

std::unique_ptr<ProfilerUILayer> ProfilerUILayer::createProfilerLayer(bool debugOn) {
  _isDebugOn = debugOn;
  return create();
}

void ProfilerUILayer::firstSceneInitializ() {
  for (const char* name : {ZProfiler::kMessageLogName, kAppLogName}) {
    const std::string current = engine::files::writablePath() + name;
    const std::string previous = engine::files::writablePath() + "Prev_" + name;
    std::remove(previous.c_str());
    std::rename(current.c_str(), previous.c_str());
    base::appendToFile(current, "");
  }
  Log::getInstance().setFileWrite(true, kAppLogName);
}

void ProfilerUILayer::setMemBreachedCB(ZProfiler::BreachedCallback callback) {
  ProfilerOverlay::getInstance().setMemBreachedCB([callback = std::move(callback)](double percent) {
    ProfilerOverlay::shouldEatMemory = false;
    if (callback) callback(percent);
  });
}

void ProfilerUILayer::onEnter() {
  m_profiling = false;
  if (!_isDebugOn) return;
  buildPanel();
  ProfilerOverlay::getInstance().setLabPos(_profLabPos);
}

void ProfilerUILayer::onExit() {
  if (m_profiling) ProfilerOverlay::getInstance().removeProfiler(*this);
}

void ProfilerUILayer::buildPanel() {
  auto& panel = add(std::make_unique<engine::Menu>(), {.at = panelPosition(false), .z = 1, .tag = kPanelTag});
  panel.add(makeDimmingButton([this] { OnProfilerPressed(); }, kStartPicture), {.tag = kStartStopTag});
  panel.add(makeDimmingButton([this] { OnCapScrshotPressed(); }, "capture-icon.png"));
  panel.add(makeDimmingButton([this] { OnEatMemoryPressed(); }, "Broken-CD.png"));
  alignInRow(panel, kButtonGap);
  m_panel = panel;
}

engine::Vec2 ProfilerUILayer::panelPosition(bool shown) const { return {width() * (shown ? 0.5 : 1.5), _panelVertPos}; }

void ProfilerUILayer::setPanelVisible(bool visible) {
  if (m_panel) m_panel->setVisible(visible);
}

void ProfilerUILayer::animateToShow(bool show) {
  if (m_panel) {
    m_panel->stopAllActions();  // Moves add up.
    m_panel->run(moveTo(kSlideTime, panelPosition(show)));
  }
  if (m_onSlide) m_onSlide(show);
}

void ProfilerUILayer::DebugFlagResponse(bool on) {
  setPanelVisible(on);
  m_profiling = !on;
  OnProfilerPressed();
}

void ProfilerUILayer::OnProfilerPressed() {
  animateToShow(false);
  m_profiling = !m_profiling;
  if (auto* button = m_panel ? m_panel->childByTag<engine::MenuItem>(kStartStopTag) : nullptr) {
    setDimmingFaces(*button, m_profiling ? kStopPicture : kStartPicture);
  }
  if (m_profiling) {
    logInfo(kTag, "Start Profiler..");
    ProfilerOverlay::getInstance().addProfiler(*this, true);
  } else {
    logInfo(kTag, "Stop Profiling..");
    ProfilerOverlay::getInstance().removeProfiler(*this);
  }
}

void ProfilerUILayer::OnCapScrshotPressed() {
  setPanelVisible(false);
  logInfo(kTag, "Taking Screenshot..");
  ProfilerOverlay::getInstance().takeScreenshot(_mailRecip);
  setPanelVisible(true);
  animateToShow(false);
}

void ProfilerUILayer::OnEatMemoryPressed() {
  animateToShow(false);
  logInfo(kTag, "EatMemory button pressed. Now wait till memory threshold is breached.");
  ProfilerOverlay::getInstance().eatMemory();
}

}  // namespace zelvo
