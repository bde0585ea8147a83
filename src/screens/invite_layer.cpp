// The screen, its tabs and the INVITE tab. The CHALLENGE tab is in invite_layer_challenge.cpp.

#include "screens/invite_layer.h"

#include "base/text.h"
#include "engine/director.h"
#include "integrations/facebook_handler.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/common/tab_bar.h"
#include "screens/main_menu_scene.h"
#include "ui/style.h"

using namespace engine;
using namespace screens;
using namespace std::chrono_literals;

namespace {

constexpr const char* kPanel = "invite_screen/VynLorba_invitechallenge_9patch_content.png";
constexpr Size kFooterSize{450, 80};

}  // namespace

// An empty source keeps the one set before.
void InviteLayer::setSource(const std::string& source) {
  if (!source.empty()) m_source = source;
}

// `m_invitePage` must exist before the back button step, which also hangs the share button on it.
// The jump to CHALLENGE comes last, since it works on the tabs and on both pages. A guest who
// arrives that way gets the login offer and stays on INVITE.
void InviteLayer::onEnter() {
  createInviteLayerBackGround();
  m_invitePage = &ui::addNode(*this);
  createBackButton();
  createInviteLayerHolder();
  createChallengePage();
  if (m_source == "challenge") challengeCallback();
}

void InviteLayer::onExit() {
  // Gives the menu its invite button back. The pointer is null when another scene is running, and
  // then there is nothing to restore.
  if (auto* menu = director().content<MainMenuScene>()) menu->setStatusInviteButton(true);
}

void InviteLayer::createInviteLayerBackGround() { ui::addBackground(*this, ui::picture::kScreenBackground, {.z = -1}); }

void InviteLayer::createBackButton() {
  ui::addCornerButton(*this, backButton);
  // The same corner, mirrored into the top right.
  m_shareButton = &ui::addCornerButton(
      *m_invitePage, [this] { shareButtonSelector(); }, {.at = point(1, 1)},
      "main_menu/VynLorba_mainmenu_share_button.png");
  // The flip is applied to the button's parent, not to the button, so the whole corner is mirrored
  // together with what it holds.
  m_shareButton->parent()->setScaleX(-1);
}

void InviteLayer::createInviteLayerHolder() {
  m_tabs = &add(std::make_unique<TabBar>(
      TabBar::Tab{"INVITE", [this] { inviteSelector(); }},
      TabBar::Tab{.caption = "CHALLENGE", .action = [this] { challengeSelector(); }, .z = 2}, 0.6));

  // Null as long as the shell has no invite data. Dashes then stand in for the amount and the
  // code, and `updateShareCodeAndMoney` can replace them later.
  const InviteFeatureStruct* pushed = shell().getInviteInfo();
  const InviteFeatureStruct info = pushed ? *pushed : InviteFeatureStruct{.inviteCode = "---------"};
  createInviteCode(pushed ? shortChips(info.inviteIncentive) + " coins" : "------ COINS", info.inviteCode);
  // The callback keeps its own copy of the link, because `info` ends with this method while the
  // button lives on.
  ui::addButton(*m_invitePage, "invite_screen/VynLorba_virality_facebook_button.png",
                [link = info.facebookDeepLink] { fbInviteButton(link); }, {.at = point(1 / 3.3, 0.275), .z = 1});
  ui::addButton(*m_invitePage, "invite_screen/VynLorba_virality_whatsapp_button.png", whatsappShareButton,
                {.at = point(1 / 1.4, 0.275), .z = 1});
  createFriendsCodeButton(info.consumedMessage);
}

// Only the amount and the code are kept as members, since they are the two labels whose text can
// change after the page is built.
void InviteLayer::createInviteCode(const std::string& incentive, const std::string& code) {
  constexpr ui::TextStyle kHeading{.size = 30, .align = HAlign::kCentre, .width = 420, .lineSpacing = 5};
  Node& panel = ui::addNinePatch(*m_invitePage, kPanel, {0.7 * width(), 0.31 * height()}, {.at = point(0.5, 0.71)});
  ui::addLabel(panel, "INVITE NEW FRIENDS VIA CODE", kHeading, {.at = panel.point(0.5, 0.731)});
  ui::addLabel(panel, "ON JOINING YOU AND YOUR FRIEND WILL GET", kHeading, {.at = panel.point(0.5, 0.4)});
  m_incentive = &ui::addLabel(panel, incentive, {.size = 42, .color = kAmber}, {.at = panel.point(0.5, 0.18)});

  Node& glow = ui::addSprite(*m_invitePage, "invite_screen/VynLorba_virality_codeglow.png", {.at = point(0.5, 0.46)});
  ui::addLabel(glow, "SHARE CODE:", {.size = 30}, {.at = glow.point(0.5, 0.75)});
  Node& box = ui::addSprite(glow, ui::picture::kCodeBox, {.at = glow.point(0.5, 1 / 2.3)});
  m_code = &ui::addLabel(box, code, {.size = 40, .color = color::kBlack}, {.at = box.centre()});
}

// A player can use one friend's code; after that the server's message takes the button's place.
void InviteLayer::createFriendsCodeButton(const std::string& consumedMessage) {
  // The message box and the button share this placement and `kFooterSize`, so either one fills the
  // same spot.
  const Placement footer{.at = point(0.5, 0.12)};
  if (!consumedMessage.empty()) {
    Node& box = ui::addNinePatch(*m_invitePage, kPanel, kFooterSize, footer);
    ui::addLabel(box, base::toUpper(consumedMessage),
                 {.size = 21, .color = kAmber, .align = HAlign::kCentre, .width = 420}, {.at = box.point(0.5, 0.48)});
    return;
  }
  ui::addButton(*m_invitePage,
                {.caption = "HAVE FRIEND'S CODE ENTER HERE",
                 .size = kFooterSize,
                 .picture = ui::picture::kLargeButton,
                 .pressedPicture = ui::pressedTwin(ui::picture::kLargeButton),
                 .style = {.size = 26, .align = HAlign::kCentre, .width = 350},
                 .pressedStyle = ui::TextStyle{.size = 24, .align = HAlign::kCentre, .width = 300},
                 .captionAt = {0.5, 0.4}},
                friendsCodeButton, footer);
}

// Takes both values or neither: if one is empty, the labels keep their old pair. They are made in
// `onEnter`, so this must not be called earlier.
void InviteLayer::updateShareCodeAndMoney(const std::string& code, const std::string& incentive) {
  if (code.empty() || incentive.empty()) return;
  m_incentive->setString(shortChips(incentive));
  m_code->setString(code);
}

void InviteLayer::inviteSelector() {
  // `None` stands for the INVITE tab, so a press on the tab that is already open does nothing, not
  // even a click sound.
  if (m_listType == LIST_TYPE::None) return;
  playClick();
  m_listType = LIST_TYPE::None;
  resetButtonsOnSwitching();
}

// Serves the tab and the direct opening from `onEnter`. The guest test comes before the test for
// an open tab, so a guest gets the login offer at each press.
void InviteLayer::challengeCallback() {
  if (AppShell::isLoggedInViaGuest()) {
    playClick();
    return offerSocialLogin("Login via Facebook to Challenge Friends", /*closeOverlays=*/true);
  }
  if (m_listType != LIST_TYPE::None) return;
  playClick();
  // The friends are filtered while `m_listType` still says INVITE. If none are left, the method
  // returns with only a message shown, and the tabs and pages stay as they are.
  filterFriendListFor({}, LIST_TYPE::GameFriends, "");
  if (m_picker.shown().empty()) {
    return shell().showMessageDialog(POPUP_ERROR, "Oops! You don't have any friend to challenge.");
  }
  m_listType = LIST_TYPE::GameFriends;
  // The box is emptied to agree with the fresh list, which was filtered without a search text.
  m_searchBox->setText("");
  m_grid->reloadData();
  resetButtonsOnSwitching();
}

// Brings the tabs and pages into line with `m_listType`, so callers set that first. Exactly one
// page is visible afterwards.
void InviteLayer::resetButtonsOnSwitching() {
  const bool inviting = m_listType == LIST_TYPE::None;
  m_tabs->select(inviting ? TabBar::kLeft : TabBar::kRight);
  m_invitePage->setVisible(inviting);
  m_challengePage->setVisible(!inviting);
}

void InviteLayer::shareButtonSelector() {
  playClick();
  AppShell::logAnalyticsEvent("MainMenu ShareVia pressed");
  // The share's result comes later, and enables the button again.
  shell().callShareVia();
  m_shareButton->setEnabled(false);
}

// The button stays disabled from the press until this call, which holds the player to one share at
// a time. It has to come after a failed or cancelled share too, or the button stays dead for as
// long as the layer lives.
void InviteLayer::enableShareButton() { m_shareButton->setEnabled(true); }

// Guests are turned to the login before the link is looked at, so they get the offer even without
// a link. For others an empty link ends the press after its click sound.
void InviteLayer::fbInviteButton(const std::string& link) {
  playClick();
  if (AppShell::isLoggedInViaGuest())
    return offerSocialLogin("Login via Facebook to Invite Friends", /*closeOverlays=*/true);
  if (link.empty()) return;
  // Captures nothing of the layer, so the result may arrive after the screen has been closed.
  const auto report = [](bool invited) {
    invited ? shell().showMessageDialogWithTimeout(POPUP_TIMED_SUCCESS, "Succesfully Invited", 3)
            : shell().showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "Invite fail via Facebook", 3);
  };
  FacebookHandler::getInstance().appRequest(report, link, "");
}

void InviteLayer::whatsappShareButton() {
  playClick();
  shell().callShareViaWhatsApp();
}

// The amount is read at the press, so the dialog shows what the shell holds now and not what the
// page was built with.
void InviteLayer::friendsCodeButton() {
  playClick();
  shell().showMessageDialogSingleButton(
      POPUP_FRIEND_CODE, "You and Your Friend \n will get\n" + shortChips(shell().getInviteMoney()) + "\nCOINS",
      [](bool) {});
}

// The picked friends and the remembered layer are cleared before the layers go. Being static, the
// method uses no member, so this layer may be taken down by its last call.
void InviteLayer::backButton() {
  playClick();
  shell().setEmptyChallengeToFriends();
  shell().saveLastOpenLayer("");
  shell().removeAllLayerPtrs();
}

// Needs the grid, so it can run only after `onEnter`. The reload after 2 s falls due just as the
// grid's scroll of 2 s ends.
void InviteLayer::runInviteLayerAnimation() { dropInWithList(*this, *m_grid, 2s); }

void InviteLayer::menuCloseCallback() { director().end(); }
