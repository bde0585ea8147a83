/*
 * Measures how the cost of a long friend list or leaderboard grows when the list is ten times as
 * long. Each run starts a game in a fresh folder, builds the server's text, then times sending it
 * and playing one game second. Afterwards the friend store is counted, and a run that stored too
 * few entries throws and gives no time. Three rounds alternate short and long lists, and the
 * median of each length is returned.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "protocol/table/tasks_manager.h"
#include "session/friend_store.h"
#include "tests/bench/measurements.h"
#include "tests/bench/scripted_game.h"
#include "tests/support/temporary_folder.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// A social player's game on a scripted server, which sends lists as long as it is told.
class Lists : public ScriptedGame {
 public:
  using ScriptedGame::ScriptedGame;

  // Real seconds from the contacts push to the game second after it.
  double contactsPush(int friends) {
    enterSocially();
    std::string entries;
    for (int each = 0; each < friends; ++each) {
      // Counting from 100000 gives every id six digits, so 2,000 and 20,000 friends differ in
      // number but hardly in the size of an entry.
      const std::string id = std::to_string(100000 + each);
      entries += "<friend><name>Friend " + id + "</name><fb_id>" + id + "</fb_id><jabber_id>fb_" + id +
                 "@live.lorba.test</jabber_id><vcard/><status>" + (each % 3 == 0 ? "online" : "offline") +
                 "</status><money>" + std::to_string(1000 * each) + "</money></friend>";
    }
    entries += "<end/>";
    // The clock starts once the text is complete, so building it costs the measurement nothing.
    const Clock::time_point start = Clock::now();
    push("zelvo:game:contacts", entries);
    player().wait(engine::Seconds(1));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    check(friendsKnown() >= friends, "the friends stored");
    return seconds;
  }

  // Real seconds from the answers with both leaderboards to the game second after them.
  double leaderboards(int rows) {
    startSocialSession();
    std::string leaders;
    for (int each = 0; each < rows; ++each) {
      const std::string id = std::to_string(100000 + each);
      // Money falls as the rank number rises: of 1,600 rows the first has 1600000 and the last
      // 1000.
      leaders += "<leader rank='" + std::to_string(each + 1) + "'><user>fb_" + id +
                 "@live.lorba.test</user><name>Player " + id + "</name><money>" + std::to_string(1000 * (rows - each)) +
                 "</money><level>" + std::to_string(each % 90) + "</level><image>http://pictures.lorba.test/" + id +
                 ".png</image></leader>";
    }
    const Clock::time_point start = Clock::now();
    // Both answers carry the same rows, so the store need only grow by one list's length, which is
    // what the check below asks for.
    reply("vyn:iq:leaderboard", leaders);
    reply("vyn:iq:globalleaderboard", leaders);
    player().wait(engine::Seconds(1));
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    check(friendsKnown() >= rows, "the leaders stored");
    return seconds;
  }

 private:
  static int friendsKnown() {
    return static_cast<int>(VYN_Tasks::TasksManager::getInstance().GetFriendStore().GetFriendList().size());
  }
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  // With three rounds this is index 1, the middle value, so one slow round cannot set the result.
  return values[values.size() / 2];
}

// Each game afresh, in rounds of the long and the short list side by side.
template <class Measure>
LongList measure(int shortLength, Measure measureOne) {
  constexpr int kRounds = 3;
  std::vector<double> shorter, longer;
  for (int round = 0; round < kRounds; ++round) {
    shorter.push_back(measureOne(shortLength));
    longer.push_back(measureOne(10 * shortLength));
  }
  return {.shortSeconds = median(shorter), .longSeconds = median(longer)};
}

}  // namespace

LongLists measureLongLists() {
  return {
      .contacts = measure(2000,
                          [](int friends) {
                            // Declared before the game that uses it, so the folder is removed only
                            // after the game is destroyed.
                            const support::TemporaryFolder data;
                            return Lists(data.path()).contactsPush(friends);
                          }),
      .leaderboards = measure(1600,
                              [](int rows) {
                                const support::TemporaryFolder data;
                                return Lists(data.path()).leaderboards(rows);
                              }),
  };
}

}  // namespace bench
