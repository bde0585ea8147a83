#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/system_log.h"
#include "host/stand_ins/stand_ins.h"
#include "services/asset_manager.h"
#include "services/game_helper.h"
#include "services/lua_object.h"
#include "services/z_timer.h"
#include "tests/support/data_folder.h"

namespace {

TEST(Amounts, AreGroupedOrShortenedTheIndianWay) {
  const host::StandIns device;
  // The last three digits form one group and the rest go in pairs. The short form begins at
  // 100,000 and cuts its decimals instead of rounding: 9,999,999 is 99.99999 L and reads 99.99 L.
  // The smallest 64-bit number has no positive counterpart, so code that simply negates the amount
  // would overflow on the last case.
  const struct {
    std::int64_t amount;
    const char* grouped;
    const char* shortened;
  } cases[] = {
      {0, "0", "0"},
      {-999, "-999", "-999"},
      {99'999, "99,999", "99,999"},
      {100'000, "1,00,000", "1 L"},
      {-150'000, "-1,50,000", "-1.5 L"},
      {9'999'999, "99,99,999", "99.99 L"},
      {22'500'000, "2,25,00,000", "2.25 Cr"},
      {std::numeric_limits<std::int64_t>::min(), "-92,23,37,20,36,85,47,75,808", "-9,22,33,72,03,685.47 Cr"},
  };
  for (const auto& [amount, grouped, shortened] : cases) {
    EXPECT_EQ(GameHelper::getChipsInFormat(amount), grouped);
    EXPECT_EQ(GameHelper::getChipsInShortFormat(amount), shortened);
  }
}

TEST(Amounts, LoseOneCountryCodeAndReadZeroWithoutAFormatter) {
  // No device exists yet, so the digits read as zero, while the sign is put on separately and
  // stays.
  EXPECT_EQ(GameHelper::getChipsInShortFormat(-5), "-0");
  host::StandIns device;
  // Only the first of the two codes is removed, which leaves 5US.
  device.answer("NumberFormatter.formatNumber", "US5US");
  EXPECT_EQ(GameHelper::getChipsInFormat(5), "5US");
}

TEST(Amounts, AreNotedInTheEnginesDebugLog) {
  std::vector<std::string> lines;
  // The sink receives whatever the engine logs, so other lines are filtered out. A line of another
  // priority gets a question mark and fails the comparison.
  engine::setLogSink([&](engine::LogPriority priority, std::string_view tag, std::string_view text) {
    if (text.find("getChips") != text.npos)
      lines.push_back(
          std::string(priority == engine::LogPriority::kDebug ? "D " : "? ").append(tag).append(": ").append(text));
  });
  GameHelper::getChipsInFormat(5);
  GameHelper::getChipsInShortFormat(5);
  // The sink refers to the local vector and must be gone before that is destroyed.
  engine::setLogSink({});
  const std::string line = "D main: Android getChipsInShortFormat";
  EXPECT_EQ(lines, (std::vector{line, line}));
}

TEST(Names, AreShortenedByCharactersWhateverTheirBytes) {
  EXPECT_EQ(GameHelper::getTrimmedStringWithRange("कमलाल", 5), "कमलाल");
  // The two dots count towards the limit: two characters and two dots make four.
  EXPECT_EQ(GameHelper::getTrimmedStringWithRange("कमलाल", 4), "कम..");
  // Each invalid byte counts as one character, so the name has six. Three are kept, the bad bytes
  // as U+FFFD, and the dots bring it to five.
  EXPECT_EQ(GameHelper::getTrimmedStringWithRange("a\xff\xfexyz", 5), "a\uFFFD\uFFFD..");
  EXPECT_EQ(GameHelper::getTrimmedStringWithRange("abc", 1), "abc..");
}

// It counts in whole seconds, given in milliseconds.
TEST(Stopwatch, LeavesOutItsPausesAndRestartsOnlyOnReset) {
  std::clock_t now = 0;
  const auto pass = [&](int milliseconds) { now += milliseconds * (CLOCKS_PER_SEC / 1000); };
  ZTimer timer([&] { return now; });
  pass(5000);
  EXPECT_EQ(timer.getTimeElapsed(), 0u);
  timer.start();
  pass(1000);
  // Starting a running watch changes nothing. A restart here would make the reading after the
  // pause 0 instead of 1000.
  timer.start();
  timer.pause();
  pass(9000);
  EXPECT_EQ(timer.getTimeElapsed(), 1000u);
  timer.resume();
  pass(1999);
  // 1000 ms before the pause and 1999 after it make 2999, which is cut to 2000; one more
  // millisecond completes the third second.
  EXPECT_EQ(timer.getTimeElapsed(), 2000u);
  pass(1);
  EXPECT_EQ(timer.getTimeElapsed(), 3000u);
  timer.reset();
  pass(999);
  EXPECT_EQ(timer.getTimeElapsed(), 0u);
}

TEST(LuaObject, KeepsTheFirstValueOfAName) {
  zelvo::LuaObject object;
  object.insertVal("a", "first");
  object.insertVal("a", 2);
  EXPECT_EQ(object.getVal("a"), zelvo::LuaParam("first"));
  EXPECT_EQ(object.getVal("b").index(), 0u);
}

TEST(AssetManager, FindsFramesOfItsOwnSheetsAndFallsBackOtherwise) {
  engine::files::setAssetFolders({engine::files::writablePath()});
  support::writeDataFile("board_9patch.png", support::pictureBytes(3, 3));
  support::writeDataFile("sheet.png", support::pictureBytes(16, 16));
  support::writeDataFile("sheet.plist", R"(<plist><dict><key>frames</key><dict><key>coin</key><dict>
      <key>frame</key><string>{{2,2},{6,9}}</string><key>sourceSize</key><string>{6,9}</string>
      </dict></dict><key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>
      </dict></plist>)");

  AssetManager& assets = AssetManager::getInstance();
  // The sheet is not loaded yet, so its frame is unknown and the fallback picture written above is
  // used.
  EXPECT_EQ(assets.createFromSpriteSheetWithFrameName("coin")->frame().name, "board_9patch.png");
  assets.loadAssets("sheet.plist");
  // The size is that of the frame, 6 by 9, and not the 16 by 16 of the whole sheet.
  EXPECT_EQ(assets.createFromSpriteSheetWithFrameName("coin")->size(), engine::Size(6, 9));
  EXPECT_EQ(assets.scale9CreateFromSpriteSheetWithFrameName("coin")->size(), engine::Size(6, 9));
}

}  // namespace
