/*
 * Moves a content node behind a window in answer to touches, the wheel, scrollTo() and a glide.
 * Each of these ends in moveContent(), which stores the distance, places the node and calls
 * onScrolled(). press() halts a glide, drag() measures the speed, and release() hands it to
 * onDragEnded(); the base class keeps it for advance(), while PageView picks a page to scroll to.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/actions.h"
#include "engine/canvas.h"
#include "engine/director.h"

namespace engine {
namespace {

using namespace actions;

constexpr float kDragThreshold = 10;
constexpr float kWheelNotch = 60;
// Of a 10 point step made beyond an end, the content follows 4.
constexpr float kResistanceBeyondEnd = 0.4f;
constexpr float kFastest = 4000;
// Exponential decay never reaches zero, so advance() stops anything slower, which lets isMoving()
// turn false.
constexpr float kSlowest = 8;
// Rates of exponential decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
// A finger that rested this long before it left has thrown nothing.
constexpr Seconds kRest = 100ms;

}  // namespace

ScrollView::ScrollView(Size size, Direction direction)
    : m_direction(direction), m_content(add(std::make_unique<Node>())) {
  setSize(size);
  setTouchListener({
      .began =
          [this](const Touch& touch) {
            press(touch);
            return true;
          },
      .moved = [this](const Touch& touch) { drag(touch); },
      .ended = [this](const Touch&) { release(false); },
      .cancelled = [this](const Touch&) { release(true); },
  });
}

// With a view 100 high at 350, a content cut to 300 has its end at 200: kClamp jumps there, the
// other choice stays at 350 until press() clears m_held.
void ScrollView::setContentSize(Size size, Ends ends) {
  m_content.setSize(size);
  m_held = ends == Ends::kHoldUntilTouched && m_scrolled != clamped(m_scrolled);
  moveContent(m_held ? m_scrolled : clamped(m_scrolled));
}

void ScrollView::onResized() {
  m_held = false;
  moveContent(clamped(m_scrolled));
}

// Never negative, even for a content shorter than the view; std::clamp needs its bounds in order.
float ScrollView::maxScrolled() const { return std::max(along(m_content.size()) - along(size()), 0.f); }

float ScrollView::clamped(float distance) const { return std::clamp(distance, 0.f, maxScrolled()); }

void ScrollView::scrollTo(float distance, Seconds duration) {
  m_velocity = 0;
  m_held = false;
  m_content.stopAllActions();
  if (duration <= 0s) return moveContent(clamped(distance));
  m_content.run(eased(Ease::kOut, tween(duration, [this, distance](Node&) {
                        return [this, distance, from = m_scrolled](float t) {
                          // Clamped at each step, so the tween respects an end that moves while it
                          // runs.
                          moveContent(std::lerp(from, clamped(distance), t));
                        };
                      })));
}

void ScrollView::moveContent(float distance) {
  m_scrolled = distance;
  // Here y grows upwards: a content of 300 in a view of 100 lies at -200 when unscrolled, its top
  // edges level, and at 0 when scrolled by 200.
  m_content.setPosition(isVertical() ? Vec2{0, height() - m_content.height() + distance} : Vec2{-distance, 0});
  onScrolled();
}

void ScrollView::press(const Touch& touch) {
  m_touched = true;
  m_held = false;
  m_velocity = 0;
  m_lastDrag = base::Clock::now();
  onPressed(touch.location);
}

void ScrollView::drag(const Touch& touch) {
  if (!m_draggable) return;
  if (!m_dragging) {
    // Measured from where the touch began, so slow movement adds up too.
    if ((touch.location - touch.start).length() < kDragThreshold) return;
    m_dragging = true;
    // A tween from scrollTo() outlives the press and ends only here, once the touch is a drag.
    m_content.stopAllActions();
    director().input().takeOverTouch(*this);
    onPressEnded(false);
  }
  const Vec2 moved = toLocal(touch.location) - toLocal(touch.previous);
  const float step = isVertical() ? moved.y : -moved.x;
  const Seconds since = base::Clock::now() - std::exchange(m_lastDrag, base::Clock::now());
  // The floor of 4 ms keeps events in quick succession from giving huge speeds. From rest, 8
  // points in 16 ms are 500 a second, of which 200 are taken over.
  const auto speed = static_cast<float>(step / std::max<Seconds>(since, 4ms).count());
  m_velocity = std::clamp(std::lerp(m_velocity, speed, 0.4f), -kFastest, kFastest);

  // From 0, two pulls of 10 points lead to -10 and then -14.
  const float wanted = m_scrolled + (m_scrolled == clamped(m_scrolled) ? step : step * kResistanceBeyondEnd);
  moveContent(m_bounces ? wanted : clamped(wanted));
}

void ScrollView::release(bool cancelled) {
  m_touched = false;
  if (!std::exchange(m_dragging, false)) return onPressEnded(!cancelled);
  const float velocity = std::exchange(m_velocity, 0);
  // A cancelled drag comes through here as well, so a PageView still settles on a page.
  onDragEnded(base::Clock::now() - m_lastDrag < kRest ? velocity : 0);
}

bool ScrollView::isMoving() const {
  return !m_touched && !m_held && !m_content.hasActions() && (m_velocity != 0 || m_scrolled != clamped(m_scrolled));
}

void ScrollView::advance(Seconds time) {
  const auto seconds = static_cast<float>(time.count());
  float next = m_scrolled + m_velocity * seconds;
  const float beyond = next - clamped(next);
  m_velocity *= std::exp(-(beyond != 0 ? 2 * kSpring : kFriction) * seconds);
  if (std::abs(m_velocity) < kSlowest) m_velocity = 0;
  // Less than half a point beyond counts as the end itself, so that the spring comes to rest.
  next = clamped(next) + (m_bounces && std::abs(beyond) > 0.5f ? beyond * std::exp(-kSpring * seconds) : 0);
  moveContent(next);
}

void ScrollView::onWheel(float notchesUp) {
  if (m_draggable) scrollTo(m_scrolled - notchesUp * kWheelNotch);
}

void ScrollView::clip(Canvas& canvas) const { canvas.clipToRect({{}, size()}); }

Node& PageView::addPage() {
  Node& page = content().add(std::make_unique<Node>(), {.at = {width() * m_pageCount++, 0}});
  page.setSize(size());
  setContentSize({width() * m_pageCount, height()});
  return page;
}

void PageView::scrollToPage(int page) {
  m_currentPage = std::clamp(page, 0, std::max(m_pageCount - 1, 0));
  scrollTo(width() * m_currentPage, 250ms);
  // The copy lets the listener replace itself while it runs.
  if (const auto listener = m_listener) listener(m_currentPage);
}

void PageView::onDragEnded(float velocity) {
  constexpr float kGlide = 0.3f;  // seconds
  // At 320 in pages 300 wide, a speed of 600 reaches 500, or 1.67 pages, which rounds to page 2.
  const float reached = (scrolled() + velocity * kGlide) / width();
  scrollToPage(std::clamp<int>(std::lround(reached), m_currentPage - 1, m_currentPage + 1));
}

}  // namespace engine
