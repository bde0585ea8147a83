#include <gmock/gmock.h>

#include <filesystem>

#include "base/files.h"
#include "server/accounts.h"
#include "tests/support/temporary_folder.h"

namespace server {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace server
