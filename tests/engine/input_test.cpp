/*
 * Sends touches, drags, keys, wheel turns and typed text to a running stage and checks which nodes
 * react. Handlers append a word to a trace string, so one comparison at the end shows both who was
 * called and in what order. The scrolling tests let the engine run until it is idle before they
 * look at where a view came to rest. Several handlers remove or rebuild the very node that called
 * them, which the engine has to survive.
 */
#include "engine/edit_box.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "engine/table_view.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;

class Input : public support::StageTest {
 protected:
  // The handler keeps the pointer to the name, not a copy, so the name has to outlive the item;
  // the callers pass string literals.
  MenuItem& addItem(Node& parent, const char* name, const Placement& placement) {
    return parent.add(std::make_unique<MenuItem>("board_9patch.png", "", [this, name] { trace += name; }), placement);
  }

  // A thousand rows, 100 high, in a window of three.
  TableView& addTable() {
    // The count is read from the fixture at each call, so a test can change rowCount and then
    // reload the table.
    const TableView::Rows rows{.count = [this] { return rowCount; },
                               .cellSize =
                                   [](int) {
                                     return Size{400, 100};
                                   },
                               .fill =
                                   [this](Node& cell, int row) {
                                     cell.add(
                                         std::make_unique<Label>("row " + std::to_string(row), Label::kSystemFont, 20),
                                         {.at = {100, 50}});
                                     addItem(cell, "button ", {.at = {300, 50}});
                                   },
                               .touched = [this](Node&, int row) { trace += "row " + std::to_string(row) + " "; }};
    // The window covers y from 300 to 600. Unscrolled, row 0 is centred at 550, row 1 at 450 and
    // row 2 at 350, with the buttons at x = 300; the taps and drags in the tests rely on these
    // places.
    return stage().add(std::make_unique<TableView>(Size{400, 300}, rows), {.at = {0, 300}});
  }

  std::string trace;
  int rowCount = 1000;
};

TEST_F(Input, TheTopmostItemThatIsShownAndEnabledTakesTheTouch) {
  stage().swallowTouches();
  // Behind the stage by its z, yet the third tap still reaches it: a layer that swallows touches
  // does not take them from its own children.
  addItem(stage(), "behind its layer ", {.at = {100, 100}, .z = -1});
  MenuItem& middle = addItem(stage(), "middle ", {.at = {100, 100}});
  Node& group = stage().add(std::make_unique<Menu>());
  addItem(group, "top ", {.at = {100, 100}});
  tapAt({100, 100});
  group.setVisible(false);
  tapAt({100, 100});
  middle.setEnabled(false);
  tapAt({100, 100});
  // A swallowing layer on top of the others, so the fourth tap adds nothing to the trace.
  stage().add(std::make_unique<Layer>()).swallowTouches();
  tapAt({100, 100});
  EXPECT_EQ(trace, "top middle behind its layer ");
}

// Its faces, however scaled or placed, stand on its lower-left corner, and a touch counts on the item, not on a face.
TEST_F(Input, AnItemIsItsNormalFacesOwnSizeWhateverThatFacesScale) {
  auto normal = Sprite::create("board_9patch.png");
  ASSERT_TRUE(normal);
  const Size own = normal->size();
  // The position and anchor given here are to be reset by the item, while the scale is to stay.
  normal->apply({.at = {30, 30}, .anchor = anchor::kCentre, .scale = 0.5f});
  auto pressed = Sprite::create("board_9patch.png");
  pressed->setScale(2);
  // Taken before the faces are moved into the item, which owns them from then on.
  Node* const faces[] = {normal.get(), pressed.get()};
  MenuItem& item =
      stage().add(std::make_unique<MenuItem>(std::move(normal), std::move(pressed), [this] { trace += "tapped "; }),
                  {.at = {200, 200}});
  EXPECT_EQ(item.size(), own);
  for (Node* const face : faces) {
    EXPECT_EQ(face->position(), Vec2());
    EXPECT_EQ(face->anchor(), anchor::kBottomLeft);
  }
  // At half scale, the face's upper right corner falls on the middle of the item.
  EXPECT_EQ(faces[0]->toWorld(own.point(1, 1)), item.toWorld(own.point(0.5, 0.5)));
  // Inside the item beyond its small face; then beyond the item on its large held face.
  tapAt(item.toWorld(own.point(0.9, 0.9)));
  tapAt(item.toWorld(own.point(1.5, 1.5)));
  EXPECT_EQ(trace, "tapped ");
}

TEST_F(Input, AFingerThatLeavesAnItemDoesNotPressIt) {
  MenuItem& item = addItem(stage(), "pressed", {.at = {100, 100}});
  drag({100, 100}, {300, 100});
  director().input().touchDown({100, 100});
  // The item goes while the finger is still on it, so the release that follows must neither press
  // it nor touch the node that is gone.
  item.removeFromParent();
  frame();
  director().input().touchUp({100, 100});
  EXPECT_EQ(trace, "");
}

TEST_F(Input, KeysGoDownUntilOneListenerStopsThem) {
  stage().setKeyListener([&](KeyEvent&) { trace += "stage "; });
  Node& dialog = stage().add(std::make_unique<Layer>());
  dialog.setKeyListener([&](KeyEvent& event) {
    // The dialog removes itself first, and the closure is still used afterwards, so the engine has
    // to keep a listener alive until it returns. The stop keeps the first key from the stage; the
    // second finds no dialog and reaches it.
    dialog.removeFromParent();
    event.stop();
    trace += "dialog ";
  });
  back();
  back();
  EXPECT_EQ(trace, "dialog stage ");
}

TEST_F(Input, ATableBuildsOnlyTheRowsInViewAndScrollsFromItsButtons) {
  TableView& table = addTable();
  EXPECT_THAT(host::shownTexts(), testing::ElementsAre("row 0", "row 1", "row 2"));
  tap("row 1");
  tapAt({300, 550});
  // Begins on the button of row 2 and moves 240 up: it scrolls the table and does not press the
  // button, so the trace has no third entry.
  drag({300, 350}, {300, 590});
  EXPECT_EQ(trace, "row 1 button ");

  const float released = table.scrolled();
  until([] { return director().isIdle(); });
  // The table coasts on after the finger is lifted.
  EXPECT_GT(table.scrolled(), released + 50);
  // A window of three rows can cut through a fourth, so up to four are built at a time.
  EXPECT_LE(table.content().children().size(), 4u);

  trace.clear();
  // Moves row 0's button from 550 to 610, ten above the window's upper edge at 600.
  table.scrollTo(60);
  tapAt({300, 610});
  EXPECT_EQ(trace, "") << "the button of row 0 lies above the table's window";
}

TEST_F(Input, ATableSpringsBackAndSurvivesAShrinkingList) {
  TableView& table = addTable();
  // Pulls the list down by 280 although it is already at its start, so it has to return to 0.
  drag({100, 590}, {100, 310});
  until([] { return director().isIdle(); });
  EXPECT_EQ(table.scrolled(), 0);

  table.scrollTo(5000);
  rowCount = 1;
  // The old offset of 5000 lies far beyond the single row that is left, so the reload has to bring
  // the table back to its start.
  table.reloadData();
  EXPECT_NEAR(see("row 0").bounds.centre().y, 550, 1);
}

TEST_F(Input, TheWheelScrollsTheViewUnderThePointerButNotThroughADialog) {
  TableView& table = addTable();
  director().input().wheel({200, 200}, -2);
  EXPECT_EQ(table.scrolled(), 0) << "beneath the table";
  director().input().wheel({200, 450}, -2);
  const float scrolled = table.scrolled();
  EXPECT_GT(scrolled, 0);
  // The layer has a key listener and does not swallow touches; the listener alone is enough to
  // keep the wheel from the table.
  stage().add(std::make_unique<Layer>()).setKeyListener([](KeyEvent&) {});
  director().input().wheel({200, 450}, -2);
  EXPECT_EQ(table.scrolled(), scrolled);
}

TEST_F(Input, AButtonInACellMayReloadTheTable) {
  // The button handlers need the table before it exists, so they hold this pointer by reference.
  // It is filled in below, before the first tap.
  TableView* table = nullptr;
  const TableView::Rows rows{
      .count = [this] { return rowCount; },
      .cellSize =
          [](int) {
            return Size{400, 100};
          },
      .fill =
          [&](Node& cell, int row) {
            cell.add(std::make_unique<Label>("row " + std::to_string(row), Label::kSystemFont, 20), {.at = {100, 50}});
            const std::string name = "button " + std::to_string(row);
            cell.add(std::make_unique<MenuItem>("board_9patch.png", "",
                                                [&, name] {
                                                  rowCount = 1;
                                                  // Rebuilds the cells, the one with this button among
                                                  // them, while its handler runs. The name is read
                                                  // from the closure afterwards, so the closure has to
                                                  // last until the handler returns.
                                                  table->reloadData();
                                                  trace += name;
                                                }),
                     {.at = {300, 50}});
          }};
  table = &stage().add(std::make_unique<TableView>(Size{400, 300}, rows), {.at = {0, 300}});
  tapAt({300, 450});
  EXPECT_EQ(trace, "button 1");
  EXPECT_THAT(host::shownTexts(), testing::ElementsAre("row 0"));
}

TEST_F(Input, APageViewComesToRestOnTheNextPage) {
  PageView& pages = stage().add(std::make_unique<PageView>(Size{400, 400}));
  for (int page = 0; page < 3; ++page) pages.addPage();
  // Drags by 230 of a page width of 400, and the view settles on page 1, whose offset is 1 * 400.
  drag({380, 200}, {150, 200});
  until([] { return director().isIdle(); });
  EXPECT_EQ(pages.currentPage(), 1);
  EXPECT_EQ(pages.scrolled(), 400);
}

TEST_F(Input, AnEditBoxCountsCharactersAndTellsItsDelegate) {
  struct Delegate : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox&) override { trace += "begin "; }
    void editBoxTextChanged(EditBox&, const std::string& text) override { trace += text + " "; }
    void editBoxEditingDidEnd(EditBox&) override { trace += "end "; }
    void editBoxReturn(EditBox&) override { trace += "return"; }
    std::string trace;
  } delegate;
  EditBox& box = stage().add(std::make_unique<EditBox>(Size{200, 50}, "board_9patch.png"), {.at = {200, 200}});
  box.setDelegate(&delegate);
  box.setMaxLength(3);
  // Typing fails while no box is being edited; the tap below starts the editing.
  EXPECT_THROW(type("x"), host::DriverFailure);
  tapAt({200, 200});
  // The word has three code points, a vowel sign among them, though it takes nine bytes. With a
  // limit of three, the x is dropped. The backspace then removes just the vowel sign, not the
  // whole last syllable.
  type("आशाx");
  director().input().editKey(Key::kBackspace);
  tapAt({500, 500});
  EXPECT_EQ(delegate.trace, "begin आशा आश end return");
}

}  // namespace
