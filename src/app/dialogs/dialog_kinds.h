#pragma once

#include "app/popup_type.h"

namespace app::dialogs {

enum class Panel {
  Standard,  // Grows with its text.
  Large,     // Keeps its picture's size.
  None,
};

// What stands on a dialog besides its text and its buttons.
enum class Decor { None, Alert, Nagmani, RateUs, Reward, Logo, About, CodeEntry, LoadingRing };

// The button of a one-button dialog, or the pair of a yes/no dialog.
enum class Buttons { AcceptDecline, SocialLogin, Continue, Buy, RateOrLater };

// What the back key, or a tap beside the panel, does.
enum class Dismissal {
  Nothing,
  Reset,  // Closes all dialogs but the timed and the loading one.
  CloseTimed,
  CloseProfile,
  EndKilledTable,
  EndStateSync,
  AnswerYes,
  PassOn,  // The screen beneath answers the back key: a player is never held by a wait that may not end.
};

struct DialogKind {
  Dismissal back = Dismissal::Nothing;
  Dismissal outsideTap = Dismissal::Nothing;
  Decor decor = Decor::None;
  Buttons buttons = Buttons::AcceptDecline;
  Panel panel = Panel::Standard;
  double messageHeight = 0.5;  // Of the text's middle, as a share of the panel's height.
};

DialogKind traitsOf(POPUP_TYPE kind);

}  // namespace app::dialogs
