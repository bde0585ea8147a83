/*
 * Describes how each kind of dialog looks and how it may be dismissed. A dialog reads its look
 * when it is built but looks up the dismissal at each key or tap, so changing its kind later
 * alters its behaviour and not its pictures. Entries without field names follow the member order
 * of `DialogKind`, so reordering those members would change their meaning.
 */
#include "app/dialogs/dialog_kinds.h"

#include <utility>

namespace app::dialogs {
namespace {

using enum Dismissal;

// The kinds that are not listed report progress: they have a plain panel and cannot be dismissed.
constexpr std::pair<POPUP_TYPE, DialogKind> kKinds[] = {
    {POPUP_INFO, {Reset, Reset}},
    {POPUP_LOADING, {.decor = Decor::LoadingRing, .panel = Panel::None}},
    {POPUP_ERROR, {Reset, Reset, Decor::Alert}},
    {POPUP_FETCHING_PLAYER, {Reset, Nothing}},
    {POPUP_PLAYER_PROFILE, {.back = CloseProfile, .outsideTap = CloseProfile}},
    {POPUP_SOCIAL_LOGIN, {Reset, Reset, Decor::Alert, Buttons::SocialLogin}},
    {POPUP_TIMED_ERROR, {CloseTimed, CloseTimed, Decor::Alert}},
    {POPUP_CONFIRM_QUIT, {Reset, Reset, Decor::Alert}},
    {POPUP_RATE_US, {Reset, Reset, Decor::RateUs, Buttons::RateOrLater, Panel::Large, 0.6}},
    {POPUP_FRIEND_CODE, {Reset, Reset, Decor::CodeEntry, Buttons::Continue, Panel::Large, 0.25}},
    {POPUP_REWARD, {Reset, Reset, Decor::Reward, Buttons::Continue, Panel::Large, 0.75}},
    {POPUP_ADMIN_MESSAGE, {Reset, Reset, Decor::Logo, Buttons::AcceptDecline, Panel::Large, 0.7}},
    {POPUP_ABOUT, {Reset, Reset, Decor::About}},
    {POPUP_TIMED_SUCCESS, {CloseTimed, Nothing}},
    {POPUP_TABLE_KILLED, {EndKilledTable, EndKilledTable, Decor::Alert}},
    {POPUP_STATE_SYNC, {EndStateSync, EndStateSync, Decor::Alert}},
    {POPUP_REMOVED_FROM_TABLE, {AnswerYes, AnswerYes, Decor::Alert}},
    {POPUP_NOT_ENOUGH_CHIPS, {Reset, Reset, Decor::Alert, Buttons::Buy, Panel::Standard, 0.3}},
    {POPUP_NAGMANI, {Reset, Reset, Decor::Nagmani}},
    {POPUP_STARTING_GAME, {.back = PassOn}},
};

}  // namespace

// Members that an entry omits keep their defaults: POPUP_ERROR has its text at half the panel's
// height, while POPUP_FRIEND_CODE sets 0.25, which is 100 up on a panel 400 high.
DialogKind traitsOf(POPUP_TYPE kind) {
  for (const auto& [listed, description] : kKinds) {
    // The first match wins, so a second entry for a kind would have no effect.
    if (listed == kind) return description;
  }
  return {};
}

}  // namespace app::dialogs
