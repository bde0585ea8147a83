#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/base64.h"
#include "server/accounts.h"
#include "server/sqlite.h"
#include "tests/soak/flood.h"
#include "tests/support/temporary_folder.h"

// The accounts' database under a process that is killed at any moment, and with as many accounts with pictures as a
// quarter of an hour of an open network's account making leaves.
namespace {

using namespace std::chrono_literals;
using namespace flood;

constexpr std::size_t kAccounts = 40;
constexpr std::size_t kPictureBytes = std::size_t{32} << 10;

std::string jidOf(std::size_t account) { return "kill" + std::to_string(account) + "@guest.lorba.test"; }

std::string pictureOf(std::int64_t save) {
  std::string picture(kPictureBytes, 'p');
  const std::string number = std::to_string(save);
  picture.replace(0, number.size(), number);
  return picture;
}

std::int64_t numberOf(const std::string& picture) { return picture.empty() ? 0 : std::stoll(picture); }

// What the child has been told is saved: for each save, the account and the number that it wrote; a refused save is
// told with a number below 0.
struct Acknowledgement {
  std::int64_t account;
  std::int64_t save;
};

// What stands in the saves' way in a round: nothing, a disk that fills at once and has room again after the first
// save that it refuses, or another connection that holds the database for a while.
enum class Trouble { None, FullDisk, HeldLock };

Trouble troubleOf(int round) {
  if (round % 5 == 2) return Trouble::FullDisk;
  return round % 5 == 4 ? Trouble::HeldLock : Trouble::None;
}

// Saves the accounts in turn, each with a number larger than any before, every fourth with a picture, and reports
// each save once it has returned, and whether it was taken; until it is killed.
[[noreturn]] void saveUntilKilled(const std::filesystem::path& data, std::int64_t firstSave, int report,
                                  Trouble trouble) {
  server::Accounts accounts(data);
  const auto tell = [&](std::int64_t account, std::int64_t save) {
    const Acknowledgement told{account, save};
    if (write(report, &told, sizeof told) != sizeof told) std::_Exit(3);
  };
  if (trouble == Trouble::FullDisk) {
    accounts.setting("max_page_count = " + accounts.setting("page_count"));
    server::Account& first = *accounts.find(jidOf(0));
    if (accounts.save(first, std::string(std::size_t{8} << 20, 'f'))) std::_Exit(4);
    tell(0, -1);
    accounts.setting("max_page_count = 1073741823");
  }
  for (std::int64_t save = firstSave;; ++save) {
    const auto account = static_cast<std::size_t>(save) % kAccounts;
    server::Account* player = accounts.find(jidOf(account));
    if (player == nullptr) player = &accounts.add(jidOf(account), "Kill");
    player->coins = save;
    const bool saved = save % 4 == 0 ? accounts.save(*player, pictureOf(save)) : accounts.save(*player);
    tell(static_cast<std::int64_t>(account), saved ? save : -1);
  }
}

// Every fifth round the disk is full for a while, and every fifth another connection holds the database, every other
// time for longer than a save waits.
TEST(ServerAccounts, NothingAcknowledgedIsLostWhenTheServerIsKilledAtAnyMoment) {
  const support::TemporaryFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  std::mt19937 random(7);
  std::array<std::int64_t, kAccounts> coins{};
  std::array<std::int64_t, kAccounts> pictures{};
  std::int64_t nextSave = 1;
  std::size_t acknowledged = 0;
  std::map<Trouble, std::size_t> refused;
  constexpr int kRounds = 40;
  for (int round = 0; round < kRounds; ++round) {
    std::array<int, 2> report{};
    ASSERT_EQ(pipe(report.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const Trouble trouble = troubleOf(round);
    if (child == 0) {
      close(report[0]);
      saveUntilKilled(data, nextSave, report[1], trouble);
    }
    close(report[1]);
    Acknowledgement told{};
    const auto take = [&] {
      if (told.save < 0) {
        ++refused[trouble];
        return;
      }
      coins.at(static_cast<std::size_t>(told.account)) = told.save;
      if (told.save % 4 == 0) pictures.at(static_cast<std::size_t>(told.account)) = told.save;
      nextSave = told.save + 1;
      ++acknowledged;
    };
    if (trouble == Trouble::HeldLock) {
      // Once the child saves, a connection of the parent holds the database, as a backup or a shell would.
      ASSERT_EQ(read(report[0], &told, sizeof told), sizeof told);
      take();
      server::sqlite::Database holder(data / server::Accounts::kDatabaseName);
      // The child writes without a pause, so the lock is taken between two of its saves, which may take a few tries.
      for (int tries = 1;; ++tries) {
        try {
          holder.execute("BEGIN IMMEDIATE");
          break;
        } catch (const server::sqlite::Error&) {
          ASSERT_LT(tries, 100) << "the database never came free";
        }
      }
      // Every other time for longer than a save waits: its last try may begin just before its deadline and then wait
      // out the busy time-out, and a busy machine may start it late, so the long holds leave two seconds beyond that.
      constexpr auto kLongest = std::chrono::milliseconds(server::Accounts::kSaveDeadline) +
                                std::chrono::milliseconds(server::sqlite::Database::kBusyTimeoutMilliseconds) + 2s;
      const auto held = round % 10 == 4 ? std::chrono::milliseconds(200 + random() % 2000)
                                        : kLongest + std::chrono::milliseconds(random() % 1000);
      // The child's reports are read meanwhile: a child that waits on a full pipe would try no save while it is held.
      const auto until = std::chrono::steady_clock::now() + held;
      for (auto now = std::chrono::steady_clock::now(); now < until; now = std::chrono::steady_clock::now()) {
        pollfd reports{.fd = report[0], .events = POLLIN, .revents = 0};
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
        if (poll(&reports, 1, static_cast<int>(wait.count())) > 0 &&
            read(report[0], &told, sizeof told) == sizeof told) {
          take();
        }
      }
      holder.execute("ROLLBACK");
    }
    const auto pause = trouble == Trouble::FullDisk ? 3000 + random() % 600 : 20 + random() % 300;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself, with " << WEXITSTATUS(status);
    while (read(report[0], &told, sizeof told) == sizeof told) take();
    close(report[0]);
    // A save that was written but not yet reported may be found too, so the next round starts beyond it.
    nextSave += 1;

    server::Accounts restarted(data);
    for (std::size_t account = 0; account < kAccounts; ++account) {
      const server::Account* player = restarted.find(jidOf(account));
      if (coins[account] == 0) continue;
      ASSERT_NE(player, nullptr) << "round " << round;
      EXPECT_GE(player->coins, coins[account]) << "round " << round << ", account " << account;
      EXPECT_GE(numberOf(restarted.pictureOf(*player)), pictures[account]) << "round " << round;
    }
  }
  std::cout << acknowledged << " saves acknowledged over " << kRounds << " kills; refused "
            << refused[Trouble::FullDisk] << " on a full disk and " << refused[Trouble::HeldLock]
            << " under a held lock" << std::endl;
  EXPECT_GT(acknowledged, static_cast<std::size_t>(kRounds));
  EXPECT_GT(refused[Trouble::FullDisk], 0U);
  EXPECT_GT(refused[Trouble::HeldLock], 0U);
}

double secondsOf(std::chrono::nanoseconds time) { return std::chrono::duration<double>(time).count(); }

// Waits for the last push of a login, so that what follows is what the session asked for.
bool loggedInWhole(RawClient& client) {
  std::string text;
  return waitForText(client, text, "vyn:iq:inviteinfo", SteadyClock::now() + kLoginPatience);
}

std::string pictureRequest(std::size_t bytes, int id) {
  return "<iq type='set' id='w" + std::to_string(id) +
         "' to='game.lorba.test'><query xmlns='zelvo:game:vcards'><fb_id>x</fb_id><vcard><PHOTO><TYPE>png</TYPE>"
         "<BINVAL>" +
         base::encodeBase64(std::string(bytes, static_cast<char>('a' + id % 26))) +
         "</BINVAL></PHOTO></vcard></query></iq>";
}

// The longest round trip of a request that a session makes over and over while other players set their pictures.
std::chrono::nanoseconds longestAnswerDuringWrites(std::uint16_t port, std::chrono::seconds lasting) {
  constexpr std::size_t kWriters = 16;
  std::atomic<bool> done = false;
  std::atomic<int> pictures = 0;
  std::vector<std::jthread> writers;
  for (std::size_t i = 0; i < kWriters; ++i) {
    writers.emplace_back([&, i] {
      RawClient writer = loggedIn(port, machine(i, 1, 70), "writer" + std::to_string(i));
      if (!loggedInWhole(writer)) return;
      for (int id = 0; !done && !writer.isClosed(); ++id) {
        writer.send(pictureRequest(kPictureBytes, id));
        std::string text;
        if (waitForText(writer, text, "id=\"w" + std::to_string(id) + "\"", SteadyClock::now() + kLoginPatience)) {
          ++pictures;
        }
      }
    });
  }
  RawClient honest = loggedIn(port, "127.0.0.9", "honest");
  EXPECT_TRUE(loggedInWhole(honest));
  std::chrono::nanoseconds longest{0};
  const auto end = SteadyClock::now() + lasting;
  for (int id = 0; SteadyClock::now() < end; ++id) {
    const auto asked = SteadyClock::now();
    honest.send("<iq type='get' id='h" + std::to_string(id) +
                "' to='game.lorba.test'><query xmlns='game:iq:pdm'/></iq>");
    std::string text;
    EXPECT_TRUE(waitForText(honest, text, "id=\"h" + std::to_string(id) + "\"", asked + kLoginPatience));
    longest = std::max(longest, std::chrono::duration_cast<std::chrono::nanoseconds>(SteadyClock::now() - asked));
    std::this_thread::sleep_for(20ms);
  }
  done = true;
  writers.clear();
  std::cout << pictures << " pictures set by " << kWriters << " players in " << lasting.count() << " s" << std::endl;
  return longest;
}

TEST(ServerAccounts, ManyAccountsWithPicturesStartFastHoldLittleAndStallNoSession) {
  constexpr std::size_t kMany = 24'000 / kSanitizerSlowdown;
  const support::TemporaryFolder folder;
  const std::filesystem::path data = folder.path() / "data";
  // In a child, so that what this process holds afterwards is not inherited by the server's process.
  const pid_t maker = fork();
  ASSERT_GE(maker, 0);
  if (maker == 0) {
    server::Accounts accounts(data);
    const auto start = SteadyClock::now();
    for (std::size_t i = 0; i < kMany; ++i) {
      server::Account& account = accounts.add("many" + std::to_string(i) + "@guest.lorba.test", "Many");
      accounts.save(account, pictureOf(static_cast<std::int64_t>(i)));
    }
    std::cout << kMany << " accounts with pictures of " << kPictureBytes << " bytes made in "
              << secondsOf(SteadyClock::now() - start) << " s; the longest save took "
              << secondsOf(accounts.longestSave()) * 1000 << " ms" << std::endl;
    std::_Exit(accounts.longestSave() < 1s ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(maker, &status, 0), maker);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save took a second or more";

  const auto start = SteadyClock::now();
  const ServerProcess practice(data);
  const auto started = SteadyClock::now() - start;
  std::this_thread::sleep_for(2s);
  const long resident = practice.residentBytes();
  std::cout << "the server starts in " << secondsOf(started) << " s and holds " << resident / (1 << 20) << " MB idle"
            << std::endl;
  EXPECT_LT(started, 2s);
#ifndef __SANITIZE_ADDRESS__  // whose own shadow and quarantine are most of what the server holds there
  EXPECT_LT(resident, 256L << 20);
#endif

  const std::chrono::nanoseconds longest = longestAnswerDuringWrites(practice.port, 20s);
  std::cout << "the longest answer to a session while pictures were written: " << secondsOf(longest) * 1000 << " ms"
            << std::endl;
  EXPECT_LT(longest, 1s);
}

}  // namespace
