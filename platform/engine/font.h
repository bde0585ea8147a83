#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace engine {

// A typeface at one size; for the game thread. Characters that it lacks come from the system's typefaces.
class Font {
 public:
  // A stretch of one line, in one typeface.
  struct Piece {
    TexturePtr texture;  // white
    Rect rect;           // from the line's lower-left corner
  };

  // Null if the asset is missing or damaged.
  static const Font* load(const std::string& file, float size);
  // Null only if the system's typeface is not installed.
  static const Font* system(float size);

  float lineHeight() const;
  float width(std::u32string_view line) const;
  std::vector<Piece> shape(std::u32string_view line) const;

 private:
  struct Face;
  struct Run {
    const Face* face;
    std::string text;
  };

  Font(const Face& face, int pixels) : m_face(face), m_pixels(pixels) {}
  static const Face* face(const std::string& file, int pixels);
  const Face& faceFor(char32_t character) const;
  std::vector<Run> runs(std::u32string_view line) const;

  const Face& m_face;
  int m_pixels;
};

}  // namespace engine
