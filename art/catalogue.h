#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art/pen.h"

namespace art {

enum Twins : unsigned { kAlone = 0, kWithPressed = 1, kWithDisabled = 2 };

struct Picture {
  std::string name;
  int width;
  int height;
  Painter painter;
  unsigned twins = kAlone;
};

struct Frame {
  std::string name;
  Painter painter;  // empty: the frame before it, once more
};

// A value, and how far to either side of it a particle may fall.
struct Spread {
  double mean = 0;
  double variance = 0;
};

struct Particles {
  std::string name;
  Painter shape;  // white, 32 pixels square
  int count = 60;
  double duration = -1;  // of the emission; negative: without end
  Spread life{1, 0.3};
  Spread angle{90, 180};  // counter-clockwise from the right
  Spread speed{100, 40};
  Point area;     // how far from the emitter a particle may be born
  Point gravity;  // y points up, as in the game
  Spread startSize{24, 8};
  Spread endSize{6, 0};
  double spin = 0;  // the most degrees in a life, either way
  Colour startColour = kYellow;
  Colour endColour = kAmber.alpha(0);
  double colourVariance = 0;
  bool additive = true;
};

// Collects what is to be made, then makes it. Throws std::runtime_error for a name that is given twice.
class Catalogue {
 public:
  void add(const std::vector<Picture>& pictures);
  void add(const Picture& picture);
  // A property list, and beside it one picture that holds all the frames.
  void addSheet(const std::string& name, int frameWidth, int frameHeight, std::vector<Frame> frames);
  void addParticles(const std::vector<Particles>& systems);
  void addFile(const std::string& name, std::string bytes);
  void addCopy(const std::string& name, const std::filesystem::path& source);

  void write(const std::filesystem::path& folder) const;

 private:
  using Maker = std::function<void(const std::filesystem::path&)>;
  void addMaker(const std::string& name, Maker maker);

  std::map<std::string, Maker> m_makers;
};

// The tables.
void addFonts(Catalogue& catalogue);
void addSounds(Catalogue& catalogue);
void addCommon(Catalogue& catalogue);
void addDialogs(Catalogue& catalogue);
void addLobby(Catalogue& catalogue);
void addLobbyOverlays(Catalogue& catalogue);
void addTutorialSlides(Catalogue& catalogue);
void addBoard(Catalogue& catalogue);
void addBoardDice(Catalogue& catalogue);
void addBoardSnakes(Catalogue& catalogue);
void addBoardEvents(Catalogue& catalogue);
void addBetting(Catalogue& catalogue);
void addTools(Catalogue& catalogue);

}  // namespace art
