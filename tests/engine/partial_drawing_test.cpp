// A changed frame is drawn only where it changed, over the one before; it must give the pixels of a frame drawn whole.

#include "base/files.h"
#include "engine/actions.h"
#include "engine/damage.h"
#include "engine/draw_node.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/model_sprite.h"
#include "engine/sprite.h"
#include "engine/window.h"
#include "game/game_play.h"
#include "tests/support/game_test.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// The number of pixels in which the frame that the window shows differs from the same frame drawn whole; -1 if their
// sizes differ.
int pixelsUnlikeTheWholeFrame() {
  // The partial frame is captured first, so that it is not built over a fresh whole drawing of the
  // same scene. The window is left drawing changes, which is what the callers need for the frames
  // that follow.
  Window& window = *director().window();
  window.setDrawing(Drawing::kChanges);
  const Image partial = director().captureScreen().value();
  window.setDrawing(Drawing::kWhole);
  const Image whole = director().captureScreen().value();
  window.setDrawing(Drawing::kChanges);
  // The walk below reads both images by the length of the whole one, so unequal sizes must leave
  // here. As -1 is not 0, the callers' checks fail on it too.
  if (partial.pixels.size() != whole.pixels.size()) return -1;
  int unlike = 0;
  for (auto pixel = whole.pixels.begin(), other = partial.pixels.begin(); pixel != whole.pixels.end();
       pixel += 4, other += 4) {
    // A pixel is four bytes and counts once however many of them differ: {10, 20, 30, 255} against
    // {11, 21, 30, 255} adds 1.
    unlike += !std::equal(pixel, pixel + 4, other);
  }
  return unlike;
}

// Records the running scene into a fresh canvas, apart from the window's own drawing. Called
// before and after a change, it gives the two lists that changedArea compares.
DrawList drawnNow() {
  Canvas canvas;
  canvas.record(*director().runningScene(), visibleSize());
  DrawList list;
  canvas.fill(list);
  return list;
}

class PartialDrawing : public support::StageTest {
 protected:
  using Change = std::pair<const char*, std::function<void()>>;

  // The image is dropped; the capture is there so that a frame exists before the test adds its
  // nodes.
  PartialDrawing() { director().captureScreen(); }

  // Each change is applied to what the ones before left, and drawn over the frame that they left.
  void expectEachDrawnAsWhole(std::span<const Change> changes) {
    for (const auto& [what, change] : changes) {
      change();
      frame();
      EXPECT_EQ(pixelsUnlikeTheWholeFrame(), 0) << "change: " << what;
    }
  }
};

// The changes share one stage and build on each other, so their order matters: no entry after
// "removal" may use `under`, and the two that take the last and first child rely on the order in
// which the layers were added.
TEST_F(PartialDrawing, EveryKindOfChangeGivesTheWholeFramesPixels) {
  stage().add(std::make_unique<ColorLayer>(Color{40, 20, 90}));
  Node& parent = stage().add(std::make_unique<Node>(), {.at = {200, 300}});
  Sprite& under = parent.add(Sprite::create("avatar_1.png"), {.at = {0, 0}});
  Sprite& over = parent.add(Sprite::create("avatar_2.png"), {.at = {40, 30}});
  auto stencil = std::make_unique<DrawNode>();
  // The reference is taken before the pointer is moved into the clipping node, which leaves
  // `stencil` null; through it the test can still move the shape later.
  DrawNode& shape = *stencil;
  shape.drawPolygon(std::vector<Vec2>{{0, 0}, {150, 0}, {0, 150}}, color::kWhite, 0);
  Node& clipped = stage().add(std::make_unique<ClippingNode>(std::move(stencil)), {.at = {350, 500}});
  // The triangle's long side is the line x + y = 150. This centre has the sum 120, so it lies
  // inside, near enough to the slope for the clipping to matter.
  Sprite& inside = clipped.add(Sprite::create("avatar_3.png"), {.at = {60, 60}});
  Label& label = stage().add(std::make_unique<Label>("ROLL", Label::kSystemFont, 30), {.at = {320, 800}});
  // The starting frame must match already, or a difference in it would be blamed on the first
  // change.
  ASSERT_EQ(pixelsUnlikeTheWholeFrame(), 0);

  const Change changes[] = {
      {"a move",
       [&] {
         // The position is relative to the parent at (200, 300), so on the stage the picture goes
         // to (290, 370).
         over.setPosition({90, 70});
       }},
      {"a parent's move, turn and scale",
       [&] {
         // The children's own positions stay as they are, yet both are drawn elsewhere; the change
         // has to be found from where they land.
         parent.apply({.at = {260, 420}, .scale = 1.3f, .rotation = 17});
       }},
      {"a change of order", [&] { over.setZ(-1); }},
      {"a global depth", [&] { under.setGlobalZ(2); }},
      {"opacity", [&] { under.setOpacity(90); }},
      {"colour", [&] { over.setColor(color::kRed); }},
      {"a new picture", [&] { over.setTexture("avatar_4.png"); }},
      {"a flip", [&] { under.setFlippedX(true); }},
      {"text", [&] { label.setString("WAIT FOR YOUR TURN"); }},
      {"a moving stencil",
       [&] {
         shape.setPosition({-40, 20});
       }},
      {"a clipped node's move",
       [&] {
         // The stencil now starts at (-40, 20), so this centre is at (50, 80) within the triangle:
         // the sum is 130, still under 150.
         inside.setPosition({10, 100});
       }},
      {"hiding", [&] { over.setVisible(false); }},
      {"a new node",
       [&] {
         stage().add(Sprite::create("avatar_5.png"), {.at = {500, 200}, .rotation = 30});
       }},
      {"removal", [&] { under.removeFromParent(); }},
      {"a cover over all", [&] { stage().add(std::make_unique<ColorLayer>(color::kBlue)); }},
      {"the cover's end", [&] { stage().children().back()->removeFromParent(); }},
      {"the background's end", [&] { stage().children().front()->removeFromParent(); }},
      {"a move over nothing",
       [&] {
         // The background is gone by now, so no layer repaints the place that the clipped node
         // leaves; its old pixels must be cleared.
         clipped.setPosition({300, 450});
       }},
  };
  expectEachDrawnAsWhole(changes);
}

TEST_F(PartialDrawing, TheAreaIsWhatChangedOnBothFramesAndNothingForNoChange) {
  stage().add(std::make_unique<ColorLayer>(Color{40, 20, 90}));
  Node& sprite = stage().add(Sprite::create("avatar_1.png"), {.at = {100, 100}});
  const Rect screen{{}, visibleSize()};
  const Size cell{64, 64};
  const DrawList before = drawnNow();
  // The two lists come from separate recordings, so they have to be compared by what they draw.
  EXPECT_THAT(changedArea(before, drawnNow(), screen, cell), testing::IsEmpty());

  sprite.setPosition({400, 700});
  const std::vector<Rect> area = changedArea(before, drawnNow(), screen, cell);
  const auto covers = [&](Vec2 point) {
    return std::ranges::any_of(area, [&](const Rect& r) { return r.contains(point); });
  };
  EXPECT_TRUE(covers({100, 100}) && covers({400, 700}));
  // The first two points are the other corners of the box around both places, and the third is its
  // middle. One rectangle spanning the old and new places would fail here.
  EXPECT_FALSE(covers({100, 700}) || covers({400, 100}) || covers({250, 400}));
  float cells = 0;
  for (const Rect& rect : area) cells += rect.size.width * rect.size.height / (cell.width * cell.height);
  // A span that starts partway into a cell touches one more than its length fills: 100 wide gives
  // ceil(100 / 64) + 1 = 3, as from 60 to 160.
  const float across = std::ceil(sprite.width() / cell.width) + 1;
  const float up = std::ceil(sprite.height() / cell.height) + 1;
  EXPECT_LE(cells, 2 * across * up) << "the cells that the sprite touches, where it was and where it is";
}

TEST_F(PartialDrawing, ATurningPictureMarksTheCellsThatItCoversNotItsWholeBox) {
  Node& sprite = stage().add(Sprite::create("avatar_1.png"), {.at = {320, 480}, .scale = 4, .rotation = 40});
  const DrawList before = drawnNow();
  sprite.setRotation(41);
  float pixels = 0;
  for (const Rect& rect : changedArea(before, drawnNow(), {{}, visibleSize()}, {32, 32})) {
    pixels += rect.size.width * rect.size.height;
  }
  // The upright box of a square turned by 41 degrees has sides about 1.41 times the square's, so
  // nearly twice its area. The factor 0.85 leaves room for cells that the edges only partly cross.
  const Rect box = sprite.toWorldTransform().bounds({{}, sprite.size()});
  EXPECT_LT(pixels, 0.85 * box.size.width * box.size.height);
}

// A changed area draws only the triangles of a long shape that reach into it; the ones that cross its edge must be
// drawn too.
TEST_F(PartialDrawing, ALongShapeCrossingSmallChangesGivesTheWholeFramesPixels) {
  const std::string model = files::writablePath() + "snake.model";
  ASSERT_TRUE(Image::load("avatar_1.png")->save(files::writablePath() + "skin.png"));
  std::string spine = "lorba-model 1\n\"skin.png\" 36 1 60\n";
  for (int joint = 0; joint < 60; ++joint) {
    // The points run from (0, 0) to about (531, 741) with a wave across the path. Dividing by 4.0
    // keeps the wave smooth, and the 60 pairs match the last number of the header.
    spine += std::to_string(joint * 9) + " " + std::to_string(40 * std::sin(joint / 4.0) + joint * 12) + " ";
  }
  ASSERT_TRUE(base::writeFileAtomically(model, spine + "\n"));
  stage().add(std::make_unique<ColorLayer>(Color{40, 20, 90}));
  stage().add(std::make_unique<ModelSprite>(model), {.at = {40, 100}, .rotation = 7});
  Sprite& marker = stage().add(Sprite::create("avatar_2.png"), {.at = {60, 140}, .scale = 0.3f});
  Sprite& other = stage().add(Sprite::create("avatar_3.png"), {.at = {500, 820}, .scale = 0.2f});
  ASSERT_EQ(pixelsUnlikeTheWholeFrame(), 0);
  for (int step = 1; step <= 12; ++step) {
    // The two small pictures travel along the snake in opposite directions, ending at (504, 752)
    // and (152, 256), so the changed areas cut it at many places.
    marker.setPosition({60 + step * 37.f, 140 + step * 51.f});
    other.setPosition({500 - step * 29.f, 820 - step * 47.f});
    frame();
    EXPECT_EQ(pixelsUnlikeTheWholeFrame(), 0) << "at step " << step;
  }
}

// What lies under an opaque picture is left out where the picture covers a changed area; its clear rim, a turn or
// a touch of transparency must keep it in.
TEST_F(PartialDrawing, WhatAnOpaquePictureHidesIsLeftOutWithTheSamePixels) {
  Image framed{120, 90};
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      // The distance to the nearest edge decides: x = 9 and x = 110 both give 9 and are rim, so
      // columns 10 to 109 and rows 10 to 79 are opaque. The shades vary with x and y, so a flipped
      // or shifted picture shows.
      const bool rim = std::min({x, y, framed.width - 1 - x, framed.height - 1 - y}) < 10;
      const auto shade = static_cast<std::uint8_t>(x * 2);
      framed.pixels.insert(framed.pixels.end(),
                           {shade, 90, static_cast<std::uint8_t>(y * 2), rim ? std::uint8_t{120} : std::uint8_t{255}});
    }
  }
  ASSERT_TRUE(framed.save(files::writablePath() + "framed.png"));
  stage().add(std::make_unique<ColorLayer>(Color{40, 20, 90}));
  Sprite& under = stage().add(Sprite::create("avatar_1.png"), {.at = {300, 470}, .scale = 0.15f});
  // From (155, 345) to (515, 615), with a rim 30 wide; the area is counted in cells of 32 from the lower left.
  Sprite& cover = stage().add(Sprite::create(files::writablePath() + "framed.png"), {.at = {335, 480}, .scale = 3});
  Sprite& over = stage().add(Sprite::create("avatar_2.png"), {.at = {320, 480}, .scale = 0.25f});
  ASSERT_EQ(pixelsUnlikeTheWholeFrame(), 0);

  const Change changes[] = {
      {"under the middle",
       [&] {
         // At scale 3 the opaque part of the cover reaches from (185, 375) to (485, 585), and this
         // centre is well within it.
         under.setPosition({330, 480});
       }},
      {"over the middle",
       [&] {
         over.setPosition({350, 500});
       }},
      {"under the rim",
       [&] {
         // The rim spans x from 155 to 185, so the picture shows through here and must still be
         // drawn.
         under.setPosition({178, 470});
       }},
      {"over the rim",
       [&] {
         over.setPosition({180, 560});
       }},
      {"to let some through", [&] { cover.setOpacity(200); }},
      {"under a cover that lets some through",
       [&] {
         under.setPosition({330, 470});
       }},
      {"to turn the cover",
       [&] {
         // Full opacity comes back together with the turn, so the turn alone is what can let the
         // picture below show.
         cover.setOpacity(kOpaque);
         cover.setRotation(1);
       }},
      {"under a turned cover",
       [&] {
         under.setPosition({300, 500});
       }},
      {"to flip the cover",
       [&] {
         cover.setRotation(0);
         cover.setFlippedX(true);
       }},
      {"under a flipped cover",
       [&] {
         under.setPosition({340, 460});
       }},
      {"under a flipped cover's rim",
       [&] {
         // The rim is equally wide on both sides, so x = 178 is still under it after the flip.
         under.setPosition({178, 500});
       }},
  };
  expectEachDrawnAsWhole(changes);
}

// Frames run at 60 a second; a frame that shows what the last one showed is not drawn.
TEST_F(PartialDrawing, AnAnimationCostsARedrawOnlyWhenItsPictureChanges) {
  const std::string model = files::writablePath() + "worm.model";
  ASSERT_TRUE(Image::load("avatar_1.png")->save(files::writablePath() + "skin.png"));
  ASSERT_TRUE(base::writeFileAtomically(
      model, "lorba-model 1\n\"skin.png\" 20 3 2\n0 0 100 0\n0 100 100 100\n0 200 100 200\n"));
  // Runs the action on a new node for 60 frames and counts those for which compose reports
  // something to present. The node is removed and one more frame run, so that it does not animate
  // into the next count.
  const auto redrawsInASecond = [&](std::unique_ptr<Node> animated, Action action) {
    Node& node = stage().add(std::move(animated), {.at = {100, 100}});
    node.run(actions::forever(std::move(action)));
    Window& window = *director().window();
    int redraws = 0;
    for (int step = 0; step < 60; ++step) {
      frame();
      if (window.compose()) {
        window.present();
        ++redraws;
      }
    }
    node.removeFromParent();
    frame();
    return redraws;
  };
  for (const float rate : {12.f, 30.f}) {
    // At 12 a second the picture changes on one frame in five, at 30 on one in two. The tolerance
    // of 1 allows for a change that falls at either end of the second.
    EXPECT_NEAR(redrawsInASecond(std::make_unique<ModelSprite>(model), ModelSprite::playFrames(1, 3, rate)), rate, 1);
  }
  const std::vector pictures{SpriteFrame::load("avatar_1.png"), SpriteFrame::load("avatar_2.png")};
  EXPECT_NEAR(redrawsInASecond(Sprite::create("avatar_1.png"), actions::animate(pictures, Seconds(1.0 / 12))), 12, 1);
}

class PartialFramesOfAGame : public support::GameTest, public testing::WithParamInterface<SnakeLadder::GameMode> {
 protected:
  PartialFramesOfAGame() {
    options.display = host::Display::kOffscreen;
    options.speed = 200;
  }

  // The counter goes up before the check, so a failure names its sample counting from 1.
  void compareNow(const std::string& where) {
    ++m_samples;
    EXPECT_EQ(pixelsUnlikeTheWholeFrame(), 0) << "pixels unlike the whole frame " << where << ", sample " << m_samples;
  }

  int m_samples = 0;
};

TEST_P(PartialFramesOfAGame, MatchTheWholeFramesFromLoginToTheResult) {
  using host::picture;
  waitForLoginButtons();
  compareNow("on the login scene");
  logInAsGuest();
  compareNow("on the main menu");
  player().tap(picture("mainmenu_settings_button"));
  player().wait(0.3s);
  compareNow("as the settings open");
  player().back();
  player().wait(0.2s);
  compareNow("as the settings close");
  standIns().setNetwork(false);
  player().wait(1s);
  compareNow("with the network gone");
  standIns().setNetwork(true);
  player().wait(1s);
  compareNow("with the network back");

  joinTable(GetParam());
  // The same question starts and ends play: the test waits until it is true, and the loop below
  // runs until it turns false.
  const auto playing = [] { return SnakeLadder::GamePlay::getInstance().isTableJoined(); };
  player().until(playing, "the board");
  for (int step = 0; playing(); ++step) {
    player().wait(0.25s);
    for (const char* control : {"tap_text", "ingame_dice3.png"}) {
      if (shows(picture(control))) player().tap(picture(control));
    }
    // The waits add up to two seconds between samples, and step 0 is one of them.
    if (step % 8 == 0) compareNow("in the game");
  }
  player().wait(0.5s);
  compareNow("on the result");
  // Six samples come before the game and one after it, so passing needs at least 14 from play, or
  // 105 steps. A game that ends too soon to test much fails here.
  EXPECT_GT(m_samples, 20);
}

INSTANTIATE_TEST_SUITE_P(BothModes, PartialFramesOfAGame,
                         testing::Values(SnakeLadder::GameMode::Classic, SnakeLadder::GameMode::Infinite));

}  // namespace
