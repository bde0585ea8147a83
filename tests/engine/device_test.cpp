#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/open_url.h"
#include "engine/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

void restart() { files::setWritableFolder(fs::path(files::writablePath())); }

TEST(Settings, FlushedValuesSurviveARestartAndSecretsStayPrivate) {
  const std::string awkward = "two \"lines\"\n\\ नाम";
  settings().setString("MUSIC :", awkward);
  settings().setInt("money", INT64_MIN);
  settings().flush();
  settings().setBool("unflushed", true);
  protectedStore().setString("pass", "secret");
  protectedStore().flush();
  restart();

  EXPECT_EQ(settings().getString("MUSIC :"), awkward);
  EXPECT_EQ(settings().getInt64("money"), INT64_MIN);
  EXPECT_FALSE(settings().has("unflushed"));
  EXPECT_EQ(protectedStore().getString("pass"), "secret");
  EXPECT_EQ(fs::status(files::writablePath() + "protected.txt").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Settings, ADamagedFileIsSetAside) {
  const std::string file = files::writablePath() + "settings.txt";
  ASSERT_TRUE(base::writeFileAtomically(file, "\"a\" \"1\"\n\"b\" \"cut of"));
  restart();
  EXPECT_FALSE(settings().has("a"));
  EXPECT_TRUE(fs::exists(file + ".damaged"));
}

TEST(Settings, AProcessKilledWhileFlushingLeavesAWholeFile) {
  constexpr std::size_t kLength = 200'000;
  int flushed[2];
  ASSERT_EQ(pipe(flushed), 0);
  const pid_t writer = fork();
  for (char letter = 'a'; writer == 0; letter ^= 3) {
    settings().setString("long", std::string(kLength, letter));
    settings().flush();
    if (write(flushed[1], &letter, 1) != 1) _exit(1);
  }
  char letter = 0;
  for (int round = 0; round < 3; ++round) ASSERT_EQ(read(flushed[0], &letter, 1), 1);
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  restart();
  EXPECT_EQ(settings().getString("long").size(), kLength);
}

TEST(Audio, ASoundReachesTheDeviceAndADamagedOneIsSilent) {
  const support::LogCapture log;
  const std::string output = files::writablePath() + "speaker.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  audio::openDevice();
  ASSERT_TRUE(base::writeFileAtomically(files::writablePath() + "bad.mp3", "noise"));
  audio::playEffect(files::writablePath() + "bad.mp3");
  EXPECT_THAT(log.text(), testing::HasSubstr("Cannot decode the sound"));

  audio::playMusic("sounds/ingame_bg_sound.mp3", true);
  const auto isAudible = [&] {
    return base::readFile(output).value_or("").find_first_not_of('\0') != std::string::npos;
  };
  EXPECT_TRUE(support::eventually(isAudible));
  audio::closeDevice();
}

TEST(OpenUrl, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  setUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url : {"file:///etc/passwd", "--help", "", "HTTPS://lorba.test/a"}) openUrl(url);
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://lorba.test/a"));
}

}  // namespace
