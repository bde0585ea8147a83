/*
 * Lists the app's ready-made phrases and sends the one that is tapped as a chat message. The
 * phrases are not kept here: counting, filling and tapping each ask the app delegate again, so a
 * row already drawn can be out of step with them. A row holds a normal and a highlighted face, and
 * highlighting swaps which of the two is visible.
 */
#include "game/panels/chat_layer.h"

#include "app/app_shell.h"
#include "engine/table_view.h"
#include "protocol/table/tasks_manager.h"
#include "ui/widgets.h"

using namespace engine;

namespace {

constexpr Size kPhraseSize{300, 80};
// A row is 100 high: 80 for the face and a gap of 20.
constexpr float kRowHeight = kPhraseSize.height + 20;
constexpr int kNormalTag = 10;
constexpr int kHighlightedTag = 11;

std::vector<std::string> phrases() { return AppShell::getDelegate()->getPdmsArray(); }

// Empty if the list has changed under the panel.
std::string phraseAt(int row) {
  const std::vector<std::string> all = phrases();
  return row < std::ssize(all) ? all[row] : "";
}

void fillRow(Node& cell, int row) {
  const auto addFace = [&](float textSize, Color color, const Placement& placement) {
    NinePatch& face = ui::addNinePatch(cell, ui::picture::kPlainButton, kPhraseSize,
                                       {.at = cell.centre() - Vec2{26, 0}, .anchor = anchor::kCentre});
    face.apply(placement);
    ui::addLabel(face, phraseAt(row),
                 {.size = textSize, .color = color, .align = HAlign::kCentre, .width = 280, .lineSpacing = 3},
                 {.at = face.centre()});
  };
  addFace(23, color::kWhite, {.tag = kNormalTag});
  addFace(20, color::kYellow, {.opacity = 200, .visible = false, .tag = kHighlightedTag});
}

void highlightRow(Node& cell, int /*row*/, bool highlighted) {
  // Both faces must be there already; fillRow makes them under these tags.
  cell.childByTag(kNormalTag)->setVisible(!highlighted);
  cell.childByTag(kHighlightedTag)->setVisible(highlighted);
}

}  // namespace

ChatLayer::ChatLayer() {
  ui::addSprite(*this, "ingame_assests/Chat_Layer/VynLorba_chat_title.png",
                {.at = {width() / 2 - 40, height() - 70}, .scale = 1.1});
  const Size list{width() - 40, height() - 150};
  TableView::Rows rows{.count = [] { return static_cast<int>(phrases().size()); },
                       .cellSize =
                           [list](int) {
                             return Size{list.width, kRowHeight};
                           },
                       .fill = fillRow,
                       .touched = [this](Node&, int row) { onChatSendClicked(row); },
                       .highlight = highlightRow};
  add(std::make_unique<TableView>(list, std::move(rows)), {.at = {0, 25}});
}

void ChatLayer::onChatSendClicked(int phrase) {
  // Comes first whether or not there is something to send. A row that no longer has a phrase ends
  // here, with no message.
  backButton();
  if (const std::string text = phraseAt(phrase); !text.empty()) {
    VYN_Tasks::TasksManager::getInstance().sendChatMessage(text);
  }
}
