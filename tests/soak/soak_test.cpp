#include "app/dialogs/pop_up_dialog.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/settings.h"
#include "plugin/social_agent.h"
#include "protocol/reader.h"
#include "tests/journeys/hostile_server.h"
#include "tests/soak/monkey.h"
#include "tests/support/caught_exceptions.h"
#include "tests/support/game_test.h"

namespace {

using namespace std::chrono_literals;
using Mood = soak::Monkey::Mood;

class Soak : public support::GameTest, public testing::WithParamInterface<unsigned> {
 protected:
  Soak() {
    options.seed = GetParam();
    GetParam() % 2 ? logInAsGuest() : logInSocially();
    engine::director().setFrameInterval(50ms);
  }

  static bool hasDialog() {
    const engine::Node* const content = engine::director().content();
    return content && content->child<PopUpDialog>();
  }

  void leaveEveryDialog() {
    for (int attempt = 0; attempt < 60 && hasDialog(); ++attempt) {
      player().back();
      const auto accept = host::findShown(host::picture("popup_accept_button"));
      if (accept && !shows("want to quit the Game")) player().tapAt(accept->bounds.centre());
      if (hasDialog()) player().wait(1s);
    }
    if (hasDialog()) throw host::DriverFailure("a dialog cannot be left");
  }

  // A run that got stuck in the lobby would prove little.
  static void expectToHaveSeenRolls(std::size_t times) {
    const std::string wire = base::readFile(engine::files::writablePath() + "MsgLog.txt").value_or("");
    constexpr std::string_view kPush = "vyn:iq:dicerollupdate";
    std::size_t rolls = 0;
    for (auto at = wire.find(kPush); at != wire.npos; at = wire.find(kPush, at + 1)) ++rolls;
    std::cout << rolls << " rolls\n";
    EXPECT_GE(rolls, times);
  }

  // The stand-in store's receipts all have this field.
  void expectNoSecretIsWritten(const std::string& token) {
    const std::string password = engine::settings().getString("unique_identifier", "(none)");
    const auto check = [&](const std::string& name, const std::string& text, bool isLog) {
      EXPECT_FALSE(!token.empty() && base::contains(text, token)) << "the access token is in " << name;
      EXPECT_FALSE(isLog && base::contains(text, password)) << "the guest's password is in " << name;
      EXPECT_FALSE(isLog && base::contains(text, "purchaseToken")) << "a receipt is in " << name;
    };
    check("the system log", log.text(), true);
    for (const auto& file : std::filesystem::recursive_directory_iterator(engine::files::writablePath())) {
      const std::string name = file.path().filename();
      if (name != "protected.txt")
        check(name, base::readFile(file).value_or(""), base::contains(base::toLower(name), "log"));
    }
  }
};

TEST_P(Soak, TwoHoursOfRandomPlay) {
  const std::string token = plugin::social_agent::accessToken();
  soak::Monkey monkey(game(), GetParam());
  for (int round = 0; round < 12; ++round) {
    monkey.play(Mood::kPlaying, 4min);
    monkey.play(Mood::kRestless, 3min);
    leaveEveryDialog();
    monkey.play(Mood::kUnlucky, 3min);
    leaveEveryDialog();
  }
  expectToHaveSeenRolls(20);
  expectNoSecretIsWritten(token);
}

INSTANTIATE_TEST_SUITE_P(Seed, Soak, testing::Range(1u, 21u));

using MangledSoak = Soak;

TEST_P(MangledSoak, GamesWithAServerThatGetsItsPushesWrong) {
  // A garbled push throws in its parser, which costs that push alone; any other throw is a fault.
  support::expectCaughtExceptions<protocol::MalformedMessage>();
  soak::Monkey monkey(game(), GetParam());
  const journeys::HostileServer hostile(GetParam(), journeys::kHostile);
  server().setPushFilter(hostile.filter());
  for (int round = 0; round < 5; ++round) {
    monkey.play(Mood::kPlaying, 5min);
    monkey.play(Mood::kRestless, 1min);
  }
  expectToHaveSeenRolls(5);
}

INSTANTIATE_TEST_SUITE_P(Seed, MangledSoak, testing::Range(1u, 9u));

}  // namespace
