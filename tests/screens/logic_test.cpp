/*
 * Checks the screens' plain logic by its return values, without launching a screen: the guest's
 * name, progress figures, the time to midnight, lamp positions and the friend picker.
 */
#include <gmock/gmock.h>

#include "screens/logic/friend_picker.h"
#include "screens/logic/guest_profile.h"
#include "screens/logic/reward_figures.h"
#include "screens/parts/light_ring.h"

namespace screens {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(GuestName, NeedsMoreThanSpacesAndTabs) {
  for (const char* blank : {"", "   ", " \t "}) EXPECT_FALSE(guest::isValidName(blank)) << blank;
  EXPECT_TRUE(guest::isValidName(" a\t"));
}

TEST(Progress, IsAtLeastTenAtMostAHundredAndAbsentForNonsense) {
  // The percentage is cut, not rounded (2 of 3 gives 66), then held between 10 and 100: 3 of 40 is
  // 7 and becomes 10, 90 of 40 is 225 and becomes 100. The huge pair would overflow 64 bits if
  // multiplied by 100 first. A goal of zero or less, or text that is no whole number, gives no
  // value.
  const std::tuple<const char*, const char*, std::optional<int>> cases[] = {
      {"3", "40", 10},  {"29", "100", 29}, {"2", "3", 66},    {"0", "10", 10},
      {"-2", "10", 10}, {"40", "40", 100}, {"90", "40", 100}, {"4611686018427387904", "9223372036854775807", 50},
      {"1", "0", {}},   {"1", "-4", {}},   {"", "4", {}},     {"1.5", "4", {}},
      {"1", "many", {}}};
  for (const auto& [done, goal, percentage] : cases)
    EXPECT_EQ(progressPercentage(done, goal), percentage) << done << '/' << goal;
}

TEST(ReturnTime, CountsToMidnight) {
  EXPECT_EQ(timeUntilNextDay(13, 20), "10:40");
  EXPECT_EQ(timeUntilNextDay(13, 0), "11:00");
  // Midnight itself counts as a full day ahead, not as 00:00.
  EXPECT_EQ(timeUntilNextDay(0, 0), "24:00");
  EXPECT_EQ(timeUntilNextDay(23, 59), "00:01");
}

TEST(LightRing, RunsClockwiseAndLeavesOutTheCorners) {
  // Lamps 1 to 7 climb the left side, 8 to 12 cross the top, 13 to 19 descend and 20 to 24 return.
  // The values fit steps of an eighth of the height and a sixth of the width, cut to whole
  // numbers: 7 * 12.5 gives 87.
  const std::pair<int, engine::Vec2> lamps[] = {{1, {0, 12}},   {7, {0, 87}},   {8, {10, 100}}, {12, {50, 100}},
                                                {13, {61, 87}}, {19, {61, 12}}, {20, {50, 0}},  {24, {10, 0}}};
  for (const auto& [number, place] : lamps) EXPECT_EQ(LightRing::lampPosition(number, {61, 100}), place) << number;
}

class FriendPickerTest : public testing::Test {
 protected:
  const FriendPtr me = std::make_shared<CFriend>("Me", "1", "fb_1@live/phone", "online");
  const FriendPtr ravi = std::make_shared<CFriend>("Ravi", "2", "fb_2@live", "online");
  const FriendPtr guest = std::make_shared<CFriend>("Guest", "", "abc@guest", "");
  const FriendPtr stranger = std::make_shared<CFriend>("Mira", "3", "", "");
  FriendPicker picker;
};

TEST_F(FriendPickerTest, ShowsOneKindAndNeverThePlayer) {
  // The first entry is the player again, without the "/phone" part and without an id, so it can
  // only be recognised by the rest of the address.
  const FriendList all{std::make_shared<CFriend>("Me", "", "fb_1@live", ""), me, ravi, guest, stranger};
  picker.show(all, LIST_TYPE::GameFriends, me.get());
  picker.pick("abc@guest");
  picker.pickAllShown();
  // The guest was picked first and then once more with the others, but appears once and in the
  // list's order.
  EXPECT_THAT(picker.picks(), ElementsAre("fb_2@live", "abc@guest"));

  picker.show(all, LIST_TYPE::SocialFriends, me.get());
  picker.pickAllShown();
  EXPECT_THAT(picker.picks(), ElementsAre("3"));
}

TEST_F(FriendPickerTest, KeepsThePicksOnlyWhileASearchFindsNobody) {
  picker.pick("fb_2@live");
  // False means that the list held nobody but the player. With a stranger in it the answer is true
  // and the picks go, even though no row of that kind is shown.
  EXPECT_FALSE(picker.show({me}, LIST_TYPE::GameFriends, me.get()));
  EXPECT_THAT(picker.picks(), ElementsAre("fb_2@live"));

  EXPECT_TRUE(picker.show({stranger}, LIST_TYPE::GameFriends, me.get()));
  EXPECT_THAT(picker.shown(), IsEmpty());
  EXPECT_THAT(picker.picks(), IsEmpty());
}

}  // namespace
}  // namespace screens
