#pragma once

#include <vector>

#include "protocol/table/winner_records.h"

// Puts a winner push's lines in the order of their ranks, which the server is to send as 1 to n. A line with any other
// rank is not placed, and of two with the same rank the later wins. The two orders differ in what fills the gaps.
namespace betting {

using ResultLines = std::vector<VYN_Tasks::PlayerResultInfoStruct>;

// A place that no line claims holds an empty line.
ResultLines rankGameResult(const VYN_Tasks::WinnerInfoReceivedStruct& push);
// A place that no line claims keeps the line that arrived there.
ResultLines rankRoundResult(const VYN_Tasks::WinnerInfoReceivedStruct& push);

}  // namespace betting
