#pragma once

#include <cstddef>

namespace bench {

struct Launch {
  double gameSeconds;
  double bareSeconds;
  double bareMegabytes;
};
// Medians, from the start of the process to its first frame.
Launch measureLaunch();

struct Parsing {
  double recordMicroseconds;
  double expatMicroseconds;
};
Parsing measureParsing();

// What a client's reader holds at most for a stanza of the cap made of one element, in MiB as the heap spends them.
struct ReaderHold {
  double megabytes;
  bool taken;
  std::size_t readBytes;  // when it was taken or refused
};
struct ReaderBound {
  ReaderHold emptyTag, tagPair, friendRow;  // `<a/>`, `<a></a>`, `<friend/>`
};
ReaderBound measureReaderBound();

// CPU of all threads, in per cent of a core, over the same span of real time.
struct ScreenCost {
  double changesPercent;   // drawn where it changed
  double wholePercent;     // drawn whole
  double framesPerSecond;  // drawn where it changed
};

// Of work done once a frame.
struct Tail {
  double p99Milliseconds;
  double medianMilliseconds;
};

struct Playing {
  ScreenCost login, mainMenu, idleBoard;
  Tail update, frame;
  double pushFrames;
  double stillCpuPercent;
  double backgroundCpuPercent;
  double peakMegabytes;
  struct Footprint {
    int nodes;
    double megabytes;
  } afterGame5, afterGame50;
};
struct Wrapping {
  double unbrokenSeconds;
  double unbrokenOneLineSeconds;
  double chatSeconds;
  double chatOneLineSeconds;
};
// Wrapped at a chat bubble's width, against the same texts laid out unwrapped.
Wrapping measureWrapping();

// Real seconds for a game second that begins with a long list, and for one with a list a tenth as long.
struct LongList {
  double shortSeconds;
  double longSeconds;
};
struct LongLists {
  LongList contacts;      // 2,000 and 20,000 friends in a contacts push
  LongList leaderboards;  // 1,600 and 16,000 rows in each leaderboard at a social login
};
LongLists measureLongLists();

// Real seconds for the invitations to be shown, for the game second in which they come in, for all of them to be
// withdrawn, and for the game second in which they leave.
struct InvitationStorm {
  double shownSeconds = 0;
  double upSeconds = 0;
  double withdrawnSeconds = 0;
  double outSeconds = 0;
};
InvitationStorm measureInvitationStorm(int invitations);

// The same fixed task once a frame, in real time, sized to last about this long.
Tail measureFixedTask(double medianMilliseconds);

// Runs the game in this process, so only once.
Playing measurePlaying();

}  // namespace bench
