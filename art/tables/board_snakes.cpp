#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "art/catalogue.h"
#include "art/recipes.h"
#include "art/tables/board_squares.h"

// The six snakes: for each a skin, and a spine that winds from the tail's square to the head's.
namespace art {
namespace {

struct Snake {
  std::string name;
  int head;
  int tail;
  int idleFrames;
  int frames;  // The rest are the bite.
  double waves;
  double swing;  // In points; its sign is the side of the first bend.
  double bow;    // How far the whole body arches to its left, in points.
  Colour body;
  Colour markings;
};

constexpr double kPointsPerUnit = 110;
constexpr double kWidth = 38 * kBoxScale;
constexpr double kPixelsPerPoint = 2;
constexpr int kJoints = 72;
// The tongue's tip lies this far beyond the middle of the head's square.
constexpr double kOvershoot = 20 * kBoxScale;

// The courses are chosen to leave room for a number in every square.
const Snake kSnakes[] = {
    {"VYN_Snake_Zub_99_to_12", 99, 12, 30, 85, 2.55, 22, 11, rgb(0x1E9E48), kYellow},
    {"VYN_Snake_Zub_52_16", 52, 16, 40, 95, 3.15, -15, 33, rgb(0xD8352C), kGold},
    {"VYN_Snake_Zub_62 to 22", 62, 22, 25, 80, 1.65, -23, -12, rgb(0x7A45D0), rgb(0xFFB3E0)},
    {"VYN_Snake_Zub_57_to_26", 57, 26, 44, 99, 1.4, -14, 24, rgb(0x2379DC), rgb(0xB8F0FF)},
    {"VYN_Snake_Zub_91_to_51", 91, 51, 40, 95, 2.15, 16, 19, rgb(0xD63C94), kCream},
    {"VYN_Snake_Zub_41_to_24", 41, 24, 40, 95, 1.25, 19, 9, rgb(0x14A0A0), kYellow},
};

// A fine line from the tail, which is the origin, to the tongue. `phase` goes round once in an idle loop.
std::vector<Point> spine(const Snake& snake, double phase, double lunge) {
  constexpr int kSteps = 400;
  const Point tail = middleOf(snake.tail);
  const Point head = middleOf(snake.head);
  const double span = distance(head, tail);
  const Point along{(head.x - tail.x) / span, (head.y - tail.y) / span};
  const double length = span + kOvershoot + lunge;

  std::vector<Point> points;
  for (int step = 0; step <= kSteps; ++step) {
    const double t = 1.0 * step / kSteps;
    const double toTongue = (1 - t) * length;
    // The tail's tip stays on its square, and the head lies straight.
    const double ease = std::clamp((toTongue - 25) / 60, 0.0, 1.0);
    const double freedom = std::min(1.0, t * 7) * ease * ease * (3 - 2 * ease);
    const double bend = kBoxScale * (snake.swing * std::sin(kTurn * snake.waves * t + 0.22 * std::sin(phase + 4 * t)) +
                                     snake.bow * std::sin(kTurn / 2 * t));
    const double aside = freedom * bend + 2 * (1 - ease) * std::cos(phase);
    points.push_back({along.x * t * length - along.y * aside, along.y * t * length + along.x * aside});
  }
  return points;
}

std::vector<double> distancesAlong(const std::vector<Point>& line) {
  std::vector<double> distances{0};
  for (std::size_t i = 1; i < line.size(); ++i) distances.push_back(distances.back() + distance(line[i], line[i - 1]));
  return distances;
}

// Evenly spaced, so that the skin is stretched nowhere.
void writeJoints(std::ostream& out, const std::vector<Point>& line) {
  const std::vector<double> distances = distancesAlong(line);
  std::size_t next = 1;
  for (int joint = 0; joint < kJoints; ++joint) {
    const double wanted = distances.back() * joint / (kJoints - 1);
    while (next + 1 < line.size() && distances[next] < wanted) ++next;
    const double share = (wanted - distances[next - 1]) / (distances[next] - distances[next - 1]);
    out << std::lerp(line[next - 1].x, line[next].x, share) / kPointsPerUnit << ' '
        << std::lerp(line[next - 1].y, line[next].y, share) / kPointsPerUnit << ' ';
  }
  out << '\n';
}

std::string model(const Snake& snake) {
  std::ostringstream out;
  out << "lorba-model 1\n"
      << std::quoted(snake.name + ".png") << ' ' << kWidth / kPointsPerUnit << ' ' << snake.frames << ' ' << kJoints
      << '\n'
      << std::fixed << std::setprecision(4);
  for (int frame = 0; frame < snake.frames; ++frame) {
    // The last idle pose is the first again.
    const double phase = kTurn * frame / (snake.idleFrames - 1);
    const double bite = std::max(0.0, (frame + 1.0 - snake.idleFrames) / (snake.frames - snake.idleFrames));
    writeJoints(out, spine(snake, phase, -14 * std::sin(kTurn * bite)));
  }
  return out.str();
}

void drawBody(Pen& pen, const Snake& snake, double neck) {
  const double middle = pen.h / 2;
  const auto girth = [&](double x) {
    return 1.5 + 17 * std::sqrt(std::min(1.0, x / (0.45 * neck))) - 5 * std::clamp((x - neck + 70) / 70, 0.0, 1.0);
  };
  std::vector<Point> outline;
  for (double x = 3; x < neck + 12; x += 4) {
    outline.insert(outline.begin(), {x, middle - girth(x - 3)});
    outline.push_back({x, middle + girth(x - 3)});
  }

  pen.polygon(outline).stroke(snake.body.darker(0.8), 5).fill(snake.body).clipped([&] {
    for (double x = neck - 22; x > 0; x -= 38) {
      const double half = girth(x) * 0.72;
      pen.polygon({{x - 15, middle}, {x, middle - half}, {x + 15, middle}, {x, middle + half}})
          .fill(snake.markings)
          .stroke(snake.body.darker(0.55), 2.5);
      for (const int side : {-1, 1})
        pen.circle(x - 19, middle + side * girth(x) * 0.75, 3.5).fill(snake.body.darker(0.55));
    }
    // Round: dark towards both edges, with a gleam along the back.
    for (const double width : {6, 11, 17}) pen.polygon(outline).stroke(kNight.alpha(0.14), width);
    pen.line({20, middle - 4}, {neck, middle - 4}).stroke(kWhite.alpha(0.14), 8).stroke(kWhite.alpha(0.18), 3);
  });
}

void drawHead(Pen& pen, const Snake& snake, double neck) {
  const double middle = pen.h / 2;
  const double nose = neck + 70;
  pen.line({nose - 4, middle}, {nose + 13, middle}).stroke(kRed.darker(0.15), 4);
  for (const int side : {-1, 1})
    pen.line({nose + 13, middle}, {nose + 24, middle + side * 7}).stroke(kRed.darker(0.15), 3);

  pen.line({neck - 1, middle}, {neck, middle - 12});
  cairo_curve_to(pen.cr, neck + 10, middle - 42, nose - 22, middle - 26, nose - 4, middle - 11);
  cairo_curve_to(pen.cr, nose + 2, middle - 5, nose + 2, middle + 5, nose - 4, middle + 11);
  cairo_curve_to(pen.cr, nose - 22, middle + 26, neck + 10, middle + 42, neck, middle + 12);
  pen.stroke(snake.body.darker(0.8), 5)
      .fillRound({neck + 28, middle - 3}, 42, {snake.body.lighter(0.35), snake.body, snake.body.darker(0.4)});
  pen.polygon({{neck + 4, middle}, {neck + 16, middle - 8}, {neck + 32, middle}, {neck + 16, middle + 8}})
      .fill(snake.markings);
  for (const int side : {-1, 1}) {
    pen.ellipse(neck + 38, middle + side * 15, 10, 8.5).fill(kCream).stroke(kNight, 2.5);
    pen.ellipse(neck + 40, middle + side * 15, 6, 4).fill(kNight);
    pen.circle(nose - 9, middle + side * 5, 1.8).fill(kNight);
  }
}

// Half the skin's width, in points, at that share of the way from the tail and that far from the tongue's tip.
double halfWidth(double share, double toTongue) {
  constexpr double kTongue = 14, kSnout = 24, kHead = 44;
  if (toTongue < kHead) return toTongue < kTongue ? 3 : toTongue < kSnout ? 8 : 13;
  return 2 + 8 * std::sqrt(std::min(1.0, share / 0.4));
}

// From the tail on the left to the tongue on the right.
Painter skin(const Snake& snake) {
  return [=](Pen& pen) {
    const double neck = pen.w - 98;
    drawBody(pen, snake, neck);
    drawHead(pen, snake, neck);
  };
}

}  // namespace

std::vector<Disc> snakeCourses() {
  std::vector<Disc> discs;
  for (const Snake& snake : kSnakes) {
    const Point tail = middleOf(snake.tail);
    for (const double turns : {0.0, 0.25, 0.5, 0.75}) {
      const std::vector<Point> line = spine(snake, kTurn * turns, 0);
      for (std::size_t step = 0; step < line.size(); step += 4) {
        discs.push_back({{tail.x + line[step].x, tail.y + line[step].y},
                         halfWidth(1.0 * step / line.size(), distance(line[step], line.back()))});
      }
    }
  }
  return discs;
}

void addBoardSnakes(Catalogue& catalogue) {
  for (const Snake& snake : kSnakes) {
    const double length = distancesAlong(spine(snake, 0, 0)).back();
    catalogue.add(Picture{"snakes_3d/" + snake.name + ".png", static_cast<int>(length * kPixelsPerPoint),
                          static_cast<int>(kWidth * kPixelsPerPoint), skin(snake)});
    catalogue.addFile("snakes_3d/" + snake.name + ".c3b", model(snake));
  }
}

}  // namespace art
