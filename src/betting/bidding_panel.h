#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/layer.h"
#include "engine/menu.h"
#include "game/model/table_state.h"
#include "protocol/table/game_mode.h"

namespace SnakeLadder {

class customMenuItemSprite;

// The dice numbers along the top of the board. It shows the bids that the server has confirmed, runs the classic
// betting window and reports taps; it decides nothing. Unlike other layers it is placed by its anchor.
class BiddingPanel : public engine::Layer {
 public:
  // A number item's tag is its number less one.
  using TapCallback = std::function<void(engine::MenuItem&)>;

  static constexpr int kHeight = 250;
  static constexpr int kNumbers = 5;
  // Of the dice picture inside the six item.
  static constexpr int kSixPictureTag = 10;

  // The two texts have no effect.
  static std::unique_ptr<BiddingPanel> create(const std::string&, const std::string&, GameMode mode);
  // The newest strip, or null.
  static BiddingPanel* getInstance() { return m_instance; }
  // Forgets the newest strip, which stays its parent's.
  static void Destruct() { m_instance = nullptr; }

  explicit BiddingPanel(GameMode mode);
  ~BiddingPanel() override;

  void setCallBacks(TapCallback onBid, TapCallback onBack);

  // Moves the colour's one bid to that number. A number or a colour that the strip does not have changes nothing.
  void setBidOnNumber(int number, playerColor color, bool isOwnBid);
  void removeAllBids();

  // Opens the betting window; times are in seconds. A window that opens while another runs takes over its timer, and
  // the end callbacks of both are called when that runs out, oldest first. None is called if the strip goes before.
  void changeToBettingTimeTexture(double remaining, double windowEnd, double windowStart, std::function<void()> onEnd,
                                  bool animate);
  bool isBettingWindowOpen() const { return m_windowOpen; }

  // For 1 to 5 the number's centre in the world; for anything else the six item's position in the strip.
  engine::Vec2 getDicePositionForInGameAnimation(int number) const;
  // Null once the strip has been emptied.
  engine::MenuItem* getItemSixForInGameAnimation() const { return m_six.get(); }

 private:
  struct NumberPlace {
    engine::Weak<customMenuItemSprite> item;
    engine::Vec2 home;
  };

  void initDisplay(GameMode mode);
  void addEndItems();
  void addNumber(int number, GameMode mode);
  customMenuItemSprite* numberItem(int number) const;
  void removeLastBidOfSameColor(playerColor color);

  void showWindow(bool animate);
  void endWindow();
  engine::Vec2 backHome() const;
  engine::Vec2 sixHome() const;

  static inline BiddingPanel* m_instance = nullptr;

  std::vector<NumberPlace> m_numbers;
  engine::Weak<engine::MenuItem> m_back;
  engine::Weak<engine::MenuItem> m_six;
  TapCallback m_onBid;
  TapCallback m_onBack;

  bool m_windowOpen = false;
  engine::Weak<> m_banner;
  engine::Weak<> m_glow;
  engine::Weak<> m_timer;
  std::vector<std::function<void()>> m_onWindowEnd;
};

}  // namespace SnakeLadder
