/*
 * Drives small interface pieces on the stage of the StageTest fixture and compares the results
 * with exact numbers. The tests put a node on the stage, let time pass with frame() or wait()
 * where the piece moves, and then read the node's properties or the pixels of a captured screen.
 * The outline of the circular mask is plain geometry and is checked without a stage.
 */
#include "tests/support/stage_test.h"
#include "ui/action_shake.h"
#include "ui/countdown.h"
#include "ui/mask.h"
#include "ui/motions.h"
#include "ui/round_avatar.h"
#include "ui/style.h"
#include "ui/zelvo_label.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using Pieces = support::StageTest;

TEST_F(Pieces, AZelvoLabelChoosesItsFontByTheTextAndNeverTurnsWhiteAgain) {
  // The size of 30.6 is expected back as 30 below: the fraction is dropped, not rounded up to 31.
  ZelvoLabel& label =
      ui::addZelvoLabel(stage(), "Asha", {.size = 30.6, .color = ui::kGold, .align = HAlign::kCentre, .width = 200});
  EXPECT_EQ(label.font(), ui::font::kMain);
  // One text is valid beyond ASCII and the other is a lone byte that is not valid UTF-8; both must
  // leave the main font.
  for (const char* other : {"José", "\xFF"}) {
    label.setString(other);
    EXPECT_EQ(label.font(), Label::kSystemFont);
    // At the same size, colour, alignment and box.
    EXPECT_EQ(label.fontSize(), 30);
    EXPECT_EQ(label.color(), ui::kGold);
    EXPECT_EQ(label.horizontalAlignment(), HAlign::kCentre);
    EXPECT_EQ(label.dimensions().width, 200);
  }
  // A new size reaches plain text at its next change, and other text at once.
  label.setString("Asha");
  label.setLocalFontSize(20);
  EXPECT_EQ(label.fontSize(), 30);
  label.setString("Ravi");
  EXPECT_EQ(label.fontSize(), 20);
  label.setString("José");
  label.setLocalFontSize(25);
  EXPECT_EQ(label.fontSize(), 25);
  label.setColor(color::kWhite);
  EXPECT_EQ(label.color(), ui::kGold);
  // Plain text needs the font file, so a path that cannot be opened gives null; the Hindi text
  // gets a label all the same.
  EXPECT_FALSE(ZelvoLabel::createLabelWithTTF("Asha", "/no/font.ttf", 20));
  EXPECT_TRUE(ZelvoLabel::createLabelWithTTF("आशा", "/no/font.ttf", 20));
}

TEST_F(Pieces, AnEndlessShakeStaysNearHome) {
  // The expected value is about -0.2818; the divisor is a double, so the division keeps its
  // fraction.
  EXPECT_NEAR(ActionShake::noise(0, 0), 1 - 1376312589 / 1073741824.0, 1e-6);
  Node& node = ui::addNode(stage(), {.at = {300, 300}});
  node.run(ui::shake());
  float farthest = 0;
  // The position is read before each frame moves on, 3000 times. The lower bound below shows that
  // the node moves at all, the upper one that it does not drift away.
  for (int i = 0; i < 3000; ++i, frame()) farthest = std::max(farthest, (node.position() - Vec2(300, 300)).length());
  EXPECT_GT(farthest, 1);
  EXPECT_LT(farthest, 12);
}

TEST_F(Pieces, MasksCutCorners) {
  // The layer is moved back by the mask's own place, so that red lies under the whole circle and
  // only the mask decides where it ends.
  stage()
      .add(Mask::getCircularMask(50), {.at = {100, 100}})
      .add(std::make_unique<ColorLayer>(color::kRed), {.at = {-100, -100}});
  stage()
      .add(Mask::getRoundedCornerMask({100, 100}, 30), {.at = {200, 50}})
      .add(std::make_unique<ColorLayer>(color::kRed));
  const Image screen = director().captureScreen().value();
  // The image's rows run from the top while y here counts up from the bottom, so y = 0 reads the
  // last row.
  const auto isRed = [&](int x, int y) { return *screen.pixel(x, screen.height - 1 - y) == 255; };
  // 32 each way is about 45.3 from the centre, within the radius of 50; 38 each way is about 53.7,
  // outside it.
  EXPECT_TRUE(isRed(132, 132));
  EXPECT_FALSE(isRed(138, 138));
  // The border, two pixels wide on the circle, reaches a pixel beyond the radius and no further, every way round.
  for (const auto& [x, y] : {std::pair{1, 0}, {0, 1}, {-1, 0}, {0, -1}}) {
    // A pixel is named by its lower-left corner, so going left or down takes one more off: the
    // pair to pixel 150 on the right is 49 on the left.
    EXPECT_TRUE(isRed(100 + 50 * x - (x < 0), 100 + 50 * y - (y < 0))) << x << ", " << y;
    for (const int beyond : {1, 2, 3}) {
      EXPECT_FALSE(isRed(100 + (50 + beyond) * x - (x < 0), 100 + (50 + beyond) * y - (y < 0))) << x << ", " << y;
    }
  }
  EXPECT_TRUE(isRed(202, 100));
  // This point is 2 in from both sides of the corner, about 39.6 from the centre of its arc, whose
  // radius is 30.
  EXPECT_FALSE(isRed(202, 52));
}

TEST_F(Pieces, AnAvatarFitsANewPictureButAReplacementTakesTheDefaultsScale) {
  const float defaultScale = 220 / engine::pictureSize(ui::picture::kDefaultAvatar).width;
  const Size glow = engine::pictureSize(ui::picture::kRedGlow);
  const struct {
    bool replaces;
    // A shown picture must fit 220 both ways, so the smaller ratio wins; a replacement keeps the
    // ratio worked out from the default picture's width.
    float scale;
  } kCases[] = {{false, std::min(220 / glow.width, 220 / glow.height)}, {true, defaultScale}};
  for (const auto& [replaces, scale] : kCases) {
    SCOPED_TRACE(replaces ? "replace" : "show");
    ui::RoundAvatar& avatar = ui::addNode(stage()).add(std::make_unique<ui::RoundAvatar>(100, 220));
    ASSERT_FLOAT_EQ(avatar.picture().scaleX(), defaultScale);
    auto other = std::make_unique<Sprite>(ui::picture::kRedGlow);
    replaces ? avatar.replace(std::move(other)) : avatar.show(std::move(other));
    EXPECT_FLOAT_EQ(avatar.picture().scaleX(), scale);
    EXPECT_FLOAT_EQ(avatar.picture().scaleY(), scale);
  }
}

// 200 steps of 0.05 make 10 radians, more than one full turn of about 6.28, so the outline runs
// over its own start. The last point is at 199 * 0.05 = 9.95.
TEST(CircularMask, GoesRoundInTwentiethsOfARadianUpToTen) {
  const std::vector<Vec2> outline = circularMaskOutline(50);
  ASSERT_EQ(outline.size(), 200u);
  EXPECT_EQ(outline.front(), Vec2(50, 0));
  EXPECT_NEAR(outline[1].y, 50 * std::sin(0.05), 1e-4);
  EXPECT_NEAR(outline.back().x, 50 * std::cos(9.95), 1e-3);
  EXPECT_NEAR(outline.back().y, 50 * std::sin(9.95), 1e-3);
}

TEST_F(Pieces, CountdownsStopAtZeroAndAWindowOfNoLengthStillEnds) {
  Label& label = ui::addLabel(stage(), "", {});
  ui::startCountdown(label, 3, " secs");
  wait(1s);
  EXPECT_EQ(label.text(), "2 secs");
  // Six seconds have now passed for a count of three, so the text must have stayed at 0 and not
  // gone below it.
  wait(5s);
  EXPECT_EQ(label.text(), "0 secs");

  auto& bar = stage().add(std::make_unique<ProgressTimer>("board_9patch.png", ProgressTimer::Type::kBar));
  bool ended = false;
  // With no time to run, a single frame must both empty the bar and call back.
  ui::runTimerBar(bar, 0s, 0s, [&] { ended = true; });
  frame();
  EXPECT_EQ(bar.percentage(), 0);
  EXPECT_TRUE(ended);
}

}  // namespace
