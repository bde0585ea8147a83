/*
 * Shows one line of text, a placeholder and a caret inside a window that clips them. Typed text
 * passes through insert() or eraseLast() to edit(), which stores and shows it through setText()
 * and then tells the delegate. refresh() lays out the line after every change of text or font.
 */
#include "engine/edit_box.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/sprite.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr float kPadding = 12;
constexpr float kFirstFontSize = 22;
constexpr std::string_view kBlinkTimer = "blink";

// Cuts off a text that is longer than the box.
class TextWindow final : public Node {
 public:
  explicit TextWindow(Size size) { setSize(size); }

 private:
  void clip(Canvas& canvas) const override { canvas.clipToRect({{}, size()}); }
};

Label& addLabel(Node& window) {
  return window.add(std::make_unique<Label>("", Label::kSystemFont, kFirstFontSize),
                    {.at = window.point(0, 0.5), .anchor = anchor::kLeft});
}

}  // namespace

// The window must be initialised first, since the labels and the caret are added to it. A box 300
// wide leaves it 276.
EditBox::EditBox(Size size, const std::string& background)
    : m_window(add(std::make_unique<TextWindow>(Size{size.width - 2 * kPadding, size.height}), {.at = {kPadding, 0}})),
      m_label(addLabel(m_window)),
      m_placeholder(addLabel(m_window)),
      m_caret(
          m_window.add(std::make_unique<ColorLayer>(color::kWhite), {.at = m_window.point(0, 0.2), .visible = false})) {
  setAnchor(anchor::kCentre);
  setSize(size);
  add(std::make_unique<NinePatch>(background, size), {.at = centre(), .z = -1});
  m_placeholder.setColor(color::kGrey);
  m_caret.setSize({2, size.height * 0.6});
  // Only a touch that begins inside the box counts, and the focus moves when it ends.
  setTouchListener({.began = [this](const Touch& touch) { return containsWorldPoint(touch.location); },
                    .ended = [this](const Touch&) { director().input().setFocus(this); }});
}

void EditBox::setText(const std::string& text) {
  m_text = text;
  refresh();
}

void EditBox::setFont(const std::string& font, float size, Color color) {
  m_label.setFont(font, size);
  m_label.setColor(color);
  m_caret.setColor(color);
  refresh();
}

void EditBox::setPlaceholder(const std::string& text) { m_placeholder.setString(text); }

void EditBox::setPlaceholderFont(const std::string& font, float size, Color color) {
  m_placeholder.setFont(font, size);
  m_placeholder.setColor(color);
}

// The delegate may be on its way out too, so it hears nothing.
void EditBox::onExit() {
  if (director().input().focus() != this) return;
  // Put aside only while the focus is dropped, then restored, so that a box that enters again
  // still reports to it.
  EditBoxDelegate* const delegate = std::exchange(m_delegate, nullptr);
  director().input().setFocus(nullptr);
  m_delegate = delegate;
}

void EditBox::beginEditing() {
  m_caret.setVisible(true);
  schedule(kBlinkTimer, 500ms, [this] { m_caret.setVisible(!m_caret.isVisible()); });
  if (m_delegate) m_delegate->editBoxEditingDidBegin(*this);
}

void EditBox::endEditing() {
  m_caret.setVisible(false);
  unschedule(kBlinkTimer);
  if (m_delegate) m_delegate->editBoxEditingDidEnd(*this);
  // Tested again, because the call before may have cleared the delegate.
  if (m_delegate) m_delegate->editBoxReturn(*this);
}

void EditBox::insert(std::string_view typed) {
  // Decoded so that the limit counts characters and not bytes. Control characters other than tab
  // are dropped, line breaks among them. With a limit of 5 and "abc" in the box, typing "xyz" adds
  // "xy".
  std::u32string characters = base::decodeUtf8(m_text);
  for (const char32_t character : base::decodeUtf8(typed)) {
    if ((character >= U' ' || character == U'\t') && characters.size() < m_maxLength) characters += character;
  }
  edit(characters);
}

void EditBox::eraseLast() {
  const std::u32string characters = base::decodeUtf8(m_text);
  // For an empty text the length wraps round to the largest value, substr() yields an empty string
  // again, and edit() sees no change.
  edit(characters.substr(0, characters.size() - 1));
}

void EditBox::edit(const std::u32string& characters) {
  const std::string text = base::encodeUtf8(characters);
  if (text == m_text) return;
  // Stored and shown before the delegate hears of it, so that text() already agrees with what it
  // is told.
  setText(text);
  if (m_delegate) m_delegate->editBoxTextChanged(*this, text);
}

// The end of the text stays in view.
void EditBox::refresh() {
  m_label.setString(m_text);
  m_placeholder.setVisible(m_text.empty());
  // In a window of 276 with a caret of 2, a label of 300 moves to -26 and the caret to 274; a
  // label of 100 stays at 0 with the caret at 100.
  m_label.setX(std::min(m_window.width() - m_caret.width() - m_label.width(), 0.f));
  m_caret.setX(m_label.x() + m_label.width());
}

}  // namespace engine
