#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/model/table_events.h"
#include "game/model/table_state.h"

class CallBackHandler {
 public:
  virtual ~CallBackHandler() = default;
  virtual void updateUIOnNetworkEvent(VYNAnimations event) = 0;
};

namespace SnakeLadder {

class GameLayer;

// The board controller, as the rest of the game sees it. All that belongs to one board lives in its GameLayer, which
// the scene owns: once that layer is gone, however it went, no table is joined and every call here does nothing. Game
// thread only.
class GamePlay final : public CallBackHandler {
 public:
  static GamePlay& getInstance();
  // Starts an empty board on the scene, and ends the one before.
  static GameLayer& create(engine::Node& scene) { return getInstance().setGameSceneHandle(scene); }
  // Ends the board with all its animations, and the controller. Any callback of the board may call it.
  static void Destruct();
  // The same, but it spares a board that was built for the next scene: a result screen calls it on its way out.
  static void endGame();
  static void removeChildern() { endGame(); }

  ~GamePlay() override;

  GameLayer& setGameSceneHandle(engine::Node& scene);
  // Null without a board.
  GameLayer* layer() const;
  // From the building of the board to the winner.
  bool isTableJoined() const;

  // Plays the event at once, or drops it if no table is joined.
  void updateUIOnNetworkEvent(VYNAnimations event) override;
  // Plays the oldest waiting event, and tells whether there was one.
  bool applyAnimatedMoves();
  bool updateGame() { return applyAnimatedMoves(); }

  void updateAvatarForID(const std::string& playerId);
  void onChatReceived(const std::string& senderJid, const std::string& text);
  // Asks whether to leave the table.
  static void backButton();

  // Null unless the table is an endless one that has them. Good until the next push.
  static const VYN_Tasks::InfiniteModeBettingInfo* getInfiniteModeBettingInfo();
  // Null unless the local player is new to the endless mode. Good until the next push.
  static OneTimeAnimations* getOneTimeAnimationsStruc();
  // The model's seats; none without a model.
  static std::vector<VYN_Tasks::PlayerInfoStruct> getPlayerInfoinInfiniteMode();
  // The local player's chips, as far as the board has shown their changes.
  std::int64_t getMyTotalMoney() const { return m_myTotalMoney; }
  // Also tells the wallet.
  void updateMyTotalMoney(std::int64_t amount);
  void setMyTotalMoney(std::int64_t amount) { m_myTotalMoney = amount; }
  void setStatusBettingPanelButton(bool enabled);

 private:
  engine::Weak<GameLayer> m_layer;
  std::deque<VYNAnimations> m_events;
  std::int64_t m_myTotalMoney = 0;
};

}  // namespace SnakeLadder
