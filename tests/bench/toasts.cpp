/*
 * Floods the main menu with table invitations and withdraws them again, timing four phases:
 * showing, the game second after it, withdrawing, and the game second after that. The clock
 * restarts for each phase, after any check, so no check counts towards a time. A check throws if
 * no invitation took up room or if one is still pending at the end.
 */
#include <chrono>
#include <string>

#include "app/toasts/notification_manager.h"
#include "tests/bench/measurements.h"
#include "tests/bench/scripted_game.h"
#include "tests/support/temporary_folder.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A guest in the main menu, sent more table invitations than anyone would be, which are then all withdrawn.
class Storm : public ScriptedGame {
 public:
  using ScriptedGame::ScriptedGame;

  InvitationStorm run(int invitations) {
    enterAsGuest();
    InvitationStorm result;
    Clock::time_point start = Clock::now();
    for (int each = 0; each < invitations; ++each) {
      // Sender and table differ for every invitation; the table is the name by which it is
      // withdrawn below.
      AppShell::showNotificationwithMessageFeedback("fb_" + std::to_string(100000 + each) + "@live.lorba.test",
                                                    "Join me\nBoot Value : 500", tableOf(each), true, nullptr);
    }
    result.shownSeconds = secondsSince(start);
    start = Clock::now();
    // Lets the game run, so that the cost of the toasts coming in is measured apart from the calls
    // that asked for them.
    player().wait(engine::Seconds(1));
    result.upSeconds = secondsSince(start);
    check(NotificationManager::getInstance().getTargetHeightForChallenge() > 0, "the invitations shown");

    // Withdrawn in the order they came, so each withdrawal moves every toast below it.
    start = Clock::now();
    for (int each = 0; each < invitations; ++each) AppShell::removeChallengeNotificationwithMessage(tableOf(each));
    result.withdrawnSeconds = secondsSince(start);
    start = Clock::now();
    player().wait(engine::Seconds(1));
    result.outSeconds = secondsSince(start);
    check(!NotificationManager::getInstance().pendingChallengeNotifications(), "the invitations withdrawn");
    return result;
  }

 private:
  static std::string tableOf(int each) { return "private" + std::to_string(each) + "@game.lorba.test"; }
};

}  // namespace

InvitationStorm measureInvitationStorm(int invitations) {
  const support::TemporaryFolder data;
  // The game is a temporary, destroyed before the folder that holds its data.
  return Storm(data.path()).run(invitations);
}

}  // namespace bench
