/*
 * Puts small scenes on the stage of a running director, lets the engine draw them, and checks
 * single pixels of the captured screen. A test adds nodes, captures, and then reads colours, and a
 * later capture replaces the earlier one, so that colours have to be read before the scene is
 * captured again. Other tests watch the log, weak pointers, draw batches or the graphics driver's
 * textures to see when a picture is decoded, shared and let go. Damaged or generated assets are
 * written to the writable folder first, because the nodes load them from there by path or by bare
 * name.
 */
#include <GLES2/gl2.h>

#include "base/files.h"
#include "engine/canvas.h"
#include "engine/draw_node.h"
#include "engine/files.h"
#include "engine/html_text.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/model_sprite.h"
#include "engine/particle_system.h"
#include "engine/progress_timer.h"
#include "engine/sprite.h"
#include "engine/window.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

// The fixture keeps one captured screen. capture() has to run before colorAt(), and again after
// each change whose effect is to be read.
class Drawing : public support::StageTest {
 protected:
  void capture() { m_screen = director().captureScreen().value(); }

  // Takes stage coordinates, with y counted upwards, while the captured rows run from the top: on
  // a screen 960 high, y = 80 reads row 960 - 1 - 80 = 879. The alpha byte is left out of the
  // result.
  Color colorAt(int x, int y) const {
    const std::uint8_t* const pixel = m_screen.pixel(x, m_screen.height - 1 - y);
    return {pixel[0], pixel[1], pixel[2]};
  }

  // The node returned has a stencil but no children, so the caller adds what is to be clipped. The
  // corners are relative to the mask and move with it.
  static std::unique_ptr<ClippingNode> maskOf(std::initializer_list<Vec2> corners) {
    auto stencil = std::make_unique<DrawNode>();
    stencil->drawPolygon({corners.begin(), corners.size()}, color::kWhite, 0);
    return std::make_unique<ClippingNode>(std::move(stencil));
  }

  // 100 square: red above, green below.
  static std::string flag() {
    // Rows are stored from the top, so the first 50 * 100 = 5000 pixels are the upper half. The
    // file is written anew on each call under the same name, and tests that refer to it by name
    // call this just for the file.
    Image image{100, 100};
    for (int pixel = 0; pixel < 100 * 100; ++pixel) {
      const std::uint8_t red = pixel < 50 * 100 ? 255 : 0;
      image.pixels.insert(image.pixels.end(), {red, static_cast<std::uint8_t>(255 - red), 0, 255});
    }
    const std::string file = files::writablePath() + "flag.png";
    // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this function
    // has to return one.
    EXPECT_TRUE(image.save(file));
    return file;
  }

 private:
  Image m_screen;
};

// The triangle keeps the points with x + y below 200 and the band those with y from 50 to 300, and
// red shows where both hold. (60, 60) passes both, (120, 120) has the sum 240, and (60, 20) lies
// below the band.
TEST_F(Drawing, ClippingFollowsTheShapesOfNestedStencils) {
  Node& triangle = stage().add(maskOf({{0, 0}, {200, 0}, {0, 200}}));
  Node& band = triangle.add(maskOf({{0, 50}, {300, 50}, {300, 300}, {0, 300}}));
  // The global z lifts the red above the blue layer, which is added later and would otherwise
  // cover it. It also shows that content drawn out of tree order is still clipped by both of its
  // masks.
  band.add(std::make_unique<ColorLayer>(color::kRed), {.globalZ = 3});
  stage().add(std::make_unique<ColorLayer>(color::kBlue));
  capture();
  EXPECT_EQ(colorAt(60, 60), color::kRed);
  EXPECT_EQ(colorAt(120, 120), color::kBlue) << "inside the triangle's box, outside the triangle";
  EXPECT_EQ(colorAt(60, 20), color::kBlue) << "outside the inner stencil";
}

// A mask is placed as its node is, turned included, before the screen's edge decides what of it counts: one that
// stands wholly beyond the edge lets nothing through, and one turned back over the edge clips as usual.
TEST_F(Drawing, AMaskTurnedInFromBeyondTheScreensEdgeClipsWhatItCovers) {
  const float right = visibleSize().width;
  stage().add(std::make_unique<ColorLayer>(color::kBlue));
  // The mask starts 100 to the right of the edge and reaches 200 further, so none of it is on the
  // screen before the turn.
  Node& mask = stage().add(maskOf({{0, 0}, {200, 0}, {200, 200}, {0, 200}}), {.at = {right + 100, 300}});
  mask.add(std::make_unique<ColorLayer>(color::kRed), {.globalZ = 3});
  capture();
  EXPECT_EQ(colorAt(static_cast<int>(right) - 50, 200), color::kBlue);

  // Half a turn about its corner lays it over x from right - 100 to right + 100, y from 100 to 300.
  mask.setRotation(180);
  capture();
  EXPECT_EQ(colorAt(static_cast<int>(right) - 50, 200), color::kRed);
  // These two points are on the screen but outside the turned mask: one is 50 to the left of it,
  // the other 50 below it.
  EXPECT_EQ(colorAt(static_cast<int>(right) - 150, 200), color::kBlue);
  EXPECT_EQ(colorAt(static_cast<int>(right) - 50, 50), color::kBlue);
}

// The flags are centred on their positions, so each covers y from 0 to 100 and a reading at y = 80
// falls in its upper half. That half is green once flipped, red plus the blue behind it when
// additive, and 0.299 * 255, or 76, in each channel when grey.
TEST_F(Drawing, SpritesAreUprightAndCanFlipAddAndTurnGrey) {
  stage().add(std::make_unique<ColorLayer>(color::kBlue));
  stage().add(Sprite::create(flag()), {.at = {50, 50}});
  stage().add(Sprite::create(flag()), {.at = {150, 50}}).setFlippedY(true);
  stage().add(Sprite::create(flag()), {.at = {250, 50}}).setAdditive(true);
  stage().add(Sprite::create(flag()), {.at = {350, 50}}).setGrey(true);
  capture();
  EXPECT_EQ(colorAt(50, 80), color::kRed);
  EXPECT_EQ(colorAt(150, 80), color::kGreen);
  EXPECT_EQ(colorAt(250, 80), (Color{255, 0, 255}));
  EXPECT_EQ(colorAt(350, 80), (Color{76, 76, 76}));
}

TEST_F(Drawing, OpacityStopsAtTheChildrenButAButtonLendsItToItsFaces) {
  stage().add(std::make_unique<ColorLayer>(color::kBlue));
  // Centred on (50, 50), this sprite has its lower-left corner at the origin, so its child's
  // position inside it is the same as on the screen.
  Node& faded = stage().add(Sprite::create(flag()), {.at = {50, 50}});
  faded.add(Sprite::create(flag()), {.at = {150, 50}});
  faded.setOpacity(0);
  // The item has no picture of its own to fade; it has to hand the opacity on to its face, which
  // is why blue shows through here but not at the faded sprite's child.
  stage().add(std::make_unique<MenuItem>(flag(), ""), {.at = {250, 50}}).setOpacity(0);
  capture();
  EXPECT_EQ(colorAt(50, 80), color::kBlue);
  EXPECT_EQ(colorAt(150, 80), color::kRed);
  EXPECT_EQ(colorAt(250, 80), color::kBlue);
}

TEST_F(Drawing, APictureIsKnownByItsContentAndANewOneKeepsTheSpritesSize) {
  // The bytes are those of a picture while the name ends like a sound file, so loading cannot go
  // by the extension. copy_file throws if the target exists, so the folder must not hold this name
  // yet.
  const std::string disguised = files::writablePath() + "flag.mp3";
  std::filesystem::copy_file(flag(), disguised);
  Sprite& sprite = stage().add(Sprite::create(disguised), {.at = {50, 50}});
  // If the avatar were itself 100 square, the size check below would hold even if the sprite took
  // on the new picture's size.
  ASSERT_NE(pictureSize("avatar_1.png"), Size(100, 100));
  sprite.setTexture("avatar_1.png");
  EXPECT_EQ(sprite.size(), Size(100, 100));
  // A file that cannot be found leaves the sprite with the frame it had.
  sprite.setTexture("nowhere.png");
  EXPECT_EQ(sprite.frame().name, "avatar_1.png");
}

// The bar covers x from 0 to 100, so 30 per cent ends at x = 30, between the readings at 25 and
// 35. The radial timer is centred on (250, 50) and runs clockwise from the top: a quarter is the
// upper right part, and the two black readings lie 5 beyond its edges. Nothing is behind the
// timers, so the unfilled part reads black.
TEST_F(Drawing, TimersShowTheirShareOfThePicture) {
  stage().add(std::make_unique<ProgressTimer>(flag(), ProgressTimer::Type::kBar), {.at = {50, 50}}).setPercentage(30);
  stage()
      .add(std::make_unique<ProgressTimer>(flag(), ProgressTimer::Type::kRadial), {.at = {250, 50}})
      .setPercentage(25);
  capture();
  EXPECT_EQ(colorAt(25, 80), color::kRed);
  EXPECT_EQ(colorAt(35, 80), color::kBlack);
  EXPECT_EQ(colorAt(295, 95), color::kRed);
  EXPECT_EQ(colorAt(295, 45), color::kBlack);
  EXPECT_EQ(colorAt(245, 95), color::kBlack);
}

TEST_F(Drawing, AFrameThatLooksLikeTheLastIsNotDrawn) {
  Node& sprite = stage().add(Sprite::create(flag()));
  capture();
  Window& window = *director().window();
  // This brings the window up to date with the scene, so that the next compose() finds nothing new
  // and returns false.
  window.compose();
  window.present();
  EXPECT_FALSE(window.compose());
  sprite.setX(1);
  EXPECT_TRUE(window.compose());
}

TEST_F(Drawing, NeighboursThatShareATextureShareADrawCall) {
  // Records the running scene into a fresh canvas, apart from the window, so the count does not
  // depend on what the last frame drew.
  const auto drawCalls = [] {
    Canvas canvas;
    canvas.record(*director().runningScene(), visibleSize());
    DrawList list;
    canvas.fill(list);
    return list.batches.size();
  };
  for (int column = 0; column < 20; ++column) {
    // The opacities run from 0 to 190, and the single batch expected below shows that a different
    // opacity does not split a batch.
    stage().add(Sprite::create("avatar_1.png"), {.at = {20.f * column, 100}}).setOpacity(10 * column);
  }
  EXPECT_EQ(drawCalls(), 1u);
  stage().add(Sprite::create("avatar_2.png"), {.at = {100, 300}});
  // The order of drawing is now twenty of the first picture, one of the second, then the first
  // again. The last cannot join the first batch across the picture between them, which makes
  // three.
  stage().add(Sprite::create("avatar_1.png"), {.at = {300, 300}});
  EXPECT_EQ(drawCalls(), 3u);
}

TEST_F(Drawing, AModelBlendsItsPosesAndParticlesStayWhereTheyWereBorn) {
  stage().add(std::make_unique<ColorLayer>(color::kBlue));
  // Called for its file: the model and the particle list below both name flag.png, which lies
  // beside them.
  flag();
  const std::string folder = files::writablePath();
  ASSERT_TRUE(base::writeFileAtomically(
      folder + "worm.model", "lorba-model 1\n\"flag.png\" 20 3 2\n0 0 100 0\n0 100 100 100\n0 200 100 200\n"));
  // The model has three poses of two points each, at heights 0, 100 and 200, which are 50, 150 and
  // 250 on the screen.
  Node& worm = stage().add(std::make_unique<ModelSprite>(folder + "worm.model"), {.at = {100, 50}});
  // Two poses a second: after 0.5 s the second pose shows, at height 150, and after 1.1 s the last
  // one has been reached and is held at 250.
  worm.run(ModelSprite::playFrames(1, 3, 2));
  wait(0.5s);
  capture();
  EXPECT_EQ(colorAt(150, 50), color::kBlue);
  EXPECT_NE(colorAt(150, 150), color::kBlue);
  wait(0.6s);
  capture();
  EXPECT_EQ(colorAt(150, 150), color::kBlue);
  EXPECT_NE(colorAt(150, 250), color::kBlue);

  std::string list = "<plist><dict><key>textureFileName</key><string>flag.png</string>";
  for (const auto& [key, value] : {std::pair{"maxParticles", 5.},
                                   {"duration", 0.1},
                                   {"particleLifespan", 1.},
                                   {"startParticleSize", 30.},
                                   {"finishParticleSize", 30.},
                                   {"startColorRed", 1.},
                                   {"startColorAlpha", 1.},
                                   {"finishColorRed", 1.},
                                   {"finishColorAlpha", 1.}}) {
    list += "<key>" + std::string(key) + "</key><real>" + std::to_string(value) + "</real>";
  }
  ASSERT_TRUE(base::writeFileAtomically(folder + "sparks.plist", list + "</dict></plist>"));
  auto sparks = std::make_unique<ParticleSystem>(folder + "sparks.plist");
  sparks->setRemoveWhenFinished(true);
  // Taken before the move below, which leaves sparks empty.
  const Weak<Node> weak = *sparks;
  Node& emitter = stage().add(std::move(sparks), {.at = {400, 100}});
  wait(0.2s);
  // Moves the emitter after the births have ended at 0.1 s. The particles have no speed, so they
  // should still be found at x = 400 with none at 500.
  emitter.setX(500);
  capture();
  EXPECT_NE(colorAt(400, 100), color::kBlue);
  EXPECT_EQ(colorAt(500, 100), color::kBlue);
  // The last particle is born by 0.1 s and lives for 1 s, so by 1.2 s the system has finished and
  // removed itself. The reference emitter must not be used after this wait.
  wait(1s);
  EXPECT_FALSE(weak);
}

TEST_F(Drawing, LabelsWrapAtBlanksAndShapeDevanagari) {
  Label label("one two", Label::kSystemFont, 30);
  const Size oneLine = label.size();
  // Five short of the full text, so the label has to break at its one blank. Two lines have one
  // gap between them, hence twice the line height plus 4 below.
  label.setMaxLineWidth(oneLine.width - 5);
  label.setLineSpacing(4);
  EXPECT_EQ(label.height(), 2 * oneLine.height + 4);
  EXPECT_LT(label.width(), oneLine.width * 0.6);

  // Three characters that join into one sign.
  EXPECT_LT(Label("क्ष", Label::kSystemFont, 30).width(), 1.3 * Label("क", Label::kSystemFont, 30).width());
}

TEST_F(Drawing, DamagedAssetsGiveNothingButALogLine) {
  const support::LogCapture log;
  const std::string file = files::writablePath() + "damaged";
  // The first 60 bytes keep the start of the picture but cut off its end, so unlike a file damaged
  // in the middle it is refused when it is loaded and not when it is drawn.
  ASSERT_TRUE(base::writeFileAtomically(file, base::readFile(flag())->substr(0, 60)));

  EXPECT_FALSE(Sprite::create(file));
  EXPECT_FALSE(Font::load(file, 20));
  EXPECT_FALSE(ModelSprite(file).isLoaded());
  // A particle system without a readable file counts as finished from the start, so whatever waits
  // for its end does not wait for ever.
  EXPECT_TRUE(ParticleSystem(file).isFinished());
  for (const char* kind : {"picture", "font", "model", "property list"})
    EXPECT_THAT(log.text(), testing::HasSubstr(kind));

  EXPECT_FALSE(Sprite::create("nowhere.png"));
  // Just the absent name is listed: the damaged file was found, so it does not count as missing.
  EXPECT_THAT(files::missingAssets(), testing::ElementsAre("nowhere.png"));
}

TEST_F(Drawing, APictureIsDecodedWhenFirstDrawnAndLetGoWithTheLastSceneThatShowedIt) {
  const support::LogCapture log;
  // A PNG begins with its signature and header chunk, 33 bytes together, and ends with a 12-byte
  // end chunk. Overwriting from byte 45 to 20 before the end spoils the image data but leaves the
  // size readable. The file has to be longer than 65 bytes for that range to be valid.
  std::string bytes = base::readFile(flag()).value();
  // Damaged inside, whole at both ends.
  std::fill(bytes.begin() + 45, bytes.end() - 20, '\x55');
  const std::string file = files::writablePath() + "spoilt.png";
  ASSERT_TRUE(base::writeFileAtomically(file, bytes));
  Sprite& spoilt = stage().add(Sprite::create(file));
  EXPECT_EQ(spoilt.size(), Size(100, 100));
  EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("Cannot decode")));
  capture();
  EXPECT_THAT(log.text(), testing::HasSubstr("Cannot decode the picture " + file));

  stage().add(Sprite::create("avatar_1.png"));
  stage().add(Sprite::create("avatar_2.png"));
  capture();
  // Held weakly, so that the test itself does not keep the textures alive. The next scene shows
  // the second avatar again and not the first, which decides which of the two may go.
  const std::weak_ptr<Texture> gone = Texture::load("avatar_1.png");
  const std::weak_ptr<Texture> kept = Texture::load("avatar_2.png");
  auto next = std::make_unique<Layer>();
  next->add(Sprite::create("avatar_2.png"));
  director().replaceScene(Scene::with(std::move(next)));
  frame();
  capture();
  EXPECT_TRUE(gone.expired());
  // Loading the name again has to give the very same object, not an equal one read afresh.
  EXPECT_EQ(kept.lock(), Texture::load("avatar_2.png"));
}

// A picture that waits to be drawn holds no copy of its file, which would cost as much memory as the file for as long
// as it waits; the asset is read again when it is first drawn.
TEST_F(Drawing, AnAssetThatWaitsToBeDrawnIsReadWhenFirstDrawn) {
  // Lets the bare name below be found in the writable folder.
  files::setAssetFolders({files::writablePath()});
  const std::string file = files::writablePath() + "waiting.png";
  std::filesystem::copy_file(flag(), file);
  stage().add(Sprite::create("waiting.png"), {.at = {50, 50}});
  Image blue{100, 100};
  for (int pixel = 0; pixel < 100 * 100; ++pixel) blue.pixels.insert(blue.pixels.end(), {0, 0, 255, 255});
  // Replaces the file between the sprite's creation and its first drawing, with a picture of the
  // same size. Blue on the screen then shows that the contents were read at the drawing.
  ASSERT_TRUE(blue.save(file));
  capture();
  EXPECT_EQ(colorAt(50, 80), color::kBlue);
}

// The engine ends and starts again in one process, with a new window: what the old window's graphics driver held went
// with it, so an asset that the old window showed is handed to the new driver again.
TEST_F(Drawing, AnAssetThatAnEndedWindowShowedShowsInTheNextOne) {
  files::setAssetFolders({files::writablePath()});
  flag();
  stage().add(Sprite::create("flag.png"), {.at = {50, 50}});
  capture();
  ASSERT_EQ(colorAt(50, 80), color::kRed);

  resetDirector();
  director().launch();
  // On the first scene, as a game's first pictures are.
  auto first = std::make_unique<Layer>();
  // The same name as in the first window, so anything still remembered under it from that window
  // would be met here.
  first->add(Sprite::create("flag.png"), {.at = {50, 50}});
  director().replaceScene(Scene::with(std::move(first)));
  frame();
  capture();
  EXPECT_EQ(colorAt(50, 80), color::kRed);
  EXPECT_EQ(colorAt(50, 20), color::kGreen);
}

// A still screen draws no further frame, so the graphics driver's copies of a gone scene's pictures go with the frame
// that lets the pictures go.
TEST_F(Drawing, AGoneScenesPicturesLeaveTheGraphicsDriverWithTheFrameThatLetsThemGo) {
  // Counts the names from 1 to 4095 that the driver knows as textures, so it needs the window's
  // graphics context to be current. The result is compared with an earlier count, because the
  // engine may hold textures of its own.
  const auto texturesInTheDriver = [] {
    int count = 0;
    for (unsigned name = 1; name < 4096; ++name) count += glIsTexture(name) == GL_TRUE;
    return count;
  };
  stage().add(Sprite::create(flag()), {.at = {50, 50}});
  capture();
  const int shown = texturesInTheDriver();
  director().replaceScene(Scene::with(std::make_unique<Layer>()));
  frame();
  capture();
  EXPECT_LT(texturesInTheDriver(), shown);
}

TEST_F(Drawing, ASheetKeepsItsFramesButLetsItsPictureGoWithTheLastSceneThatShowedIt) {
  flag();
  const std::string sheet = files::writablePath() + "halves.plist";
  ASSERT_TRUE(base::writeFileAtomically(
      sheet,
      "<plist><dict><key>frames</key><dict>"
      "<key>flag_top.png</key><dict><key>frame</key><string>{{0,0},{100,50}}</string></dict>"
      "<key>flag_bottom.png</key><dict><key>frame</key><string>{{0,50},{100,50}}</string></dict></dict>"
      "<key>metadata</key><dict><key>textureFileName</key><string>flag.png</string></dict></dict></plist>"));
  // The sheet names flag.png beside it, so that file has to be written first. Both frames are
  // parts of the one picture: rows 0 to 49, red, and rows 50 to 99, green.
  frame_cache::addSheet(sheet);
  const Sprite& top = stage().add(std::make_unique<Sprite>(frame_cache::find("flag_top.png")), {.at = {50, 50}});
  stage().add(std::make_unique<Sprite>(frame_cache::find("flag_bottom.png")), {.at = {150, 50}});
  capture();
  // Has to be taken while the scene is still up, since top goes with it.
  const std::weak_ptr<Texture> shown = top.frame().texture;
  EXPECT_EQ(shown.lock(), frame_cache::find("flag_bottom.png").texture) << "the frames share their picture";

  director().replaceScene(Scene::with(std::make_unique<Layer>()));
  frame();
  capture();
  EXPECT_TRUE(shown.expired());

  // The sheet is still registered although its picture has gone, so finding the frame has to bring
  // the picture back. Green shows that the lower part was cut out, not the upper.
  stage().add(std::make_unique<Sprite>(frame_cache::find("flag_bottom.png")), {.at = {50, 50}});
  capture();
  EXPECT_EQ(colorAt(50, 50), color::kGreen);
  // Takes the sheet's names out of the shared cache again, so that they do not stay there after
  // the test.
  frame_cache::removeSheet(sheet);
}

// Decoded ahead, as the first scene's pictures are while the window opens, or when first drawn.
TEST_F(Drawing, APictureFileShowsItsColoursEitherWayAndADamagedOneIsLoggedWhenDrawn) {
  std::string bytes = base::readFile(flag()).value();
  std::fill(bytes.begin() + 45, bytes.end() - 20, '\x55');
  const std::string spoiltFile = files::writablePath() + "spoilt.png";
  ASSERT_TRUE(base::writeFileAtomically(spoiltFile, bytes));
  const std::string clearFile = files::writablePath() + "clear.png";
  // One white pixel of alpha 51, which is 51 / 255 = 0.2.
  ASSERT_TRUE((Image{1, 1, {255, 255, 255, 51}}).save(clearFile));

  for (const bool ahead : {true, false}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded when drawn");
    // A new capture in each round, so that the message from the first round cannot satisfy the
    // second.
    const support::LogCapture log;
    stage().removeAllChildren();
    stage().add(std::make_unique<ColorLayer>(color::kBlue));
    // The setting is in force just while the sprites are created and is turned off again before
    // drawing, so it does not carry over to later pictures.
    decodePicturesAhead(ahead);
    stage().add(Sprite::create(flag()), {.at = {50, 50}});
    // Ten times its size, the single pixel covers x from 145 to 155, enough to be read at 150.
    stage().add(Sprite::create(clearFile), {.at = {150, 50}, .scale = 10});
    const Sprite& spoilt = stage().add(Sprite::create(spoiltFile), {.at = {250, 50}});
    decodePicturesAhead(false);
    EXPECT_EQ(spoilt.size(), Size(100, 100));
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("Cannot decode")));
    capture();
    EXPECT_EQ(colorAt(50, 75), color::kRed);
    EXPECT_EQ(colorAt(50, 25), color::kGreen);
    // Red and green are 0.2 * 255 = 51, and blue is 51 + 0.8 * 255 = 255.
    EXPECT_EQ(colorAt(150, 50), (Color{51, 51, 255})) << "a fifth of white over blue";
    EXPECT_THAT(log.text(), testing::HasSubstr("Cannot decode the picture " + spoiltFile));
  }
}

// Whether a picture has transparency is read from its file where that can tell, so that one that lies under another
// opaque picture that fills the screen is neither drawn nor decoded, and holds no pixels.
TEST_F(Drawing, APictureUnderAnOpaqueOneThatFillsTheScreenIsNeverDecoded) {
  const support::LogCapture log;
  const std::string file = files::writablePath() + "under.jpg";
  Image grey{100, 100};
  // Fills the alpha with 128 too, but a JPEG stores no alpha, so the file reads as opaque.
  grey.pixels.assign(std::size_t{100} * 100 * 4, 128);
  ASSERT_TRUE(grey.save(file));
  // Damaged inside, whole at both ends.
  std::string bytes = base::readFile(file).value();
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bytes.size() / 2), bytes.end() - 20, '\x55');
  ASSERT_TRUE(base::writeFileAtomically(file, bytes));

  const Vec2 centre = visibleSize().centre();
  // Twenty times 100 makes both pictures 2000 square, which has to be more than either side of the
  // screen for the upper one to hide the lower.
  stage().add(Sprite::create(file), {.at = centre, .scale = 20});
  stage().add(Sprite::create(flag()), {.at = centre, .scale = 20});
  capture();
  EXPECT_EQ(colorAt(50, 50), color::kGreen);
  // Decoding the spoilt file would have logged this message, so its absence shows that the picture
  // was not decoded.
  EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("Cannot decode")));
}

TEST(HtmlText, KeepsHeadingsParagraphsAndItems) {
  // The title and the style sheet give no text, tags may be in capitals and carry attributes, and
  // a line break with blanks shrinks to one blank. The list ends the paragraph that was left open,
  // its item gains a bullet, and the cut-off tag at the end adds nothing.
  EXPECT_THAT(textBlocksOf("<html><title>Rules</title><style>p{}</style><H1 id=a>Rules</H1><p>Roll\n  <b>&amp;</b> "
                           "win<ul><li>Six</ul><p"),
              testing::ElementsAre(TextBlock{"Rules", true}, TextBlock{"Roll & win"}, TextBlock{"• Six"}));
}

}  // namespace
