// How the settings screen looks. What its switches and buttons do is in setting_layer_actions.cpp.

#include "screens/setting_layer.h"

#include "base/text.h"
#include "engine/actions.h"
#include "engine/settings.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/logic/guest_profile.h"
#include "ui/round_avatar.h"
#include "ui/style.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;

namespace {

constexpr float kSwitchMargin = 70;

}  // namespace

void SettingLayer::onEnter() {
  createBackGround();
  createSettingsHeader();
  pushLabelNames();
  createToggleSettings();
  createTable();
  createBackButton();
}

void SettingLayer::createBackGround() { ui::addBackground(*this, ui::picture::kScreenBackground, {.z = -1}); }

void SettingLayer::createSettingsHeader() {
  m_title = &ui::addSprite(*this, "settings_screen/VynLorba_settings_title.png",
                           {.at = {width() / 2, height() - 10}, .anchor = anchor::kTop});
}

void SettingLayer::createToggleSettings() {
  for (const CellInfo& row : m_switches) {
    const float y = height() - 1.5f * m_title->height() - row.position * 0.325f * height() / 3 + 30;
    ui::addLabel(*this, row.name, {.size = 32}, {.at = {kSwitchMargin, y}, .anchor = anchor::kLeft});
    const std::vector<std::string> states{ui::picture::kToggleOn, ui::picture::kToggleOff};
    add(std::make_unique<ToggleItem>(states, [name = row.name] { toggleButtonCallback(name); }),
        {.at = {width() - kSwitchMargin, y}, .anchor = anchor::kRight})
        .setSelectedIndex(settings().getBool(row.name, true) ? 0 : 1);
  }
}

void SettingLayer::createTable() {
  const Size area{width(), height() / 2};
  TableView::Rows rows{.count = [this] { return static_cast<int>(m_buttons.size()); },
                       .cellSize =
                           [this, area](int) {
                             return Size{area.width, area.height / m_buttons.size()};
                           },
                       .fill = [this](Node& cell, int row) { fillCell(cell, row); }};
  m_table = &add(std::make_unique<TableView>(area, std::move(rows)), {.at = {0, 13}});
  m_table->setBounces(false);
}

void SettingLayer::fillCell(Node& cell, int row) const {
  ui::CaptionedButton look{
      .caption = m_buttons[row].name, .size = cell.size() * 0.7, .style = {.size = 21}, .pressedOpacity = 150};
  if (look.caption == kLogout && AppShell::isLoggedInViaGuest()) {
    look.caption = kSocialLogin;
    look.picture = "settings_screen/VynLorba_settings_fblogin_button.png";
    look.pressedPicture = ui::pressedTwin(look.picture);
    look.pressedOpacity = kOpaque;
  }
  ui::addButton(cell, look, [caption = look.caption] { settingButtonCallback(caption); },
                {.at = {cell.width() / 2, 10}, .anchor = anchor::kBottom});
}

void SettingLayer::createBackButton() { m_backButton = &ui::addCornerButton(*this, backButton); }

// The screen itself stays in place: only the back button rolls in, and the list runs to its end. (The lobby's other
// screens then drop a panel in; this one has none.)
void SettingLayer::runSettingLayerAnimation() {
  m_backButton->run(spawn(moveBy(0.5s, {40, 0}), rotateBy(0.5s, -360)));
  runListToItsEnd(*m_table, 2s);
}

void SettingLayer::initPlayerInfo() {
  m_playerHeader.remove();
  m_playerHeader = ui::addNode(*this, {.z = 1});
  constexpr ui::TextStyle kLevelStyle{.size = 24, .font = Label::kSystemFont};
  Node& coins = ui::addSprite(*m_playerHeader, ui::picture::kCoinPlate, {.at = point(0.5, 0.04)});
  ui::addLabel(coins, shell().getMoney(), {.size = 20, .color = {255, 127, 0}, .font = ui::font::kHeavy},
               {.at = coins.centre()});
  Node& level = ui::addSprite(coins, "main_menu/VynLorba_mainmenu_level_placeholder.png",
                              {.at = coins.point(1, 0.5) + Vec2{-10, 2}});
  ui::addLabel(level, "Lv", kLevelStyle, {.at = level.centre() + Vec2{0, 8}});
  ui::addLabel(level, shell().getMyLevel(), kLevelStyle, {.at = level.centre() - Vec2{0, 8}});

  MenuItem& profile =
      ui::addButton(*m_playerHeader, "main_menu/VynLorba_mainmenu_profile_placeholder.png", "", playerDetailSelector,
                    {.at = coins.position() - Vec2{0, 8}, .anchor = anchor::kBottom});
  if (!shell().getMineInfo()) return;

  const bool isGuest = base::contains(shell().getMyJidString(), "@guest");
  auto& avatar = profile.add(std::make_unique<ui::RoundAvatar>(52, 130), {.at = profile.centre() - Vec2{0, 1}});
  if (!isGuest) {
    avatar.show(shell().getSpriteForJID(shell().getMyJidString()));
  } else if (const auto stored = guest::storedAvatar()) {
    avatar.show(stored->picture);
  }
  ui::addLabel(profile, isGuest ? guest::storedName() : base::toUpper(shell().getMyName()),
               {.size = 30, .color = color::kYellow, .font = Label::kSystemFont}, {.at = profile.point(0.5, 0.9)});
}

void SettingLayer::refreshPlayerAvatar() {
  if (m_playerHeader && shell().getMineInfo()) initPlayerInfo();
}
