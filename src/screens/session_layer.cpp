#include "screens/session_layer.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "app/scene_events.h"
#include "app/settings_keys.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "engine/events.h"
#include "game/model/vyn_game.h"
#include "integrations/first_visit.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/main_menu_scene.h"
#include "screens/parts/waiting_seat.h"
#include "services/game_helper.h"
#include "ui/countdown.h"
#include "ui/motions.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;
using VYN_Tasks::PlayerInfoStruct;
using VYN_Tasks::VYNTableInfoStruct;

namespace {

constexpr int kSeats = 3;
constexpr float kFooterShare = 0.14;  // Of the screen's height.
constexpr int kSeatTags = 50;         // Seat s carries 50 + s.

const VYNTableInfoStruct* currentTable() {
  const VYNGame* game = shell().getGameObject();
  return game ? &game->getTableInfo() : nullptr;
}

int secondsUntil(double time) {
  const std::int64_t left = base::saturatingTruncate(time - base::Clock::unixMillis() / 1000.0);
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void SessionLayer::onEnter() {
  createBackground();
  createBackButton();
  createMyProfile();
  createSeats();
  events::dispatch(app::kWaitingRoomCreated, this);
  zelvo::reportFirstVisit(std::string(app::kFirstSessionKey), "First time Session Layer");
}

void SessionLayer::createBackground() { ui::addBackground(*this, ui::picture::kMenuBackground, {.z = -1}); }

void SessionLayer::createBackButton() {
  ui::addButton(*this, ui::picture::kBackButton, backButton,
                {.at = {10, height() - 5}, .anchor = anchor::kTopLeft, .z = 1});
}

void SessionLayer::createMyProfile() {
  ProfileFrame& frame = add(std::make_unique<ProfileFrame>(), {.at = point(0.5, 0.9)});
  frame.showPictureOf(shell().getMyJidString());

  m_namePlate = &ui::addSprite(*this, "Session_Screen/VynLorba_sessionsscreen_username_placeholder.png",
                               {.at = {width() / 2, frame.boundingBox().bottom() + 16}, .anchor = anchor::kTop});
  ui::addZelvoLabel(*m_namePlate, GameHelper::getTrimmedStringWithRange(shell().getMyName(), 20), {.size = 28},
                    {.at = m_namePlate->point(0.5, 0.6)});
  m_ownMoney =
      &ui::addLabel(*m_namePlate, fullChips(shell().getMoney()), {.size = 32}, {.at = m_namePlate->point(0.5, 0.3)});
}

void SessionLayer::createSeats() {
  for (WaitingSeat* seat : std::exchange(m_seats, {})) seat->removeFromParent();
  for (int seat = 1; seat <= kSeats; ++seat) createOtherPlayersProfile(seat);
}

void SessionLayer::createOtherPlayersProfile(int seat) {
  const float bottom = kFooterShare * height();
  const float pitch = (m_namePlate->boundingBox().bottom() - bottom) / kSeats;
  m_seats.push_back(
      &add(std::make_unique<WaitingSeat>(), {.at = ui::columnPoint(0.25, kFooterShare) + Vec2{0, seat * pitch},
                                             .anchor = anchor::kTop,
                                             .tag = kSeatTags + seat}));
}

void SessionLayer::createGameStartSprite(int mode) {
  m_footer.remove();
  if (mode != kPrivateAdmin && mode != kPrivateGuest) return;

  m_footer = ui::addNode(*this, {.z = 1});
  ui::addZelvoLabel(*m_footer, "GAME STARTS IN ", {.size = 27}, {.at = point(0.5, kFooterShare)});
  ui::startCountdown(ui::addLabel(*m_footer, "", {.size = 27, .font = ui::font::kBold}, {.at = point(0.5, 0.11)}),
                     secondsUntil(m_startTime));
  if (mode != kPrivateAdmin) return;

  const Size plain = pictureSize(ui::picture::kPlainButton);
  const Size face{2 * plain.width, plain.height - 20};
  m_startButton =
      ui::addButton(*m_footer, {.caption = "START", .size = face, .style = {.size = 23}, .pressedOpacity = 200},
                    startButtonSelector, {.at = point(0.5, 0.05)});
  auto disabled = std::make_unique<NinePatch>(ui::picture::kPlainButton, face);
  disabled->setOpacity(180);
  ui::addLabel(*disabled, "START", {.size = 23, .color = color::kGrey}, {.at = disabled->centre()});
  m_startButton->setDisabledFace(std::move(disabled));
  updateStartButton();
}

void SessionLayer::updateStartButton() {
  const VYNTableInfoStruct* table = currentTable();
  if (!m_startButton || !table) return;
  m_startButton->setEnabled(table->players.size() >= 2);
  if (m_startButton->isEnabled() && !m_startButton->hasActions()) {
    m_startButton->run(forever(ui::scaleSteps({{0.8s, 1.1}, {0.6s, 1}})));
  }
}

void SessionLayer::addFriendsWithTableInfo(const VYNTableInfoStruct& table) {
  const std::string me = shell().getMyJidString();
  const int count = base::toInt(table.playerCount);
  for (const PlayerInfoStruct& player : table.players | std::views::take(std::max(count, 1))) {
    count < 2 || player.playerid == me ? showOwnMoney(player.money_left) : addNewFriend(player);
  }

  if (table.type != "private") return createGameStartSprite(kPublicTable);
  m_startTime = table.turnEnd;
  createGameStartSprite(table.admin == me ? kPrivateAdmin : kPrivateGuest);
}

void SessionLayer::showOwnMoney(const std::string& money) {
  m_ownMoney->setString(fullChips(money));
  shell().setMoney(money);
}

WaitingSeat* SessionLayer::seatFor(const std::string& playerId) const {
  // Seats fill from the top, the last made first, and leave no gaps, so a player's own seat comes before the first
  // free one.
  const auto fromTheTop = m_seats | std::views::reverse;
  const auto seat = std::ranges::find_if(fromTheTop, [&](const WaitingSeat* candidate) {
    return candidate->isFree() || candidate->playerId() == playerId;
  });
  return seat != fromTheTop.end() ? *seat : nullptr;
}

void SessionLayer::addNewFriend(const PlayerInfoStruct& player) {
  if (player.playerid == shell().getMyJidString()) return showOwnMoney(player.money_left);
  WaitingSeat* seat = seatFor(player.playerid);
  if (!seat) return;
  const VYNTableInfoStruct* table = currentTable();
  seat->seat(player, !table || table->mode != SnakeLadder::GameMode::Infinite);
  updateStartButton();
}

void SessionLayer::removeFriend() {
  createSeats();
  if (const VYNTableInfoStruct* table = currentTable()) addFriendsWithTableInfo(*table);
}

void SessionLayer::updateAvatarForID(const std::string& playerId) {
  if (WaitingSeat* seat = seatFor(playerId); seat && !seat->isFree()) seat->showPictureOf(playerId);
}

void SessionLayer::startButtonSelector() {
  playClick();
  shell().showMessageDialog(POPUP_STARTING_GAME, "Starting Game ...");
  shell().sendStartPrivateTable();
}

void SessionLayer::backButton() {
  playClick();
  shell().sendLeaveTable();
  director().replaceScene(MainMenuScene::createScene());
}
