/*
 * Draws the dice as a small three-dimensional model and turns it into numbered animation frames.
 * facesOf lays out the six faces; cube turns them, keeps those that look at the player and lets
 * drawFace paint them through a cairo transform. rolling, settling and numberCoins return lists of
 * names with painters, which addBoardDice registers as sheets beside the still pictures and the
 * particles. The projection is flat: x and y go straight to the picture, with y down, and z serves
 * for visibility and light.
 */
#include <algorithm>
#include <cmath>

#include "art/catalogue.h"
#include "art/recipes.h"
#include "art/tables/board_squares.h"

// A turn: the panel, the tumbling dice and the coin that shows its number.
namespace art {
namespace {

constexpr int kDiceSide = 120;

// z points at the player.
struct Vector {
  double x, y, z;

  Vector operator+(Vector other) const { return {x + other.x, y + other.y, z + other.z}; }
  Vector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  double dot(Vector other) const { return x * other.x + y * other.y + z * other.z; }
  Vector cross(Vector o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }

  // Rodrigues' rotation. The axis may have any length but zero, since it is divided by its length
  // first. With y down, a positive turn about z looks clockwise: {1, 0, 0} turned by 0.25 about
  // {0, 0, 1} gives {0, 1, 0}.
  Vector turned(Vector about, double turns) const {
    const Vector axis = about * (1 / std::sqrt(about.dot(about)));
    const double cosine = std::cos(kTurn * turns);
    return *this * cosine + axis.cross(*this) * std::sin(kTurn * turns) + axis * (axis.dot(*this) * (1 - cosine));
  }
};

struct Face {
  int pips;
  Vector across;
  Vector down;
  // Depends on the order of the two edges: swapping them gives the opposite face, which facesOf
  // uses.
  Vector normal() const { return across.cross(down); }
};

// With `front` towards the player; opposite faces add up to seven.
std::vector<Face> facesOf(int front) {
  // Picks two neighbours from the pairs that front does not belong to. For 5 the lower number of
  // its pair is 2, so side is 3 and top is 1, and the list runs 5, 2, 3, 4, 1, 6.
  const int side = std::min(front, 7 - front) % 3 + 1;
  const int top = side % 3 + 1;
  constexpr Vector kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
  return {{front, kX, kY}, {7 - front, kY, kX}, {side, kY, kZ}, {7 - side, kZ, kY}, {top, kX, kZ}, {7 - top, kZ, kX}};
}

void drawFace(Pen& pen, int pips, double light) {
  // The three-by-three grid, row by row, as bits.
  constexpr unsigned kPips[] = {0, 0020, 0401, 0421, 0505, 0525, 0555};
  pen.roundRect(-0.95, -0.95, 1.9, 1.9, 0.42).fill(kCream.lighter(0.7).mixed(rgb(0xB08A78), 0.75 * (1 - light)));
  for (int place = 0; place < 9; ++place) {
    if (kPips[pips] >> place & 1)
      pen.circle(0.5 * (place % 3 - 1), 0.5 * (place / 3 - 1), pips == 1 ? 0.3 : 0.19).fill(pips == 1 ? kRed : kMaroon);
  }
}

// `lean` turns it from square-on, at 0, to showing three faces, at 1; `spin` then tumbles it, in whole turns.
Painter cube(int front, double lean, double spin, double lift) {
  const auto pose = [=](Vector v) {
    // The lean comes first and the spin last, so after whole turns the dice is back in its leaning
    // pose. At a lean of 1 the two angles are about 32 and 25 degrees.
    return v.turned({0, 1, 0}, -0.09 * lean).turned({1, 0, 0}, -0.07 * lean).turned({1, 0.75, 0.45}, spin);
  };
  return [=](Pen& pen) {
    const double half = pen.w * 0.27;
    const Point middle{pen.w / 2, pen.h / 2 - lift};
    // The shadow leaves out the lift, so it stays on the ground while the dice hops.
    pen.in(pen.w * 0.1, pen.h * 0.7, pen.w * 0.8, pen.h * 0.28, glow(kBlack.alpha(0.7)));

    std::vector<Face> seen;
    for (const Face& face : facesOf(front)) {
      const Face posed{face.pips, pose(face.across), pose(face.down)};
      // Drops faces seen edge-on too: they would flatten the matrix below, and cairo goes into an
      // error state on one that cannot be inverted. The faces left belong to a convex body and do
      // not cover one another, so they need no sorting.
      if (posed.normal().z > 0.02) seen.push_back(posed);
    }
    // A smaller cube, stroked wide, gives the rounded body under the faces.
    for (const auto& [colour, width] : {std::pair{rgb(0x5A3020), 0.66}, std::pair{rgb(0xD9BFA2), 0.56}}) {
      for (const Face& face : seen) {
        std::vector<Point> corners;
        for (const auto [u, v] : {Point{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
          const Vector corner = (face.normal() + face.across * u + face.down * v) * (half * 0.76);
          corners.push_back({middle.x + corner.x, middle.y + corner.y});
        }
        pen.polygon(corners).fill(colour).stroke(colour, half * width);
      }
    }
    for (const Face& face : seen) {
      const Vector normal = face.normal();
      const double side = half * 0.9;
      // Maps the face's own plane, from -1 to 1, onto the picture: across and down become its
      // axes, and the face's middle its origin.
      const cairo_matrix_t onFace{face.across.x * side, face.across.y * side,       face.down.x * side,
                                  face.down.y * side,   middle.x + normal.x * half, middle.y + normal.y * half};
      cairo_save(pen.cr);
      cairo_transform(pen.cr, &onFace);
      // The light's direction is about one long, so the product is a cosine: 0.83 for a face seen
      // square-on, and 0 for one turned away from the light.
      drawFace(pen, face.pips, std::max(0.0, normal.dot({-0.25, -0.5, 0.83})));
      cairo_restore(pen.cr);
    }
  };
}

std::vector<Frame> rolling() {
  constexpr int kFrames = 15;
  std::vector<Frame> frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    // Divides by 15 and not 14: a frame 15 would repeat frame 0, so the loop closes without a
    // doubled picture. One step is 48 degrees.
    const double turns = 2.0 * frame / kFrames;
    frames.push_back({"Dice_Rolling0_" + std::to_string(101 + frame) + ".png",
                      cube(5, 1, turns, 5 * std::abs(std::sin(kTurn * turns)))});
  }
  return frames;
}

std::vector<Frame> settling(std::initializer_list<int> values) {
  std::vector<Frame> frames;
  for (const int value : values) {
    for (int frame = 0; frame < 10; ++frame) {
      // Reaches exactly 0 in the last frame, where spin and lift vanish and the lean is 0.3, so
      // the value faces the player. The power slows the tumbling: the first step covers about 0.17
      // of a turn, the last 0.02.
      const double left = 1 - frame / 9.0;
      frames.push_back({"Dice_Rolling" + std::to_string(value) + "_" + std::to_string(101 + frame) + ".png",
                        cube(value, 0.3 + 0.7 * left, -0.95 * std::pow(left, 1.7), 6 * left * (frame % 2))});
    }
  }
  return frames;
}

// A coin that turns about its upright axis until it faces the player.
std::vector<Frame> numberCoins(std::initializer_list<int> values) {
  std::vector<Frame> frames;
  for (const int value : values) {
    const Painter face =
        Painter([](Pen& pen) {
          pen.circle(pen.w / 2, pen.h / 2, pen.w * 0.48).fillGold().stroke(rgb(0x7A4406), 3);
          pen.circle(pen.w / 2, pen.h / 2, pen.w * 0.39)
              .fillRound({pen.w / 2, pen.h * 0.35}, pen.w / 2, {kMaroon.lighter(0.2), kMaroon.darker(0.3)})
              .stroke(rgb(0x7A4406), 3);
        }) +
        scaled(0.64, title(std::to_string(value)));
    for (int frame = 1; frame <= 10; ++frame) {
      // Frame 1 is 0.19 wide, frame 9 is 0.88 and frame 10 full. In frame 7 the coin is nearly
      // edge-on at 0.06, and the floor of 0.12 keeps a visible sliver.
      const double width = std::max(0.12, std::abs(std::cos(kTurn * 0.08 * (10 - frame))));
      frames.push_back({"Numbers_Coins_" + std::to_string(value) + "_" + std::to_string(frame) + ".png", [=](Pen& pen) {
                          cairo_save(pen.cr);
                          cairo_translate(pen.cr, pen.w * (1 - width) / 2, 0);
                          cairo_scale(pen.cr, width, 1);
                          face(pen);
                          cairo_restore(pen.cr);
                        }});
    }
  }
  return frames;
}

// The dice stands a little left of the picture's middle and below it, and so does the tray.
Painter tray() {
  return [](Pen& pen) {
    const Point middle{pen.w / 2 - 8, pen.h / 2 + 6};
    pen.circle(middle.x, middle.y, 116).shadow(10).fillGold().stroke(rgb(0x4A2604), 2);
    pen.circle(middle.x, middle.y, 106)
        .fillRound(middle, 106, {kViolet.lighter(0.1), kIndigo, kIndigo.darker(0.5)})
        .stroke(rgb(0x4A2604), 2);
    pen.circle(middle.x, middle.y, 96).stroke(kGold.alpha(0.35), 1.5);
  };
}

// On a band across the tray's lower rim.
Painter hint(const std::string& text, Colour colour) {
  // The band's middle is at 0.02 + 0.45 = 0.47 of 280, about 132, which is the tray's middle.
  return at(0.02, 0.77, 0.9, 0.19, ribbon(colour) + at(0.13, 0.12, 0.74, 0.66, caption(text, 24)));
}

Painter sparkle() {
  return glow(kWhite.alpha(0.6)) + [](Pen& pen) { pen.star(16, 16, 16, 4, 4).fill(kWhite); };
}

}  // namespace

void addBoardDice(Catalogue& catalogue) {
  const std::string screen = "Dice_Screen/VynLorba_ingame_";
  // The first still picture is the rolling sheet's first frame, so going from one to the other
  // shows no jump.
  catalogue.add({
      {"Dice_Screen/Dice_Rolling0_101.png", kDiceSide, kDiceSide, rolling().front().painter},
      {screen + "dice_overlay.png", kBoardSide + 30, kBoardSide + 24,
       [](Pen& pen) {
         pen.box(1, 16).fillRound({pen.w / 2, pen.h / 2}, pen.w * 0.6,
                                  {kNight.alpha(0.85), kNight.alpha(0.5), kNight.alpha(0.22)});
       }},
      {screen + "dice_placeholder.png", 280, 280, tray()},
      {screen + "diceprofile_placeholder.png", 120, 120, avatarFrame(51)},
      {screen + "tap_text.png", 280, 280, hint("TAP TO ROLL", kGreen.darker(0.2))},
      {screen + "waitingforopponent_text.png", 280, 280, hint("Waiting for opponent", kMaroon)},
      // The bar is drawn low in both, to come out from under the tray.
      {screen + "dice_timer_placeholder.png", 252, 140, [](Pen& pen) { pen.in(2, 104, 236, 30, panel(kNight, 15)); }},
      {screen + "dice_timer_fill.png", 224, 140,
       [](Pen& pen) {
         pen.roundRect(0, 120, pen.w, 18, 9).fillDown({kYellow.lighter(0.4), kGold, kAmber.darker(0.15)});
       }},

      {"ingame_assests/threeTime6Dice.png", 68, 68, die(6)},
      {"ingame_assests/threeTime6DiceCross.png", 68, 68, icon("close", kRed, 0.8)},
      {"ingame_assests/threeTimes6Oops.png", 460, 200,
       panel(kMaroon, 36) + at(0.1, 0.1, 0.8, 0.52, title("OOPS!")) +
           at(0.1, 0.64, 0.8, 0.22, caption("Three sixes in a row", 34))},
  });

  const std::string rolls = "Dice_Screen/Dice_Roll_Animations/DiceRoll_Animation_";
  catalogue.addSheet(rolls + "0.plist", kDiceSide, kDiceSide, rolling());
  catalogue.addSheet(rolls + "1_2_3.plist", kDiceSide, kDiceSide, settling({1, 2, 3}));
  catalogue.addSheet(rolls + "4_5_6.plist", kDiceSide, kDiceSide, settling({4, 5, 6}));
  const std::string animations = "ingame_assests/Animations/";
  for (const int odd : {1, 3, 5}) {
    catalogue.addSheet(
        animations + "NumberBigToSmall_" + std::to_string(odd) + "_" + std::to_string(odd + 1) + ".plist", 160, 160,
        numberCoins({odd, odd + 1}));
  }

  // Mean speed times mean life tells how far the sparks get: 30 * 0.4 = 12 stays close, 310 * 0.7
  // = 217 bursts outwards, and 160 * 0.6 = 96 lies between.
  catalogue.addParticles({
      {.name = animations + "DiceNumberDiceHolderRotating.plist",
       .shape = sparkle(),
       .count = 70,
       .duration = 0.83,
       .life = {0.4, 0.1},
       .speed = {30, 20},
       .area = {5, 5},
       .startSize = {36, 10}},
      {.name = animations + "DiceNumberDiceHolderBack.plist",
       .shape = sparkle(),
       .count = 110,
       .duration = 0.35,
       .life = {0.7, 0.15},
       .speed = {310, 70},
       .startSize = {34, 10},
       .endSize = {14, 0},
       .spin = 120},
      {.name = animations + "BetDiceBlastBack.plist",
       .shape = sparkle(),
       .count = 70,
       .duration = 0.9,
       .life = {0.6, 0.2},
       .speed = {160, 50},
       .startSize = {32, 10},
       .spin = 120},
  });
}

}  // namespace art
