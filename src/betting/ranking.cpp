/*
 * Each line goes straight to the slot that its own rank names, in one pass, without comparing
 * lines.
 */
#include "betting/ranking.h"

#include "base/numbers.h"

namespace betting {
namespace {

// `places` is a copy, so filling it leaves `arrived` intact even when both come from the same
// list.
ResultLines copyAndSortResultList(const ResultLines& arrived, ResultLines places) {
  for (const VYN_Tasks::PlayerResultInfoStruct& line : arrived) {
    const int rank = base::toInt(line.position);
    // Of three lines, rank 3 goes to index 2, while ranks 0 and 4 are skipped.
    if (rank >= 1 && rank <= std::ssize(places)) places[rank - 1] = line;
  }
  return places;
}

}  // namespace

ResultLines rankGameResult(const VYN_Tasks::WinnerInfoReceivedStruct& push) {
  return push.players ? copyAndSortResultList(*push.players, ResultLines(push.players->size())) : ResultLines();
}

ResultLines rankRoundResult(const VYN_Tasks::WinnerInfoReceivedStruct& push) {
  return push.players ? copyAndSortResultList(*push.players, *push.players) : ResultLines();
}

}  // namespace betting
