/*
 * An edit box that acts as its own delegate, so that it can clear its hint when editing begins and
 * restore it afterwards. `addTo` places it on a dialog's panel, and the dialog calls `redeem` when
 * its positive button is pressed. Nothing is sent until the connection, the login and the text
 * have been checked, in that order.
 */
#include "app/dialogs/code_box.h"

#include "app/app_shell.h"
#include "base/text.h"
#include "engine/system_log.h"
#include "services/device_helper.h"
#include "session/jabber.h"
#include "ui/style.h"
#include "ui/widgets.h"

namespace app::dialogs {
namespace {

using namespace engine;

constexpr char kPlaceholder[] = "            ENTER CODE  ";
constexpr std::size_t kMaxCodeLength = 20;
constexpr int kTag = 78;
constexpr int kReminderSeconds = 2;

}  // namespace

CodeBox& CodeBox::addTo(Node& panel) {
  ui::addLabel(panel,
               "Enter your Friend's \n Code Below:", {.size = 33, .color = color::kYellow, .align = HAlign::kCentre},
               {.at = panel.point(0.5, 0.8)});
  return panel.add(std::make_unique<CodeBox>(), {.at = panel.point(0.5, 0.65), .tag = kTag});
}

CodeBox::CodeBox() : EditBox(pictureSize(ui::picture::kCodeBox), ui::picture::kCodeBox) {
  setFont(ui::font::kPlain, 30, color::kBlack);
  setPlaceholderFont(ui::font::kPlain, 24, color::kBlack);
  setPlaceholder(kPlaceholder);
  setMaxLength(kMaxCodeLength);
  setDelegate(this);
}

void CodeBox::editBoxReturn(EditBox& box) {
  engine::systemLog(LogPriority::kDebug, "main", base::format("editBox %p was returned !", static_cast<void*>(&box)));
  // Editing began by blanking the hint, so without this a box left empty would stay blank.
  setPlaceholder(kPlaceholder);
}

void CodeBox::redeem() {
  AppShell& shell = *AppShell::getDelegate();
  // The typed code stays in the box here, so the player can press again once connected.
  if (!zelvo::DeviceHelper::getInstance().IsNetworkAvailable() || !CJabber::getInstance().IsLoggedIn()) {
    return shell.showNetworkRetryDialog();
  }
  if (text().empty())
    return shell.showMessageDialogWithTimeout(POPUP_TIMED_ERROR, "ENTER COUPON CODE", kReminderSeconds);
  // The text must be read before the box is emptied on the next step.
  shell.sendCouponCode(text());
  setText("");
}

}  // namespace app::dialogs
