/*
 * Checks the engine's scene tree, director, posted work and events from outside: by the texts that
 * the host shows, by node geometry and by the order of lifetimes. For the last, Witness layers
 * append to a string owned by the test, + on entering, - on leaving and ~ on destruction, so one
 * expected string fixes the whole order. Actions, scene requests and posted work take effect in
 * frame(), so those tests step frames before they compare.
 */
#include "engine/actions.h"
#include "engine/events.h"
#include "engine/game_thread.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "tests/support/stage_test.h"

#include <atomic>
#include <thread>

namespace {

using namespace engine;
using namespace engine::actions;
using testing::ElementsAre;
using SceneGraph = support::StageTest;

Label& addText(Node& parent, const char* text, Placement placement = {}) {
  if (!placement.at) placement.at = {50, 50};
  return parent.add(std::make_unique<Label>(text, Label::kSystemFont, 20), placement);
}

// Writes its life into a trace.
class Witness : public Layer {
 public:
  Witness(std::string& trace, std::string name) : m_trace(trace) { setName(std::move(name)); }
  // Runs before the base class lets go of the children, which is why a parent's ~ stands before
  // its child's in the traces.
  ~Witness() override { m_trace += "~" + name() + " "; }
  std::function<void()> whenEntering;

 private:
  void onEnter() override {
    m_trace += "+" + name() + " ";
    if (whenEntering) whenEntering();
  }
  void onExit() override { m_trace += "-" + name() + " "; }

  std::string& m_trace;
};

// Global depth decides first: sunk (-0.5), everything at 0, then lifted (0.5). Within 0 the tree
// decides: lifted's z of -5 puts its subtree ahead of parent's, and its child, itself at global
// depth 0, stays there. A child with negative z is drawn before its own parent, and equal z keeps
// the order of adding.
TEST_F(SceneGraph, DrawsByGlobalDepthThenTreeOrder) {
  Label& parent = addText(stage(), "parent");
  addText(parent, "second", {.z = 1});
  addText(parent, "first");
  addText(parent, "behind", {.z = -1});
  addText(parent, "third", {.z = 1});
  Label& lifted = addText(stage(), "lifted", {.z = -5, .globalZ = 0.5});
  addText(lifted, "not inherited");
  addText(stage(), "sunk", {.z = 9, .globalZ = -0.5});
  EXPECT_THAT(host::shownTexts(),
              ElementsAre("sunk", "not inherited", "behind", "parent", "first", "second", "third", "lifted"));
}

TEST_F(SceneGraph, OnlyAnOpaqueScreenHidesWhatIsBehindIt) {
  addText(stage(), "under");
  Node& cover = stage().add(std::make_unique<ColorLayer>(color::kBlack, 254));
  EXPECT_THAT(host::shownTexts(), ElementsAre("under"));
  cover.setOpacity(kOpaque);
  EXPECT_THAT(host::shownTexts(), ElementsAre());
  cover.setX(1);
  EXPECT_THAT(host::shownTexts(), ElementsAre("under"));
}

TEST_F(SceneGraph, ChildrenStandOnTheParentsCornerAndTurnClockwise) {
  Node& parent =
      stage().add(std::make_unique<Node>(), {.at = {100, 100}, .anchor = anchor::kCentre, .scale = 2, .rotation = 90});
  parent.setSize({20, 10});
  // From the centre the corner is (-10, -5), doubled to (-20, -10); a quarter turn clockwise makes
  // (x, y) into (y, -x), here (-10, 20). Added to (100, 100) that is (90, 120).
  const Vec2 corner = parent.toWorld({0, 0});
  EXPECT_NEAR(corner.x, 90, 1e-3);
  EXPECT_NEAR(corner.y, 120, 1e-3);
  EXPECT_NEAR(parent.toLocal(corner).length(), 0, 1e-3);
  // Scale 0 has no inverse to find a local point with, so even the node's own position must count
  // as outside.
  parent.setScale(0);
  EXPECT_FALSE(parent.containsWorldPoint({100, 100}));
}

TEST_F(SceneGraph, TheDesignResolutionKeepsOneSideAndTheFramesShape) {
  const Size frame = director().frameSize();
  const Size design = visibleSize();
  director().createView("phone", {360, 780});
  director().setDesignResolution({640, 960}, ResolutionPolicy::kFixedWidth);
  // 640 * 780 / 360 = 1386.67, rounded to 1387; with the height kept, 960 * 360 / 780 = 443.08
  // gives 443.
  EXPECT_EQ(visibleSize(), Size(640, 1387));
  director().setDesignResolution({640, 960}, ResolutionPolicy::kFixedHeight);
  EXPECT_EQ(visibleSize(), Size(443, 960));
  EXPECT_EQ(stage().add(std::make_unique<Layer>()).size(), Size(443, 960));

  // Puts back the sizes read at the start. The checks above are EXPECTs, which go on after a
  // failure, so this is still reached.
  director().createView("phone", frame);
  director().setDesignResolution(design, ResolutionPolicy::kFixedWidth);
}

TEST_F(SceneGraph, LayersFillTheScreenFromTheirPositionWhateverTheirAnchorButSpritesAreCentred) {
  Node& layer = stage().add(std::make_unique<Layer>(), {.at = {10, 20}, .anchor = anchor::kCentre});
  EXPECT_EQ(layer.size(), visibleSize());
  EXPECT_EQ(layer.toWorld({0, 0}), Vec2(10, 20));
  layer.setIgnoreAnchor(false);
  EXPECT_EQ(layer.toWorld({0, 0}), Vec2(10 - visibleSize().width / 2, 20 - visibleSize().height / 2));

  Node& sprite = stage().add(Sprite::create("avatar_1.png"), {.at = {100, 100}});
  EXPECT_EQ(sprite.toWorld({0, 0}), Vec2(100 - sprite.width() / 2, 100 - sprite.height() / 2));
}

TEST_F(SceneGraph, ACallbackMayRemoveItsAncestor) {
  std::string trace;
  Node& ancestor = stage().add(std::make_unique<Witness>(trace, "a"));
  Node& child = ancestor.add(std::make_unique<Witness>(trace, "b"));
  const Weak<Node> weak = child;
  const auto owned = std::make_shared<int>();
  child.schedule("timer", 1s, [owned] {});
  child.run(sequence(call([&] {
                       ancestor.removeFromParent();
                       // Removal empties weak references at once, but both nodes are destroyed
                       // only after the callback, so setX still has a live child to work on. The
                       // rest of the sequence is dropped: "went on" must not appear.
                       trace += weak ? "held " : "emptied ";
                       child.setX(1);
                     }),
                     call([&] { trace += "went on "; })));
  frame();
  EXPECT_EQ(trace, "+a +b -a -b emptied ~a ~b ");
  EXPECT_EQ(owned.use_count(), 1);
}

TEST_F(SceneGraph, TheLastSceneRequestWinsAfterThePostedWork) {
  std::string trace;
  const auto request = [&](const char* name) {
    auto layer = std::make_unique<Witness>(trace, name);
    layer->whenEntering = [self = layer.get()] { EXPECT_EQ(director().content(), self); };
    director().replaceScene(Scene::with(std::move(layer)));
  };
  request("old");
  frame();
  stage().run(call([&] {
    request("loser");
    // This request is made later in the same frame and displaces the loser, which is destroyed
    // without ever entering.
    postToGameThread([&] { request("winner"); });
    trace += stage().name() + " still runs ";
  }));
  frame();
  EXPECT_EQ(trace, "+old old still runs -old +winner ~loser ~old ");
  // The winner writes to this test's trace when it leaves and is destroyed, so it has to go while
  // the string exists.
  director().shutDown();
}

TEST_F(SceneGraph, AButtonMayTakeItsMenuAwayAndReplaceTheScene) {
  std::string trace;
  Node& menu = stage().add(std::make_unique<Witness>(trace, "menu"));
  const auto owned = std::make_shared<int>();
  menu.add(std::make_unique<MenuItem>("board_9patch.png", "",
                                      [&, owned] {
                                        menu.removeFromParent();
                                        auto next = std::make_unique<Witness>(trace, "next");
                                        next->whenEntering = [self = next.get()] { addText(*self, "entered"); };
                                        director().replaceScene(Scene::with(std::move(next)));
                                        // Reads a capture after the menu was removed: the closure
                                        // has to live until it returns, though its item has left
                                        // the tree.
                                        trace += *owned ? "" : "pressed ";
                                      }),
           {.at = {100, 100}});
  tapAt({100, 100});
  frame();
  EXPECT_EQ(trace, "+menu -menu pressed +next ~menu ");
  EXPECT_EQ(owned.use_count(), 1);
  EXPECT_THAT(host::shownTexts(), ElementsAre("entered"));
  director().shutDown();
}

TEST_F(SceneGraph, WorkPostedFromManyThreadsRunsOnceAndInTheOrderOfEach) {
  constexpr int kThreads = 4;
  constexpr int kPosts = 2000;
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> running = kThreads;
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < kThreads; ++thread)
    threads.emplace_back([&, thread] {
      for (int post = 0; post < kPosts; ++post) postToGameThread([&, thread, post] { seen[thread].push_back(post); });
      --running;
    });
  while (running > 0) frame();
  threads.clear();
  // The last posts may have come after the last frame had drained its work, so one more frame runs
  // what is left.
  frame();
  for (const std::vector<int>& posts : seen) {
    EXPECT_EQ(posts.size(), kPosts);
    EXPECT_TRUE(std::ranges::is_sorted(posts));
  }
}

TEST_F(SceneGraph, WorkPostedWhileDrainingWaitsAFrameAndNoneRunsAfterTheEnd) {
  int steps = 0;
  std::function<void()> again = [&] {
    ++steps;
    // Run within the same drain, this would never finish. Instead two frames give two steps, and
    // the third post is still queued when the director ends.
    postToGameThread(again);
  };
  postToGameThread(again);
  frame();
  frame();
  EXPECT_EQ(steps, 2);
  director().end();
  frame();
  game_thread::drain();
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(director().hasEnded());
}

TEST_F(SceneGraph, ListenersRemovedDuringADispatchAreNotCalled) {
  std::string trace;
  events::addListener("go", [&](Node*) {
    events::removeListeners("go");
    // The new listener waits for the next dispatch, while the one registered below is never
    // called, though it was there when the dispatch began.
    events::addListener("go", [&](Node*) { trace += "new "; });
    trace += "first ";
  });
  events::addListener("go", [&](Node*) { trace += "second "; });
  events::dispatch("go");
  events::dispatch("go");
  EXPECT_EQ(trace, "first new ");
}

}  // namespace
