#pragma once

#include "base/clock.h"
#include "engine/node.h"

namespace engine {

// A window onto a longer content, placed by its lower-left corner. It follows drags, glides on after them and springs
// back from beyond its ends. A drag that starts on a button inside scrolls too.
class ScrollView : public Node {
 public:
  enum class Direction { kVertical, kHorizontal };
  // What a change of the content's size does to a content that would then lie beyond an end: it is brought within
  // them, or it stays where it is until the next touch, after which it springs back.
  enum class Ends { kClamp, kHoldUntilTouched };

  explicit ScrollView(Size size, Direction direction = Direction::kVertical);

  // The parent of what scrolls.
  Node& content() const { return m_content; }
  void setContentSize(Size size, Ends ends = Ends::kClamp);

  // How far the content has moved from its start, which is its top or its left.
  float scrolled() const { return m_scrolled; }
  float maxScrolled() const;
  // Clamped to the two ends.
  void scrollTo(float distance, Seconds duration = {});

  void setBounces(bool bounces) { m_bounces = bounces; }
  void setDraggable(bool draggable) { m_draggable = draggable; }

 protected:
  bool isVertical() const { return m_direction == Direction::kVertical; }
  float along(Size size) const { return isVertical() ? size.height : size.width; }

  virtual void onScrolled() {}
  // A touch has come down; it then either becomes a drag or ends as a tap.
  virtual void onPressed(Vec2 /*world*/) {}
  virtual void onPressEnded(bool /*asTap*/) {}
  // `velocity` is in points a second, towards the end.
  virtual void onDragEnded(float velocity) { m_velocity = velocity; }

  void onResized() override;
  void clip(Canvas& canvas) const override;
  bool isMoving() const override;
  void advance(Seconds time) override;
  bool scrolls() const override { return true; }
  void onWheel(float notchesUp) override;

 private:
  float clamped(float distance) const;
  void moveContent(float distance);
  void press(const Touch& touch);
  void drag(const Touch& touch);
  void release(bool cancelled);

  Direction m_direction;
  Node& m_content;
  float m_scrolled = 0;
  float m_velocity = 0;
  base::TimePoint m_lastDrag;
  bool m_touched = false;
  bool m_dragging = false;
  bool m_held = false;  // beyond an end, until the next touch
  bool m_bounces = true;
  bool m_draggable = true;
};

// Pages of the view's own size, side by side; it comes to rest on one of them.
class PageView : public ScrollView {
 public:
  explicit PageView(Size size) : ScrollView(size, Direction::kHorizontal) {}

  // A new, empty last page.
  Node& addPage();
  int pageCount() const { return m_pageCount; }
  int currentPage() const { return m_currentPage; }
  void scrollToPage(int page);
  // Told whenever the view heads for a page.
  void setPageListener(std::function<void(int page)> listener) { m_listener = std::move(listener); }

 protected:
  void onDragEnded(float velocity) override;
  void onWheel(float notchesUp) override { scrollToPage(m_currentPage + (notchesUp > 0 ? -1 : 1)); }

 private:
  int m_pageCount = 0;
  int m_currentPage = 0;
  std::function<void(int)> m_listener;
};

}  // namespace engine
