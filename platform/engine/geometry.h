#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <type_traits>

// Lengths are design points. y points up, the origin is the lower left, and angles are clockwise degrees.
namespace engine {

using Seconds = std::chrono::duration<double>;

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  // The point at these fractions of the width and the height.
  constexpr Vec2 point(double x, double y) const { return {width * x, height * y}; }
  constexpr Vec2 centre() const { return point(0.5, 0.5); }
  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 centre() const { return origin + size.centre(); }
  constexpr bool isEmpty() const { return !(size.width > 0 && size.height > 0); }
  constexpr bool contains(Vec2 p) const { return p.x >= left() && p.x <= right() && p.y >= bottom() && p.y <= top(); }
  constexpr bool operator==(const Rect&) const = default;

  // Empty when the two do not overlap.
  Rect intersection(const Rect& other) const;
  // The upright rectangle around both; an empty one adds nothing.
  Rect united(const Rect& other) const;
};

// The upright rectangle around points taken one at a time; empty while it has none.
class Bounds {
 public:
  constexpr void add(Vec2 point) {
    m_low = {std::min(m_low.x, point.x), std::min(m_low.y, point.y)};
    m_high = {std::max(m_high.x, point.x), std::max(m_high.y, point.y)};
  }
  constexpr Rect rect() const { return {m_low, {m_high.x - m_low.x, m_high.y - m_low.y}}; }

 private:
  Vec2 m_low{INFINITY, INFINITY};
  Vec2 m_high{-INFINITY, -INFINITY};
};

// The upright rectangle around `points`, each taken through `projection`.
template <class Points, class Projection = std::identity>
Rect boundsOf(const Points& points, Projection projection = {}) {
  Bounds bounds;
  for (const auto& item : points) bounds.add(std::invoke(projection, item));
  return bounds.rect();
}

// Maps (x, y) to (a x + c y, b x + d y) + offset.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1;
  Vec2 offset;

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + offset.x, b * p.x + d * p.y + offset.y}; }
  // First `inner`, then this.
  Transform operator*(const Transform& inner) const;
  // A transform that flattens everything has no inverse; it gives points that lie in no rectangle.
  Transform inverse() const;
  // The upright rectangle around the transformed one.
  Rect bounds(const Rect& rect) const;
};

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The point at `t`, from 0 to 1, of a cubic curve.
constexpr Vec2 cubicBezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to, double t) {
  const double rest = 1 - t;
  return from * (rest * rest * rest) + control1 * (3 * rest * rest * t) + control2 * (3 * rest * t * t) +
         to * (t * t * t);
}

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5, 0}, kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5}, kCentre{0.5, 0.5}, kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5, 1}, kTopRight{1, 1};
}  // namespace anchor

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  constexpr bool operator==(const Color&) const = default;
};

namespace color {
inline constexpr Color kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};
}  // namespace color

inline constexpr int kOpaque = 255;

}  // namespace engine
