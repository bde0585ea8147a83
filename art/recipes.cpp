/*
 * Builds painters out of other painters, from simple placing and tinting up to whole buttons,
 * coins and tokens. Calling a recipe draws nothing: it returns a function that holds copies of its
 * arguments and works out its measures from the pen's box when it runs. That lets one recipe serve
 * boxes of many sizes and be laid over others with +. Errors such as an unknown icon name
 * therefore appear only while painting.
 */
#include "art/recipes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

constexpr Colour kEdge = rgb(0x3A1404);

// A 22nd of the shorter side, within limits: 1.5 up to a side of 33, 2 at 44, and 4 from 88 on.
double trimWidth(const Pen& pen) { return std::clamp(pen.side() / 22, 1.5, 4.0); }

// Draws the painter, then lays a colour over just what it drew.
Painter tinted(Painter painter, Colour colour, cairo_operator_t blend) {
  return [=](Pen& pen) {
    // The group collects the drawing on a layer of its own, whose transparency then tells where
    // the painter drew.
    cairo_push_group(pen.cr);
    painter(pen);
    cairo_pattern_t* const picture = cairo_pop_group(pen.cr);
    cairo_save(pen.cr);
    cairo_set_source(pen.cr, picture);
    cairo_paint(pen.cr);
    cairo_set_operator(pen.cr, blend);
    cairo_set_source_rgba(pen.cr, colour.r, colour.g, colour.b, colour.a);
    // The picture serves as the mask, so the colour lands only where there is something and is
    // weaker on soft edges. The restore after it also puts the blend operator back.
    cairo_mask(pen.cr, picture);
    cairo_restore(pen.cr);
    cairo_pattern_destroy(picture);
  };
}

// The icon font's style sheet maps the names to characters, all of them three bytes long in UTF-8.
std::string iconCharacter(const std::string& name) {
  // Read once, on first use; the language makes this safe when several threads arrive together. If
  // the file cannot be read the text stays empty, and every name is refused below.
  static const std::string sheet =
      (std::ostringstream()
       << std::ifstream("/usr/share/fonts-materialdesignicons-webfont/css/materialdesignicons.css").rdbuf())
          .str();
  // The ":before" ends the name, so "star" does not match a rule for "star-outline".
  const std::size_t rule = sheet.find(".mdi-" + name + ":before");
  if (rule == sheet.npos) throw std::runtime_error("there is no icon named " + name);
  // Takes the four hexadecimal digits after the first backslash that follows the rule's name.
  const unsigned long code = std::stoul(sheet.substr(sheet.find('\\', rule) + 1, 4), nullptr, 16);
  // Splits the code into 4, 6 and 6 bits. F140 becomes the bytes EF 85 80.
  return {static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
          static_cast<char>(0x80 | (code & 0x3F))};
}

// Square, in the middle of the box.
Painter squared(Painter painter) {
  // A box of 100 by 60 gives a square of 60 that starts at x = 20.
  return [=](Pen& pen) { pen.in((pen.w - pen.side()) / 2, (pen.h - pen.side()) / 2, pen.side(), pen.side(), painter); };
}

}  // namespace

// Place and size are shares of the box, unlike the pixels that inset takes.
Painter at(double x, double y, double width, double height, Painter painter, double degrees) {
  return [=](Pen& pen) { pen.in(x * pen.w, y * pen.h, width * pen.w, height * pen.h, painter, degrees); };
}

Painter inset(double pixels, Painter painter) {
  return [=](Pen& pen) { pen.in(pixels, pixels, pen.w - 2 * pixels, pen.h - 2 * pixels, painter); };
}

Painter scaled(double share, Painter painter) {
  return at((1 - share) / 2, (1 - share) / 2, share, share, std::move(painter));
}

// Fades the finished drawing as one layer; fading each paint by itself would let overlapping parts
// show through one another.
Painter faded(double alpha, Painter painter) {
  return [=](Pen& pen) {
    cairo_push_group(pen.cr);
    painter(pen);
    cairo_pop_group_to_source(pen.cr);
    cairo_paint_with_alpha(pen.cr, alpha);
  };
}

Painter mirrored(Painter painter) {
  return [=](Pen& pen) {
    cairo_save(pen.cr);
    // Together with the flip this sends x to w - x, so the drawing stays inside the box.
    cairo_translate(pen.cr, pen.w, 0);
    cairo_scale(pen.cr, -1, 1);
    painter(pen);
    cairo_restore(pen.cr);
  };
}

Painter darkened(Painter painter) { return tinted(std::move(painter), kNight.alpha(0.35), CAIRO_OPERATOR_OVER); }

// White has no saturation, so this blend takes the colour out and keeps the brightness. At 0.9 a
// tenth of the colour remains, and the result is then darkened like a pressed picture.
Painter greyed(Painter painter) {
  return darkened(tinted(std::move(painter), kWhite.alpha(0.9), CAIRO_OPERATOR_HSL_SATURATION));
}

// Can be called, unlike an empty Painter, which would throw. That makes it a starting point for a
// chain of +.
Painter nothing() {
  return [](Pen&) {};
}

Painter flat(Colour colour, double radius) {
  return [=](Pen& pen) { pen.box(0, radius).fill(colour); };
}

Painter backdrop(Colour top, Colour bottom) {
  return [=](Pen& pen) {
    constexpr double kPitch = 80;
    pen.box(0, 0).fillDown({top, top.mixed(bottom, 0.4), bottom});
    // Rows are 40 pixels apart, and odd rows are shifted by 40, so their small stars sit between
    // the large ones. Both loops run past the box to leave no bare edge.
    for (int row = 0; row * kPitch / 2 < pen.h + kPitch; ++row) {
      for (double x = row % 2 * kPitch / 2; x < pen.w + kPitch; x += kPitch) {
        pen.star(x, row * kPitch / 2, row % 2 ? 9 : 22, row % 2 ? 3 : 12, row % 2 ? 4 : 8)
            .stroke(kGold.alpha(0.07), 1.5);
      }
    }
    pen.box(0, 0)
        .fillRound({pen.w / 2, pen.h * 0.25}, pen.h * 0.5, {kAmber.alpha(0.22), kAmber.alpha(0.06), kAmber.alpha(0)})
        .fillRound({pen.w / 2, pen.h * 0.45}, pen.h * 0.7, {kClear, kBlack.alpha(0.08), kBlack.alpha(0.55)});
  };
}

Painter panel(Colour colour, double radius) {
  return [=](Pen& pen) {
    const double trim = trimWidth(pen);
    pen.box(trim, radius).fillDown({colour.lighter(0.05), colour, colour.darker(0.35)}).strokeGold(trim);
    // The inner line keeps 8 pixels from the frame, and its radius shrinks by as much so that the
    // corners run parallel. Small panels have no room for it.
    if (pen.side() > 120) pen.box(trim + 8, std::max(radius - 8, 2.0)).stroke(kGold.alpha(0.3), 1.2);
  };
}

// Darker at the top, the reverse of a button, so that it looks sunk in.
Painter well(Colour colour, double radius) {
  return [=](Pen& pen) {
    pen.box(1.5, radius).fillDown({colour.darker(0.2), colour, colour}).stroke(kGold.alpha(0.7), 2);
  };
}

Painter button(Colour colour, double radius, double shadow) {
  return [=](Pen& pen) {
    const double trim = trimWidth(pen);
    const double margin = trim * shadow;
    // The shadow reaches exactly its spread below the path, so a margin of the same size keeps it
    // inside the box.
    pen.box(margin, radius).shadow(margin).fillDown({colour.lighter(0.22), colour, colour.darker(0.45)});
    pen.clipped([&] {
      pen.roundRect(2 * margin, 1.7 * margin, pen.w - 4 * margin, pen.h / 2 - 1.7 * margin, radius)
          .fillDown({kWhite.alpha(0.3), kWhite.alpha(0.02)});
    });
    // The box is made again because the clip for the gloss used up the path.
    pen.box(margin, radius).strokeGold(trim);
  };
}

// The radius is far too large on purpose: roundRect cuts it to half the side, which gives a
// circle.
Painter roundButton(Colour colour) { return squared(button(colour, 1000)); }

Painter avatarFrame(double maskRadius) {
  return [=](Pen& pen) {
    // Depends on the box, while the hole depends on the mask in pixels. A side of 100 and a mask
    // of 40 give radii of 48 and 41.5, a ring of 6.5.
    const double outer = pen.side() / 2 - 2;
    pen.circle(pen.w / 2, pen.h / 2, outer).fillGold().stroke(kEdge, 1.5);
    pen.circle(pen.w / 2, pen.h / 2, maskRadius + 1.5).fill(kNight);
  };
}

Painter glow(Colour colour) {
  return [=](Pen& pen) {
    cairo_save(pen.cr);
    // Under this scale the unit circle and its gradient stretch together, so the glow fills a box
    // that is not square.
    cairo_scale(pen.cr, pen.w / 2, pen.h / 2);
    pen.circle(1, 1, 1).fillRound(
        {1, 1}, 1, {colour, colour.alpha(colour.a * 0.6), colour.alpha(colour.a * 0.2), colour.alpha(0)});
    cairo_restore(pen.cr);
  };
}

Painter rays(Colour colour, int count) {
  return [=](Pen& pen) {
    const Point centre{pen.w / 2, pen.h / 2};
    const auto rim = [&](double turns) {
      return Point{centre.x + pen.w * std::cos(turns * kTurn), centre.y + pen.h * std::sin(turns * kTurn)};
    };
    // Each ray takes half of its slice: 12 rays are 15 degrees wide with gaps of 15. Their outer
    // corners lie beyond the end of the gradient, where nothing shows, so the straight ends stay
    // unseen.
    for (int ray = 0; ray < count; ++ray) {
      pen.polygon({centre, rim(1.0 * ray / count), rim((ray + 0.5) / count)})
          .fillRound(centre, pen.side() / 2, {colour, colour.alpha(colour.a * 0.45), colour.alpha(0)});
    }
  };
}

Painter ribbon(Colour colour) {
  return [=](Pen& pen) {
    const double tail = std::min(pen.h * 0.6, pen.w / 6);
    // Captures by reference, which is fine only because the painter and its mirrored copy run
    // before this function returns.
    const Painter end = [&](Pen& p) {
      p.polygon(
           {{3, p.h * 0.24}, {tail * 1.5, p.h * 0.24}, {tail * 1.5, p.h - 3}, {3, p.h - 3}, {tail * 0.45, p.h * 0.61}})
          .fill(colour.darker(0.35))
          .strokeGold(2);
    };
    (end + mirrored(end))(pen);
    // Drawn last, over the inner ends of both tails: the band starts at 0.8 of a tail, while the
    // tails reach in to 1.5.
    pen.roundRect(tail * 0.8, 3, pen.w - tail * 1.6, pen.h * 0.8, 6)
        .fillDown({colour.lighter(0.12), colour, colour.darker(0.3)})
        .strokeGold(2.5);
  };
}

Painter title(std::string text, double size) {
  return [=](Pen& box) {
    // The outline follows the smaller of text size and box height: size 34 in a tall box gives
    // about 3.8. The inset by the same amount leaves room for it.
    const double edge = std::clamp(std::min(size, box.h) / 9, 2.5, 11.0);
    inset(edge,
          [&](Pen& pen) { pen.text(text, "Noto Serif Bold", size).shadow(edge).stroke(kEdge, edge).fillGold(); })(box);
  };
}

Painter screenTitle(std::string text) { return ribbon() + at(0.13, 0.1, 0.74, 0.68, title(std::move(text), 34)); }

Painter caption(std::string text, double size, Colour colour) {
  return inset(2, [=](Pen& pen) {
    pen.text(text, "Lato Black", size);
    // Only light text gets the dark outline: kCream adds up to about 2.8, kNight to 0.3. The fill
    // comes after it and covers the inner half.
    if (colour.r + colour.g + colour.b > 1.2) pen.stroke(kNight.alpha(0.55), size / 8);
    pen.fill(colour);
  });
}

Painter icon(std::string name, Colour colour, double share) {
  return squared(scaled(share, [=](Pen& pen) {
    // Size 1000 is no real size; text shrinks the character until it fits the square.
    pen.text(iconCharacter(name), "Material Design Icons", 1000)
        .stroke(kNight.alpha(0.45), pen.side() / 12)
        .fill(colour);
  }));
}

Painter emoji(std::string character, double share) {
  return scaled(share, [=](Pen& pen) { pen.text(character, "Noto Color Emoji", 1000); });
}

Painter coin() {
  return squared([](Pen& pen) {
    const double middle = pen.w / 2;
    pen.circle(middle, middle, middle * 0.94).fillGold().stroke(rgb(0x7A4406), middle * 0.08);
    pen.circle(middle, middle, middle * 0.68)
        .fillDown({rgb(0xE39A1C), rgb(0xFAD04E)})
        .stroke(rgb(0xA8620C), middle * 0.06);
    // A five-pointed star reaches less far down than up, so its centre sits a little low to look
    // centred.
    pen.star(middle, middle * 1.04, middle * 0.5, middle * 0.22, 5).fill(rgb(0xFFF4B8));
  });
}

Painter coins(int count) {
  return [=](Pen& pen) {
    // Finds the smallest pyramid that holds the coins. Seven need four rows, which have ten
    // places; the three left over are skipped from the peak, leaving rows of three and four.
    int rows = 1;
    while (rows * (rows + 1) / 2 < count) ++rows;
    // A coin overlaps its neighbours: each further one adds 0.66 of its size to the width and each
    // further row 0.42 to the height.
    const double size = std::min(pen.w / (1 + 0.66 * (rows - 1)), pen.h / (1 + 0.42 * (rows - 1)));
    const double top = (pen.h - size * (1 + 0.42 * (rows - 1))) / 2;
    // From the peak down, so that the front rows cover those behind.
    int skipped = rows * (rows + 1) / 2 - count;
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column <= row; ++column) {
        if (skipped-- <= 0)
          pen.in((pen.w - size) / 2 + size * 0.66 * (column - row / 2.0), top + size * 0.42 * row, size, size, coin(),
                 25 * column - 15 * row);
      }
    }
  };
}

Painter die(int pips, Colour body, Colour dots) {
  // The three-by-three grid, row by row, as bits.
  static constexpr unsigned kFaces[] = {0, 0020, 0401, 0421, 0505, 0525, 0555};
  return squared([=](Pen& pen) {
    const double side = pen.w;
    pen.box(side * 0.06, side * 0.2)
        .shadow(side * 0.05)
        .fillDown({body.lighter(0.6), body, body.darker(0.22)})
        .stroke(body.darker(0.6), side * 0.02);
    for (int place = 0; place < 9; ++place) {
      // Bit 0 is the top left place and each octal digit is one row. Two pips, 0401, set bits 0
      // and 8, the top left and bottom right. Only 0 to 6 pips have an entry.
      if (!(kFaces[pips] >> place & 1)) continue;
      pen.circle(side * (0.28 + 0.22 * (place % 3)), side * (0.28 + 0.22 * (place / 3)),
                 side * (pips == 1 ? 0.12 : 0.082))
          .fillDown({dots.darker(0.4), dots.lighter(0.1)});
    }
  });
}

Painter bulb(bool lit) {
  return squared([=](Pen& pen) {
    const double middle = pen.w / 2;
    if (lit) glow(kYellow)(pen);
    // The glass takes 0.42 of the half width, which leaves the rest of the square to the glow.
    pen.circle(middle, middle, middle * 0.42);
    lit ? pen.fillRound({middle, middle}, middle * 0.42, {kWhite, kCream, kYellow})
        : pen.fillDown({kAmber.darker(0.15), kAmber.darker(0.6)}).stroke(kEdge, 1);
  });
}

Painter goldStar() {
  return squared([](Pen& pen) {
    pen.star(pen.w / 2, pen.h * 0.54, pen.w * 0.48, pen.w * 0.22, 5).stroke(kEdge, pen.w / 20).fillGold();
  });
}

// The emblem gets the whole box, not just the disc, so it must bring its own margin.
Painter medal(Painter emblem) {
  return Painter([](Pen& pen) {
           const Point middle{pen.w / 2, pen.h / 2};
           pen.circle(middle.x, middle.y, pen.side() * 0.425)
               .fillRound(middle, pen.side() / 2, {kViolet.lighter(0.4), kViolet, kIndigo})
               .strokeGold(pen.side() / 22);
         }) +
         emblem;
}

Painter pot() {
  // The coins go first, so that the rim and belly hide their lower part.
  return at(0.2, 0, 0.6, 0.44, coins(10)) + [](Pen& pen) {
    const double w = pen.w;
    const double h = pen.h;
    const auto belly = [&]() -> Pen& {
      pen.line({w * 0.74, h * 0.36}, {w * 0.26, h * 0.36});
      cairo_curve_to(pen.cr, w * -0.08, h * 0.56, w * 0.04, h * 0.98, w * 0.38, h * 0.98);
      cairo_line_to(pen.cr, w * 0.62, h * 0.98);
      cairo_curve_to(pen.cr, w * 0.96, h * 0.98, w * 1.08, h * 0.56, w * 0.74, h * 0.36);
      return pen;
    };
    // The belly is a lambda because its path is needed twice: the clip uses it up, and the outline
    // must come after the bands to cover their cut ends.
    belly()
        .fillRound({w * 0.38, h * 0.52}, w * 0.62, {rgb(0xFFE9A0), rgb(0xE8A020), rgb(0xA85A0C), rgb(0x5A2A04)})
        .clipped([&] {
          pen.roundRect(0, h * 0.6, w, h * 0.16, 0).fill(kMaroon.alpha(0.92)).strokeGold(w / 70);
          for (double x = 0.18; x < 0.9; x += 0.16)
            pen.star(w * x, h * 0.68, h * 0.055, h * 0.025, 4).fill(kGold.lighter(0.4));
        });
    belly().stroke(kEdge, w / 70);
    pen.roundRect(w * 0.16, h * 0.3, w * 0.68, h * 0.1, h).fillGold().stroke(kEdge, w / 70);
  };
}

Painter ladder() {
  return [](Pen& pen) {
    const double rail = pen.w * 0.14;
    // One rung for each 0.62 of the width, but at least three: 50 by 200 gives 200 / 31, so 6.
    const int rungs = std::max(static_cast<int>(pen.h / (pen.w * 0.62)), 3);
    const auto beam = [&](Point from, Point to, double width) {
      pen.line(from, to).stroke(kEdge, width + 2.5).stroke(rgb(0xD9962B), width).stroke(rgb(0xFFE08A), width * 0.3);
    };
    for (int rung = 0; rung < rungs; ++rung) {
      const double y = pen.h * (rung + 0.5) / rungs;
      beam({rail, y}, {pen.w - rail, y}, rail * 0.8);
    }
    // The rails come last and cover the ends of the rungs.
    for (const double x : {rail, pen.w - rail}) beam({x, rail}, {x, pen.h - rail}, rail);
  };
}

Painter token(Colour colour) {
  return [=](Pen& pen) {
    const double w = pen.w;
    const double h = pen.h;
    const auto paint = [&](Point light, double reach) {
      // Each line is centred on the outline and the next paint covers part of it. At a width of 70
      // the strokes are 10 and 5, and after the fill 2.5 of dark and 2.5 of white remain outside.
      pen.stroke(kWhite, w / 7)
          .stroke(colour.darker(0.7), w / 14)
          .fillRound(light, reach, {colour.lighter(0.7), colour, colour.darker(0.45)});
    };
    pen.line({w * 0.6, h * 0.36}, {w * 0.4, h * 0.36});
    cairo_curve_to(pen.cr, w * 0.38, h * 0.6, w * 0.2, h * 0.72, w * 0.1, h * 0.84);
    cairo_curve_to(pen.cr, w * 0.1, h * 0.98, w * 0.9, h * 0.98, w * 0.9, h * 0.84);
    cairo_curve_to(pen.cr, w * 0.8, h * 0.72, w * 0.62, h * 0.6, w * 0.6, h * 0.36);
    paint({w * 0.4, h * 0.62}, w * 0.6);
    // The head follows the body, so that it covers the neck.
    pen.circle(w / 2, w * 0.35, w * 0.27);
    paint({w * 0.42, w * 0.26}, w * 0.42);
  };
}

}  // namespace art
