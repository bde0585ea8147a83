/*
 * Tests the picture cache against a local web server, counting the server's requests to tell a
 * transfer from an answer out of the cache. Answers are collected in order: bytes for a picture,
 * an empty string for content that is not one, and nullopt for a failed transfer. The last two
 * differ, so a caller can tell bad content from no content.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/text.h"

#include "host/stand_ins/stand_ins.h"
#include "services/image_manager.h"
#include "services/md5.h"
#include "tests/support/data_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"
#include "tests/support/web_server.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;
using zelvo::ImageManager;

struct ImageCache : testing::Test {
  // Returns the number that cancelRequest takes, or kAnsweredFromCache when the answer was given
  // during the call.
  int ask(const std::string& path, std::chrono::seconds ttl = 1h) {
    return cache.getImage(
        server.url(path), [this](const auto& bytes) { answers.push_back(bytes); }, ttl);
  }

  bool awaitAnswers(std::size_t count) {
    // Waits for at least this many; surplus answers show up when the tests compare the whole list.
    return eventually([&] { return answers.size() >= count; });
  }

  host::StandIns device;
  WebServer server;
  ImageManager& cache = ImageManager::getInstance();
  std::vector<std::optional<std::string>> answers;
};

TEST_F(ImageCache, ASharedTransferOutlivesOneCancelAndFillsTheCache) {
  const std::string picture = pictureBytes(2, 2);
  server.serve("/face", picture);
  const int cancelled = ask("/face");
  ask("/face");
  // Only the first of two requests for one address is withdrawn, so the transfer goes on for the
  // second. That answer and the later one from the cache make two pictures from a single request
  // to the server.
  cache.cancelRequest(cancelled);
  ASSERT_TRUE(awaitAnswers(1));

  EXPECT_EQ(ask("/face"), ImageManager::kAnsweredFromCache);
  EXPECT_THAT(answers, ElementsAre(picture, picture));
  EXPECT_EQ(base::readFile(cache.getFilePathFromUrl(server.url("/face"))), picture);
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(ImageCache, AskingAgainAfterACancelIsAnsweredOnceByANewTransfer) {
  const std::string picture = pictureBytes(2, 2);
  server.serve("/face", picture);
  cache.cancelRequest(ask("/face"));
  ask("/face");
  ASSERT_TRUE(awaitAnswers(1));
  ASSERT_TRUE(server.awaitRequests(2));
  // Gives a wrong second answer the time to arrive before the list is compared.
  settle();
  EXPECT_THAT(answers, ElementsAre(picture));
}

TEST_F(ImageCache, APictureThatExpiresAtTheStartOfTheClockIsNotKept) {
  const std::string picture = pictureBytes(2, 2);
  server.serve("/face", picture);
  // Sets the clock to its zero point, so with a lifetime of 0 seconds the expiry is zero as well.
  // The picture is still delivered, but neither a file path nor a record remains.
  base::Clock::setDate({});
  ask("/face", 0s);
  ASSERT_TRUE(awaitAnswers(1));
  EXPECT_THAT(answers, ElementsAre(picture));
  EXPECT_EQ(cache.getFilePathFromUrl(server.url("/face")), "");
  EXPECT_FALSE(hasDataFile("imagecache.data"));
}

TEST_F(ImageCache, WhatIsNoPictureComesBackEmptyAndAFailureAsNothing) {
  const LogCapture log;
  cache.cancelRequest(ask("/cancelled"));
  ask("/text");
  ask("/text");
  ask("/missing");
  // Four requests but three answers, as the cancelled one gets none.
  ASSERT_TRUE(awaitAnswers(3));
  EXPECT_THAT(answers, ElementsAre("", "", std::nullopt));
  // Each waiting request has the bytes checked before it gets them.
  EXPECT_EQ(std::ranges::count(base::split(log.text(), '\n'), "IMG_MNGR: Corrupted File"), 2);
  EXPECT_EQ(cache.getFilePathFromUrl(server.url("/text")), "");
  EXPECT_FALSE(hasDataFile(zelvo::md5(server.url("/text")) + ".oimg"));
}

// The cache reads its records once, so they are written before its first use.
TEST(ImageCacheOnDisk, ADamagedPictureCostsOnlyItsOwnEntry) {
  const host::StandIns device;
  const WebServer server;
  const std::string damaged = server.url("/damaged");
  const std::string kept = server.url("/kept");
  // An hour ahead, so both records are still valid and only the content of the files differs.
  const std::string expiry = std::to_string(base::Clock::unixSeconds() + 3600);
  writeDataFile(zelvo::md5(damaged) + ".oimg", "not a picture");
  writeDataFile(zelvo::md5(kept) + ".oimg", pictureBytes(1, 1));
  // Each record is an address, a space, the expiry in seconds and a line feed; the picture lies in
  // a file named after the MD5 of the address.
  writeDataFile("imagecache.data", damaged + ' ' + expiry + '\n' + kept + ' ' + expiry + '\n');

  std::vector<std::optional<std::string>> answers;
  for (const std::string& url : {damaged, kept}) {
    const auto answer = [&](const auto& bytes) { answers.push_back(bytes); };
    // Even the damaged picture counts as answered from the cache: its caller gets an empty string,
    // its file is deleted and nothing is downloaded in its place.
    EXPECT_EQ(ImageManager::getInstance().getImage(url, answer, 1h), ImageManager::kAnsweredFromCache);
  }
  EXPECT_THAT(answers, ElementsAre("", pictureBytes(1, 1)));
  // The records file follows at its next rewrite.
  EXPECT_EQ(readDataFile("imagecache.data"), damaged + ' ' + expiry + '\n' + kept + ' ' + expiry + '\n');
  EXPECT_FALSE(hasDataFile(zelvo::md5(damaged) + ".oimg"));
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ImageCache, ARequestMadeByACallbackIsAnsweredToo) {
  cache.getImage(
      server.url("/missing"), [this](const auto&) { ask("/missing"); }, 1h);
  EXPECT_TRUE(awaitAnswers(1));
}

}  // namespace
