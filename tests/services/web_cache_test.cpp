/*
 * Sends page requests through the one WebManager to a local server and checks whether each answer
 * comes from memory, disk or the network. A downloaded body is kept in memory and in a file named
 * after the MD5 of its key, and webcache.data gets one line with the key and its expiry. The
 * fixture collects answers in the order of their callbacks, which must arrive on the asking
 * thread, so a network answer appears only while the test waits for it.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "host/stand_ins/stand_ins.h"
#include "services/http_client.h"
#include "services/log.h"
#include "services/md5.h"
#include "services/web_manager.h"
#include "tests/support/data_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/stepping.h"
#include "tests/support/web_server.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using zelvo::WebManager;
using zelvo::ZRequest;
using zelvo::ZResponse;

struct WebCache : testing::Test {
  static WebManager& cache() { return WebManager::getInstance(); }
  static std::string fileOf(const std::string& key) { return zelvo::md5(key) + ".oimg"; }

  // Builds one line of the records file: key, space, expiry in Unix seconds. The expiry counts
  // from the clock at the time of this call, so it matches a stored record only if both were made
  // in the same second. A negative lifetime gives a record that has already expired.
  static std::string record(const std::string& key, std::chrono::seconds lifetime) {
    return key + ' ' + std::to_string(base::Clock::unixSeconds() + lifetime.count()) + '\n';
  }

  // Returns at once with what getWebPage returns, a request id or one of the manager's codes. A
  // url that starts with a slash is taken as a path on the test server. A callback already set in
  // the request is replaced by the one that collects the answer.
  int ask(ZRequest request) {
    if (request.url.starts_with('/')) request.url = server.url(request.url);
    request.callback = [this, thread = std::this_thread::get_id()](const ZResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), thread);
      answers.push_back(response);
    };
    return cache().getWebPage(std::move(request));
  }

  bool awaitAnswers(std::size_t count) {
    return eventually([&] { return answers.size() >= count; });
  }

  // Waits until there is one answer more than before and returns that one. No other request may be
  // outstanding, or its answer could be taken for this one. If nothing arrives, at() throws
  // instead of reading past the end.
  ZResponse fetch(ZRequest request) {
    const std::size_t count = answers.size() + 1;
    ask(std::move(request));
    EXPECT_TRUE(awaitAnswers(count));
    return answers.at(count - 1);
  }

  LogCapture log;
  host::StandIns device;
  WebServer server;
  std::vector<ZResponse> answers;
};

TEST_F(WebCache, ADownloadIsKeptInMemoryAndOnDisk) {
  const std::string url = server.url("/picture");
  // The explicit length keeps the zero byte. Together with a byte that is not UTF-8 and a line
  // end, it shows that a body is stored neither cut nor translated.
  const std::string bytes("a\0\xff\r\n", 5);
  server.serve("/picture", bytes);

  const ZResponse first = fetch({.url = url});
  EXPECT_EQ(first.body, bytes);
  EXPECT_EQ(first.medium, ZResponse::MEDIUM_NETWORK);
  EXPECT_EQ(first.contentType, "application/octet-stream");
  EXPECT_EQ(first.filePath, dataPath(fileOf(url)));
  EXPECT_EQ(readDataFile(fileOf(url)), bytes);
  // A request that names no lifetime is kept for a day.
  EXPECT_EQ(readDataFile("webcache.data"), record(url, 86400s));

  // A memory hit calls back before getWebPage returns, so the second answer can be read without
  // waiting.
  EXPECT_EQ(ask({.url = url}), WebManager::kAnsweredFromCache);
  EXPECT_EQ(answers.at(1).medium, ZResponse::MEDIUM_MEMORY);
  EXPECT_TRUE(answers.at(1).hasContent());
  EXPECT_THAT(log.text(), HasSubstr("Retrieved " + url + " from memory cache"));
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(base::readFile(zelvo::Log::getInstance().getLogFileName()),
            "Error in opening records file for syncing\nError in opening disk cache file\n");
}

TEST_F(WebCache, TheStartUpSweepDropsOnlyWhatIsExpiredOrDamaged) {
  const std::string fresh = server.url("/fresh");
  for (const std::string& key : {fresh, std::string("old"), std::string("bad")}) writeDataFile(fileOf(key), "stored");
  // The records in order: one field, three fields, an expired one, one whose expiry is no number,
  // an empty line and a good one. Only the last survives the sweep, and the files of the keys
  // "old" and "bad" are deleted with their records.
  writeDataFile("webcache.data", "lonely\nthree words 1\n" + record("old", -1s) + "bad abc\n\n" + record(fresh, 60s));

  const ZResponse answer = fetch({.url = fresh});
  EXPECT_EQ(answer.medium, ZResponse::MEDIUM_DISK);
  EXPECT_EQ(answer.body, "stored");
  EXPECT_THAT(log.text(), HasSubstr("Retrieved " + fresh + " from disk cache"));
  EXPECT_EQ(readDataFile("webcache.data"), record(fresh, 60s));
  EXPECT_FALSE(hasDataFile(fileOf("old")));
  EXPECT_FALSE(hasDataFile(fileOf("bad")));
}

TEST_F(WebCache, AnExpiredEntryOrOneWithoutItsFileIsFetchedAgain) {
  // A record whose file does not exist. The key is logged as rogue and the page is fetched from
  // the network.
  writeDataFile("webcache.data", record(server.url("/a"), 60s));
  EXPECT_EQ(fetch({.url = "/a", .ttl = 10s}).medium, ZResponse::MEDIUM_NETWORK);
  EXPECT_THAT(log.text(), HasSubstr("Rogue url : " + server.url("/a")));

  // Moving the clock by the ten seconds that the entry was given is enough to expire it.
  base::Clock::advance(10s);
  EXPECT_EQ(fetch({.url = "/a"}).medium, ZResponse::MEDIUM_NETWORK);
  EXPECT_THAT(log.text(), HasSubstr("Disk file was not fresh. Re-download :  " + server.url("/a") +
                                    "\nWebManager: Flushed disk cache records to disk\nWebManager: Removed file : " +
                                    dataPath(fileOf(server.url("/a")))));
}

TEST_F(WebCache, ABodyThatExpiresAtTheStartOfTheClockIsNotKept) {
  // Puts the clock at second 0, so that a lifetime of zero gives an expiry of 0. The caller still
  // gets the body, but it enters neither memory nor disk.
  base::Clock::setDate({});
  const ZResponse answer = fetch({.url = "/a", .ttl = 0s});
  EXPECT_TRUE(answer.hasContent());
  EXPECT_EQ(answer.filePath, "");
  EXPECT_FALSE(cache().isFileExist(server.url("/a")));
  EXPECT_FALSE(hasDataFile("webcache.data"));
  EXPECT_THAT(log.text(), testing::Not(HasSubstr("Added to memory cache")));
}

TEST_F(WebCache, RequestsForOneKeyShareATransferAndTheLastOneSetsTheExpiry) {
  EXPECT_EQ(ask({.url = "/a", .tag = "one"}), 1);
  EXPECT_EQ(ask({.url = "/a", .tag = "two", .echoFlag = true}), 2);
  EXPECT_EQ(ask({.url = "/a", .tag = "three", .ttl = 5s}), 3);
  ASSERT_TRUE(awaitAnswers(3));

  std::vector<std::tuple<int, std::string, bool>> seen;
  for (const ZResponse& answer : answers) seen.emplace_back(answer.requestId, answer.tag, answer.echoFlag);
  // Three requests share one transfer, yet each answer carries its own id, tag and echo flag, in
  // the order of asking.
  EXPECT_EQ(seen, (decltype(seen){{1, "one", false}, {2, "two", true}, {3, "three", false}}));
  EXPECT_THAT(server.requests(), ElementsAre("/a"));
  // The third request asked for 5 seconds, and that replaces the day which the first two would
  // have given.
  EXPECT_EQ(readDataFile("webcache.data"), record(server.url("/a"), 5s));
}

TEST_F(WebCache, APriorityRequestOvertakesTheWaitingOnesButNotTheRunningOne) {
  std::vector<float> percentages;
  ask({.url = "/held", .progressCallback = [&](const auto& update) { percentages.push_back(update.percentage); }});
  ask({.url = "/b"});
  ask({.url = "/c"});
  // The first progress report proves that /held is under way, so /b and /c are only waiting when
  // /d is asked for.
  ASSERT_TRUE(eventually([&] { return !percentages.empty(); }));
  ask({.url = "/d", .priority = true});
  // Leaves time for a request that wrongly starts early to reach the server and show up in its
  // list.
  settle();
  EXPECT_THAT(server.requests(), ElementsAre("/held"));

  server.release();
  ASSERT_TRUE(awaitAnswers(4));
  EXPECT_THAT(server.requests(), ElementsAre("/held", "/d", "/b", "/c"));
  EXPECT_THAT(percentages, ElementsAre(50, 100));
}

TEST_F(WebCache, AFailureIsCalledBackAndNotStored) {
  // The file exists and can be read, so the file address below must fail because of what it is,
  // not because nothing is there.
  writeDataFile("secret", "local");
  for (const std::string& url :
       {server.url("/missing"), server.url("/redirect/11"), server.url("/to-file"), "file://" + dataPath("secret")}) {
    const ZResponse answer = fetch({.url = url});
    EXPECT_TRUE(answer.error) << url;
    // The server's own status is not passed on: a failed answer has status 0, no data and a text
    // that tells the error.
    EXPECT_EQ(answer.statusCode, 0);
    EXPECT_FALSE(answer.data());
    EXPECT_NE(answer.errorText, "");
    EXPECT_FALSE(cache().isFileExist(url));
  }
  // Shows that the limit on redirects lies just above this one, since /redirect/11 fails.
  EXPECT_EQ(fetch({.url = "/redirect/10"}).statusCode, 200);
}

TEST_F(WebCache, WithoutANetworkEvenAFreshEntryIsRefused) {
  fetch({.url = "/a"});
  device.setNetwork(false);
  // The entry is still fresh, but the network is checked first. The return value is the only sign
  // of the refusal, as the callback is not called.
  EXPECT_EQ(ask({.url = "/a"}), WebManager::kRefused);
  settle();
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WebCache, CancellingARunningTransferFailsItsSharersButNotALaterRequest) {
  const int cancelled = ask({.url = "/held"});
  const int sharer = ask({.url = "/held"});
  // The transfer must have reached the server before the cancel, or this would test a queued
  // request instead.
  ASSERT_TRUE(server.awaitRequests(1));
  cache().cancelRequest(cancelled);
  // Asked for before the failure has been reported. It must get a transfer of its own and not join
  // the one that is ending.
  const int later = ask({.url = "/held"});

  ASSERT_TRUE(awaitAnswers(1));
  server.release();
  ASSERT_TRUE(awaitAnswers(2));
  EXPECT_EQ(answers[0].requestId, sharer);
  EXPECT_TRUE(answers[0].error);
  EXPECT_EQ(answers[1].requestId, later);
  EXPECT_EQ(answers[1].body, "heldbody");
}

TEST_F(WebCache, ARequestThatAnEarlierCallbackCancelsIsNotCalledBack) {
  int later = 0;
  // Bypasses ask(), so this answer is not collected. The callback holds a reference to later,
  // which gets its id on the next line, before the wait below lets any callback run.
  cache().getWebPage({.url = server.url("/a"), .callback = [&](const ZResponse&) { cache().cancelRequest(later); }});
  later = ask({.url = "/a"});
  ask({.url = "/a", .tag = "last"});
  ASSERT_TRUE(awaitAnswers(1));
  settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].tag, "last");
}

TEST_F(WebCache, ACancelledRequestThatWasStillQueuedOnlyFillsTheCache) {
  ask({.url = "/held"});
  ask({.url = "/a", .tag = "unwanted"});
  cache().cancelRequest("unwanted");
  // The tag has already removed request 2, so cancelling it again by id finds nothing and only
  // logs that.
  cache().cancelRequest(2);
  EXPECT_THAT(log.text(), HasSubstr("Cancel Request Id (2) not found"));

  server.release();
  // The transfer of /a still runs and its body is cached. The single answer counted below belongs
  // to /held.
  ASSERT_TRUE(eventually([&] { return cache().isFileExist(server.url("/a")); }));
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(WebCache, AQueryIsPartOfWhatIsFetched) {
  // The key is the address with its query, joined by a question mark, so two queries to one path
  // do not share an entry.
  EXPECT_EQ(fetch({.url = "/a", .query = "x=1"}).body, "body of /a?x=1");
  EXPECT_EQ(fetch({.url = "/a", .query = "x=2"}).body, "body of /a?x=2");
  EXPECT_EQ(cache().getCompleteFileName(server.url("/a"), "x=1"), dataPath(fileOf(server.url("/a?x=1"))));
}

TEST_F(WebCache, AnAddressIsNeverTakenForALogFormat) {
  // The path contains printf conversions. If the address were used as a format string, they would
  // be interpreted instead of logged as written.
  fetch({.url = "/%20s%n"});
  EXPECT_THAT(log.text(), HasSubstr("Added to disk cache : " + server.url("/%20s%n")));
}

TEST_F(WebCache, AKeyThatWouldBreakTheRecordsStaysInMemory) {
  zelvo::CacheStore store({"T", "test.data", "test", "", ""});
  // A space separates the fields of a record and a newline ends it, so writing this key would add
  // a line of its own to the file. The store keeps the entry in memory and returns an empty path.
  const std::string key = "a 1\nforged";
  EXPECT_EQ(store.store(key, store.expiryAfter(1h), "bytes"), "");
  EXPECT_TRUE(store.find(key));
  EXPECT_FALSE(hasDataFile("test.data"));
}

TEST_F(WebCache, AFileThatCannotBeWrittenGetsNoRecordAndNoPath) {
  // A directory under the name of the cache file makes writing that file fail.
  std::filesystem::create_directory(dataPath(fileOf(server.url("/a"))));
  const ZResponse answer = fetch({.url = "/a"});
  EXPECT_TRUE(answer.hasContent());
  EXPECT_EQ(answer.filePath, "");
  EXPECT_EQ(readDataFile("webcache.data"), "");
}

TEST_F(WebCache, ANamedDownloadIsRecordedUnderItsKeyAndACacheAnswerNamesNoFile) {
  const std::string url = server.url("/one");
  // The name decides only which file is written; memory and the records still go by the url.
  const ZResponse downloaded = fetch({.url = "/one", .name = "keys.ini"});
  EXPECT_EQ(downloaded.filePath, dataPath(fileOf("keys.ini")));
  EXPECT_EQ(readDataFile(fileOf("keys.ini")), "body of /one");
  EXPECT_FALSE(hasDataFile(fileOf(url)));
  EXPECT_EQ(readDataFile("webcache.data"), record(url, 86400s));

  // Changing the file shows that an answer from memory neither reads it nor writes it again.
  writeDataFile(fileOf("keys.ini"), "edited");
  const ZResponse remembered = fetch({.url = "/one", .name = "keys.ini"});
  EXPECT_EQ(remembered.medium, ZResponse::MEDIUM_MEMORY);
  EXPECT_EQ(remembered.filePath, "");
  EXPECT_EQ(readDataFile(fileOf("keys.ini")), "edited");
}

TEST_F(WebCache, ADeletedEntryLeavesTheRecordsUntilTheirNextRewrite) {
  fetch({.url = "/a"});
  fetch({.url = "/b"});
  const std::string both = readDataFile("webcache.data");
  cache().deleteFileWithUrl(server.url("/a"));
  EXPECT_FALSE(cache().isFileExist(server.url("/a")));
  // Deleting removes the entry but does not touch the records file. The line of /a goes when the
  // download of /c writes the file anew with only /b and /c.
  EXPECT_EQ(readDataFile("webcache.data"), both);

  fetch({.url = "/c"});
  EXPECT_EQ(readDataFile("webcache.data"), record(server.url("/b"), 86400s) + record(server.url("/c"), 86400s));
}

TEST_F(WebCache, QuittingDoesNotWaitForAStalledTransfer) {
  ask({.url = "/held"});
  ASSERT_TRUE(server.awaitRequests(1));
  // The held transfer is not released, so a shutdown that waited for it would hang here. Its
  // request gets no answer, not even an error.
  zelvo::ZHttpClient::destroyInstance();
  settle();
  EXPECT_TRUE(answers.empty());
}

}  // namespace
