/*
 * Tests which levels reach the system log and the log file, and how lines are formatted, cut and
 * ended. The fixture captures the system log, while files are read back from the data folder.
 */
#include "services/log.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/system_log.h"
#include "host/stand_ins/stand_ins.h"
#include "tests/support/data_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"

namespace {

using testing::HasSubstr;
using zelvo::Log;

struct Logger : testing::Test {
  void logEveryLevel() {
    // Includes 0 and 64, which appear in none of the expected outputs.
    for (const unsigned level : {0, 1, 2, 3, 4, 8, 16, 32, 64}) log.writeLog(Log::LOGLEVEL(level), "T", "%u", level);
  }

  support::LogCapture system;
  Log& log = Log::getInstance();
};

TEST_F(Logger, OnlyErrorsReachTheDatedFileAndCarryNothingButTheirText) {
  logEveryLevel();
  EXPECT_EQ(system.text(), "T: 1\nT: 2\nT: 3\nT: 4\nT: 8\nT: 16\nT: 32\n");
  EXPECT_THAT(Log::getTimeStamp(), testing::MatchesRegex("....-..-.. ..:..:.."));
  EXPECT_EQ(support::readDataFile(Log::getTimeStamp().substr(0, 10) + ".log.txt"), "1\n");
}

TEST_F(Logger, FileLoggingTakesAllButPacketsAndItsNameOutlastsIt) {
  host::StandIns java;
  log.setFileWrite(true, "AppLog.txt");
  logEveryLevel();
  log.setFileWrite(false, "AppLog.txt");
  logEveryLevel();
  // The first pass, with file logging on, writes everything up to 16 but not 32. The second, with
  // it off, adds only the error, still to the same file.
  EXPECT_EQ(support::readDataFile("AppLog.txt"), "1\n2\n3\n4\n8\n16\n1\n");
  EXPECT_EQ(java.calls("ZLog.setFileWrite"), (std::vector<host::StandIns::Arguments>{{true}, {false}}));
}

TEST_F(Logger, ATabAsTheFormatMakesTheTagTheMessage) {
  log.writeLog(Log::LOG_DEBUG, "UnHandled Packet", "\t");
  EXPECT_EQ(system.text(), "\t: UnHandled Packet\n");
}

TEST_F(Logger, TheSystemLogTakesTheLineWithItsLineFeedAndStandardErrorAddsNone) {
  std::vector<std::string> texts;
  engine::setLogSink([&](engine::LogPriority, std::string_view, std::string_view text) { texts.emplace_back(text); });
  log.writeLog(Log::LOG_DEBUG, "T", "one");
  EXPECT_THAT(texts, testing::ElementsAre("one\n"));

  // An empty sink brings back standard error.
  engine::setLogSink({});
  testing::internal::CaptureStderr();
  log.writeLog(Log::LOG_DEBUG, "T", "two");
  engine::systemLog(engine::LogPriority::kInfo, "E", "three");
  // Both lines end in a single line feed, although "two" arrives with one and "three" without.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "D/T: two\nI/E: three\n");
}

TEST_F(Logger, AnOverlongLineIsCutAndLosesItsLineFeed) {
  zelvo::logError("T", "%s", std::string(70000, 'x').c_str());
  // The cut at 65535 characters also takes off the line feed at the end.
  EXPECT_EQ(base::readFile(log.getLogFileName()), std::string(65535, 'x'));
}

TEST_F(Logger, AFileThatCannotBeOpenedIsReportedToTheSystemLog) {
  // A directory of that name makes opening the file fail.
  std::filesystem::create_directory(log.getLogFileName());
  zelvo::logError("T", "lost");
  EXPECT_THAT(system.text(), HasSubstr("File Error: Can't Open " + log.getLogFileName() + " Log File"));
}

}  // namespace
