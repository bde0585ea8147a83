/*
 * Feeds good and bad samples to the host's three kinds of text input: the command line, script
 * lines and the configuration file. Good ones must give a result, checked value by value where it
 * matters. Bad ones must throw std::runtime_error instead of being skipped.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/files.h"
#include "host/config_file.h"
#include "host/options.h"
#include "host/script.h"

namespace {

// Puts a program name in front, since argv[0] is not an argument. The vector is a copy, so the
// caller's list stays as it was.
std::optional<host::Options> parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "lorba");
  return host::parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLine, ReadsItsValuesAndRefusesBadOnes) {
  const auto options = parse({"--server", "box:6000", "--size", "720x1560", "--dice", "4,3,6"}).value();
  EXPECT_EQ(options.server->host, "box");
  EXPECT_EQ(options.server->port, 6000);
  EXPECT_EQ(options.frameSize, engine::Size(720, 1560));
  EXPECT_THAT(options.dice, testing::ElementsAre(4, 3, 6));

  // 70000 is above 65535, the highest port, and 640 lacks its height.
  const std::vector<const char*> kBad[] = {{"--nonsense"},  {"--server", "box:70000"}, {"--size", "640"},
                                           {"--dice", "7"}, {"--speed", "0"},          {"--open", "door"}};
  for (const auto& arguments : kBad) EXPECT_THROW(parse(arguments), std::runtime_error) << arguments.front();
}

TEST(Script, RefusesLinesThatAreNoCommand) {
  for (const char* line : {"tap \"a \\\" b\" 5", "tap picture:x.png", "tap 1 2.5", "type two words", "network off"}) {
    EXPECT_TRUE(host::parseCommand(line)) << line;
  }
  // A comment gives an empty result, not an exception, even when indented.
  EXPECT_FALSE(host::parseCommand("  # a comment"));
  for (const char* line : {"jump", "tap", "tap 1", "see text", "see \"open", "wait soon", "back 2", "network maybe"}) {
    EXPECT_THROW(host::parseCommand(line), std::runtime_error) << line;
  }
}

TEST(ConfigFile, ChangesOnlyWhatItNames) {
  const std::string file = engine::files::writablePath() + "lorba.conf";
  zelvo::Configuration configuration;
  ASSERT_TRUE(base::writeFileAtomically(file, "# mine\nliveHost = play.example\r\nport=5300\n"));
  host::readConfigFile(file, configuration);
  EXPECT_EQ(configuration.liveHost, "play.example");
  EXPECT_EQ(configuration.port, 5300);
  EXPECT_EQ(configuration.guestDomain, "guest.lorba.test");

  // Key names are case-sensitive: livehost is refused, not read as liveHost.
  ASSERT_TRUE(base::writeFileAtomically(file, "livehost = play.example\n"));
  EXPECT_THROW(host::readConfigFile(file, configuration), std::runtime_error);
}

}  // namespace
