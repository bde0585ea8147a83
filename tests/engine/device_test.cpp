/*
 * Checks the parts of the engine that touch the machine: stored settings, the allocator, sound
 * output, web requests and the opening of addresses. The tests use real files, processes and a
 * local web server, and observe results from outside, such as the bytes written to disk or the
 * order in which answers arrive. They share the process-wide stores and the writable folder, so a
 * value one test stores can still be there for the next.
 */
#include <curl/curl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/game_thread.h"
#include "engine/http.h"
#include "engine/open_url.h"
#include "engine/settings.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"
#include "tests/support/web_server.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Setting the same folder again makes the stores read their files anew, so values that were never
// flushed are gone, as after a real restart.
void restart() { files::setWritableFolder(fs::path(files::writablePath())); }

TEST(Settings, FlushedValuesSurviveARestartAndSecretsStayPrivate) {
  // Quotes, a line break, a backslash and letters outside ASCII would break a quoted, line-based
  // file if they were not escaped or kept intact.
  const std::string awkward = "two \"lines\"\n\\ नाम";
  settings().setString("MUSIC :", awkward);
  settings().setInt("money", INT64_MIN);
  settings().flush();
  // Set after the flush, so it must not survive.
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
  // The first line is whole and only the second is cut off, yet the test expects "a" to be gone
  // too: a damaged file is rejected as a whole.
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
  // Only the child enters this loop, since fork gives it 0. XOR with 3 turns 'a' into 'b' and
  // back, so each flush has new content to write.
  for (char letter = 'a'; writer == 0; letter ^= 3) {
    settings().setString("long", std::string(kLength, letter));
    settings().flush();
    if (write(flushed[1], &letter, 1) != 1) _exit(1);
  }
  char letter = 0;
  // Each byte stands for one finished flush, so a whole file exists before the kill, which may
  // then land in the middle of a later flush.
  for (int round = 0; round < 3; ++round) ASSERT_EQ(read(flushed[0], &letter, 1), 1);
  kill(writer, SIGKILL);
  // The writer has to be gone before the file is read again.
  waitpid(writer, nullptr, 0);
  restart();
  // Either letter is fine; a file caught half-written would give a shorter value or none.
  EXPECT_EQ(settings().getString("long").size(), kLength);
}

// The library may live in a process that is not its own, as in a Java program: how the allocator works is the host's
// to say. glibc gives a large block pages of its own, and raises the size from which it does so to that of the largest
// such block freed, unless the program has fixed that size.
TEST(Director, LeavesTheAllocatorAsItsHostSetIt) {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
  director();
  // Volatile keeps the compiler from removing the unused allocations. Freeing this 4 MiB block
  // raises glibc's limit, so the 1 MiB block below should come from the heap and leave the count
  // of separately mapped blocks, hblks, unchanged.
  void* volatile large = std::malloc(std::size_t{4} << 20);
  std::free(large);
  const std::size_t before = mallinfo2().hblks;
  void* volatile middle = std::malloc(std::size_t{1} << 20);
  const std::size_t during = mallinfo2().hblks;
  std::free(middle);
  EXPECT_EQ(during, before) << "a block smaller than one freed before was given pages of its own";
#else
  GTEST_SKIP() << "the sanitizers bring their own allocator";
#endif
}

TEST(Audio, ASoundReachesTheDeviceAndADamagedOneIsSilent) {
  const support::LogCapture log;
  const std::string output = files::writablePath() + "speaker.raw";
  // SDL's disk driver writes the sound to a file instead of a speaker. Both variables must be set
  // before the device is opened.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  audio::openDevice();
  ASSERT_TRUE(base::writeFileAtomically(files::writablePath() + "bad.mp3", "noise"));
  audio::playEffect(files::writablePath() + "bad.mp3");
  EXPECT_THAT(log.text(), testing::HasSubstr("Cannot decode the sound"));

  audio::playMusic("sounds/ingame_bg_sound.mp3", true);
  const auto isAudible = [&] {
    // Silence is written as zero bytes, so one other byte proves that sound came through. The file
    // may not exist yet, hence the empty fallback.
    return base::readFile(output).value_or("").find_first_not_of('\0') != std::string::npos;
  };
  EXPECT_TRUE(support::eventually(isAudible));
  audio::closeDevice();
}

TEST(Http, AnswersComeOneAtATimeOnTheGameThreadAndAnUrgentRequestJumpsTheQueue) {
  game_thread::open();  // the test's own thread plays the game thread, even after an engine has ended
  support::WebServer server;
  const std::thread::id gameThread = std::this_thread::get_id();
  std::vector<std::string> answers;
  const auto keep = [&](const HttpResponse& response) {
    EXPECT_EQ(std::this_thread::get_id(), gameThread);
    answers.push_back(response.succeeded() ? response.body : "failure " + std::to_string(response.transferCode));
  };
  httpSend(server.url("/held"), keep);
  // The held request must be under way before the others are queued, or the urgent one could go
  // first.
  ASSERT_TRUE(server.awaitRequests(1));
  for (const char* path : {"/a", "/missing"}) httpSend(server.url(path), keep);
  httpSend(server.url("/urgent"), keep, HttpPriority::Immediate);
  httpSend("file:///etc/hostname", keep);
  EXPECT_THAT(server.requests(), testing::ElementsAre("/held"));
  server.release();
  ASSERT_TRUE(support::eventually([&] { return answers.size() == 5; }));
  // The urgent request passes those waiting but not the one in progress. Failures keep their place
  // in the queue and are reported through the same callback.
  EXPECT_THAT(answers, testing::ElementsAre("heldbody", "body of /urgent", "body of /a",
                                            "failure " + std::to_string(CURLE_HTTP_RETURNED_ERROR),
                                            "failure " + std::to_string(CURLE_UNSUPPORTED_PROTOCOL)));
}

TEST(OpenUrl, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  setUrlOpener([&](const std::string& url) { return opened.push_back(url), true; });
  for (const char* url : {"file:///etc/passwd", "--help", "", "HTTPS://lorba.test/a"}) openUrl(url);
  // The scheme is compared without regard to case, and the address reaches the opener unchanged.
  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://lorba.test/a"));
}

}  // namespace
