#pragma once

#include <string>

#include "app/answer_callback.h"
#include "app/popup_type.h"
#include "engine/node.h"

class PopUpDialog;

namespace app {

// Opens and closes every modal dialog. There are six slots, each with at most one dialog, which later calls reuse. A
// slot empties when its dialog leaves with its scene, and nothing is shown while no scene runs.
//
// Pressing a button does not close a dialog: its callback does that.
class DialogHub {
 public:
  // No buttons. Closes the one-button dialog. An open one only changes its text, and keeps the kind it was made with.
  void showMessageDialog(POPUP_TYPE kind, const std::string& text);
  // Closes itself, and hides the plain message until then. An open one keeps its kind and the time that has passed.
  void showMessageDialogWithTimeout(POPUP_TYPE kind, const std::string& text, int seconds);
  // Closes the plain message and the profile card. Over the table picker only POPUP_NOT_ENOUGH_CHIPS is shown.
  void showMessageDialogSingleButton(POPUP_TYPE kind, const std::string& text, AnswerCallback callback);
  // An open one takes the new kind's behaviour, but keeps its look.
  void showMessageDialogWithPositiveNegativeButtons(POPUP_TYPE kind, const std::string& text, AnswerCallback callback);
  void showLoadingDialog();
  // The empty card; screens open it through `showInfoDialog`.
  void showProfileDialog(const std::string& playerId);

  void removeMessageDialog();
  void removeMessageDialogWithTimeout();
  void removePopupOneBtn();
  void removeInfoDialog();
  void removeLoadingDialog();
  // Closes the yes/no dialog if it is of that kind; POPUP_INFO stands for any kind.
  void removeInputDialog(POPUP_TYPE kind = POPUP_INFO);
  // Closes all but the timed and the loading dialog.
  void resetPopUpWhenSwitchingScenes();

  bool isInputDialogOpen(POPUP_TYPE kind) const;
  // Whether the plain message dialog is open with that text.
  bool isMessageDialogShowing(const std::string& text) const;
  // Null unless it is open.
  PopUpDialog* profileDialog() const;

 private:
  using Slot = engine::Weak<PopUpDialog>;

  Slot m_popupOneBtn;
  Slot m_infoDialog;
  Slot m_messageDialog;
  Slot m_messageDialogWithTimeout;
  Slot m_inputDialog;
  Slot m_loadingDialog;
};

}  // namespace app
