/*
 * Show calls go through `open`, which reuses the slot's dialog or adds a new one to the running
 * scene, and then fill it in. The scene owns the dialogs and the slots only watch them, so a slot
 * has to be tested before it is used. The plain and the timed message are tied together: in
 * whichever order they arrive, the plain one stays hidden until `removeMessageDialogWithTimeout`
 * brings it back.
 */
#include "app/dialog_hub.h"

#include "app/dialogs/pop_up_dialog.h"
#include "app/layer_names.h"
#include "engine/director.h"
#include "ui/style.h"

namespace app {
namespace {

constexpr int kDialogZ = 200;
constexpr int kNetworkRetryZ = 205;
constexpr int kProfileDialogTag = 749;
constexpr float kNagmaniFontSize = 25;

// The slot's dialog, which is made of that kind if there is none. Null while no scene runs.
PopUpDialog* open(engine::Weak<PopUpDialog>& slot, POPUP_TYPE kind) {
  engine::Node* content = engine::director().content();
  if (content && !slot) {
    // The kind counts only when a dialog is made. A retry notice made here gets 205 and so lies
    // over the dialogs at 200, but a reused dialog keeps the order it was added with.
    const int z = kind == POPUP_NETWORK_RETRY ? kNetworkRetryZ : kDialogZ;
    slot = content->add(std::make_unique<PopUpDialog>(kind), {.z = z});
  }
  return slot.get();
}

void close(const engine::Weak<PopUpDialog>& slot) {
  // An empty slot is skipped, so the remove calls need no check by their callers.
  if (slot) slot->removeDialogWithAnimation();
}

}  // namespace

void DialogHub::showMessageDialog(POPUP_TYPE kind, const std::string& text) {
  removePopupOneBtn();
  PopUpDialog* dialog = open(m_messageDialog, kind);
  if (!dialog) return;

  // This form centres and wraps the text and leaves it whole for this kind, while the plain form
  // shortens it. The label keeps the style of the form that first made it, even when the dialog is
  // reused.
  if (kind == POPUP_NAGMANI) {
    dialog->setMessage(kind, text, ui::font::kMain, kNagmaniFontSize);
  } else {
    dialog->setMessage(kind, text);
  }
  // The new text is stored all the same, and is seen once the timed dialog is removed.
  if (m_messageDialogWithTimeout) dialog->setVisible(false);
}

void DialogHub::showMessageDialogWithTimeout(POPUP_TYPE kind, const std::string& text, int seconds) {
  PopUpDialog* dialog = open(m_messageDialogWithTimeout, kind);
  if (!dialog) return;
  dialog->setMessage(kind, text);
  dialog->dismissDialogIn(seconds);
  if (m_messageDialog) m_messageDialog->setVisible(false);
}

void DialogHub::showMessageDialogSingleButton(POPUP_TYPE kind, const std::string& text, AnswerCallback callback) {
  const engine::Node* content = engine::director().content();
  // Leaving here keeps the other dialogs untouched when nothing can be shown, and means that
  // `open` below cannot give null.
  if (!content) return;
  removeMessageDialog();
  removeInfoDialog();
  // By now the plain message and the profile card have been told to close, even if this call then
  // shows nothing.
  if (content->childByTag(tag::kTableSelection) && kind != POPUP_NOT_ENOUGH_CHIPS) return;

  // The picture and the button follow the kind a dialog was built with, so one of another kind is
  // closed instead of given new text. One of the same kind keeps its button and only swaps text
  // and callback.
  if (m_popupOneBtn && m_popupOneBtn->getPopUpType() != kind) removePopupOneBtn();
  PopUpDialog* dialog = open(m_popupOneBtn, kind);
  dialog->setMessage(kind, text);
  dialog->showSingleButtonPopup(std::move(callback));
}

void DialogHub::showMessageDialogWithPositiveNegativeButtons(POPUP_TYPE kind, const std::string& text,
                                                             AnswerCallback callback) {
  PopUpDialog* dialog = open(m_inputDialog, kind);
  if (!dialog) return;
  // A reused dialog may still carry an earlier kind. The dismissal rules, `removeInputDialog` and
  // `isInputDialogOpen` all go by the current one.
  dialog->setPopUpType(kind);
  dialog->setMessage(kind, text);
  dialog->showPositiveNegativeButtons(std::move(callback));
}

// A call while it is open changes nothing. `resetPopUpWhenSwitchingScenes` leaves it up, so
// whoever opens it must also call `removeLoadingDialog`.
void DialogHub::showLoadingDialog() { open(m_loadingDialog, POPUP_LOADING); }

void DialogHub::showProfileDialog(const std::string& playerId) {
  removeInfoDialog();
  PopUpDialog* dialog = open(m_infoDialog, POPUP_PLAYER_PROFILE);
  if (!dialog) return;
  dialog->setTag(kProfileDialogTag);
  dialog->showProfileInfo(playerId);
}

void DialogHub::removeMessageDialog() { close(m_messageDialog); }

void DialogHub::removeMessageDialogWithTimeout() {
  close(m_messageDialogWithTimeout);
  // Undoes the hiding done by the two show calls. Closing the timed dialog by another path would
  // leave the plain message open but unseen.
  if (m_messageDialog) m_messageDialog->setVisible(true);
}

void DialogHub::removePopupOneBtn() { close(m_popupOneBtn); }

void DialogHub::removeInfoDialog() { close(m_infoDialog); }

void DialogHub::removeLoadingDialog() { close(m_loadingDialog); }

void DialogHub::removeInputDialog(POPUP_TYPE kind) {
  // With a POPUP_RATE_US dialog open, asking for POPUP_CONFIRM_QUIT leaves it alone, while a call
  // without an argument closes it.
  if (m_inputDialog && (kind == POPUP_INFO || kind == m_inputDialog->getPopUpType())) close(m_inputDialog);
}

void DialogHub::resetPopUpWhenSwitchingScenes() {
  removeInfoDialog();
  removeMessageDialog();
  removeInputDialog();
  removePopupOneBtn();
}

bool DialogHub::isInputDialogOpen(POPUP_TYPE kind) const {
  return m_inputDialog && m_inputDialog->getPopUpType() == kind;
}

bool DialogHub::isMessageDialogShowing(const std::string& text) const {
  return m_messageDialog && m_messageDialog->getMessage() == text;
}

PopUpDialog* DialogHub::profileDialog() const { return m_infoDialog.get(); }

}  // namespace app
