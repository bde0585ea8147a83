/*
 * Supplies amounts as text, the sign's place, the online badge and the entrance movements for the
 * lobby's screens. The movements are built from relative steps whose overshoots cancel out, so a
 * node comes to rest exactly where its layout needs it.
 */
#include "screens/common/lobby_look.h"

#include "base/numbers.h"
#include "engine/actions.h"
#include "engine/director.h"
#include "protocol/table/tasks_manager.h"
#include "services/game_helper.h"
#include "session/friend_store.h"
#include "ui/motions.h"
#include "ui/style.h"

namespace screens {

using namespace engine;
using namespace engine::actions;

std::string fullChips(std::string_view amount) { return GameHelper::getChipsInFormat(base::toInt64(amount)); }

std::string shortChips(std::string_view amount) { return GameHelper::getChipsInShortFormat(base::toInt64(amount)); }

Vec2 loginTitlePosition() {
  return visibleSize().point(0.5, 0.75) - Vec2{0, 0.35 * pictureSize(ui::picture::kTitle1).height};
}

void addOnlineBadge(Node& frame, const std::string& jid) {
  // The lookup gives null for a `jid` that is not in the friend store, and such a person gets the
  // offline badge.
  const FriendPtr person = VYN_Tasks::TasksManager::getInstance().GetFriendStore().GetFriendByJabberId(jid);
  ui::addSprite(frame,
                person && person->isOnline() ? "Leaderboard_screen/VynLorba_leaderboard_online_button.png"
                                             : "Leaderboard_screen/VynLorba_leaderboard_offline_button.png",
                {.at = {frame.width() - 14, 15}});
}

Action slideIn(float direction) {
  const Vec2 unit{direction, 0};
  // After the first step the rest add up to nothing (50 - 70 + 20 - 15 + 15 = 0), so the button
  // ends exactly `kSlideDistance` from its start, after 0.74 s.
  return ui::moveSteps({{0.3s, unit * kSlideDistance},
                        {0.1s, unit * 50},
                        {0.08s, unit * -70},
                        {0.09s, unit * 20},
                        {0.085s, unit * -15},
                        {0.085s, unit * 15}});
}

void runListToItsEnd(TableView& list, Seconds reloadAfter) {
  // The content's foot on the view's foot: with y up, the offset (0, 0) of a list filled from the top.
  list.scrollTo(list.maxScrolled(), 2s);
  list.scheduleOnce("reload", reloadAfter, [&list] { list.reloadData(); });
}

void dropInWithList(Node& screen, TableView& list, Seconds reloadAfter) {
  const float height = visibleSize().height;
  // Lifted by a full screen height first, so that the first step brings it back to its place. The
  // small steps after it (20 - 20 - 20 + 20) cancel out.
  screen.setY(screen.y() + height);
  screen.run(
      ui::moveSteps({{0.3s, {0, -height}}, {0.1s, {0, 20}}, {0.1s, {0, -20}}, {0.1s, {0, -20}}, {0.1s, {0, 20}}}));
  runListToItsEnd(list, reloadAfter);
}

}  // namespace screens
