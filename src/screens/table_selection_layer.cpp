// The table picker's frame, paging and buttons. Its cards are filled in table_selection_layer_cards.cpp.

#include "screens/table_selection_layer.h"

#include <algorithm>

#include "app/settings_keys.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "integrations/first_visit.h"
#include "protocol/table/tasks_manager.h"
#include "screens/common/lobby_actions.h"
#include "screens/main_menu_scene.h"
#include "screens/parts/light_ring.h"
#include "ui/widgets.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;
using SnakeLadder::GameMode;

namespace {

constexpr const char* kClassicCard = "Table_Selection_Screen/VynLorba_tableselection_content_placeholder.png";

Vec2 classicCardHome() { return visibleSize().point(0.5, 0.53); }

bool hasChallenges() {
  const auto* friends = shell().getChallengeToFriends();
  return friends && !friends->empty();
}

void showBetInformation(const std::string& text, const char* fallback) {
  shell().showMessageDialog(POPUP_INFO, text.empty() ? fallback : text);
}

}  // namespace

// The rows have to be in m_tables before either card is made, as addElementsOnHolder reads them at
// once. Without a challenge the list is one row, the public table, so index 0 is valid; with one
// it may be empty, and the card then shows a notice instead.
void TableSelectionLayer::onEnter() {
  m_challenging = hasChallenges();
  m_tables = m_challenging ? shell().getAvailableTables() : std::vector{shell().publicTableRow};
  createBackground();
  m_mode == GameMode::Classic ? createTableView() : createInfiniteModeGameInfo();
  createBackButton();
  zelvo::reportFirstVisit(std::string(app::kFirstTimeTableKey), "First time Table Selection");
}

void TableSelectionLayer::onExit() {
  if (auto* menu = director().content<MainMenuScene>()) menu->setStatusPlayButton(true);
}

void TableSelectionLayer::createBackground() {
  ui::addBackground(*this, ui::picture::kScreenBackground);
  ui::addBackground(*this, ui::picture::kRedGlow);
  ui::addSprite(*this, "Table_Selection_Screen/VynLorba_boardselection_title.png",
                {.at = {width() / 2, height() - 50}});
}

void TableSelectionLayer::createTableView() {
  m_card = &addCard(kClassicCard, 0, {.at = classicCardHome()});
  // Only a challenge can have several tables to page through. Otherwise both arrows stay null,
  // which slideTo takes to mean that there is nothing to page.
  if (!m_challenging) return;
  m_leftArrow = &addArrow(true);
  m_rightArrow = &addArrow(false);
  showArrowsFor(0);
}

void TableSelectionLayer::createInfiniteModeGameInfo() {
  m_card = &addCard("Table_Selection_Screen/VynLorba_newgameinfo_placeholder.png", 0, {.at = centre(), .z = 1});
}

void TableSelectionLayer::createBackButton() { ui::addCornerButton(*this, backButton); }

Node& TableSelectionLayer::addCard(const char* picture, int index, const Placement& placement) {
  Sprite& card = ui::addSprite(*this, picture, placement);
  LightRing::tableBorderLights(card);
  addElementsOnHolder(card, index);
  return card;
}

MenuItem& TableSelectionLayer::addArrow(bool left) {
  MenuItem& arrow =
      ui::addButton(*this, "Table_Selection_Screen/VynLorba_tableselection_next_button.png",
                    [this, left] { left ? leftSwipeSelector() : rightSwipeSelector(); },
                    {.at = point(left ? 0 : 1, 0.5), .anchor = left ? anchor::kLeft : anchor::kRight, .z = 1});
  // One picture serves both sides. Both faces are mirrored, or the left arrow would turn round
  // while pressed.
  for (Node* face : {arrow.normalFace(), arrow.pressedFace()}) {
    if (auto* sprite = dynamic_cast<Sprite*>(face)) sprite->setFlippedX(left);
  }
  return arrow;
}

// With three tables, index 0 hides the left arrow, 1 shows both and 2 hides the right one, since 2
// + 1 < 3 fails. An empty or one-row list hides both. Both arrows must exist.
void TableSelectionLayer::showArrowsFor(int index) {
  m_leftArrow->setVisible(index > 0);
  m_rightArrow->setVisible(index + 1 < std::ssize(m_tables));
}

void TableSelectionLayer::enableArrows(bool enabled) {
  m_leftArrow->setEnabled(enabled);
  m_rightArrow->setEnabled(enabled);
}

void TableSelectionLayer::slideTo(int index) {
  playClick();
  // The swipe selectors pass m_index - 1 or m_index + 1 unchecked, so the ends of the list are
  // caught here, before the current card is touched.
  if (!m_leftArrow || index < 0 || index >= std::ssize(m_tables)) return;
  showArrowsFor(index);
  // Off until the new card has arrived, so that a tap on an arrow can't start a second slide
  // during the 0.2 s of this one.
  enableArrows(false);

  const bool forward = index > m_index;
  const float y = classicCardHome().y;
  // Half a card beyond the right edge: on a screen 1280 wide, a card 500 wide is centred at 1530
  // and so begins just outside, at 1280.
  const float offScreen = width() + m_card->width() / 2;
  // The old card removes itself once it has slid out, so m_card can point to its successor right
  // away.
  m_card->run(sequence(moveTo(0.2s, {forward ? -width() : offScreen, y}), removeSelf()));
  m_card = &addCard(kClassicCard, index, {.at = {forward ? offScreen : -offScreen, y}});
  m_card->run(sequence(moveTo(0.2s, classicCardHome()), call([this] { enableArrows(true); })));
  m_index = index;
}

void TableSelectionLayer::playButtonSelector(const std::string& tableCost) const {
  playClick();
  shell().resetPopUpWhenSwitchingScenes();
  shell().showMessageDialog(POPUP_FETCHING, "Connecting to Board");
  // The list is asked for again here rather than taken from m_challenging, so the choice follows
  // its state at the tap, not at onEnter.
  if (hasChallenges()) {
    shell().sendPartyChallenge(tableCost);
  } else {
    AppShell::logAnalyticsEvent("Play with game mode",
                                {{"Game Mode", m_mode == GameMode::Classic ? "Classic" : "Satta"}});
    VYN_Tasks::TasksManager::getInstance().joinPublicTable(m_mode, tableCost);
  }
  shell().removeAllLayerPtrs();
}

void TableSelectionLayer::buyButtonSelector() {
  shell().showMessageDialogSingleButton(POPUP_NOT_ENOUGH_CHIPS, "You Don't have enough chips.", [](bool) {
    shell().removePopupOneBtn();
    shell().setCurrentLayerSource(app::layer_source::kTableSelection);
    shell().showShopScreen();
  });
}

void TableSelectionLayer::numberBetCallback() const { showBetInformation(m_offer.num_msg, "Number Bet Information"); }

void TableSelectionLayer::ladderBetCallback() const { showBetInformation(m_offer.lad_msg, "Ladder Bet Information"); }

void TableSelectionLayer::gotiPeetnaBetCallback() const {
  showBetInformation(m_offer.goti_msg, "Goti Bet Information");
}

void TableSelectionLayer::backButton() {
  playClick();
  // Otherwise the next picker would again find friends to challenge and list private tables in
  // place of the public one.
  shell().setEmptyChallengeToFriends();
  shell().removeAllLayerPtrs();

  // Only the leaderboard and invite sources have a screen to go back to, and they are cleared once
  // used. Any other value returns early and stays as it was.
  const std::string source = shell().getCurrentLayerSource();
  if (source == app::layer_source::kLeaderboard) {
    shell().showLeaderBoard();
  } else if (source == app::layer_source::kInvite) {
    shell().showInviteLayer("invite");
  } else {
    return;
  }
  shell().setCurrentLayerSource("");
}

Vec2 TableSelectionLayer::getPositionOffset(int index) const {
  // x grows by 200 a card and stops at the right edge: on a width of 1280, cards 0 to 4 get 640,
  // 840, 1040, 1240 and 1280.
  const float card = pictureSize("Table_Selection_Screen/VynLorba_tableselection_placeholder1.png").height;
  return {std::min(200 * index + width() / 2, width()), 280 * index + height() / 2 + card - 100};
}
