#pragma once

#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

namespace art {

inline constexpr double kTurn = 2 * std::numbers::pi;

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Colour mixed(Colour other, double share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
  }
  constexpr Colour lighter(double share) const { return mixed({1, 0.97, 0.88}, share); }
  constexpr Colour darker(double share) const { return mixed({0.05, 0.01, 0.08}, share); }
  constexpr Colour alpha(double alpha) const { return {r, g, b, alpha}; }
};

constexpr Colour rgb(unsigned hex) { return {(hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0}; }

inline constexpr Colour kNight = rgb(0x140C33), kIndigo = rgb(0x2E1F6B), kViolet = rgb(0x5A3CB0);
inline constexpr Colour kMaroon = rgb(0x7A1533), kGold = rgb(0xF2B632), kAmber = rgb(0xE8801A), kCream = rgb(0xFFF3D6);
inline constexpr Colour kBlue = rgb(0x2A7BEA), kGreen = rgb(0x2AA84A), kRed = rgb(0xE23333), kYellow = rgb(0xFFD21F);
inline constexpr Colour kWhite = rgb(0xFFFFFF), kBlack = rgb(0x000000), kSlate = rgb(0x6B6785), kClear{0, 0, 0, 0};

struct Point {
  double x = 0, y = 0;
};

// Draws in a box of `w` by `h` pixels whose top left is (0, 0). Shapes make a path; a paint then fills or strokes it
// and leaves it for the next paint, until a new shape begins.
class Pen {
 public:
  Pen(cairo_t* cairo, double width, double height) : cr(cairo), w(width), h(height) {}

  cairo_t* const cr;
  const double w;
  const double h;
  double side() const { return w < h ? w : h; }

  Pen& roundRect(double x, double y, double width, double height, double radius);
  // The whole box, less a margin.
  Pen& box(double margin, double radius) { return roundRect(margin, margin, w - 2 * margin, h - 2 * margin, radius); }
  Pen& ellipse(double x, double y, double radiusX, double radiusY);
  Pen& circle(double x, double y, double radius) { return ellipse(x, y, radius, radius); }
  Pen& polygon(const std::vector<Point>& corners);
  Pen& line(Point from, Point to);
  Pen& star(double x, double y, double outer, double inner, int points);
  // The outlines of a text, centred in the box and made smaller if it would not fit. `font` is a Pango description.
  Pen& text(const std::string& text, const std::string& font, double size);

  Pen& fill(Colour colour);
  // Evenly spaced colours from the path's top to its bottom.
  Pen& fillDown(std::initializer_list<Colour> colours);
  // Evenly spaced colours from a centre outwards.
  Pen& fillRound(Point centre, double radius, std::initializer_list<Colour> colours);
  Pen& stroke(Colour colour, double width);
  Pen& strokeDown(std::initializer_list<Colour> colours, double width);
  // Polished metal.
  Pen& strokeGold(double width);
  Pen& fillGold();
  // A soft shadow of the path, a little below it.
  Pen& shadow(double spread);

  // Runs `draw` with drawing confined to the path.
  void clipped(const std::function<void()>& draw);
  // Runs a painter in a box of its own, turned about its centre.
  void in(double x, double y, double width, double height, const std::function<void(Pen&)>& painter,
          double degrees = 0);

 private:
  void useGradient(cairo_pattern_t* gradient, std::initializer_list<Colour> colours);
  void useGradientDown(std::initializer_list<Colour> colours);
};

using Painter = std::function<void(Pen&)>;

// The second over the first.
Painter operator+(Painter below, Painter above);

}  // namespace art
