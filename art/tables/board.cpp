/*
 * Paints the board and what stands around it, and registers the pictures through addBoard, which
 * calls addSeats for the four colours. The ladder table drives two things: the ladder pictures
 * and, together with the snakes' courses, the discs that placeOfNumber searches to keep a square's
 * number uncovered. The grid picture itself holds no ladders. Positions from middleOf have y
 * running up, while a Pen has y running down, so squares and boardSquare turn y over when they
 * cross from one to the other.
 */
#include <algorithm>
#include <cmath>

#include "art/catalogue.h"
#include "art/recipes.h"
#include "art/tables/board_squares.h"

// The table: the grid with its frame and ladders, the tokens, the pot, the profiles and the chat.
namespace art {
namespace {

// Must stay above kIngame, which is built from it: these globals are initialised in the order of
// their definitions.
const std::string kFolder = "ingame_assests/";
const std::string kIngame = kFolder + "VynLorba_ingame_";
constexpr Colour kWood = rgb(0x8A4B1C);

// Foot and top square. The position in the list gives a ladder's picture its number, so an entry
// put in before others changes the names of those that follow.
constexpr std::pair<int, int> kLadders[] = {{7, 32},  {10, 69}, {21, 97}, {25, 53}, {37, 55},
                                            {43, 68}, {50, 89}, {58, 94}, {61, 98}, {66, 88}};

// Serves as the width of the pictures and, halved, as the radius of the obstacles, so the two
// change together.
constexpr int kLadderWidth = 22;

// Everything that lies on the grid.
std::vector<Disc> obstacles() {
  constexpr double kRadius = kLadderWidth / 2.0;
  std::vector<Disc> discs = snakeCourses();
  for (const auto& [foot, top] : kLadders) {
    const Point from = middleOf(foot);
    const Point to = middleOf(top);
    const double length = distance(from, to);
    // Discs of radius 11 stand in for the ladder's body. At steps of 2 the edge between neighbours
    // dips by less than 0.05, so they act as a straight strip. Starting half a radius in lets the
    // first disc reach just 5.5 past the foot.
    for (double along = kRadius / 2; along <= length - kRadius / 2; along += 2) {
      const double t = along / length;
      discs.push_back({{std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t) + 2}, kRadius});
    }
  }
  return discs;
}

// From the middle of its square, with y up: the first of these places that no snake or ladder covers.
Point placeOfNumber(int square) {
  // In order of preference, since the first of equally good places wins.
  constexpr Point kPlaces[] = {{-15, 17.5}, {-17, 20}, {-17, -15}, {17, 20}, {17, -15},
                               {0, 20},     {0, -15},  {-17, 2.5}, {17, 2.5}};
  // Caps the clearance, so that places with at least this much room count as equal and the order
  // of the list decides. Without the cap the roomiest place would win, and the numbers would
  // wander more from square to square.
  constexpr double kClearEnough = 0.5;
  static const std::vector<Disc> kObstacles = obstacles();
  const Point middle = middleOf(square);
  // Half the size of the printed number, with one digit or two. Three digits have no case here;
  // boardSquare places the 100 by itself.
  const Point half{square < 10 ? 5.5 : 10.5, 6.5};
  const auto scaled = [](Point place) { return Point{place.x * kBoxScale, place.y * kBoxScale}; };
  const auto clearance = [&](Point place) {
    double least = kClearEnough;
    // Measures from the number's rectangle to the disc's edge, negative where they overlap. A
    // centre 20 to the right and 3 above the middle of a two-digit number gives across 9.5 and up
    // 0; less a radius of 11 that is -1.5.
    for (const auto& [centre, radius] : kObstacles) {
      const double across = std::max(0.0, std::abs(centre.x - middle.x - scaled(place).x) - half.x);
      const double up = std::max(0.0, std::abs(centre.y - middle.y - scaled(place).y) - half.y);
      least = std::min(least, std::hypot(across, up) - radius);
    }
    return least;
  };
  // If no place is clear, this yields the one that is covered least.
  return scaled(std::ranges::max(kPlaces, {}, clearance));
}

// Calls the painter of each square in that square's box.
Painter squares(std::function<Painter(int square)> painterOf) {
  return [=](Pen& pen) {
    for (int square = 1; square <= 100; ++square) {
      const Point middle = middleOf(square);
      // The Pen wants the top left corner, so y is turned over first: a middle 30 above the
      // board's lower edge lies kBoardSide - 30 below its upper one. Half a box then leads from
      // the middle to the corner.
      pen.in(middle.x - kBoxSide / 2, kBoardSide - middle.y - kBoxSide / 2, kBoxSide, kBoxSide, painterOf(square));
    }
  };
}

Painter figure(int number, double size, Colour colour) {
  return [=](Pen& pen) { pen.text(std::to_string(number), "Lato Black", size).fill(colour); };
}

Painter boardSquare(int square) {
  constexpr Colour kTints[] = {rgb(0xF8CE86), rgb(0xF4B9A4), rgb(0xCFC0F0), rgb(0xB9DDB8), rgb(0xAFD6EA)};
  // A row of ten holds five even squares, which take the five tints once: 2, 4, 6, 8 and 10 get 1,
  // 2, 3, 4 and 0. The row term shifts this by two for the next row, so 12 gets (6 + 2) % 5 = 3
  // and not the 1 of square 2.
  const Colour colour = square == 100 ? kGold : square % 2 ? kCream : kTints[(square / 2 + (square - 1) / 10 * 2) % 5];
  const Painter tile = [=](Pen& pen) {
    pen.box(0, 0).fillDown({colour.darker(0.1), colour, colour.lighter(0.25)}).stroke(kWood.alpha(0.45), 1.2);
    pen.roundRect(0, pen.h - 5, pen.w, 5, 0).fillDown({kWood.lighter(0.35), kWood, kWood.darker(0.3)});
  };
  const Painter number = figure(square, 18, kMaroon.darker(0.35));
  if (square == 100) return tile + at(0.25, 0.42, 0.5, 0.48, pot()) + at(0.08, 0.06, 0.56, 0.3, number);
  // The place is worked out when the painter is made, not while it paints. Its y is subtracted
  // below because it runs up; 12 and 8 are half the number's box of 24 by 16.
  return tile + [=, place = placeOfNumber(square)](Pen& pen) {
    pen.in(pen.w / 2 + place.x - 12, pen.h / 2 - place.y - 8, 24, 16, number);
  };
}

Painter bettingSquare(int square) {
  return Painter([=](Pen& pen) {
           pen.box(0, 0).fill(kNight);
           pen.box(2, 8).fill(square % 2 ? kIndigo : kMaroon.darker(0.2)).stroke(kGold.alpha(0.7), 1.2);
         }) +
         inset(7, figure(square, 29, kWhite));
}

Painter frame() {
  return [](Pen& pen) {
    pen.box(2, 16).fillDown({kMaroon.lighter(0.1), kMaroon, kMaroon.darker(0.35)}).strokeGold(3);
    // Runs 1 outside a grid laid at 15, 14. As the picture is 30 wider and 24 higher than the
    // grid, that leaves 15 on both sides, 14 above and 10 below.
    pen.roundRect(14, 13, kBoardSide + 2, kBoardSide + 2, 1).strokeGold(2);
  };
}

Painter bottomPanel() {
  return [](Pen& pen) {
    pen.roundRect(-10, 4, pen.w + 20, pen.h + 10, 0).fillDown({kNight, kIndigo.darker(0.2), kNight}).strokeGold(3);
    pen.roundRect(-10, pen.h - 12, pen.w + 20, 20, 0).fillDown({kMaroon, kMaroon.darker(0.5)}).strokeGold(2);
  };
}

// Looks whole with the pot's amount on it, and without.
Painter pedestal() {
  return [](Pen& pen) {
    pen.polygon({{22, 4}, {pen.w - 22, 4}, {pen.w - 6, pen.h - 4}, {6, pen.h - 4}})
        .fillDown({kMaroon.darker(0.3), kMaroon, kMaroon.darker(0.3)});
    pen.roundRect(16, 1, pen.w - 32, 6, 3).fillGold();
    pen.roundRect(1, pen.h - 5, pen.w - 2, 5, 2).fillGold();
  };
}

Painter pillar() {
  return [](Pen& pen) { pen.roundRect(3, -10, pen.w - 6, pen.h + 20, 0).fill(kMaroon.darker(0.25)).strokeGold(2); };
}

// A pale band for the change of money, a window for the avatar, and a dark band for the money. The pale band is
// engraved, for the screens that leave it bare.
Painter profile(Colour colour) {
  return [=](Pen& pen) {
    // The bands have square corners, so they are clipped to the rounded box.
    pen.box(1.5, 9).fillDown({colour.lighter(0.3), colour, colour.darker(0.35)}).clipped([&] {
      pen.roundRect(0, 0, pen.w, 30, 0).fillDown({colour.lighter(0.72), colour.lighter(0.92), colour.lighter(0.8)});
      pen.roundRect(0, pen.h - 30, pen.w, 30, 0).fillDown({colour.darker(0.42), colour.darker(0.62)});
      // Sizes run 5, 8, 11, 8, 5, and the offsets from the middle are 0, 21 and 38, so the row
      // shrinks and closes up towards its ends.
      for (const int place : {-2, -1, 0, 1, 2}) {
        const double size = 11 - 3 * std::abs(place);
        pen.star(pen.w / 2 + place * (23 - 2 * std::abs(place)), 17, size, 0.45 * size, 5).fill(colour.alpha(0.28));
      }
    });
    // In a profile of 102 by 148 this is a square of 88, between the two bands of 30.
    pen.roundRect(7, 30, pen.w - 14, pen.h - 60, 2).fill(colour.darker(0.7));
    pen.box(1.5, 9).stroke(colour, 3);
  };
}

Painter arrow(Colour colour, bool up) {
  return [=](Pen& pen) {
    // Tip and foot trade places between 5 and pen.h - 3, so both arrows fill the same height.
    const double tip = up ? 5 : pen.h - 3;
    const double foot = up ? pen.h - 3 : 5;
    pen.polygon({{2, foot}, {pen.w / 2, tip}, {pen.w - 2, foot}}).fill(colour).stroke(colour, 2);
  };
}

Painter crown() {
  return [](Pen& pen) {
    const auto p = [&](double x, double y) { return Point{pen.w * x, pen.h * y}; };
    pen.polygon({p(0.17, 0.9), p(0.08, 0.3), p(0.32, 0.52), p(0.5, 0.16), p(0.68, 0.52), p(0.92, 0.3), p(0.83, 0.9)})
        .stroke(kNight, 4)
        .fillGold();
    for (const Point tip : {p(0.08, 0.28), p(0.5, 0.14), p(0.92, 0.28)})
      pen.circle(tip.x, tip.y, pen.w * 0.055).stroke(kNight, 2).fill(kCream);
    for (const double x : {0.3, 0.5, 0.7})
      pen.circle(pen.w * x, pen.h * 0.75, pen.w * 0.055).fill(x == 0.5 ? kRed : kBlue);
  };
}

Painter puff(int frame) {
  return [=](Pen& pen) {
    // From frame 1 to 3 the clouds grow from 0.155 to 0.205 of the width while they move out. In
    // frame 4 they shrink to 0.11, and the eighth cloud, which sits in the middle, is left out, so
    // the puff opens up.
    const double reach = pen.w * (0.04 + 0.065 * frame);
    const double radius = pen.w * (frame < 4 ? 0.13 + 0.025 * frame : 0.11);
    // The outlines of the whole group come first. The fills then cover the lines where clouds
    // overlap, and just the outer contour remains.
    for (const bool isOutline : {true, false}) {
      for (int cloud = 0; cloud < (frame < 4 ? 8 : 7); ++cloud) {
        const double out = cloud < 7 ? reach : 0;
        pen.circle(pen.w / 2 + out * std::sin(kTurn * cloud / 7 + frame),
                   pen.h * 0.6 + 0.8 * out * std::cos(kTurn * cloud / 7 + frame), radius);
        isOutline ? pen.stroke(kViolet.darker(0.3), 4) : pen.fillDown({kWhite, kViolet.lighter(0.72)});
      }
    }
  };
}

// As wide as the bubble, so that mirroring it moves the tail to the other side.
Painter chatTail(Colour colour) {
  return [=](Pen& pen) {
    pen.polygon({{pen.w * 0.52, 0}, {pen.w * 0.72, 0}, {pen.w * 0.72, 5}, {pen.w * 0.52, pen.h - 2}, {pen.w * 0.55, 5}})
        .fill(colour);
    pen.line({pen.w * 0.72, 5}, {pen.w * 0.52, pen.h - 2}).stroke(kCream, 2);
    pen.line({pen.w * 0.55, 5}, {pen.w * 0.52, pen.h - 2}).stroke(kCream, 2);
  };
}

// Open to the left. What stands on it is laid out left of its middle, so its right end stays clear.
Painter sidePanel() {
  return [](Pen& pen) {
    pen.roundRect(-40, 8, pen.w * 0.88 + 40, pen.h - 16, 30).shadow(6).fillDown({kIndigo, kNight}).strokeGold(5);
    pen.roundRect(pen.w * 0.84, pen.h * 0.42, 6, pen.h * 0.16, 3).fill(kGold.alpha(0.6));
  };
}

void addSeats(Catalogue& catalogue) {
  struct Seat {
    std::string name;
    std::string capitalised;
    Colour colour;
  };
  for (const auto& [name, capitalised, colour] : {Seat{"blue", "Blue", kBlue}, Seat{"green", "Green", kGreen},
                                                  Seat{"red", "Red", kRed}, Seat{"yellow", "Yellow", kYellow}}) {
    const Colour bubble = colour.darker(0.45);
    catalogue.add({
        {kFolder + "Goti/VynLorba_ingame_" + name + "_goti.png", 36, 50, token(colour)},
        {kIngame + "profile_" + name + ".png", 102, 148, profile(colour), kWithPressed},
        {kFolder + "Chat_Layer/VynLorba_chatbubble_" + name + ".png", 132, 42,
         [bubble](Pen& pen) { pen.box(1.5, 12).fill(bubble).stroke(kCream, 2); }},
        {kFolder + "Chat_Layer/VynLorba_chatbubble_" + name + "tail.png", 137, 22, chatTail(bubble)},
        {kFolder + "Turn_Timer/VynLorba_ingame_" + name + "timer.png", 76, 76,
         [colour](Pen& pen) { pen.box(3, 6).stroke(colour.lighter(0.3), 6); }},
        // The avatar's holder hangs from its top, a little right of the middle.
        {kFolder + "SnakeBiteInfinite/VynLorba_gameover_snakebite_" + name + ".png", 144, 134,
         at(0.07, 0, 0.93, 1, [colour](Pen& pen) { pen.box(2, 12).fill(colour).strokeGold(2); })},
    });
    catalogue.addParticles({{.name = kFolder + "Animations/ladder_climb_" + capitalised + ".plist",
                             .shape = [](Pen& pen) { pen.star(16, 16, 15, 6, 4).fill(kWhite); },
                             .count = 50,
                             .life = {0.55, 0.2},
                             .speed = {35, 20},
                             .area = {8, 4},
                             .startSize = {24, 8},
                             .spin = 180,
                             .startColour = colour,
                             .endColour = colour.lighter(0.5).alpha(0),
                             .additive = false}});
  }
}

}  // namespace

void addBoard(Catalogue& catalogue) {
  catalogue.add({
      {kIngame + "grid.png", kBoardSide, kBoardSide, squares(boardSquare)},
      {kFolder + "VynLorba_newbettingboard.png", kBoardSide, kBoardSide, squares(bettingSquare)},
      {kIngame + "grid_placeholder.png", kBoardSide + 30, kBoardSide + 24, frame()},
      {kIngame + "bottom_panel.png", 640, 180, bottomPanel()},
      {kIngame + "blankSpace_covering_line.png", 14, 420, pillar()},
      {kIngame + "back_button.png", 80, 80, inset(5, roundButton(kMaroon) + icon("menu", kCream, 0.44)), kWithPressed},
      {kIngame + "lorba.png", 124, 112, pot()},
      {kIngame + "lorba_placeholder.png", 184, 150,
       at(0, 0, 1, 0.9, glow(kAmber.alpha(0.6))) + at(0, 0.66, 1, 0.34, pedestal())},
      {"Win_Screen/VynLorba_win_lorba.png", 260, 230, pot()},

      {kIngame + "profilepic_placeholder.png", 86, 86, flat(kNight)},
      {kFolder + "VynLorba_profile_pic_placeholder_inactive.png", 102, 148,
       faded(0.55, well(kNight, 9) + icon("account", kSlate, 0.55))},
      {kIngame + "profilepic_increase_amount_arrow.png", 16, 18, arrow(rgb(0x308A01), true)},
      {kFolder + "VynLorba_sessionstats_decrease_amount_arrow.png", 16, 18, arrow(kRed, false)},
      {kFolder + "crown.png", 60, 50, crown()},
      {kFolder + "VynLorba_goti_glow.png", 96, 96, glow(kWhite) + glow(kWhite.alpha(0.6))},

      {kIngame + "chat_button.png", 56, 56, roundButton(kGreen.darker(0.15)) + icon("message-text", kCream, 0.44),
       kWithPressed},
      {kFolder + "Chat_Layer/VynLorba_chat_placeholder.png", 420, 700, sidePanel()},
      {kFolder + "Chat_Layer/VynLorba_chat_title.png", 240, 76, screenTitle("CHAT")},
      {"game_play_screen/Vyn_ingame_chat_bubble_right.png", 100, 64,
       [](Pen& pen) {
         // The body ends at pen.h - 12 and the tail begins at pen.h - 14, so they overlap by 2 and
         // no seam shows.
         pen.roundRect(2, 2, pen.w - 4, pen.h - 14, 10).fill(kCream);
         pen.polygon({{12, pen.h - 14}, {28, pen.h - 14}, {8, pen.h - 1}}).fill(kCream);
       }},
  });
  addSeats(catalogue);

  // Each is as long as the way from its foot to its top.
  int number = 0;
  for (const auto& [foot, top] : kLadders) {
    const int length = std::lround(distance(middleOf(foot), middleOf(top)));
    // Numbers start at one: {7, 32} gives ladder_1 and {66, 88} gives ladder_10.
    catalogue.add(
        Picture{"Ladders/VynLorba_ingame_ladder_" + std::to_string(++number) + ".png", kLadderWidth, length, ladder()});
  }
  for (int frame = 1; frame <= 4; ++frame) {
    catalogue.add(Picture{"Poof/poof" + std::to_string(frame), 84, 76, puff(frame)});
  }
}

}  // namespace art
