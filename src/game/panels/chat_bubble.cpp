/*
 * Sizes a speech bubble to its message and mirrors it towards the middle of the board.
 */
#include "game/panels/chat_bubble.h"

#include "ui/widgets.h"

namespace SnakeLadder {

using namespace engine;

namespace {

// Taken off the text's greatest width and added back to the bubble, so a bubble is at most four
// squares wide.
constexpr float kSideMargin = 30;
constexpr float kHeightPerText = 1.2f;

}  // namespace

ChatBubble::ChatBubble(const BoardGeometry& board)
    : NinePatch("game_play_screen/Vyn_ingame_chat_bubble_right.png"),
      m_board(board),
      m_label(ui::addLabel(*this, " ",
                           {.size = 26,
                            .color = color::kBlack,
                            .font = Label::kSystemFont,
                            .align = HAlign::kCentre,
                            .maxWidth = 4 * board.getOneBoxSize().width - kSideMargin})) {
  setCapInsets({{30, 10}, {width() - 60, height() - 32}});
}

void ChatBubble::setChatMessage(const std::string& text, int square) {
  // Lets go of the limits that a longer message may have set earlier.
  m_label.setDimensions(0);
  m_label.setString(text.empty() ? " " : text);
  // With squares 60 high the text stops at 150, and the bubble, 1.2 times that plus 10, at 190.
  const float highest = 3 * m_board.getOneBoxSize().height / kHeightPerText;
  if (m_label.height() > highest) m_label.setDimensions(m_label.width(), highest);
  setSize({m_label.width() + kSideMargin, m_label.height() * kHeightPerText + 10});
  m_label.setPosition(centre() + Vec2{0, 4});
  flipBubbleAccordingToPlayerPosition(square);
}

void ChatBubble::flipBubbleAccordingToPlayerPosition(int square) {
  const float direction = m_board.calculateAxis(square).x < m_board.getBoardSize().width / 2 ? 1 : -1;
  setScaleX(direction);
  // Mirrored again inside the mirrored bubble, so that the text reads the right way round.
  m_label.setScaleX(direction);
}

}  // namespace SnakeLadder
