/*
 * Rectangles are combined through their low and high corners, and transforms through their
 * two-by-two matrix and offset.
 */
#include "engine/geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  // Spans that do not meet give a negative length, which becomes 0: for 0 to 10 and 20 to 30, low
  // is 20 and high is 10.
  return {low, {std::max(high.x - low.x, 0.f), std::max(high.y - low.y, 0.f)}};
}

Rect Rect::united(const Rect& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  const Vec2 low{std::min(left(), other.left()), std::min(bottom(), other.bottom())};
  const Vec2 high{std::max(right(), other.right()), std::max(top(), other.top())};
  return {low, {high.x - low.x, high.y - low.y}};
}

Transform Transform::operator*(const Transform& inner) const {
  return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
          (*this)(inner.offset)};
}

Transform Transform::inverse() const {
  const float determinant = a * d - b * c;
  // The infinite offset carries finite points to infinity, beyond the edges of a finite rectangle.
  if (determinant == 0) return {.offset = {INFINITY, INFINITY}};
  Transform result{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // result.offset is still zero here, so only the inverted matrix acts on the old offset.
  result.offset = -result(offset);
  return result;
}

Rect Transform::bounds(const Rect& rect) const {
  // Absolute values add up the extents whatever the signs: a quarter turn with a = d = 0, b = -1
  // and c = 1 makes 4 by 2 into 2 by 4.
  const Size size{std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                  std::abs(b * rect.size.width) + std::abs(d * rect.size.height)};
  return {(*this)(rect.centre()) - size.centre(), size};
}

}  // namespace engine
