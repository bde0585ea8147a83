/*
 * These tests cover the screen on which a player picks a table, for public play or for a challenge
 * to friends. Setup gives the guest a wallet, whose push also carries the tables on offer. A
 * public card sends a join request and a challenge sends a create request, so the tests look at
 * both kinds of request to tell the paths apart. The last two tests walk the node tree and compare
 * each part's place, size and order with the expected drawing.
 */
#include <stdexcept>
#include <tuple>

#include "engine/director.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "tests/screens/screen_test.h"

namespace screens_test {
namespace {

constexpr const char* kJoin = "vyn:iq:jointable";
constexpr const char* kCreate = "vyn:iq:createtable";
// The arrows lie at equal distances from the middle of the screen: 30 and 610 are both 290 away
// from x = 320, the line that arrows() uses to tell left from right.
constexpr engine::Vec2 kLeftArrow{30, 480};
constexpr engine::Vec2 kRightArrow{610, 480};

class TablePickerTest : public ScreenTest {
 protected:
  void SetUp() override {
    reachMenuAsGuest();
    shell().OnPlayerUpdateMoneyReceived(wallet());
  }
  void openForChallenge() {
    // The friends are set before the screen is shown, so that it opens as a challenge and not as a
    // public table.
    shell().setChallengeToFriends({kRavi});
    shell().showTableSelectionScreen(SnakeLadder::GameMode::Classic);
  }
  void page(engine::Vec2 arrow) {
    player().tapAt(arrow);
    // Waits out the slide, because a tap on an arrow during it is ignored.
    player().wait(0.3s);
  }
  // Tells the position among the cards: ">" on the first, "<>" in between, "<" on the last, and an
  // empty string when there is nowhere to page.
  static std::string arrows() {
    std::string sides;
    for (const engine::Vec2 place : placesOf("next_button")) sides += place.x < 320 ? '<' : '>';
    return sides;
  }
};

TEST_F(TablePickerTest, ThePublicCardJoinsAtItsCostEvenAfterAnInterruptedChallenge) {
  openForChallenge();
  // Drops the challenge screen without the back key. The friends chosen for it must not turn the
  // public card below into a challenge.
  shell().removeAllLayerPtrs();

  player().tap("CLASSIC");
  EXPECT_THAT(host::shownTexts(), testing::IsSupersetOf({"1,000", "SNAKE:", "-200", "5% of Pot Money"}));
  EXPECT_EQ(arrows(), "");
  player().tap("PLAY");
  player().see("Connecting to Board", 1s);
  EXPECT_EQ(sent(kJoin, "type"), "classic");
  EXPECT_EQ(sent(kJoin, "tablecost"), "1000");
  // A join alone would not prove the point, since a leftover challenge would show itself as a
  // create request.
  EXPECT_THAT(wire.requests(kCreate), testing::IsEmpty());
}

TEST_F(TablePickerTest, AChallengePagesThroughItsOwnCopyOfThePrivateTables) {
  openForChallenge();
  // Empties the private tables after the screen has opened. Paging must go on with the tables that
  // it opened with.
  shell().OnPlayerUpdateMoneyReceived(wallet({}));
  EXPECT_EQ(arrows(), ">");
  player().tapAt(kRightArrow);
  page(kRightArrow);  // Ignored during the slide.
  // There are three tables. Had the second tap counted, the last card would be up and only "<"
  // would show.
  EXPECT_EQ(arrows(), "<>");
  page(kRightArrow);
  EXPECT_EQ(arrows(), "<");
  EXPECT_EQ(countOf("PLAY"), 1);

  player().tap("PLAY");
  // The last table costs more than the player has, so the popup comes instead of a request. It is
  // removed before paging back to the middle table, whose cost is 2000.
  player().see("You Don't have enough chips.", 1s);
  shell().removePopupOneBtn();
  page(kLeftArrow);
  player().tap("PLAY");
  EXPECT_EQ(sent(kCreate, "tablecost"), "2000");
  EXPECT_THAT(wire.requests(kJoin), testing::IsEmpty());
}

TEST_F(TablePickerTest, AChallengeWithoutPrivateTablesOffersNothing) {
  // Here the tables are emptied before the screen opens, the reverse of the test above, so its own
  // copy is empty too.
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
  // Comparing whole lists of places checks two things at once: there are as many locks as number
  // icons, and each lock stands exactly on one.
  EXPECT_EQ(placesOf("lock.png"), placesOf("numberbets_icon"));

  for (const auto& [icon, text] :
       {std::pair("ladder_icon", "Pays on every climb"), {"gotipitna", "Goti Bet Information"}}) {
    player().tap(picture(icon));
    player().see(text, 1s);
    // The back key closes only the explanation. The card stays open for the next icon and for
    // "PLAY" after the loop.
    player().back();
  }
  player().tap("PLAY");
  EXPECT_EQ(sent(kJoin, "type"), "infinite");
  EXPECT_EQ(sent(kJoin, "tablecost"), "1000");
}

engine::Node& shown(engine::Node& root, const std::string& target) {
  engine::Node* const node = nodeShowing(root, target);
  // Throwing fails the test with the name of what is missing, where a null result would be
  // dereferenced by the callers.
  if (!node) throw std::runtime_error("nothing shows " + target);
  return *node;
}

engine::Node& scene() { return *engine::director().runningScene(); }

TEST_F(TablePickerTest, TheClassicCardStandsAsDrawnWithItsLightsBehindIt) {
  player().tap("CLASSIC");
  player().see("BOOT AMOUNT:", 1s);
  engine::Node& card = shown(scene(), "content_placeholder");
  const engine::Size c = card.size();
  engine::Node& box = shown(card, "entryfee_box");
  // The caption lies in a face and the face in the menu item, hence the two steps up. The cast to
  // a reference throws if the tree is built otherwise.
  auto& item = dynamic_cast<engine::MenuItem&>(*shown(card, "PLAY").parent()->parent());
  engine::Node& play = *item.normalFace();
  const auto& label = dynamic_cast<const engine::Label&>(shown(play, "PLAY"));
  const auto& held = dynamic_cast<const engine::Label&>(shown(*item.pressedFace(), "PLAY"));
  // The button is 200 by 70 with its middle at (100, 35), so the caption stands 3.5 below the
  // middle.
  const engine::Vec2 caption{100, 31.5};

  // Places are relative to each node's parent with y pointing up, so c.height - 55 means 55 below
  // the card's top edge. The pressed caption keeps its place and shrinks from 30 to 28 points.
  const std::pair<engine::Node*, Placed> expected[] = {
      {&item, {.at = {c.width / 2, 40}, .anchor = engine::anchor::kTop}},
      {&shown(play, "PLAY"), {.points = 30, .at = caption}},
      {&shown(*item.pressedFace(), "PLAY"), {.points = 28, .at = caption}},
      {&shown(card, "BOOT AMOUNT:"),
       {.points = 30, .at = {c.width / 2 + 20, c.height - 55}, .anchor = engine::anchor::kBottom, .z = 100}},
      {&shown(box, "1,000"), {.points = 40, .at = box.size().point(0.55, 0.5), .z = 100}},
      {&shown(card, "TABLE VALUES:"), {.points = 25, .at = {c.width / 2, c.height - 180}}},
      {&shown(card, "SNAKE:"), {.points = 25, .at = {55, c.height - 310}, .anchor = engine::anchor::kLeft}},
      {&shown(card, "-200"),
       {.points = 40, .at = {std::trunc(c.width - 55), c.height - 310}, .anchor = engine::anchor::kRight}},
      {&shown(card, "5% of Pot Money"), {.points = 32, .at = {c.width / 2, c.height - 570}}},
  };
  for (const auto& [node, placed] : expected) EXPECT_EQ(Placed::of(*node), placed) << node->describe().text;
  EXPECT_EQ(play.size(), engine::Size(200, 70));
  for (const engine::Label* face : {&label, &held}) {
    // The text box is wider than the button. With centred text the caption still stands in the
    // middle.
    EXPECT_EQ(face->dimensions().width, 350);
    EXPECT_EQ(face->horizontalAlignment(), engine::HAlign::kCentre);
  }
  EXPECT_EQ(held.color(), engine::color::kYellow);

  // Both rings cover the card exactly, the lit one over the unlit one, and both behind the picture.
  std::vector<std::pair<int, std::string>> rings;
  for (engine::Node* const layer : card.children()) {
    if (!dynamic_cast<engine::Layer*>(layer)) continue;
    // The layer's own z is put into the expected value, so this line checks the place alone. The
    // order of the rings is checked after the loop.
    EXPECT_EQ(Placed::of(*layer), (Placed{.at = {0, c.height}, .anchor = engine::anchor::kTopLeft, .z = layer->z()}));
    EXPECT_EQ(layer->boundingBox(), (engine::Rect{{}, c}));
    EXPECT_EQ(layer->children().size(), 24u);
    rings.emplace_back(layer->z(), layer->children().front()->describe().picture);
  }
  EXPECT_THAT(rings, testing::ElementsAre(testing::Pair(-2, testing::HasSubstr("lights_off")),
                                          testing::Pair(-1, testing::HasSubstr("lights_on"))));
}

TEST_F(TablePickerTest, TheEndlessCardHangsEachBetsNameOnItsIconAndItsStakeBelow) {
  VynPlayerUpdateMoneyStruct push = wallet();
  // The three stakes differ, so each amount can belong to only one icon.
  push.infiniteModeTable = {.num_betunit = 100, .lad_betunit = 500, .goti_betunit = 250};
  shell().OnPlayerUpdateMoneyReceived(push);
  player().tap("ENDLESS");
  player().see("BET VALUES :", 1s);
  engine::Node& card = shown(scene(), "newgameinfo_placeholder");
  const engine::Size c = card.size();

  // Left and right, each icon keeps 20 from the card's edge.
  const std::tuple<const char*, const char*, const char*, int> icons[] = {
      {"numberbets_icon", "NUMBERS", "100", -1},
      {"ladder_icon", "LADDERS", "500", 0},
      {"gotipitna_icon", "GOTI PEETNA", "250", 1},
  };
  for (const auto& [picture, name, stake, column] : icons) {
    engine::Node& icon = *shown(card, picture).parent();
    const float iw = icon.width();
    // On a card 500 wide with icons 100 wide, the three centres would be 70, 250 and 430.
    const float x = column < 0 ? iw / 2 + 20 : column == 0 ? c.width / 2 : c.width - 20 - iw / 2;
    engine::Node& caption = shown(icon, name);
    engine::Node& amount = shown(icon, stake);
    EXPECT_EQ(Placed::of(icon), (Placed{.at = {x, 0.8f * c.height}})) << name;
    // Both texts are placed within the icon's own space. A caption 20 high stands at y = 15,
    // inside the icon's foot, and a stake 30 high at y = -15, below it.
    EXPECT_EQ(Placed::of(caption), (Placed{.points = 20, .at = {iw / 2, 0.75f * caption.height()}})) << name;
    EXPECT_EQ(Placed::of(amount), (Placed{.points = 30, .at = {iw / 2, -0.5f * amount.height()}})) << name;
    EXPECT_EQ(amount.color(), engine::color::kYellow);
    EXPECT_EQ(nodeShowing(icon, "9patch"), nullptr) << name;
  }
}

}  // namespace
}  // namespace screens_test
