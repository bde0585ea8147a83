/*
 * Implements the pen on top of a Cairo context. A shape replaces the current path, and the paints
 * use the preserving calls of Cairo, so several paints can be chained on one shape. Saving and
 * restoring the context covers the transformation, clip and source but not the path, and much of
 * the order of calls here follows from that.
 */
#include "art/pen.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace art {
namespace {

constexpr std::initializer_list<Colour> kMetal = {rgb(0xFFF4B8), rgb(0xFAD04E), rgb(0xE39A1C), rgb(0xA8620C)};

}  // namespace

// The radius is cut to half the shorter side, so a huge one gives a pill or a circle and 0 gives
// plain corners. Only the corners are drawn: cairo_arc adds the straight line from the point
// before it.
Pen& Pen::roundRect(double x, double y, double width, double height, double radius) {
  const double r = std::min({radius, width / 2, height / 2});
  cairo_new_path(cr);
  cairo_arc(cr, x + width - r, y + r, r, -kTurn / 4, 0);
  cairo_arc(cr, x + width - r, y + height - r, r, 0, kTurn / 4);
  cairo_arc(cr, x + r, y + height - r, r, kTurn / 4, kTurn / 2);
  cairo_arc(cr, x + r, y + r, r, kTurn / 2, kTurn * 3 / 4);
  cairo_close_path(cr);
  return *this;
}

Pen& Pen::ellipse(double x, double y, double radiusX, double radiusY) {
  cairo_new_path(cr);
  // Scaling by zero would put the context into a lasting error, so an empty ellipse just leaves an
  // empty path.
  if (radiusX <= 0 || radiusY <= 0) return *this;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, radiusX, radiusY);
  cairo_arc(cr, 0, 0, 1, 0, kTurn);
  cairo_close_path(cr);
  // Restored before any paint, so that a later stroke has the same width all round instead of
  // being stretched with the ellipse.
  cairo_restore(cr);
  return *this;
}

Pen& Pen::polygon(const std::vector<Point>& corners) {
  cairo_new_path(cr);
  for (const auto [x, y] : corners) cairo_line_to(cr, x, y);
  cairo_close_path(cr);
  return *this;
}

Pen& Pen::line(Point from, Point to) {
  cairo_new_path(cr);
  cairo_move_to(cr, from.x, from.y);
  cairo_line_to(cr, to.x, to.y);
  return *this;
}

// Corners alternate between the two radii, starting straight up and going clockwise. Five points
// make ten corners, 36 degrees apart.
Pen& Pen::star(double x, double y, double outer, double inner, int points) {
  std::vector<Point> corners;
  for (int i = 0; i < 2 * points; ++i) {
    const double radius = i % 2 ? inner : outer;
    corners.push_back(
        {x + radius * std::sin(kTurn * i / (2 * points)), y - radius * std::cos(kTurn * i / (2 * points))});
  }
  return polygon(corners);
}

Pen& Pen::text(const std::string& text, const std::string& font, double size) {
  // Laid out large and scaled down, so that no rounding to pixels spoils the spacing.
  constexpr double kLayoutSize = 200;
  cairo_new_path(cr);
  PangoLayout* const layout = pango_cairo_create_layout(cr);
  PangoFontDescription* const description = pango_font_description_from_string(font.c_str());
  pango_font_description_set_absolute_size(description, kLayoutSize * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  pango_layout_set_line_spacing(layout, 0.85f);
  pango_layout_set_text(layout, text.c_str(), -1);

  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  // Blank text has no ink; it would divide by zero below, and leaves the path empty instead.
  if (ink.width > 0 && ink.height > 0) {
    // The smallest scale wins. Size 34 asks for 0.17, but ink 1000 wide in a box of 100 allows
    // only 0.1. A very large size therefore means "fill the box".
    const double scale = std::min({size / kLayoutSize, w / ink.width, h / ink.height});
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, scale, scale);
    // Puts the centre of the ink, not of the line box, on the middle of the pen's box.
    cairo_move_to(cr, -ink.x - ink.width / 2.0, -ink.y - ink.height / 2.0);
    // Colour emoji are bitmaps and have no outline.
    font.find("Emoji") != font.npos ? pango_cairo_show_layout(cr, layout) : pango_cairo_layout_path(cr, layout);
    cairo_restore(cr);
  }
  pango_font_description_free(description);
  g_object_unref(layout);
  return *this;
}

// Takes over the gradient: the context holds its own reference, so ours is dropped here. At least
// two colours are needed, because the stops are divided by the count less one; four colours sit at
// 0, 1/3, 2/3 and 1.
void Pen::useGradient(cairo_pattern_t* gradient, std::initializer_list<Colour> colours) {
  double index = 0;
  for (const auto [r, g, b, a] : colours)
    cairo_pattern_add_color_stop_rgba(gradient, index++ / (colours.size() - 1), r, g, b, a);
  cairo_set_source(cr, gradient);
  cairo_pattern_destroy(gradient);
}

// Measures the current path, so the shape must be made before the paint.
void Pen::useGradientDown(std::initializer_list<Colour> colours) {
  double left = 0, top = 0, right = 0, bottom = 0;
  cairo_path_extents(cr, &left, &top, &right, &bottom);
  useGradient(cairo_pattern_create_linear(0, top, 0, bottom), colours);
}

Pen& Pen::fill(Colour colour) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_fill_preserve(cr);
  return *this;
}

Pen& Pen::fillDown(std::initializer_list<Colour> colours) {
  useGradientDown(colours);
  cairo_fill_preserve(cr);
  return *this;
}

Pen& Pen::fillRound(Point centre, double radius, std::initializer_list<Colour> colours) {
  useGradient(cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), colours);
  cairo_fill_preserve(cr);
  return *this;
}

Pen& Pen::stroke(Colour colour, double width) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  return *this;
}

Pen& Pen::strokeDown(std::initializer_list<Colour> colours, double width) {
  useGradientDown(colours);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  return *this;
}

// The dark line is 1.5 wider and goes first, so 0.75 of it shows on either side of the metal.
Pen& Pen::strokeGold(double width) { return stroke(rgb(0x4A2604), width + 1.5).strokeDown(kMetal, width); }

Pen& Pen::fillGold() { return fillDown(kMetal); }

// Five faint strokes of growing width overlap most near the path and so fade outwards. With a
// spread of 6 the widest is 8, reaching 4 out, and the shift of 2 takes it 6 below the path.
Pen& Pen::shadow(double spread) {
  constexpr int kLayers = 5;
  cairo_path_t* const path = cairo_copy_path(cr);
  const auto restart = [&] {
    // Cairo stores path points already transformed, so the path must be added again under the
    // shifted origin to move. The second restart, after the restore, puts it back in place for the
    // next paint.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
  };
  cairo_save(cr);
  cairo_translate(cr, 0, spread / 3);
  restart();
  for (int layer = 1; layer <= kLayers; ++layer) stroke(kBlack.alpha(0.1), spread * 4 / 3 * layer / kLayers);
  cairo_restore(cr);
  restart();
  cairo_path_destroy(path);
  return *this;
}

// Clipping uses up the path, and what remains afterwards is whatever `draw` left. Make the shape
// again before painting it further.
void Pen::clipped(const std::function<void()>& draw) {
  cairo_save(cr);
  cairo_clip(cr);
  draw();
  cairo_restore(cr);
}

void Pen::in(double x, double y, double width, double height, const Painter& painter, double degrees) {
  cairo_save(cr);
  // The origin goes to the centre of the box for the turn, then back to the top left corner.
  // Nothing is clipped, so a painter can draw past its box.
  cairo_translate(cr, x + width / 2, y + height / 2);
  cairo_rotate(cr, kTurn * degrees / 360);
  cairo_translate(cr, -width / 2, -height / 2);
  Pen inner(cr, width, height);
  painter(inner);
  cairo_restore(cr);
}

Painter operator+(Painter below, Painter above) {
  return [below = std::move(below), above = std::move(above)](Pen& pen) {
    below(pen);
    above(pen);
  };
}

}  // namespace art
