/*
 * Checks the profiler without its screen: how sizes are written, when the memory alarm fires,
 * which readings are refused and how the message log grows and is cut. Readings are fed in by hand
 * as Java would send them, as text, and the log is read back from the data folder.
 */
#include "integrations/z_profiler.h"
#include "tests/integrations/bridge_fixture.h"
#include "tests/support/data_folder.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using zelvo::ZProfiler;

struct Profiler : BridgeFixture {
  ZProfiler& profiler = ZProfiler::getInstance();
};

TEST_F(Profiler, WritesSizesInTheLargestUnitThatFits) {
  // The unit changes at exact powers of 1024, so 1023 stays in bytes. The largest 32-bit value is
  // rounded up to 4.0 GB.
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "0.0 B"}, {1023, "1023.0 B"}, {1536, "1.5 KB"}, {1048576, "1.0 MB"}, {4294967295, "4.0 GB"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(ZProfiler::normalizeMem(bytes), text);
}

TEST_F(Profiler, TheAlarmWaitsForACallbackAndFiresOnceAboveNinetyPercent) {
  // Passing the limit with no callback set must not use up the alarm. Afterwards 90 is not above
  // the limit, 91 fires, and 92 stays silent because the alarm has already gone off.
  profiler.performMemOper(95, 100);
  EXPECT_TRUE(profiler.isOverThreshold());
  std::vector<double> alarms;
  profiler.setMemBreachedCB([&](double percent) { alarms.push_back(percent); });
  for (const unsigned used : {90, 91, 92}) profiler.performMemOper(used, 100);
  EXPECT_THAT(alarms, ElementsAre(91));
}

TEST_F(Profiler, AReadingThatMakesNoSenseIsDropped) {
  const auto fail = [](const auto&...) { ADD_FAILURE(); };
  profiler.setReadingCallbacks({fail, fail, fail, fail});
  profiler.setMemBreachedCB(fail);
  // The readings fail for text, a total of zero, a negative number, an empty field and a number
  // too large for 32 bits.
  profiler.onCpuUsage("busy");
  profiler.onMemoryUsage("5", "0");
  profiler.onMemoryUsage("-1", "5");
  profiler.onDataSent("1", "");
  profiler.onDataReceived("99999999999", "1");
  support::settle();
}

TEST_F(Profiler, TheMessageLogGrowsByTheTrafficWithoutTheCredentials) {
  support::writeDataFile("MsgLog.txt", "last run\n");
  logInAsGuest();
  const std::string text = support::readDataFile("MsgLog.txt");
  EXPECT_THAT(text, testing::StartsWith("last run\n\n\n"));
  EXPECT_THAT(text, HasSubstr(">>>>>>>>>>>> SEND >>>>>>>>>>>>"));
  // The password is replaced by this marker, while the stanza around it is still logged.
  EXPECT_THAT(text, HasSubstr(" ## TEXT REMOVED ##"));
  EXPECT_THAT(text, Not(HasSubstr("secret")));
}

TEST_F(Profiler, TheMessageLogKeepsItsNewestHalfOnceItPassesFourMegabytes) {
  constexpr std::size_t kLimit = 4 << 20;
  // Lines of exactly 1000 bytes make a cut in mid-line easy to see. 4195 of them are the first to
  // pass the limit of 4194304.
  const std::string line = std::string(999, 'o') + '\n';
  std::string old;
  while (old.size() <= kLimit) old += line;
  support::writeDataFile("MsgLog.txt", "first\n" + old);
  profiler.appendMsgs("newest");
  const std::string kept = support::readDataFile("MsgLog.txt");
  // The cut moves forward to the next line start, so up to one line less than half the limit may
  // remain.
  EXPECT_GE(kept.size(), kLimit / 2 - line.size());
  EXPECT_LE(kept.size(), kLimit / 2);
  EXPECT_THAT(kept, testing::StartsWith(line));
  EXPECT_THAT(kept, testing::EndsWith(line + "newest\n"));

  // The file is now well below the limit, so this must append without cutting again.
  profiler.appendMsgs("next");
  EXPECT_EQ(support::readDataFile("MsgLog.txt"), kept + "next\n");
}

}  // namespace
