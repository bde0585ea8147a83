#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <thread>

#include "base/files.h"
#include "server/accounts.h"
#include "server/json.h"
#include "server/sqlite.h"
#include "tests/support/temporary_folder.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// The folder of an older server, as it wrote it: two accounts in its file, and then in its journal a change of coins
// for one and a picture and a name for the other. The passwords are "secret" and "token".
constexpr const char* kOldFile = R"([
    {
        "jid": "asha@guest.lorba.test",
        "name": "Guest f4ba",
        "salt": "e8b02207893681cd21aa6014f3fa0654",
        "password_hash": "741ffcfbd2e87784fe2cf42e89333f13214c26cc785918a2001f20ec8e85cdd3",
        "photo": "YXNoYSdzIHBpY3R1cmU=",
        "coins": 15000,
        "xp": 0,
        "classic_games": 0,
        "endless_rounds": 0,
        "wins": 0,
        "pots_won": 0,
        "bets": 0,
        "bets_won": 0,
        "jackpots": 0,
        "ladders": 0,
        "goti_peetnas": 0,
        "logins": 1,
        "last_bonus_day": 0,
        "bonus_streak": 0,
        "announced": [],
        "claimed": [],
        "shared": [],
        "coupons": [
            "welcome"
        ],
        "receipts": [],
        "circle": 0
    },
    {
        "jid": "fb_ravi@live.lorba.test",
        "name": "Player 8935",
        "salt": "9d58bcc826b01cdc4640ed0237156b4c",
        "password_hash": "bbfd8b4c0c9d8d85cfd092d89f2de6b62640dc3fa2839145c834224c50b41b1a",
        "photo": "",
        "coins": 10000,
        "xp": 250,
        "classic_games": 0,
        "endless_rounds": 0,
        "wins": 0,
        "pots_won": 0,
        "bets": 0,
        "bets_won": 0,
        "jackpots": 0,
        "ladders": 0,
        "goti_peetnas": 0,
        "logins": 1,
        "last_bonus_day": 0,
        "bonus_streak": 0,
        "announced": [],
        "claimed": [],
        "shared": [],
        "coupons": [],
        "receipts": [],
        "circle": 1
    }
])";
constexpr const char* kOldJournal = R"({"jid":"asha@guest.lorba.test","coins":17000}
{"jid":"fb_ravi@live.lorba.test","name":"Ravi","photo":"AAECIHJhdmk="}
)";
const std::string kRaviPicture("\0\1\2 ravi", 8);

class AccountsFiles : public testing::Test {
 protected:
  fs::path oldFile() const { return data / "accounts.json"; }
  fs::path oldJournal() const { return data / "accounts.journal"; }

  void writeOldFolder(const std::string& file, const std::string& journal) {
    fs::create_directories(data);
    ASSERT_TRUE(base::writeFileAtomically(oldFile(), file));
    ASSERT_TRUE(base::writeFileAtomically(oldJournal(), journal));
  }

  // A start on a folder of these older files stops with a message that holds the text, and leaves every file as it was
  // and makes no database.
  void expectRefusedAndKept(const std::string& file, const std::string& journal, const std::string& message) {
    fs::remove_all(data);
    writeOldFolder(file, journal);
    EXPECT_THAT([&] { Accounts{data}; }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)));
    EXPECT_EQ(base::readFile(oldFile()), file);
    EXPECT_EQ(base::readFile(oldJournal()), journal);
    EXPECT_FALSE(fs::exists(data / Accounts::kDatabaseName));
    EXPECT_FALSE(fs::exists(data / "accounts.db.new"));
  }

  // What a process killed at this moment leaves behind: the files as they are, without anything that closing adds.
  fs::path leftBehind() {
    const fs::path copy = folder.path() / ("left" + std::to_string(++m_copies));
    fs::copy(data, copy);
    return copy;
  }

  support::TemporaryFolder folder;
  const fs::path data = folder.path() / "data";
  const std::string ashaJid = "asha@guest.lorba.test";
  const std::string raviJid = "fb_ravi@live.lorba.test";

 private:
  int m_copies = 0;
};

TEST_F(AccountsFiles, ASaveIsOnTheDiskWhenItReturns) {
  Accounts accounts(data);
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  asha.coins = 123;
  asha.coupons = {"welcome", "line\nbreak"};
  accounts.save(asha);
  Account& ravi = *accounts.logIn(raviJid, "token").account;
  ravi.coins = 456;
  accounts.save(ravi, kRaviPicture);

  Accounts restarted(leftBehind());
  EXPECT_EQ(restarted.find(ashaJid)->coins, 123);
  EXPECT_EQ(restarted.find(ashaJid)->coupons, (std::set<std::string>{"welcome", "line\nbreak"}));
  EXPECT_EQ(restarted.find(raviJid)->coins, 456);
  EXPECT_EQ(restarted.pictureOf(*restarted.find(raviJid)), kRaviPicture);
  EXPECT_EQ(restarted.pictureOf(*restarted.find(ashaJid)), "");
  EXPECT_NE(restarted.logIn(raviJid, "token").account, nullptr);
  const Accounts::Login guess = restarted.logIn(raviJid, "a guess");
  EXPECT_EQ(guess.account, nullptr);
  EXPECT_TRUE(guess.wrongPassword);
  EXPECT_EQ(restarted.inOrderOfAdding().front()->jid, ashaJid);
}

// A write-ahead log synced at every commit, so that a save that has returned outlives a power cut too: without the
// sync it would outlive a killed process alone.
TEST_F(AccountsFiles, EverySaveThatChangesSomethingIsSyncedToTheDisk) {
  Accounts accounts(data);
  EXPECT_EQ(accounts.setting("journal_mode"), "wal");
  EXPECT_EQ(accounts.setting("synchronous"), "2");  // FULL
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  const std::uint64_t flushes = accounts.flushes();
  accounts.save(asha);
  EXPECT_EQ(accounts.flushes(), flushes);
  ++asha.coins;
  accounts.save(asha);
  EXPECT_EQ(accounts.flushes(), flushes + 1);
}

// A save writes what changed since the account was last written: a picture when it is set, a long history of
// receipts when it grows, and a login little else than its count.
TEST_F(AccountsFiles, ASaveWritesWhatChangedAndAPictureIsReadWhenAsked) {
  const std::string picture(32 << 10, 'p');
  Accounts accounts(data);
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  const auto written = [&](const std::function<void()>& change) {
    const std::uint64_t before = accounts.savedBytes();
    change();
    return accounts.savedBytes() - before;
  };
  EXPECT_GE(written([&] { accounts.save(asha, picture); }), picture.size());
  for (int i = 0; i < 2000; ++i) asha.receipts.insert(digestOf(std::to_string(i)));
  EXPECT_GT(written([&] { accounts.save(asha); }), 2000u * 64);
  EXPECT_LT(written([&] { accounts.logIn(ashaJid, "secret"); }), 100u);
  EXPECT_EQ(accounts.pictureOf(asha), picture);

  Accounts restarted(leftBehind());
  const Account& again = *restarted.find(ashaJid);
  EXPECT_EQ(restarted.pictureOf(again), picture);
  EXPECT_EQ(again.career.logins, 2);
  EXPECT_EQ(again.receipts, asha.receipts);
}

// Without a folder the accounts last as long as the server, pictures included.
TEST_F(AccountsFiles, WithoutAFolderPicturesLastAsLongAsTheServer) {
  Accounts accounts;
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  accounts.save(asha, kRaviPicture);
  EXPECT_EQ(accounts.pictureOf(asha), kRaviPicture);
  EXPECT_EQ(accounts.flushes(), 0u);
}

TEST_F(AccountsFiles, AnOlderServersFolderIsTakenInOnceAndKeptAsItWas) {
  // A crash in the middle of the older server's write left a last line cut short, which is passed over.
  writeOldFolder(kOldFile, kOldJournal + R"({"jid":"meera@guest.lorba.test","coi)"s);
  const std::string file = *base::readFile(oldFile());
  const std::string journal = *base::readFile(oldJournal());
  {
    Accounts accounts(data);
    ASSERT_EQ(accounts.size(), 2u);
    const Account& asha = *accounts.find(ashaJid);
    EXPECT_EQ(asha.coins, 17000);
    EXPECT_EQ(asha.coupons, std::set<std::string>{"welcome"});
    EXPECT_EQ(accounts.pictureOf(asha), "asha's picture");
    const Account& ravi = *accounts.find(raviJid);
    EXPECT_EQ(ravi.name, "Ravi");
    EXPECT_EQ(ravi.level(), 3);
    EXPECT_EQ(ravi.circle, 1);
    EXPECT_EQ(accounts.circleOf(ravi).size(), 1u);
    EXPECT_EQ(accounts.pictureOf(ravi), kRaviPicture);
    EXPECT_NE(accounts.logIn(ashaJid, "secret").account, nullptr);
    EXPECT_NE(accounts.logIn(raviJid, "token").account, nullptr);
    EXPECT_EQ(accounts.logIn(raviJid, "secret").account, nullptr);
    EXPECT_EQ(accounts.find("meera@guest.lorba.test"), nullptr);
  }
  EXPECT_EQ(base::readFile(oldFile()), file);
  EXPECT_EQ(base::readFile(oldJournal()), journal);
  EXPECT_TRUE(fs::exists(data / Accounts::kDatabaseName));
  EXPECT_FALSE(fs::exists(data / "accounts.db.new"));

  // Later starts read the database alone.
  ASSERT_TRUE(base::writeFileAtomically(oldJournal(), "not an account\n"));
  Accounts restarted(data);
  EXPECT_EQ(restarted.find(ashaJid)->career.logins, 2);
}

// What the start cannot read stops it, and it leaves every file as it was and makes no database.
TEST_F(AccountsFiles, ADamagedOlderFolderStopsTheStartAndIsKept) {
  const std::string ashaInFile = R"("jid": "asha@guest.lorba.test",)";
  const struct {
    const char* what;
    std::string file;
    std::string journal;
  } cases[] = {
      {"an entry before the last", kOldFile,
       R"({"jid": "fb_ravi@live.lorba.test", "coins": "many"})"s + "\n" + kOldJournal},
      {"a picture not in Base64", kOldFile, R"({"jid": "fb_ravi@live.lorba.test", "photo": "&&"})"s + "\n"},
      {"a file cut short", std::string(kOldFile).substr(0, 200), kOldJournal},
      {"an account without a JID",
       std::string(kOldFile).replace(std::string(kOldFile).find(ashaInFile), ashaInFile.size(), ""), ""},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    expectRefusedAndKept(damaged.file, damaged.journal, "");
  }
}

TEST_F(AccountsFiles, ADamagedDatabaseStopsTheStartAndIsKept) {
  fs::create_directories(data);
  ASSERT_TRUE(base::writeFileAtomically(data / Accounts::kDatabaseName, std::string(8192, 'x')));
  EXPECT_THROW(Accounts{data}, std::runtime_error);
  EXPECT_EQ(base::readFile(data / Accounts::kDatabaseName), std::string(8192, 'x'));
}

// A start killed while it took in the older files left a draft, which the next start makes again.
TEST_F(AccountsFiles, ADraftLeftByAnEarlierStartIsMadeAgain) {
  writeOldFolder(kOldFile, kOldJournal);
  ASSERT_TRUE(base::writeFileAtomically(data / "accounts.db.new", "half a database"));
  Accounts accounts(data);
  EXPECT_EQ(accounts.find(ashaJid)->coins, 17000);
}

// The process stands in for a server that has run out of address space; the database must stay as it was, and take
// the next save once there is memory again.
TEST_F(AccountsFiles, ASaveThatLacksMemoryThrowsAndWritesNothing) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer reserves more address space than the limit leaves";
#endif
  Accounts accounts(data);
  Account& account = *accounts.logIn(ashaJid, "secret").account;
  const auto saveWithoutMemory = [&] {
    constexpr std::size_t kLarge = std::size_t{256} << 20;
    const std::string picture(kLarge, 'p');
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + kLarge / 4;
    const rlimit space{.rlim_cur = limit, .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_AS, &space) != 0) std::_Exit(2);
    account.coins = 1;
    try {
      accounts.save(account, picture);
    } catch (const std::bad_alloc&) {
      // The transaction that the failure cut short is over, and the next save is written.
      const rlimit unlimited{.rlim_cur = RLIM_INFINITY, .rlim_max = RLIM_INFINITY};
      if (setrlimit(RLIMIT_AS, &unlimited) != 0) std::_Exit(2);
      account.name = "Asha";
      std::_Exit(accounts.save(account) ? 0 : 3);
    }
    std::_Exit(1);
  };
  EXPECT_EXIT(saveWithoutMemory(), testing::ExitedWithCode(0), "");
  Accounts restarted(leftBehind());
  EXPECT_EQ(restarted.find(ashaJid)->coins, 1);
  EXPECT_EQ(restarted.find(ashaJid)->name, "Asha");
  EXPECT_EQ(restarted.pictureOf(*restarted.find(ashaJid)), "");
}

// A write that fails half-way, as on a full disk, is undone in the database and in memory alike, and the next save
// after room comes back is written.
TEST_F(AccountsFiles, AWriteThatFailsHalfWayIsUndone) {
  Accounts accounts(data);
  Account& account = *accounts.logIn(ashaJid, "secret").account;
  const auto saveOnAFullDisk = [&] {
    std::signal(SIGXFSZ, SIG_IGN);
    const auto largest = std::max(fs::file_size(data / "accounts.db"), fs::file_size(data / "accounts.db-wal"));
    rlimit size{.rlim_cur = static_cast<rlim_t>(largest + 4096), .rlim_max = RLIM_INFINITY};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) std::_Exit(2);
    account.coins = 1;
    if (accounts.save(account, std::string(std::size_t{1} << 20, 'p'))) std::_Exit(3);
    if (account.coins != Accounts::kStartingCoins) std::_Exit(4);
    size.rlim_cur = RLIM_INFINITY;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) std::_Exit(2);
    account.name = "Asha";
    if (!accounts.save(account)) std::_Exit(5);
    std::_Exit(0);
  };
  EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "cannot write");
  Accounts restarted(leftBehind());
  EXPECT_EQ(restarted.find(ashaJid)->coins, Accounts::kStartingCoins);
  EXPECT_EQ(restarted.find(ashaJid)->name, "Asha");
  EXPECT_EQ(restarted.pictureOf(*restarted.find(ashaJid)), "");
}

// Another program holding the database, such as a backup or a shell, is waited for a while; a request whose change
// cannot be written meanwhile is refused with its change undone, and the saves go on once the database is free.
TEST_F(AccountsFiles, ADatabaseThatAnotherHoldsIsWaitedForAndThenRefused) {
  Accounts accounts(data);
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  sqlite::Database other(data / Accounts::kDatabaseName);
  other.execute("BEGIN IMMEDIATE");
  std::thread letGo([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.execute("ROLLBACK");
  });
  asha.coins = 5;
  EXPECT_TRUE(accounts.save(asha));
  letGo.join();

  other.execute("BEGIN IMMEDIATE");
  EXPECT_EQ(accounts.logIn(raviJid, "token").account, nullptr);
  EXPECT_EQ(accounts.find(raviJid), nullptr);
  asha.coins = 7;
  asha.coupons.insert("welcome");
  EXPECT_FALSE(accounts.save(asha));
  EXPECT_EQ(asha.coins, 5);
  EXPECT_TRUE(asha.coupons.empty());
  const Accounts::Login refused = accounts.logIn(ashaJid, "secret");
  EXPECT_EQ(refused.account, nullptr);
  EXPECT_FALSE(refused.wrongPassword);
  EXPECT_EQ(asha.career.logins, 1);
  other.execute("ROLLBACK");

  ASSERT_NE(accounts.logIn(raviJid, "token").account, nullptr);
  asha.coins = 9;
  EXPECT_TRUE(accounts.save(asha));
  Accounts restarted(leftBehind());
  EXPECT_EQ(restarted.find(ashaJid)->coins, 9);
  EXPECT_NE(restarted.find(raviJid), nullptr);
}

// A disk that is full refuses the save and leaves memory as the disk is; the saves go on by themselves once there is
// room again.
TEST_F(AccountsFiles, AFullDiskRefusesTheSaveUntilThereIsRoomAgain) {
  Accounts accounts(data);
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  ASSERT_NE(accounts.logIn(raviJid, "token").account, nullptr);
  const std::string pages = accounts.setting("page_count");
  ASSERT_EQ(accounts.setting("max_page_count = " + pages), pages);
  asha.coins = 1;
  EXPECT_FALSE(accounts.save(asha, std::string(std::size_t{1} << 20, 'p')));
  EXPECT_EQ(asha.coins, Accounts::kStartingCoins);
  EXPECT_EQ(accounts.everyone().placeOf(asha), 1u);
  EXPECT_EQ(accounts.pictureOf(asha), "");

  accounts.setting("max_page_count = 1073741823");
  asha.coins = 2;
  EXPECT_TRUE(accounts.save(asha, kRaviPicture));
  Accounts restarted(leftBehind());
  EXPECT_EQ(restarted.find(ashaJid)->coins, 2);
  EXPECT_EQ(restarted.pictureOf(*restarted.find(ashaJid)), kRaviPicture);
}

// A second server on the folder, in another process or in this one, refuses to start and changes nothing.
TEST_F(AccountsFiles, OneFolderServesOneServer) {
  writeOldFolder(kOldFile, kOldJournal);
  const auto files = [&] {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(data)) {
      contents[entry.path().filename()] = base::readFile(entry.path()).value_or("");
    }
    return contents;
  };
  Accounts accounts(data);
  const auto before = files();
  EXPECT_THAT([&] { Accounts{data}; },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("keeps its accounts in " + data.string())));
  EXPECT_EXIT(
      {
        try {
          Accounts second(data);
        } catch (const std::runtime_error& error) {
          std::cerr << error.what();
          std::_Exit(1);
        }
        std::_Exit(0);
      },
      testing::ExitedWithCode(1), "keeps its accounts in");
  EXPECT_EQ(files(), before);
}

// What an older server could not have written stops the start with a message that names the account and the line,
// and every file stays as it was.
TEST_F(AccountsFiles, AnOlderFolderThatTheGameCannotHoldIsRefused) {
  const std::string asha = R"({"jid": "asha@guest.lorba.test", "salt": "e8", "password_hash": "74"})";
  const std::string twoAccounts = "[\n" + asha + ",\n" + R"({"jid": "fb_ravi@live.lorba.test"})" + "\n]";
  const struct {
    const char* what;
    std::string file;
    std::string journal;
    std::string message;
  } cases[] = {
      {"a line nested too deep", twoAccounts, std::string(300'000, '[') + "\n", "accounts.journal, line 1"},
      {"a line that is not JSON before the last", twoAccounts,
       "{\"jid\": \"asha@guest.lorba.test\", \"coins\": 5}\nnot JSON\n{\"jid\": \"asha@guest.lorba.test\"}\n",
       "accounts.journal, line 2"},
      {"coins beyond the game's", twoAccounts,
       R"({"jid": "asha@guest.lorba.test", "coins": 9223372036854775807})"
       "\n",
       "asha@guest.lorba.test\" of " + oldJournal().string() + ", line 1: its coins"},
      {"logins beyond the game's",
       "[\n" + asha + ",\n" + R"({"jid": "fb_ravi@live.lorba.test", "logins": 9223372036854775807})" + "\n]", "",
       "fb_ravi@live.lorba.test\" of " + oldFile().string() + ", line 3: its logins"},
      {"a name that is not UTF-8", twoAccounts, "{\"jid\": \"asha@guest.lorba.test\", \"name\": \"\xFF\xFE\"}\n",
       "asha@guest.lorba.test\" of " + oldJournal().string() + ", line 1"},
      {"a name holding U+FFFE", twoAccounts,
       R"({"jid": "asha@guest.lorba.test", "name": "a\uFFFE"})"
       "\n",
       "asha@guest.lorba.test"},
      {"a name holding a control character", twoAccounts,
       R"({"jid": "asha@guest.lorba.test", "name": "a\u0001"})"
       "\n",
       "asha@guest.lorba.test"},
      {"an achievement holding U+FFFF", twoAccounts,
       R"({"jid": "asha@guest.lorba.test", "claimed": ["\uFFFF"]})"
       "\n",
       "asha@guest.lorba.test"},
      {"a JID twice", "[\n" + asha + ",\n" + R"({"jid": "asha@guest.lorba.test", "salt": "00"})" + "\n]", "",
       "asha@guest.lorba.test\" of " + oldFile().string() + ", line 3: it comes twice"},
      {"a line for an account that nothing made", twoAccounts,
       R"({"jid": "asha@guest.lorba.test", "coins": 5})"
       "\n"
       R"({"jid": "meera@guest.lorba.test", "coins": 5})"
       "\n",
       "meera@guest.lorba.test\" of " + oldJournal().string() + ", line 2"},
      {"an empty JID", R"([{"jid": ""}])", "", "\"\" of " + oldFile().string() + ", line 1"},
      {"a JID of another domain", twoAccounts,
       R"({"jid": "asha@elsewhere.test", "coins": 5})"
       "\n",
       "asha@elsewhere.test"},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.what);
    expectRefusedAndKept(hostile.file, hostile.journal, hostile.message);
  }
}

// A journal that clears a picture, or makes a whole account, is taken as it says.
TEST_F(AccountsFiles, AnOlderJournalClearsPicturesAndMakesWholeAccounts) {
  json::Document whole;
  whole.Parse(kOldFile);
  json::Value& meera = whole[1];
  meera["jid"].SetString("meera@guest.lorba.test");
  meera["coins"].SetInt64(77);
  meera["logins"].SetInt64(kLargestCount);
  json::Text meeraLine;
  json::Writer writer(meeraLine);
  meera.Accept(writer);
  writeOldFolder(kOldFile, R"({"jid": "asha@guest.lorba.test", "photo": ""})"
                           "\n"s +
                               meeraLine.GetString() + "\n");
  Accounts accounts(data);
  EXPECT_EQ(accounts.pictureOf(*accounts.find(ashaJid)), "");
  ASSERT_NE(accounts.find("meera@guest.lorba.test"), nullptr);
  EXPECT_EQ(accounts.find("meera@guest.lorba.test")->coins, 77);
  // A count at the most that the game holds stays there.
  EXPECT_NE(accounts.logIn("meera@guest.lorba.test", "token").account, nullptr);
  EXPECT_EQ(accounts.find("meera@guest.lorba.test")->career.logins, kLargestCount);
}

// A database that does not record a finished taking in and holds no account, such as an empty file or one that a
// start cut short left, is made again from the older files beside it; one that holds accounts, as a server made it
// before databases recorded the taking in, is kept.
TEST_F(AccountsFiles, ADatabaseThatDoesNotRecordTheTakingInIsMadeAgain) {
  writeOldFolder(kOldFile, kOldJournal);
  const fs::path elsewhere = folder.path() / "elsewhere";
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "an empty database" : "a database without the record");
    fs::remove(data / Accounts::kDatabaseName);
    if (empty) {
      ASSERT_TRUE(base::writeFileAtomically(data / Accounts::kDatabaseName, ""));
    } else {
      { Accounts{elsewhere}; }
      fs::copy_file(elsewhere / Accounts::kDatabaseName, data / Accounts::kDatabaseName);
    }
    {
      Accounts accounts(data);
      ASSERT_NE(accounts.find(ashaJid), nullptr);
      EXPECT_EQ(accounts.find(ashaJid)->coins, 17000);
      accounts.find(ashaJid)->coins = 5;
      EXPECT_TRUE(accounts.save(*accounts.find(ashaJid)));
    }
    Accounts restarted(data);
    EXPECT_EQ(restarted.find(ashaJid)->coins, 5);
  }
  {
    Accounts earlier(elsewhere);
    ASSERT_NE(earlier.logIn("meera@guest.lorba.test", "secret").account, nullptr);
  }
  fs::remove(data / Accounts::kDatabaseName);
  fs::copy_file(elsewhere / Accounts::kDatabaseName, data / Accounts::kDatabaseName);
  Accounts kept(data);
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_NE(kept.find("meera@guest.lorba.test"), nullptr);
}

// Whatever put a text that XML cannot hold in the database, the accounts never hold it.
TEST_F(AccountsFiles, TextsThatXmlCannotHoldAreReplacedWhenRead) {
  {
    Accounts accounts(data);
    ASSERT_NE(accounts.logIn(ashaJid, "secret").account, nullptr);
  }
  {
    sqlite::Database other(data / Accounts::kDatabaseName);
    other.execute("UPDATE accounts SET name = 'A' || char(65534) || x'ff' || char(1), claimed = '[\"\\uffff\"]'");
  }
  Accounts restarted(data);
  EXPECT_EQ(restarted.find(ashaJid)->name, "A\uFFFD\uFFFD\uFFFD");
  EXPECT_EQ(restarted.find(ashaJid)->claimed, std::set<std::string>{"\uFFFD"});
}

// A database made before JIDs were refused parts that XML cannot hold may name an account so. It is kept under the
// JID that the server reads it as, its picture with it, so that what changes of it is written and lasts over a restart;
// a picture that a server saved under that JID is the newer one.
TEST_F(AccountsFiles, AnAccountStoredUnderAJidThatXmlCannotHoldIsKeptUnderTheOneItIsReadAs) {
  const std::string read = "asha\uFFFD@guest.lorba.test";
  for (const bool newerPicture : {false, true}) {
    SCOPED_TRACE(newerPicture ? "a newer picture" : "its picture alone");
    fs::remove_all(data);
    {
      Accounts accounts(data);
      ASSERT_TRUE(accounts.save(*accounts.logIn(ashaJid, "secret").account, kRaviPicture));
    }
    {
      sqlite::Database other(data / Accounts::kDatabaseName);
      other.execute("UPDATE accounts SET jid = 'asha' || char(1) || '@guest.lorba.test'");
      other.execute("UPDATE pictures SET jid = 'asha' || char(1) || '@guest.lorba.test'");
      if (newerPicture) other.prepare("INSERT INTO pictures VALUES (?1, x'6e6577')").bind(1, read).execute();
    }
    {
      Accounts accounts(data);
      Account* asha = accounts.find(read);
      ASSERT_NE(asha, nullptr);
      asha->coins = 123;
      EXPECT_TRUE(accounts.save(*asha));
    }
    Accounts restarted(data);
    ASSERT_NE(restarted.find(read), nullptr);
    EXPECT_EQ(restarted.find(read)->coins, 123);
    EXPECT_EQ(restarted.pictureOf(*restarted.find(read)), newerPicture ? "new" : kRaviPicture);
    EXPECT_NE(restarted.logIn(read, "secret").account, nullptr);
    EXPECT_EQ(restarted.all().size(), 1u);
  }
}

// Such an account whose JID, as read, is another's stops the start with a message that names it, and the database is
// kept as it was.
TEST_F(AccountsFiles, AnAccountReadAsAnothersJidStopsTheStart) {
  const std::string read = "asha\uFFFD@guest.lorba.test";
  {
    Accounts accounts(data);
    ASSERT_NE(accounts.logIn(ashaJid, "secret").account, nullptr);
    ASSERT_NE(accounts.logIn(read, "secret").account, nullptr);
  }
  const auto jids = [&] {
    sqlite::Database other(data / Accounts::kDatabaseName);
    std::set<std::string> stored;
    for (sqlite::Statement rows = other.prepare("SELECT jid FROM accounts"); rows.step();) stored.insert(rows.text(0));
    return stored;
  };
  sqlite::Database(data / Accounts::kDatabaseName)
      .execute("UPDATE accounts SET jid = 'asha' || char(1) || '@guest.lorba.test' WHERE jid = '" + ashaJid + "'");
  const std::set<std::string> before = jids();
  EXPECT_THAT([&] { Accounts{data}; },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                  "the account \"asha\\x01@guest.lorba.test\" of " + (data / Accounts::kDatabaseName).string())));
  EXPECT_EQ(jids(), before);
}

// A save whose account has no row, as when another program took it away, changes nothing, and is refused.
TEST_F(AccountsFiles, ASaveThatFindsNoRowIsRefused) {
  Accounts accounts(data);
  Account& asha = *accounts.logIn(ashaJid, "secret").account;
  sqlite::Database(data / Accounts::kDatabaseName).execute("DELETE FROM accounts");
  asha.coins = 123;
  EXPECT_FALSE(accounts.save(asha));
}

// Social players fill circles of friends in the order in which they come, and keep them over a restart; those that
// an older server's file holds without one are given one in the order of their JIDs.
TEST_F(AccountsFiles, SocialPlayersFillCirclesInTurnAndKeepThem) {
  constexpr std::size_t kCircle = Accounts::kCircleSize;
  const auto social = [](std::size_t i) { return "fb_" + std::to_string(i) + "@live.lorba.test"; };
  std::string file = "[";
  for (std::size_t i = 0; i < kCircle + 2; ++i) {
    file += R"({"jid": ")" + social(i) + R"(", "circle": )" + std::to_string(i < kCircle ? 1 : 2) + "},";
  }
  file += R"({"jid": "fb_older@live.lorba.test"}, {"jid": "fb_old@live.lorba.test"}, {"jid": ")" + ashaJid + "\"}]";
  writeOldFolder(file, "");
  {
    // Added without a save, as a bot is: written when the server stops.
    Accounts stopping(data);
    stopping.add("fb_new@live.lorba.test", "Player");
    stopping.saveAll();
  }

  Accounts accounts(data);
  const auto circleOf = [&](const std::string& jid) {
    std::set<std::string> jids;
    for (const Account* member : accounts.circleOf(*accounts.find(jid))) jids.insert(member->jid);
    return jids;
  };
  EXPECT_EQ(circleOf(social(0)).size(), kCircle);
  EXPECT_EQ(circleOf(social(kCircle - 1)), circleOf(social(0)));
  EXPECT_EQ(circleOf(social(kCircle)), (std::set{social(kCircle), social(kCircle + 1), "fb_old@live.lorba.test"s,
                                                 "fb_older@live.lorba.test"s, "fb_new@live.lorba.test"s}));
  EXPECT_TRUE(accounts.circleOf(*accounts.find(ashaJid)).empty());
  accounts.add("fb_newer@live.lorba.test", "Player");
  EXPECT_EQ(circleOf("fb_newer@live.lorba.test").size(), 6u);
}

}  // namespace
}  // namespace server
