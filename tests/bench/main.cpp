// Prints speed and memory beside their goals. A missed goal is shown, and fails nothing.

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "base/text.h"
#include "host/allocator.h"
#include "tests/bench/measurements.h"
#include "xmpp/stream_reader.h"

namespace {

// Flushes after each row, so finished results can be read while the next measurement still runs,
// even through a pipe.
void row(const char* what, const char* goal, const std::string& measured, bool met) {
  std::printf("| %s | %s | %s | %s |\n", what, goal, measured.c_str(), met ? "yes" : "NO");
  std::fflush(stdout);
}

// The client under an invitation storm: shown, then all withdrawn.
void invitationStorm() {
  constexpr int kInvitations = 2500;
  const bench::InvitationStorm storm = bench::measureInvitationStorm(kInvitations);
  row("2,500 invitations shown, a game second, all withdrawn, a game second", "1 s each",
      base::format("%.2f s, %.2f s, %.2f s, %.2f s", storm.shownSeconds, storm.upSeconds, storm.withdrawnSeconds,
                   storm.outSeconds),
      std::max({storm.shownSeconds, storm.upSeconds, storm.withdrawnSeconds, storm.outSeconds}) <= 1);
}

}  // namespace

// With the name of one measurement, only that one.
int main(int argc, char** argv) {
  // The memory that it measures is the host program's, which tunes its allocator as it starts.
  host::tuneAllocator();
  using base::format;
  std::puts("| what | goal | measured | met |\n|---|---|---|---|");
  // The comma runs the storm and then yields 0 as the exit code. The table's heading is already
  // printed, so the single row still stands in a complete table.
  if (argc > 1 && std::string(argv[1]) == "invitations") return invitationStorm(), 0;

  const auto [game, bare, bareMegabytes] = bench::measureLaunch();
  // The second figure is the ratio: 0.600 s against a bare 0.400 s prints as 1.50 x and meets the
  // goal.
  row("launch to first frame", "2 x a bare window", format("%.3f s, %.2f x %.3f s", game, game / bare, bare),
      game <= 2 * bare);

  const auto [record, expat] = bench::measureParsing();
  row("roll push, bytes to record", "3 x bare expat", format("%.1f us, %.2f x %.1f us", record, record / expat, expat),
      record <= 3 * expat);

  const bench::Wrapping wrap = bench::measureWrapping();
  // Each text is held against itself laid out without a width limit, so the ratio shows the cost
  // of breaking lines and not of shaping glyphs. Both ratios must stay within 3 for the row to
  // pass.
  const double unbroken = wrap.unbrokenSeconds / wrap.unbrokenOneLineSeconds;
  const double chat = wrap.chatSeconds / wrap.chatOneLineSeconds;
  row("wrapping 10 kB unbroken; 2,000 chat messages of 1 kB", "3 x unwrapped",
      format("%.1f ms, %.2f x %.1f ms; %.2f s, %.2f x %.2f s", 1000 * wrap.unbrokenSeconds, unbroken,
             1000 * wrap.unbrokenOneLineSeconds, wrap.chatSeconds, chat, wrap.chatOneLineSeconds),
      unbroken <= 3 && chat <= 3);

  const bench::Playing play = bench::measurePlaying();
  // Beside each, what the machine alone makes of work that long: the goal is the game's, not this.
  for (const auto& [what, goal, limit, tail] : {std::tuple{"game thread during rolls, p99", "1 ms", 1.0, play.update},
                                                {"whole frame, p99", "16.7 ms", 16.7, play.frame}}) {
    // Sized by the median just measured, so the two 99th percentiles compare work of equal length.
    // The task's figure is only printed; the verdict uses the game's own.
    const bench::Tail task = bench::measureFixedTask(tail.medianMilliseconds);
    row(what, goal,
        format("%.2f ms, median %.2f ms; a fixed task of median %.2f ms once a frame: p99 %.2f ms",
               tail.p99Milliseconds, tail.medianMilliseconds, task.medianMilliseconds, task.p99Milliseconds),
        tail.p99Milliseconds <= limit);
  }
  // The count is one plus the whole frame intervals that passed, so it is never below 1, and 2
  // means that less than two intervals went by.
  row("push to first effect", "2 frames", format("%.0f", play.pushFrames), play.pushFrames <= 2);
  row("CPU on a still screen", "1 %", format("%.2f %%", play.stillCpuPercent), play.stillCpuPercent <= 1);
  row("CPU in the background", "1 %", format("%.2f %%", play.backgroundCpuPercent), play.backgroundCpuPercent <= 1);

  for (const auto& [what, goal, share, cost] :
       {std::tuple{"CPU on the login scene", "3/5 of it drawn whole", 0.6, play.login},
        {"CPU on the main menu", "3/5 of it drawn whole", 0.6, play.mainMenu},
        {"CPU on an idle board", "2/5 of it drawn whole", 0.4, play.idleBoard}}) {
    // The limit is a share of the cost of drawing everything: with a share of 0.6 and 50 % for
    // whole frames, drawing only the changes may take up to 30 %.
    row(what, goal,
        format("%.0f %% against %.0f %%, %.2f x; %.0f frames a second", cost.changesPercent, cost.wholePercent,
               cost.changesPercent / cost.wholePercent, cost.framesPerSecond),
        cost.changesPercent <= share * cost.wholePercent);
  }

  // Subtracts what the bare window held at its peak, measured in the first step, so the limit
  // applies to what the game adds.
  const double above = play.peakMegabytes - bareMegabytes;
  row("peak memory", "bare window + 100 MB", format("%.0f MB + %.0f MB", bareMegabytes, above), above <= 100);

  // The first measured game and four more make five, and 45 further ones make fifty, all in one
  // process, so whatever a game leaves behind adds up between the two readings.
  const auto [early, late] = std::pair(play.afterGame5, play.afterGame50);
  // Growth in per cent: from 200 MB to 203 MB is +1.5 %. Shrinking gives a negative number and
  // meets the goal.
  const double growth = 100 * (late.megabytes / early.megabytes - 1);
  row("nodes after game 50, against game 5", "the same", format("%d, %d", late.nodes, early.nodes),
      late.nodes == early.nodes);
  row("memory after game 50, against game 5", "within 2 %", format("%.1f MB, %+.1f %%", late.megabytes, growth),
      growth <= 2);

  // After the game, whose peak of memory these would raise.
  const bench::LongLists lists = bench::measureLongLists();
  for (const auto& [what, list] :
       {std::pair{"contacts push of 20,000 friends, against 2,000", lists.contacts},
        {"social login with leaderboards of 16,000 rows, against 1,600", lists.leaderboards}}) {
    // A cost in proportion to the list; the longer one no longer fits the caches.
    const double ratio = list.longSeconds / list.shortSeconds;
    // Ten times the list in ten times the time gives 10; up to 15 passes, while a cost that grew
    // with the square would come near 100.
    row(what, "about 10 x", format("%.2f s, %.1f x %.2f s", list.longSeconds, ratio, list.shortSeconds), ratio <= 15);
  }

  const bench::ReaderBound bound = bench::measureReaderBound();
  const double boundMegabytes = static_cast<double>(xmpp::StreamReader::kWholeStanzaTree.allowance) / (1 << 20);
  const auto held = [](const bench::ReaderHold& hold) {
    return format("%.1f MiB, %s at %.2f MiB", hold.megabytes, hold.taken ? "taken" : "refused",
                  static_cast<double>(hold.readBytes) / (1 << 20));
  };
  // Only the first two shapes are held to the bound, with 1 MiB on top for the parser. The third
  // has to be accepted, and its memory is shown without being judged.
  row("client's reader under 4 MiB of <a/>; of <a></a>; of <friend/>",
      format("its bound of %.0f MiB and the parser's; <friend/> taken", boundMegabytes).c_str(),
      held(bound.emptyTag) + "; " + held(bound.tagPair) + "; " + held(bound.friendRow),
      std::max(bound.emptyTag.megabytes, bound.tagPair.megabytes) <= boundMegabytes + 1 && bound.friendRow.taken);

  invitationStorm();
}
