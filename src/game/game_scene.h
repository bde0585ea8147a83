#pragma once

#include <memory>

#include "engine/layer.h"
#include "game/model/table_events.h"

// What is on the screen at a table: the waiting room, or the board with a result screen over it between games.
class GameScene : public engine::Layer {
 public:
  // Dispatched, with the game scene as its sender, when the board has been built.
  static constexpr const char* kLoadedEvent = "GAMESCENELOADED";

  static std::unique_ptr<GameScene> create() { return std::make_unique<GameScene>(); }
  static std::unique_ptr<engine::Scene> createScene() { return engine::Scene::with(create()); }
  static std::unique_ptr<engine::Scene> createSceneWithSessionLayer();
  static std::unique_ptr<engine::Scene> createSceneWithGamePlay(const VYN_Tasks::VYNTableInfoStruct& snapshot);
  // A waiting room with its tag, to be added to a running game scene.
  static std::unique_ptr<engine::Node> createLayerWithSessionLayer();

  // Builds the board, in place of any earlier one.
  void onTableInfoRecieved(const VYN_Tasks::VYNTableInfoStruct& snapshot);
  void updateUIOnNetworkEvent(VYNAnimations event);
  // Ends the board.
  void removeChildren();
  void menuCloseCallback();

 protected:
  void onEnter() override;

 private:
  engine::Weak<> m_background;
};
