/*
 * Builds one toast, slides it in from above the top edge and takes it out again. Each show method
 * goes through createAndShowPopUp, which makes the panel and the label; sizing, moving, rewriting
 * and leaving all read these, so a show method has to run first. The timer, the answer to a
 * challenge and the owner's own call end in removeDialog, while a scene that goes away ends in
 * onExit. Both paths meet in reportRemoval, which drops the pending downloads and tells the owner.
 */
#include "app/toasts/incoming_notification_view.h"

#include <algorithm>
#include <utility>

#include "app/app_shell.h"
#include "base/clock.h"
#include "engine/actions.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

using namespace engine;
using namespace engine::actions;

namespace {

constexpr char kPanel[] = "PopUps/VynLorba_9patch_notification.png";
constexpr char kAnswerButton[] = "VynLorba_notification_button.png";

constexpr Seconds kSlideTime = 0.3s;
constexpr char kRemovalTimer[] = "removeDialog";
// Added to a negative time to live alone, so that such a toast counts as one with much time left.
constexpr int kUnlimitedExtraSeconds = 1000;

constexpr float kFontSize = 35;
constexpr float kSideMargins = 6;
constexpr float kLeastHeight = 0.1f;  // Of the screen's.
constexpr int kAnswerButtonsZ = 100;

// The text's width, as a share of the screen's, and its middle, as a share of the panel's width, by kind.
using TextColumn = IncomingNotificationView::TextColumn;
constexpr TextColumn kPlainText{0.9, 0.5};
constexpr TextColumn kTextBesidePicture{0.9, 0.65};
constexpr TextColumn kTextBesidePictureAndButton{0.35, 0.6};
constexpr TextColumn kTextBesideButton{0.6, 0.35};
constexpr TextColumn kChallengeText{0.58, 0.45};
// The INVITE button's width and middle, both as shares of the panel's width.
constexpr TextColumn kInviteButton{0.3, 0.75};

}  // namespace

// --- The three kinds

void IncomingNotificationView::showIncomingNotification(const std::string& text, int timeToLive, float offset) {
  setTimeToLive(timeToLive);
  createAndShowPopUp(text, kPlainText, offset);
  removeAfter(timeToLive);
}

void IncomingNotificationView::showIncomingNotificationWithCallBack(const std::string& text, int timeToLive,
                                                                    float offset, const std::string& pictureUrl,
                                                                    app::AnswerCallback onInvite) {
  setTimeToLive(timeToLive);
  const bool hasPicture = !pictureUrl.empty();
  // Without a callback there is nothing to press, so the toast is laid out as a plain message,
  // with or without a picture.
  if (onInvite) {
    createAndShowPopUp(text, hasPicture ? kTextBesidePictureAndButton : kTextBesideButton, offset);
    addInviteButton(kInviteButton, std::move(onInvite));
  } else {
    createAndShowPopUp(text, hasPicture ? kTextBesidePicture : kPlainText, offset);
  }
  if (hasPicture) {
    // The bare this holds, because download runs the function only while the toast exists. The
    // picture covers the panel from 10% to 40% of its width and its full height, whatever its own
    // proportions.
    download(pictureUrl, [this](TexturePtr texture) {
      Sprite& picture = m_panel->add(std::make_unique<Sprite>(std::move(texture)),
                                     {.at = m_panel->point(0.1, 0.5), .anchor = anchor::kLeft});
      picture.stretchTo({0.3 * m_panel->width(), m_panel->height()});
    });
  }
  removeAfter(timeToLive);
}

// It has no time to live: nothing ranks invitations, and only an answer or a withdrawal removes one.
void IncomingNotificationView::showChallengeNotification(const std::string& playerJid, const std::string& message,
                                                         const std::string& challengeId, app::AnswerCallback onAnswer,
                                                         float offset) {
  m_playerId = playerJid;
  // The stack tells challenges apart by this id.
  m_challengeId = challengeId;
  m_onAnswer = std::move(onAnswer);
  createAndShowPopUp(message, kChallengeText, offset);

  Sprite& frame = ui::addSprite(*m_panel, ui::picture::kAvatarFrame, {.scale = 0.8});
  frame.setPosition({frame.width() / 2, m_panel->height() / 2});
  m_avatar = &ui::RoundAvatar::addTo(frame, 51, 135);
  m_avatar->show(AppShell::getDelegate()->getSpriteForId(playerJid));
  addAnswerButtons();
}

// --- The panel

void IncomingNotificationView::createAndShowPopUp(const std::string& text, TextColumn column, float offset) {
  m_panel = &add(std::make_unique<NinePatch>(kPanel));
  m_label = &ui::addZelvoLabel(
      *m_panel, text,
      {.size = kFontSize, .font = ui::font::kBold, .align = HAlign::kCentre, .width = float(column.width * width())});
  // The label has to exist by now: its height decides the panel's height, and that in turn decides
  // both the hidden start and the resting place.
  fitPanel(width() - kSideMargins, column.middle);
  // With minus its own height as the offset the panel starts just out of sight: on a screen 1000
  // high, a panel of 100 has its middle at 1050, and at offset 0 it comes to rest at 950.
  m_panel->setPosition(panelPosition(-m_panel->height()));
  adjustPosition(offset);
}

void IncomingNotificationView::removeAfter(int timeToLive) {
  // Without a timer the toast stays until something calls removeDialog or its scene goes.
  if (timeToLive > 0) scheduleOnce(kRemovalTimer, Seconds(timeToLive), [this] { removeDialog(); });
}

void IncomingNotificationView::fitPanel(float panelWidth, double textMiddle) {
  // At least a tenth of the screen's height, more when the text needs it: at 800 high, a label of
  // 60 gives 80 and one of 120 gives 120. The label is placed afterwards, because its point
  // depends on the new size.
  m_panel->setSize({panelWidth, std::max(kLeastHeight * height(), m_label->height())});
  m_label->setPosition(m_panel->point(textMiddle, 0.5));
}

Vec2 IncomingNotificationView::panelPosition(float offset) const {
  return {width() / 2, height() - m_panel->height() / 2 - offset};
}

void IncomingNotificationView::adjustPosition(float offset) {
  // A move still under way would pull the panel towards its old place, so it is stopped first; the
  // new one starts from wherever the panel is.
  m_panel->stopAllActions();
  m_panel->run(moveTo(kSlideTime, panelPosition(offset)));
}

void IncomingNotificationView::updateNotification(const std::string& text) {
  // The text is also the key by which the message stack finds a toast, so from here on the toast
  // answers to the new text and no longer to the old one.
  m_label->setString(text);
  fitPanel(width(), 0.5);
}

// --- Pictures

void IncomingNotificationView::download(const std::string& url, std::function<void(TexturePtr)> show) {
  // The response may come after the toast has gone, so the weak reference is tested before show
  // touches a member. An empty response or a picture that cannot be decoded leaves the toast as it
  // was.
  const auto onResponse = [toast = Weak<>(this), show = std::move(show)](const zelvo::ZResponse& response) {
    if (!toast || !response.hasContent()) return;
    if (TexturePtr texture = Texture::decode(response.body)) show(std::move(texture));
  };
  // Only positive ids are kept for reportRemoval to cancel.
  if (const int id = AppShell::downloadImage(url, onResponse); id > 0) m_downloads.push_back(id);
}

void IncomingNotificationView::updatePlayerPicture(const std::string& pictureUrl, const std::string& playerJid) {
  // m_avatar is null in toasts that are not challenges, and a challenge takes only the picture of
  // its own player.
  if (m_avatar && playerJid == m_playerId)
    download(pictureUrl, [this](const TexturePtr& texture) { m_avatar->show(texture); });
}

// --- Answering

void IncomingNotificationView::addAnswerButtons() {
  // y grows upwards, so ACCEPT at three quarters of the height stands above DECLINE at one
  // quarter: 60 and 20 on a panel 80 high.
  for (const bool accepts : {true, false}) {
    MenuItem& button = ui::addButton(
        *m_panel, kAnswerButton, [this, accepts](MenuItem& pressed) { positiveNegativePressed(pressed, accepts); },
        {.at = {width() - 90, m_panel->height() * (accepts ? 0.75 : 0.25)}, .z = kAnswerButtonsZ});
    ui::addLabel(button, accepts ? "ACCEPT" : "DECLINE", {.size = 21}, {.at = button.centre(), .z = 1});
  }
}

void IncomingNotificationView::positiveNegativePressed(MenuItem& pressed, bool accepted) {
  pressed.setEnabled(false);
  // Taken, so that the other button, pressed while the toast slides out, does not answer the invitation the other way.
  if (const app::AnswerCallback onAnswer = std::exchange(m_onAnswer, nullptr)) onAnswer(accepted);
  // Unless the toast was told to persist, this also has its record forgotten, so an answered
  // challenge does not come back in the next scene.
  removeDialog();
}

void IncomingNotificationView::addInviteButton(TextColumn column, app::AnswerCallback onInvite) {
  m_onAnswer = std::move(onInvite);
  // The picture stretched across its share of the panel, at its own height; the button keeps the picture's own size.
  auto face = std::make_unique<Sprite>(ui::picture::kDialogPanel);
  // On a panel 600 wide the button's share is 180, so a picture 240 wide is scaled by 0.75.
  face->setScaleX(float(column.width * m_panel->width() / face->width()));
  MenuItem& button = m_panel->add(std::make_unique<MenuItem>(std::move(face), nullptr, [this] { invitePressed(); }),
                                  {.at = m_panel->point(column.middle, 0.5)});
  ui::addLabel(button, "INVITE", {.size = 25, .font = ui::font::kBold}, {.at = button.centre(), .z = 1});
}

void IncomingNotificationView::invitePressed() {
  // The question may outlast the toast, so it takes along all that it needs.
  const auto onAnswer = [onInvite = m_onAnswer, text = getMessage()](bool confirmed) {
    AppShell::getDelegate()->removeInputDialog();
    if (!confirmed) return;
    onInvite(true);
    AppShell::removeNotificationwithMessageWithInviteCall(text);
  };
  AppShell::getDelegate()->showMessageDialogWithPositiveNegativeButtons(
      POPUP_INFO, "Are you sure you want to create a new  private game with your friend and leave the current game ??",
      onAnswer);
}

// --- Leaving

void IncomingNotificationView::removeDialog() {
  // Reporting comes first: it takes the toast out of its stack, where a later restack would stop
  // the actions below and with them the call that removes the toast from its parent. A second
  // removeDialog during the slide starts the slide again but reports nothing.
  reportRemoval();
  unschedule(kRemovalTimer);
  m_panel->stopAllActions();
  m_panel->run(sequence(moveTo(kSlideTime, panelPosition(-m_panel->height())), call([this] { removeFromParent(); })));
}

void IncomingNotificationView::onExit() {
  // A scene that ends is no answer, so the record is kept. After removeDialog the flag changes
  // nothing, since the callback has been used up.
  m_persists = true;
  reportRemoval();
}

void IncomingNotificationView::reportRemoval() {
  // Both members are emptied as they are read, so a second report cancels nothing and tells
  // nobody. The owner may still read the toast's key and text in the callback.
  for (const int id : std::exchange(m_downloads, {})) AppShell::canceldownloadImageCallback(id);
  if (const RemoveCallback onRemove = std::exchange(m_onRemove, nullptr)) onRemove(*this, m_persists);
}

// --- Time

void IncomingNotificationView::setTimeToLive(int seconds) {
  // At clock 5000, a time to live of 5 expires at 5005 and one of -1 at 5999.
  m_expiry = base::Clock::unixSeconds() + seconds + (seconds < 0 ? kUnlimitedExtraSeconds : 0);
}

std::int64_t IncomingNotificationView::getRemainingTime() const { return m_expiry - base::Clock::unixSeconds(); }

std::int64_t IncomingNotificationView::getPriority() const {
  // With 5 seconds left this is 1013. An expired toast, or a challenge, whose show method sets no
  // expiry, would count as negative and so gets the bare type, 1008.
  return m_type + std::max<std::int64_t>(getRemainingTime(), 0);
}
