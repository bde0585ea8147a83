#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

constexpr const char* kJoin = "vyn:iq:jointable";
constexpr const char* kCreate = "vyn:iq:createtable";
constexpr engine::Vec2 kLeftArrow{30, 480};
constexpr engine::Vec2 kRightArrow{610, 480};

class TablePickerTest : public ScreenTest {
 protected:
  void SetUp() override {
    reachMenuAsGuest();
    shell().OnPlayerUpdateMoneyReceived(wallet());
  }
  void openForChallenge() {
    shell().setChallengeToFriends({kRavi});
    shell().showTableSelectionScreen(SnakeLadder::GameMode::Classic);
  }
  void page(engine::Vec2 arrow) {
    player().tapAt(arrow);
    player().wait(0.3s);
  }
  static std::string arrows() {
    std::string sides;
    for (const engine::Vec2 place : placesOf("next_button")) sides += place.x < 320 ? '<' : '>';
    return sides;
  }
};

TEST_F(TablePickerTest, ThePublicCardJoinsAtItsCostEvenAfterAnInterruptedChallenge) {
  openForChallenge();
  shell().removeAllLayerPtrs();

  player().tap("CLASSIC");
  EXPECT_THAT(host::shownTexts(), testing::IsSupersetOf({"1,000", "SNAKE:", "-200", "5% of Pot Money"}));
  EXPECT_EQ(arrows(), "");
  player().tap("PLAY");
  player().see("Connecting to Board", 1s);
  EXPECT_EQ(sent(kJoin, "type"), "classic");
  EXPECT_EQ(sent(kJoin, "tablecost"), "1000");
  EXPECT_THAT(wire.requests(kCreate), testing::IsEmpty());
}

TEST_F(TablePickerTest, AChallengePagesThroughItsOwnCopyOfThePrivateTables) {
  openForChallenge();
  shell().OnPlayerUpdateMoneyReceived(wallet({}));
  EXPECT_EQ(arrows(), ">");
  player().tapAt(kRightArrow);
  page(kRightArrow);  // Ignored during the slide.
  EXPECT_EQ(arrows(), "<>");
  page(kRightArrow);
  EXPECT_EQ(arrows(), "<");
  EXPECT_EQ(countOf("PLAY"), 1);

  player().tap("PLAY");
  player().see("You Don't have enough chips.", 1s);
  shell().removePopupOneBtn();
  page(kLeftArrow);
  player().tap("PLAY");
  EXPECT_EQ(sent(kCreate, "tablecost"), "2000");
  EXPECT_THAT(wire.requests(kJoin), testing::IsEmpty());
}

TEST_F(TablePickerTest, AChallengeWithoutPrivateTablesOffersNothing) {
  shell().OnPlayerUpdateMoneyReceived(wallet({}));
  openForChallenge();
  EXPECT_FALSE(shows("PLAY"));
  EXPECT_EQ(arrows(), "");
  player().back();
  EXPECT_EQ(shell().getChallengeToFriends(), nullptr);
}

TEST_F(TablePickerTest, TheEndlessCardExplainsItsBets) {
  VynPlayerUpdateMoneyStruct push = wallet();
  push.infiniteModeTable = {.lad_msg = "Pays on every climb", .lad_status = "active", .goti_status = "inactive"};
  shell().OnPlayerUpdateMoneyReceived(push);
  player().tap("ENDLESS");
  EXPECT_EQ(placesOf("lock.png"), placesOf("numberbets_icon"));

  for (const auto& [icon, text] :
       {std::pair("ladder_icon", "Pays on every climb"), {"gotipitna", "Goti Bet Information"}}) {
    player().tap(picture(icon));
    player().see(text, 1s);
    player().back();
  }
  player().tap("PLAY");
  EXPECT_EQ(sent(kJoin, "type"), "infinite");
  EXPECT_EQ(sent(kJoin, "tablecost"), "1000");
}

}  // namespace
}  // namespace screens_test
