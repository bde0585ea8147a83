#include "app/dialogs/pop_up_dialog.h"

#include <algorithm>

#include "app/app_shell.h"
#include "app/dialogs/code_box.h"
#include "app/dialogs/dialog_buttons.h"
#include "app/dialogs/dialog_decor.h"
#include "app/dialogs/profile_card.h"
#include "base/text.h"
#include "engine/system_log.h"
#include "ui/modal_layer.h"
#include "ui/motions.h"
#include "ui/style.h"
#include "ui/widgets.h"

using namespace app::dialogs;
using namespace engine;

namespace {

constexpr char kLargePanel[] = "PopUps/VynLorba_rateus_ratenow_placeholder.png";
constexpr char kNagmaniHeader[] = "PopUps/dazizozo_header.png";

constexpr int kDimming = 200;
constexpr int kHeaderZ = 5;
constexpr int kButtonsZ = 100;
// Above anything that a dialog's kind adds to its panel.
constexpr int kMessageZ = 1'000'000'000;
// Of the message that a caller gives a font.
constexpr int kStyledMessageZ = 100;
constexpr int kMessageLength = 100;
constexpr float kMessageFontSize = 33;

// As shares of the screen.
constexpr Vec2 kSmallestPanel{0.47, 0.27};
constexpr float kWidestPanel = 0.95f;
// A standard panel grows to this much more than its text.
constexpr float kPanelAroundText = 1.1f;
// The header stands above the panel's middle by this share of the panel's first height.
constexpr float kHeaderAbove = 0.6f;
// A message in a caller's font wraps within this share of the screen's width, and is laid out in a box of these shares
// of the panel.
constexpr float kStyledMessageWidth = 0.7f;
constexpr Vec2 kStyledMessageBox{0.8, 0.5};
// The nagmani message stands low on its panel, a little left of the middle.
constexpr Vec2 kNagmaniMessageAt{0.45, 0.1};

}  // namespace

PopUpDialog::PopUpDialog(POPUP_TYPE kind) : ColorLayer(color::kBlack, kDimming), m_kind(kind) {
  ui::addSprite(*this, ui::picture::kRedGlow, {.at = centre()});
  setKeyListener([this](KeyEvent& event) {
    const Dismissal back = traitsOf(m_kind).back;
    if (event.key == Key::kBack && back == Dismissal::PassOn) return;
    event.stop();
    if (event.key == Key::kBack) dismiss(back);
  });
  setTouchListener({.began = [this](const Touch& touch) {
    onTouch(touch.location);
    return true;
  }});

  const DialogKind look = traitsOf(kind);
  addPanel(look.panel);
  addDecor(look.decor);
  // From the panel's first size: a text that grows the panel later leaves the header where it is.
  if (m_header && m_panel) m_header->setPosition(m_panel->position() + Vec2{0, kHeaderAbove * m_panel->height()});
  fitToScreen();
}

// --- Building

void PopUpDialog::addPanel(Panel style) {
  if (style == Panel::Large) {
    m_panel = &add(std::make_unique<NinePatch>(kLargePanel), {.at = point(0.5, 0.45)});
  } else if (style == Panel::Standard) {
    const Size size{kSmallestPanel.x * width(), kSmallestPanel.y * height()};
    m_panel = &ui::addNinePatch(*this, ui::picture::kDialogPanel, size, {.at = centre()});
  }
}

void PopUpDialog::addDecor(Decor decor) {
  switch (decor) {
    case Decor::None:
      return;
    case Decor::Alert:
    case Decor::Nagmani:
      m_header =
          &ui::addSprite(*this, decor == Decor::Alert ? ui::picture::kAlertIcon : kNagmaniHeader, {.z = kHeaderZ});
      return;
    case Decor::RateUs:
      return addRateUsHeader(*m_panel);
    case Decor::Reward:
      return addRewardPictures(*m_panel);
    case Decor::Logo:
      return addLogo(*m_panel);
    case Decor::About:
      return addAboutBox(*m_panel);
    case Decor::CodeEntry:
      m_codeBox = &CodeBox::addTo(*m_panel);
      return;
    case Decor::LoadingRing:
      m_ring = &addLoadingRing(*this);
      return loadingAnimation();
  }
}

void PopUpDialog::loadingAnimation() {
  if (m_ring) m_ring->run(ui::spin(20, Seconds(0.1)));
}

// The card takes the place of the panel that the dialog was built with.
void PopUpDialog::showProfileInfo(const std::string& playerId) {
  if (m_panel) m_panel->removeFromParent();
  const bool isLocalPlayer = playerId == "home";
  m_panel = m_card = &add(std::make_unique<ProfileCard>(isLocalPlayer), {.at = centre()});
  if (!isLocalPlayer) setColor(color::kBlack);
}

void PopUpDialog::updatePlayerInformation(const VynPlayerStruct& player) {
  if (m_card) m_card->show(player);
}

// --- The message

void PopUpDialog::setMessage(POPUP_TYPE kind, const std::string& text) {
  resetData();
  if (!m_panel) return;
  m_text = text;
  // Only its own line breaks wrap the text, on a large panel too, which keeps its picture's size.
  Label& label = messageLabel({.size = kMessageFontSize, .color = ui::kGold}, kMessageZ);
  // The about box has texts of its own, and a second call adds them again.
  if (kind == POPUP_ABOUT) return addAboutTexts(*m_panel);

  const DialogKind look = traitsOf(kind);
  const bool grows = look.panel != Panel::Large;
  label.setString(base::shorten(text, kMessageLength));
  if (grows) growAround(label);
  label.setPosition(m_panel->point(0.5, look.messageHeight));

  if (kind == POPUP_NOT_ENOUGH_CHIPS) {
    label.setColor(color::kWhite);
    m_chipsShortage.remove();
    m_chipsShortage = ui::addNode(*m_panel);
    m_chipsShortage->setSize(m_panel->size());
    addChipsShortage(*m_chipsShortage, AppShell::getDelegate()->getMoney());
  }
  fitToScreen();
}

void PopUpDialog::setMessage(POPUP_TYPE kind, const std::string& text, const char* font, float fontSize) {
  resetData();
  if (!m_panel) return;
  m_text = text;

  const bool isNagmani = kind == POPUP_NAGMANI;
  // The font and the wrapping are those of the form that made the label.
  Label& label = messageLabel({.size = fontSize,
                               .color = ui::kGold,
                               .font = font,
                               .align = HAlign::kCentre,
                               .maxWidth = kStyledMessageWidth * width()},
                              kStyledMessageZ);
  label.setString(isNagmani ? text : base::shorten(text, kMessageLength));
  if (isNagmani) label.setColor(color::kWhite);
  growAround(label);
  label.setDimensions(kStyledMessageBox.x * m_panel->width(), kStyledMessageBox.y * m_panel->height());
  label.setPosition(isNagmani ? m_panel->point(kNagmaniMessageAt.x, kNagmaniMessageAt.y) : m_panel->centre());
  fitToScreen();
}

// Made by whichever form of message comes first, in its style and at its order.
Label& PopUpDialog::messageLabel(const ui::TextStyle& style, int z) {
  if (!m_message) {
    m_message = &ui::addLabel(*m_panel, "", style, {.z = z});
    m_message->setAlignment(style.align, style.align == HAlign::kCentre ? VAlign::kCentre : VAlign::kTop);
  }
  return *m_message;
}

// A panel never shrinks, so that a changing progress text does not make it jump about. One that grows too wide for the
// screen is scaled down to fit by `fitToScreen`.
void PopUpDialog::growAround(const Label& label) {
  m_panel->setSize({std::max(m_panel->width(), kPanelAroundText * label.width()),
                    std::max(m_panel->height(), kPanelAroundText * label.height())});
}

// The buttons stay where the panel's width placed them when they were made.
void PopUpDialog::fitToScreen() {
  if (m_panel) ui::shrinkToWidth(*m_panel, kWidestPanel * width());
}

// --- Buttons

// Null when the panel has its buttons already.
Node* PopUpDialog::addButtonRow() {
  if (!m_panel || m_panel->childByTag(kButtonsTag)) return nullptr;
  return &ui::addNode(*m_panel, {.at = m_panel->point(0.5, 0), .z = kButtonsZ, .tag = kButtonsTag});
}

void PopUpDialog::showSingleButtonPopup(app::AnswerCallback callback) {
  m_callback = std::move(callback);
  if (Node* row = addButtonRow()) {
    addSingleButton(*row, m_panel->size(), traitsOf(m_kind).buttons,
                    [this](MenuItem& button) { positiveNegativePressed(button); });
  }
}

void PopUpDialog::showPositiveNegativeButtons(app::AnswerCallback callback) {
  m_callback = std::move(callback);
  if (Node* row = m_panel ? m_panel->childByTag(kButtonsTag) : nullptr) return row->setVisible(true);
  if (Node* row = addButtonRow()) {
    addButtonPair(*row, m_panel->size(), traitsOf(m_kind).buttons,
                  [this](MenuItem& button) { positiveNegativePressed(button); });
  }
}

void PopUpDialog::createCancelButton() {
  if (!m_panel) return;
  MenuItem& button = ui::addButton(*m_panel, ui::picture::kCloseButton, [this] { cancelButtonCallback(); });
  button.setPosition(m_panel->point(1, 1) - button.point(m_card ? 0.5 : 0, 0));
}

// --- Input

void PopUpDialog::positiveNegativePressed(const Node& button) {
  const bool positive = button.tag() == kPositiveTag;
  if (positive && m_kind == POPUP_FRIEND_CODE && m_codeBox) return m_codeBox->redeem();
  answer(positive);
}

void PopUpDialog::cancelButtonCallback() {
  const Dismissal back = traitsOf(m_kind).back;
  dismiss(back == Dismissal::Nothing || back == Dismissal::PassOn ? Dismissal::Reset : back);
}

void PopUpDialog::onTouch(Vec2 location) {
  if (!m_panel) return;
  if (!m_panel->containsWorldPoint(location)) return dismiss(traitsOf(m_kind).outsideTap);
  const Vec2 at = toLocal(location);
  systemLog(LogPriority::kDebug, "main", base::format("sprite began... x = %f, y = %f", at.x, at.y));
}

void PopUpDialog::dismiss(Dismissal how) {
  AppShell& shell = *AppShell::getDelegate();
  switch (how) {
    case Dismissal::Nothing:
    case Dismissal::PassOn:
      return;
    case Dismissal::Reset:
      return shell.resetPopUpWhenSwitchingScenes();
    case Dismissal::CloseTimed:
      return shell.removeMessageDialogWithTimeout();
    case Dismissal::CloseProfile:
      return shell.removeInfoDialog();
    case Dismissal::EndKilledTable:
      shell.resetPopUpWhenSwitchingScenes();
      return shell.onTableKillReceivedAction();
    case Dismissal::EndStateSync:
      shell.resetPopUpWhenSwitchingScenes();
      return shell.onGameStateSyncAction();
    case Dismissal::AnswerYes:
      return answer(true);
  }
}

void PopUpDialog::answer(bool positive) const {
  // A copy, because the callback may show this dialog again and so replace itself.
  if (const app::AnswerCallback callback = m_callback) callback(positive);
}

void PopUpDialog::dismissDialogIn(int seconds) {
  schedule("dismiss", Seconds(seconds), [] { AppShell::getDelegate()->removeMessageDialogWithTimeout(); });
}
