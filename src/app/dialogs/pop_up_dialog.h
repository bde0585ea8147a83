#pragma once

#include <string>

#include "app/answer_callback.h"
#include "app/dialogs/dialog_kinds.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "ui/widgets.h"

struct VynPlayerStruct;

namespace app::dialogs {
class CodeBox;
class ProfileCard;
}  // namespace app::dialogs

// The modal dialog: it dims the screen and keeps every touch and key from what lies beneath. Only `app::DialogHub`
// makes and closes one.
class PopUpDialog : public engine::ColorLayer {
 public:
  explicit PopUpDialog(POPUP_TYPE kind);

  // A change of kind changes the behaviour; the panel and its pictures stay those of the first.
  void setPopUpType(POPUP_TYPE kind) { m_kind = kind; }
  POPUP_TYPE getPopUpType() const { return m_kind; }

  // Both lay the text out for that kind, and drop the callback.
  void setMessage(POPUP_TYPE kind, const std::string& text);
  void setMessage(POPUP_TYPE kind, const std::string& text, const char* font, float fontSize);
  // The text as given, before it was shortened; empty before any.
  const std::string& getMessage() const { return m_text; }

  // The buttons are made once; later calls only replace the callback.
  void showSingleButtonPopup(app::AnswerCallback callback);
  void showPositiveNegativeButtons(app::AnswerCallback callback);
  // A close button in the top right corner.
  void createCancelButton();

  // "home" is the local player.
  void showProfileInfo(const std::string& playerId);
  void updatePlayerInformation(const VynPlayerStruct& player);

  void loadingAnimation();
  // The card has nothing that shines.
  void playerImageShineAnimation() {}

  // For the hub's timed dialog. Calling it again changes the period, but not the time that has passed.
  void dismissDialogIn(int seconds);
  // The dialog lives on until the end of the frame, so its own handlers may close it.
  void removeDialog() { removeFromParent(); }
  void removeDialogWithAnimation() { removeDialog(); }

 private:
  void addPanel(app::dialogs::Panel style);
  void addDecor(app::dialogs::Decor decor);
  engine::Node* addButtonRow();
  void resetData() { m_callback = nullptr; }
  engine::Label& messageLabel(const ui::TextStyle& style, int z);
  // Until the panel is a tenth larger than the text each way.
  void growAround(const engine::Label& label);
  void fitToScreen();

  void positiveNegativePressed(const engine::Node& button);
  void cancelButtonCallback();
  void onTouch(engine::Vec2 location);
  void dismiss(app::dialogs::Dismissal how);
  void answer(bool positive) const;

  POPUP_TYPE m_kind;
  app::AnswerCallback m_callback;
  std::string m_text;

  // Children, or null where the kind has none.
  engine::Node* m_panel = nullptr;  // The profile card is its dialog's panel.
  engine::Node* m_header = nullptr;
  engine::Node* m_ring = nullptr;
  engine::Label* m_message = nullptr;
  app::dialogs::CodeBox* m_codeBox = nullptr;
  app::dialogs::ProfileCard* m_card = nullptr;
  engine::Weak<> m_chipsShortage;
};
