#pragma once

#include "engine/layer.h"

// The first scene: plays the maker's logo, then hands over to the login scene. It takes no input.
class SplashScene : public engine::Layer {
 public:
  static std::unique_ptr<SplashScene> create() { return std::make_unique<SplashScene>(); }
  static std::unique_ptr<engine::Scene> createScene() { return engine::Scene::with(create()); }

  // Hands over, once, if the logo has finished.
  void loadNextCallback();
  bool switchScene();

 private:
  void onEnter() override;
  void onExit() override;

  bool m_animationDone = false;
  bool m_readyToLeave = false;
};
