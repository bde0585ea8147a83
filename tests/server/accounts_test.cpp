#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "base/files.h"
#include "server/accounts.h"
#include "tests/support/temporary_folder.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class AccountsFiles : public testing::Test {
 protected:
  fs::path file() const { return data / "accounts.json"; }
  fs::path journal() const { return data / "accounts.journal"; }

  // What a process killed at this moment leaves behind: the files as they are, without anything that closing adds.
  fs::path leftBehind() {
    const fs::path copy = folder.path() / ("left" + std::to_string(++m_copies));
    fs::copy(data, copy);
    return copy;
  }

  support::TemporaryFolder folder;
  const fs::path data = folder.path() / "data";
  const std::string ashaJid = "asha@guest.lorba.test";

 private:
  int m_copies = 0;
};

TEST_F(AccountsFiles, ASaveIsOnTheDiskWhenItReturnsAndACutLastEntryIsPassedOver) {
  Accounts accounts(data);
  Account& asha = *accounts.logIn("asha@guest.lorba.test", "secret");
  asha.coins = 123;
  accounts.save(asha);
  Account& ravi = *accounts.logIn("ravi@guest.lorba.test", "secret");
  ravi.coins = 456;
  ravi.photo = "line\nbreak";
  std::vector<Account*> both = {&asha, &ravi};
  accounts.save(both);

  const fs::path crashed = leftBehind();
  ASSERT_TRUE(base::appendToFile(crashed / "accounts.journal", R"({"jid":"meera@guest.lorba.test","coi)"));
  Accounts restarted(crashed);
  EXPECT_EQ(restarted.find("asha@guest.lorba.test")->coins, 123);
  EXPECT_EQ(restarted.find("ravi@guest.lorba.test")->coins, 456);
  EXPECT_EQ(restarted.find("ravi@guest.lorba.test")->photo, "line\nbreak");
  EXPECT_NE(restarted.logIn("ravi@guest.lorba.test", "secret"), nullptr);
  EXPECT_EQ(restarted.logIn("ravi@guest.lorba.test", "a guess"), nullptr);
  EXPECT_EQ(restarted.find("meera@guest.lorba.test"), nullptr);
}

TEST_F(AccountsFiles, TheJournalIsFoldedIntoTheFileNowAndThen) {
  Accounts accounts(data);
  Account& asha = *accounts.logIn("asha@guest.lorba.test", "secret");
  const auto journalEntries = [&] {
    const std::string text = base::readFile(journal()).value_or("");
    return std::ranges::count(text, '\n');
  };
  while (journalEntries() + 1 < std::ptrdiff_t{Accounts::kJournalEntriesBeforeFolding}) {
    ++asha.coins;
    accounts.save(asha);
  }
  const Coins before = asha.coins;
  ++asha.coins;
  accounts.save(asha);
  EXPECT_EQ(journalEntries(), 0);
  ++asha.coins;
  accounts.save(asha);
  EXPECT_EQ(journalEntries(), 1);

  const fs::path fileAlone = leftBehind();
  fs::remove(fileAlone / "accounts.journal");
  Accounts folded(fileAlone);
  EXPECT_EQ(folded.find("asha@guest.lorba.test")->coins, before + 1);
  EXPECT_EQ(Accounts(leftBehind()).find("asha@guest.lorba.test")->coins, before + 2);
}

// As the server wrote it before there was a journal.
TEST_F(AccountsFiles, AFileOfAllAccountsAloneStillLoads) {
  fs::create_directories(data);
  ASSERT_TRUE(base::writeFileAtomically(file(), R"([
    {
        "jid": "asha@guest.lorba.test",
        "name": "Asha",
        "salt": "00",
        "password_hash": "00",
        "photo": "",
        "coins": 15000,
        "xp": 120,
        "logins": 3,
        "coupons": [
            "welcome"
        ]
    }
])"));
  Accounts accounts(data);
  const Account& asha = *accounts.find("asha@guest.lorba.test");
  EXPECT_EQ(asha.name, "Asha");
  EXPECT_EQ(asha.coins, 15000);
  EXPECT_EQ(asha.level(), 2);
  EXPECT_EQ(asha.coupons, std::set<std::string>{"welcome"});
  EXPECT_EQ(Accounts(leftBehind()).find("asha@guest.lorba.test")->coins, 15000);
}

TEST_F(AccountsFiles, ADamagedEntryBeforeTheLastStopsTheStartAndIsKept) {
  {
    Accounts accounts(data);
    accounts.logIn("asha@guest.lorba.test", "secret");
  }
  const std::string damaged = "{\"jid\": \"ravi@guest.lorba.test\", \"coins\": \"many\"}\n";
  ASSERT_TRUE(base::appendToFile(journal(), damaged + base::readFile(journal()).value_or("")));
  const std::string kept = *base::readFile(journal());
  EXPECT_THROW(Accounts{data}, std::runtime_error);
  EXPECT_EQ(base::readFile(journal()), kept);
}

// A picture is written when it changes, not with every later change of its account: a login writes little.
TEST_F(AccountsFiles, ASaveWritesWhatChangedSinceTheAccountWasLastWritten) {
  const std::string picture(30'000, 'p');
  const auto journalGrowth = [&](const std::function<void()>& change) {
    const auto before = fs::file_size(journal());
    change();
    return fs::file_size(journal()) - before;
  };
  {
    Accounts accounts(data);
    Account& account = *accounts.logIn(ashaJid, "secret");
    account.photo = picture;
    EXPECT_GT(journalGrowth([&] { accounts.save(account); }), picture.size());
    EXPECT_LT(journalGrowth([&] { accounts.logIn(ashaJid, "secret"); }), 100u);
    EXPECT_EQ(journalGrowth([&] { accounts.save(account); }), 0u);
  }
  // Once the journal is folded into the file as well.
  Accounts restarted(data);
  EXPECT_EQ(restarted.find(ashaJid)->photo, picture);
  EXPECT_LT(journalGrowth([&] { EXPECT_NE(restarted.logIn(ashaJid, "secret"), nullptr); }), 100u);
  EXPECT_EQ(restarted.find(ashaJid)->career.logins, 3);
  Accounts again(leftBehind());
  EXPECT_EQ(again.find(ashaJid)->photo, picture);
  EXPECT_EQ(again.find(ashaJid)->career.logins, 3);
}

// As an older server wrote them: a picture of any size, and every entry of the journal a whole account.
TEST_F(AccountsFiles, OldFilesWithLargePicturesAndWholeEntriesStillLoad) {
  fs::create_directories(data);
  const std::string picture(1 << 20, 'p');
  ASSERT_TRUE(base::writeFileAtomically(
      file(), R"([{"jid": "asha@guest.lorba.test", "coins": 5, "photo": ")" + picture + R"("}])"));
  ASSERT_TRUE(base::writeFileAtomically(
      journal(), R"({"jid": "asha@guest.lorba.test", "coins": 7, "photo": ")" + picture + "\"}\n"));
  Accounts accounts(data);
  EXPECT_EQ(accounts.find(ashaJid)->coins, 7);
  EXPECT_EQ(accounts.find(ashaJid)->photo, picture);
}

// The process stands in for a server that has run out of address space; the journal must stay readable.
TEST_F(AccountsFiles, ASaveThatLacksMemoryThrowsAndWritesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer reserves more address space than the limit leaves";
#endif
  Accounts accounts(data);
  Account& account = *accounts.logIn(ashaJid, "secret");
  const std::string kept = base::readFile(journal()).value_or("");
  const auto saveWithoutMemory = [&] {
    constexpr std::size_t kLarge = std::size_t{256} << 20;
    account.photo.assign(kLarge, 'p');
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kLarge / 4;
    const rlimit space{.rlim_cur = limit, .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &space) != 0) std::_Exit(2);
    try {
      accounts.save(account);
    } catch (const std::bad_alloc&) {
      std::_Exit(0);
    }
    std::_Exit(1);
  };
  EXPECT_EXIT(saveWithoutMemory(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(base::readFile(journal()), kept);
}

// A write that fails half-way, as on a full disk, is undone, so that the next entry does not run into its cut end.
TEST_F(AccountsFiles, AWriteThatFailsHalfWayLeavesNoCutEntry) {
  Accounts accounts(data);
  Account& account = *accounts.logIn(ashaJid, "secret");
  const auto saveOnAFullDisk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{.rlim_cur = static_cast<rlim_t>(fs::file_size(journal()) + 10), .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) std::_Exit(2);
    account.coins = 1;
    account.photo = "a picture";
    accounts.save(account);
    size.rlim_cur = RLIM_INFINITY;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) std::_Exit(2);
    account.coins = 2;
    accounts.save(account);
    std::_Exit(0);
  };
  EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "cannot write");
  Accounts restarted(data);
  EXPECT_EQ(restarted.find(ashaJid)->coins, 2);
  EXPECT_EQ(restarted.find(ashaJid)->photo, "a picture");
}

// Social players fill circles of friends in the order in which they come, and keep them over a restart; those that
// an older file holds without one are given one in the order of their JIDs.
TEST_F(AccountsFiles, SocialPlayersFillCirclesInTurnAndKeepThem) {
  constexpr std::size_t kCircle = Accounts::kCircleSize;
  const auto social = [](std::size_t i) { return "fb_" + std::to_string(i) + "@live.lorba.test"; };
  {
    Accounts accounts(data);
    for (std::size_t i = 0; i < kCircle + 2; ++i) accounts.add(social(i), "Player");
    accounts.add(ashaJid, "Asha");
    accounts.fold();
  }
  std::string text = *base::readFile(file());
  text.replace(text.rfind(']'), 1, R"(, {"jid": "fb_old@live.lorba.test"}, {"jid": "fb_older@live.lorba.test"}])");
  ASSERT_TRUE(base::writeFileAtomically(file(), text));

  Accounts accounts(data);
  const auto circleOf = [&](const std::string& jid) {
    std::set<std::string> jids;
    for (const Account* member : accounts.circleOf(*accounts.find(jid))) jids.insert(member->jid);
    return jids;
  };
  EXPECT_EQ(circleOf(social(0)).size(), kCircle);
  EXPECT_EQ(circleOf(social(kCircle - 1)), circleOf(social(0)));
  EXPECT_EQ(circleOf(social(kCircle)),
            (std::set{social(kCircle), social(kCircle + 1), "fb_old@live.lorba.test"s, "fb_older@live.lorba.test"s}));
  EXPECT_TRUE(accounts.circleOf(*accounts.find(ashaJid)).empty());
  accounts.add("fb_new@live.lorba.test", "Player");
  EXPECT_EQ(circleOf("fb_new@live.lorba.test").size(), 5u);
}

}  // namespace
}  // namespace server
