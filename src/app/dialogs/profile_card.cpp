/*
 * Builds a player's card once from labels and sprites, then rewrites its contents when data
 * arrive. The constructor places the parts relative to the card's own size and keeps pointers to
 * those that change; show() writes through these pointers, so it can run again for newer data. The
 * chips row is the one part whose visibility depends on whose card it is.
 */
#include "app/dialogs/profile_card.h"

#include "app/app_shell.h"
#include "base/numbers.h"
#include "base/text.h"
#include "services/game_helper.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

namespace app::dialogs {
namespace {

using namespace engine;

constexpr ui::TextStyle kHeading{.size = 33, .color = {255, 239, 0}};
constexpr ui::TextStyle kValue{.size = 33};
constexpr int kNameLength = 18;
constexpr int kChipsTitleTag = 120;

}  // namespace

ProfileCard::ProfileCard(bool isLocalPlayer) : Sprite(std::string("PopUps/VynLorba_profile_placeholder.png")) {
  Sprite& frame =
      ui::addSprite(*this, ui::picture::kLargeAvatarFrame, {.at = {width() / 2, height() - 10}, .scale = 1.2});
  m_avatar = &ui::RoundAvatar::addTo(frame, 100, 220);

  m_name = &ui::addZelvoLabel(*this, "", kHeading, {.at = point(0.5, 0.7), .z = 1});
  // The caption ends 20 right of the middle and the number starts at 25, so both grow away from a
  // fixed gap of 5.
  ui::addLabel(*this, "level ", kHeading, {.at = point(0.5, 0.625) + Vec2(20, 0), .anchor = anchor::kRight});
  m_level = &ui::addLabel(*this, "0", kHeading, {.at = point(0.5, 0.625) + Vec2(25, 0), .anchor = anchor::kLeft});

  m_chips = addRow(1, "TOTAL CHIPS");
  m_wins = addRow(2, "TOTAL WINS");
  m_betWins = addRow(3, "BET WINS", true);
  m_gameWins = addRow(4, "GAME WINS", true);
  m_jackpots = addRow(5, "JACKPOTS");
  m_chips.title->setTag(kChipsTitleTag);

  // Needs the chips row made above, since it goes through that row's two pointers.
  showChips(isLocalPlayer);
  if (isLocalPlayer) ui::addSprite(*this, ui::picture::kRedGlow, {.at = centre(), .z = -3});
}

// The rows share the lower half of the card, counted from its middle.
ProfileCard::Row ProfileCard::addRow(int line, const char* title, bool isPercentage) {
  const float y = height() * (6 - line) / 12;
  const Row row{.title = &ui::addLabel(*this, title, {.size = 24}, {.at = {60, y}, .anchor = anchor::kLeft}),
                .value = &ui::addLabel(*this, "0", kValue, {.at = {width() - 70, y}, .anchor = anchor::kRight})};
  // After its value, which it overlaps by a little.
  if (isPercentage) ui::addLabel(*this, "%", kValue, {.at = {width() - 45, y}, .anchor = anchor::kRight});
  return row;
}

void ProfileCard::showChips(bool visible) {
  m_chips.title->setVisible(visible);
  m_chips.value->setVisible(visible);
}

void ProfileCard::show(const VynPlayerStruct& player) {
  m_avatar->replace(AppShell::getDelegate()->getSpriteForId(player.player));
  m_name->setString(GameHelper::getTrimmedStringWithRange(base::toUpper(player.name), kNameLength));
  // Without an amount the row stays as it was: hidden for another player, "0" for the local one.
  // Once shown, nothing here hides it again.
  if (!player.money.empty()) {
    showChips(true);
    m_chips.value->setString(GameHelper::getChipsInFormat(base::toInt64(player.money)));
  }
  m_level->setString(player.level);
  m_betWins.value->setString(player.betwonpercentage);
  m_gameWins.value->setString(player.gamewonpercentage);
  m_wins.value->setString(player.wins);
  m_jackpots.value->setString(player.jackpots);
}

}  // namespace app::dialogs
