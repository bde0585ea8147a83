#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/menu.h"
#include "integrations/z_profiler.h"

namespace zelvo {

// The developer's panel that slides in from the right: start or stop profiling, take a screenshot, eat memory.
class ProfilerUILayer : public engine::Layer {
 public:
  static constexpr int kLayerTag = 1005;
  static constexpr int kPanelTag = 5440;
  static constexpr int kStartStopTag = 5430;

  // Puts the panel's opener on the running scene. In the app's first scene it also starts fresh logs.
  static void attachProfiler(const std::string& recipient, float panelY, engine::Vec2 labelPosition, bool firstScene);
  // A layer without an opener. Its panel is built only in debug mode.
  static std::unique_ptr<ProfilerUILayer> createProfilerLayer(bool debugOn);
  static std::unique_ptr<ProfilerUILayer> create() { return std::make_unique<ProfilerUILayer>(); }

  // Keeps the last run's two logs under "Prev_" names, and turns file logging on.
  static void firstSceneInitializ();

  void animateToShow(bool show);
  void setSliderCb(std::function<void(bool panelShown)> callback) { m_onSlide = std::move(callback); }
  // The callback runs on the thread of the reading, after the memory eater was told to stop.
  static void setMemBreachedCB(ZProfiler::BreachedCallback callback);
  // Shows the panel's menu and profiles, or does neither.
  void DebugFlagResponse(bool on);

  void OnOpenProfilerPressed() { animateToShow(true); }
  void OnProfilerPressed();
  void OnCapScrshotPressed();
  void OnEatMemoryPressed();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void buildPanel();
  void setPanelVisible(bool visible);
  engine::Vec2 panelPosition(bool shown) const;

  static inline bool _isDebugOn = false;
  static inline std::string _mailRecip;
  static inline engine::Weak<engine::Menu> _profileMenuOpener;
  static inline engine::Vec2 _profLabPos;
  static inline float _panelVertPos = 50;

  engine::Weak<engine::Menu> m_panel;
  std::function<void(bool)> m_onSlide;
  bool m_profiling = false;
};

}  // namespace zelvo
