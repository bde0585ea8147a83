#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "protocol/table/table_records.h"
#include "protocol/table/winner_records.h"

namespace engine {
class Label;
}

// The celebration that opens the end of a classic game, in three acts: the pot is paid out, if someone won it; the
// players line up; the winner steps forward. It takes every touch, and stays until its owner removes it.
class WinnerLayer : public engine::Layer {
 public:
  using Seats = std::vector<VYN_Tasks::PlayerInfoStruct>;

  static std::unique_ptr<WinnerLayer> createLayer(Seats seats, VYN_Tasks::WinnerInfoReceivedStruct result);

  WinnerLayer(Seats seats, VYN_Tasks::WinnerInfoReceivedStruct result);

 protected:
  void onEnter() override;

 private:
  void createOverlay();

  void createWinnerProfilePic();
  void createMoneyHolder();
  void createMoneyPot();
  void clearPotAct(engine::Node& pot);
  std::string grownPotAmount() const;

  void startSeatAct();
  void setPlayerProfile(int index, bool isLast);
  // The resting place of the holder at that position, which counts from 1.
  static engine::Vec2 getAxisForPlayerProfileHolders(int position);

  void startFinale();
  void celebrate(Node& holder);
  void createWinnerSprite();

  Seats m_seats;
  VYN_Tasks::WinnerInfoReceivedStruct m_result;
  std::vector<engine::Weak<>> m_potAct;  // The pot winner's glow, frame and amount, which vanish with the pot.
  engine::Weak<engine::Label> m_amount;
  std::vector<engine::Weak<>> m_holders;  // In seat order.
};
