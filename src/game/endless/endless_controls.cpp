/*
 * Connects the betting controls of the endless mode with the server. Taps send a request through
 * the app delegate and change no stake here; the stake, banner and marker follow when the server's
 * update arrives. The side buttons and the number board take turns: opening the board hides the
 * buttons, and closing it brings them back. The introduction is told of taps and of an opened
 * board, and of a placed bet once its confirmation has played. At other tables the buttons and
 * banners are not built, and the methods that touch them stop early or have no effect.
 */
#include "game/endless/endless_controls.h"

#include <algorithm>

#include "app/app_shell.h"
#include "base/numbers.h"
#include "game/board/seats.h"
#include "game/board/stage.h"
#include "game/endless/bet_banner.h"
#include "game/endless/bet_kinds.h"
#include "game/endless/number_bet_layer.h"
#include "game/look.h"
#include "game/table_access.h"
#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;
using Kind = InfinteModeBetType;

namespace {

// A marker's tag is this plus its square, so square 37 has tag 237. Other children of the board
// must keep clear of that range.
constexpr int kFirstMarkerTag = 200;
constexpr int kNoticeSeconds = 4;
constexpr int kNumberBoardTag = 17;

// Whether the table offers that kind of bet.
bool sendBet(Kind kind, int square) {
  const auto unit = unitOf(kind);
  // An empty unit means the table does not offer this kind, so nothing is sent and the caller
  // skips its logging.
  if (unit) AppShell::getDelegate()->sendInfiniteModeBetUpdate(kind, *unit, square);
  return unit.has_value();
}

}  // namespace

EndlessControls::EndlessControls(Stage& stage, Seats& seats)
    : m_stage(stage), m_seats(seats), m_buttons(stage.layer()), m_introduction(stage, m_buttons) {}

void EndlessControls::setInfiniteBettingLayer() {
  if (!m_stage.isEndless()) return;
  m_buttons.build({{Kind::Number, [this] { numberBetsCallback(); }},
                   {Kind::Goti, [this] { gotipeetnaBetsCallback(); }},
                   {Kind::Ladder, [this] { ladderBetsCallback(); }}});

  // Number is left out because its placedIcon is null. Its bets are confirmed on the number board
  // and by a marker.
  for (const Kind kind : {Kind::Ladder, Kind::Goti}) {
    m_banners[kind] =
        &BetBanner::addTo(m_stage.board(), std::make_unique<Sprite>(lookOf(kind).placedIcon), {1.1, 0.875}, 0);
  }
  // Comes after the buttons are built, since the introduction works with them.
  m_introduction.begin();
}

Size EndlessControls::getSizeOfInfiniteBettingLayer() const {
  const float taken = pictureSize(picture::kMenuButton).height;
  // Rounds down to whole units: a layer height of 1280.7 less a menu button of 100 gives 1180.
  return {std::trunc(m_stage.layer().width()), std::trunc(m_stage.layer().height() - taken)};
}

// --- Turns

void EndlessControls::makeWayForDice() {
  hideNumberBetLayer();
  m_buttons.hideSideMenuButtons();
}

void EndlessControls::offerBets() {
  // While the board is open the side buttons stay hidden, so they slide in only when there is no
  // board.
  if (!m_numberBoard) return m_buttons.showSideMenuButtons();
  // Built anew, it shows the table as it is now.
  hideNumberBetLayer();
  showNumberBetLayer();
}

// --- Placing bets

void EndlessControls::numberBetsCallback() {
  m_introduction.onBetButtonTapped();
  for (Player* const player : m_seats.players()) player->showGotiGlow();
  m_buttons.hideSideMenuButtons();
  showNumberBetLayer();
  AppShell::logAnalyticsEvent(lookOf(Kind::Number).tapEvent);
}

void EndlessControls::betFromButton(Kind kind) {
  m_introduction.onBetButtonTapped();
  // These bets belong to no particular square, so the start square fills that argument.
  if (sendBet(kind, kStartSquare)) AppShell::logAnalyticsEvent(lookOf(kind).tapEvent);
}

void EndlessControls::showNumberBetLayer() {
  // Keeps a second tap from stacking another board on the first.
  if (m_numberBoard) return;
  NumberBetLayer::Listeners listeners{.onSquare = [this](int square) { numberSelectedOnNumberBetLayer(square); },
                                      .onClose = [this] { closeNumberBetLayerBtnClicked(); }};
  m_numberBoard = m_stage.frame().add(std::make_unique<NumberBetLayer>(m_stage.board(), m_seats, std::move(listeners)),
                                      {.at = m_stage.board().position(), .tag = kNumberBoardTag});
  m_introduction.onNumberBoardOpened(*m_numberBoard);
}

void EndlessControls::hideNumberBetLayer() {
  // Turns calls this at every kind of table. Without the check, a turn at a classic table would
  // also switch off the players' glow.
  if (!m_stage.isEndless()) return;
  m_numberBoard.remove();
  for (Player* const player : m_seats.players()) player->hideGotiGlow();
}

void EndlessControls::closeNumberBetLayerBtnClicked() {
  hideNumberBetLayer();
  m_buttons.showSideMenuButtons();
}

void EndlessControls::updateNumberBetLayerPlayerPositions() {
  if (m_numberBoard) m_numberBoard->updateNumberBetLayerPlayerPositions();
}

void EndlessControls::numberSelectedOnNumberBetLayer(int square) {
  // Nothing here closes the board, so further squares can be tapped after a bet.
  if (!sendBet(Kind::Number, square)) return;
  m_introduction.onSquareTapped();
  AppShell::logAnalyticsEvent("Number bet placed from translucent layer");
}

// --- What the server says

void EndlessControls::onInfiniteModeBidUpdateReceived(const VYN_Tasks::InfiniteModeBetUpdate& bet) {
  // Done for whoever placed the bet, before the checks that limit the rest to the local player.
  if (Player* const bettor = m_seats.find(bet.player)) bettor->subtractMoney(bet.totalamount);
  // The kind comes from the server. One outside kBetKinds would make the lookups below throw.
  if (!m_stage.isEndless() || !isLocalPlayer(bet.player) || !std::ranges::count(kBetKinds, bet.kind)) return;

  // Reads the stake from the table model, not from `bet`, so the model must already include this
  // bet.
  m_buttons.updateStake(bet.kind);
  // Copies the kind, because the banner calls this about two seconds later, when `bet` may be
  // gone.
  const auto explain = [this, kind = bet.kind] { m_introduction.setTypeOfOnBoardingTutorial(kind); };
  if (bet.kind != Kind::Number) return m_banners.at(bet.kind)->play(explain);
  createSpriteOnBoard_NumberBetPlaced(bet.number);
  // The marker is added even with the board closed, but the explanation is then skipped.
  if (m_numberBoard) m_numberBoard->updateNumberBetLayerAmounts(bet.number, explain);
}

void EndlessControls::onInfiniteModeUpdateMoneyReceived(const VYN_Tasks::UpdateMoneyOnTableStruct& money) {
  // Passes on the final sum rather than a difference, unlike subtractMoney above.
  if (Player* const player = m_seats.find(money.player)) player->setMoney(base::toInt64(money.finalMoney));
}

void EndlessControls::onButtonStatesReceived(std::span<const VYN_Tasks::InfiniteBetButtonsState> states) {
  const auto mine = std::ranges::find_if(states, isLocalPlayer, &VYN_Tasks::InfiniteBetButtonsState::player);
  if (mine == states.end()) return;
  // Takes the statuses from the local player's seat in the model; the received states serve only
  // for the notices below.
  m_buttons.changeInfiniteBetButtonsState();
  for (const Kind kind : {Kind::Ladder, Kind::Goti, Kind::Number}) {
    const BetLook& look = lookOf(kind);
    const std::string& status = *mine.*look.rollStatus;
    // An empty status brings no notice. Anything else but "active" is announced as closed, so one
    // message can bring up to three notices.
    if (status.empty()) continue;
    AppShell::showNotificationwithMessage(status == "active" ? look.openedNotice : look.closedNotice, kNoticeSeconds,
                                          true);
  }
}

// --- Markers

void EndlessControls::createSpritesOnBoard_forAllNumberBetPlaced() {
  if (!m_stage.isEndless()) return;
  // Draws the markers from the model. Squares that already have one are passed over, so repeating
  // the call adds no duplicates.
  for (const auto& bet : myNumberBets()) createSpriteOnBoard_NumberBetPlaced(bet.number);
}

void EndlessControls::createSpriteOnBoard_NumberBetPlaced(int square) {
  GameBoard& board = m_stage.board();
  // The tag lookup allows one marker per square, however often the player bets on it.
  if (!isOnBoard(square) || board.childByTag(kFirstMarkerTag + square)) return;
  Sprite& marker = ui::addSprite(board, "ingame_assests/VynLorba_ingame_bettingmarker.png",
                                 {.at = board.calculateAxis(square) + board.getOneBoxSize().point(0, 1),
                                  .anchor = anchor::kTopLeft,
                                  .tag = kFirstMarkerTag + square});
  ui::addLabel(marker, std::to_string(square), {.size = 25}, {.at = marker.centre()});
}

}  // namespace SnakeLadder
