#include "screens/avatar_layer.h"

#include <cmath>

#include "app/settings_keys.h"
#include "base/text.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "integrations/first_visit.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "screens/logic/guest_profile.h"
#include "services/device_helper.h"
#include "ui/motions.h"
#include "ui/style.h"

using namespace engine;
using namespace engine::actions;
using namespace screens;

namespace {

constexpr int kAvatarPairs = guest::kAvatarCount / 2;
constexpr int kLongestName = 15;
constexpr const char* kNamePlaceholder = "        ENTER NAME";

Vec2 namePanelHome() { return ui::columnPoint(0.35, 0.085) + Vec2{0, 10}; }

}  // namespace

void AvatarLayer::onEnter() {
  // The login that follows needs it.
  zelvo::DeviceHelper::getInstance().getUniqueIdentifier();
  createAvatarBackGround();
  createAvatarHeader();
  createPlayerImageIcon();
  showAvatarImages();
  createTextBox();
  backAndConfirmButton();
  refreshAvatarImage();
  zelvo::reportFirstVisit(std::string(app::kFirstTimeAvatarKey), "First time Avatar Screen");
  runAvatarLayerAnimation();
}

void AvatarLayer::createAvatarBackGround() { ui::addBackground(*this, ui::picture::kScreenBackground, {.z = -1}); }

void AvatarLayer::createAvatarHeader() {
  ui::addSprite(*this, "avatar_screen/VynLorba_avatar_title.png",
                {.at = {width() / 2, height() - 10}, .anchor = anchor::kTop});
}

void AvatarLayer::createPlayerImageIcon() {
  m_pictureFrame = &ui::addSprite(*this, ui::picture::kLargeAvatarFrame, {.at = centre(), .scale = 0, .z = 1});
  m_preview = &ui::RoundAvatar::addTo(*m_pictureFrame, 97, 200);
  m_preview->show("avatar_screen/VynLorba_avatar_selectyouravatar.png");
}

void AvatarLayer::showAvatarImages() {
  // The circle reaches across the screen, less half an avatar and a margin.
  const float radius = (width() - pictureSize(ui::picture::kAvatarFrame).width) / 2 - 10;
  for (int index = 0; index < guest::kAvatarCount; ++index) {
    const double angle = radians(360.0 * index / guest::kAvatarCount);
    MenuItem& item = ui::addButton(*this, ui::picture::kAvatarFrame, "", [this, index] { guestAvatarPressed(index); },
                                   {.at = centre() + Vec2{std::cos(angle), std::sin(angle)} * radius, .scale = 0});
    ui::RoundAvatar::addTo(item, kAvatarRadius, kAvatarFit).show(guest::avatarPicture(index));
    m_avatars.push_back(&item);
  }
}

void AvatarLayer::createTextBox() {
  m_namePanel = &ui::addSprite(*this, "avatar_screen/VynLorba_avatar_selectyouravatar_name_placeholder_new.png",
                               {.at = {namePanelHome().x, -300}, .z = 2});
  // The box leaves the stage and comes back in its holder, which keeps its place among the panel's children.
  m_nameBoxHolder = &ui::addNode(*m_namePanel);
  m_nameBox = &m_nameBoxHolder->add(std::make_unique<EditBox>(pictureSize(picture::kTextBox), picture::kTextBox),
                                    {.at = m_namePanel->point(0.2, 0.115), .anchor = anchor::kBottomLeft});
  m_nameBox->setFont(ui::font::kMain, 22, color::kBlack);
  m_nameBox->setPlaceholderFont(ui::font::kPlain, 22, {190, 190, 190});
  m_nameBox->setPlaceholder(kNamePlaceholder);
  m_nameBox->setMaxLength(kLongestName);
  m_nameBox->setText(guest::storedName());
  m_nameBox->setDelegate(this);
}

void AvatarLayer::backAndConfirmButton() {
  ui::addCornerButton(*this, [this] { backButton(); });
  m_confirmButton = &ui::addButton(
      *m_namePanel, "avatar_screen/VynLorba_avatar_continue_button.png", [this] { onConfirmButtonPressed(); },
      {.at = {m_namePanel->width() - 15, m_namePanel->height() / 2}, .anchor = anchor::kLeft});
  m_confirmButton->setDisabledFace(Sprite::create("avatar_screen/VynLorba_avatar_continue_button_disabled.png"));
  updateConfirmButton();
}

void AvatarLayer::updateConfirmButton() { m_confirmButton->setEnabled(!m_nameBox->text().empty()); }

void AvatarLayer::refreshAvatarImage() {
  const auto stored = guest::storedAvatar();
  if (!stored) return selectAnImageAnimation(true);
  select(stored->index);
  avatarNameBoxAnimation(true);
}

void AvatarLayer::select(int index) {
  m_selected = index;
  for (const Weak<>& mark : m_selectionMarks) mark.remove();
  MenuItem& item = *m_avatars[index];
  Sprite& face = item.child<ui::RoundAvatar>()->picture();
  m_selectionMarks = {
      ui::addSprite(face, picture::kPickShade, {.at = face.centre(), .scale = 4, .opacity = 200}),
      ui::addSprite(face, picture::kPickTick, {.at = face.centre(), .scale = 0.8, .z = 4}),
      ui::addSprite(item, "avatar_screen/VynLorba_avatarscreen_glow.png", {.at = item.centre(), .z = -3}),
  };
  m_preview->show(guest::avatarPicture(index));
}

void AvatarLayer::guestAvatarPressed(int index) {
  playClick();
  select(index);
  selectAnImageAnimation(false);
  avatarNameBoxAnimation(m_nameBox->text().empty());
}

void AvatarLayer::onConfirmButtonPressed() {
  playClick();
  if (!requireNetwork()) return;
  const std::string text = m_nameBox->text();
  m_namePanel->setVisible(false);
  m_nameBox->setPlaceholder("");
  m_nameBoxOffStage = m_nameBox->detach();

  if (!guest::isValidName(text)) {
    shell().showMessageDialog(POPUP_ERROR, "Enter a valid name to proceed");
    return restoreNamePanel();
  }
  if (!m_selected) {
    shell().showMessageDialog(POPUP_ERROR, "Atleast select one Image");
    return restoreNamePanel();
  }
  const std::string name = Trim(text);
  guest::store(name, *m_selected);
  m_preview->show(guest::avatarPicture(*m_selected));
  shell().saveGuestDetails(name, guest::avatarPicture(*m_selected));
  AppShell::doGuestLogin();
}

void AvatarLayer::restoreNamePanel() {
  m_namePanel->setVisible(true);
  m_nameBoxHolder->add(std::move(m_nameBoxOffStage));
  m_nameBox->setPlaceholder(kNamePlaceholder);
}

void AvatarLayer::backButton() {
  playClick();
  removeFromParent();
}

void AvatarLayer::runAvatarLayerAnimation() {
  m_pictureFrame->run(ui::popIn());
  animatePlayersWithScaleUp(0);
}

void AvatarLayer::animatePlayersWithScaleUp(int index) {
  if (index >= kAvatarPairs) return;
  run(sequence(delay(0.13s), call([this, index] {
                 m_avatars[index]->run(ui::popIn(1.3));
                 m_avatars[index + kAvatarPairs]->run(ui::popIn(1.3));
                 animatePlayersWithScaleUp(index + 1);
               })));
}

void AvatarLayer::selectAnImageAnimation(bool on) {
  if (!on) return m_pictureFrame->stopAllActions();
  m_pictureFrame->run(forever(ui::scaleSteps({{0.9s, 1.1}, {0.6s, 1}})));
}

void AvatarLayer::avatarNameBoxAnimation(bool attention) {
  if (m_namePanel->hasActions()) return;
  if (m_namePanel->y() < 0) {
    m_namePanel->run(
        sequence(moveTo(0.5s, namePanelHome()),
                 ui::moveSteps({{0.125s, {0, -20}}, {0.125s, {0, 10}}, {0.1s, {0, 10}}, {0.1s, {0, -10}}})));
  } else if (attention) {
    jumpAnimation();
  }
}

void AvatarLayer::jumpAnimation() { m_namePanel->run(jumpTo(0.65s, namePanelHome(), 0.4f * m_namePanel->height(), 2)); }

void AvatarLayer::continueButtonAnimation(bool on) {
  m_confirmButton->stopAllActions();
  if (on) m_confirmButton->run(forever(ui::scaleSteps({{1s, 1}, {0.75s, 0.93}})));
}

void AvatarLayer::guestNameHolder() {
  auto& plate = add(std::make_unique<NinePatch>("avatar_screen/VynLorba_avatar_selectyouravatar_name_placeholder.png"),
                    {.at = point(0.5, 0.85)});
  ui::addLabel(plate, guest::storedName(), {.size = 23, .color = color::kYellow}, {.at = plate.centre()});
}

std::string AvatarLayer::Trim(std::string_view text) { return std::string(base::trim(text, " ")); }

void AvatarLayer::graySprite(Sprite* sprite) {
  if (sprite) sprite->setGrey(true);
}

void AvatarLayer::menuCloseCallback() { director().end(); }
