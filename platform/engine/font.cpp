#include "engine/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <unordered_map>

#include "base/text.h"
#include "engine/files.h"
#include "engine/sdl_surface.h"
#include "engine/system_log.h"

namespace engine {
namespace {

// Glyphs are drawn larger than they are shown, so that text stays sharp when it moves, grows or meets a dense screen.
constexpr float kOversampling = 2;

constexpr const char* kSystemFace = "fonts/system/default.ttf";
constexpr const char* kDevanagariFace = "fonts/system/devanagari.ttf";

constexpr std::size_t kMeasuresKept = 1024;

bool isDevanagari(char32_t c) { return c >= 0x0900 && c <= 0x097F; }
bool isJoiner(char32_t c) { return c == 0x200C || c == 0x200D; }

}  // namespace

struct Font::Face {
  TTF_Font* font;
  // Wrapping measures a line whole before it is shaped; the shaping finds the measure here.
  mutable std::unordered_map<std::string, Size> measured;

  Size measure(const std::string& text) const {
    if (const auto known = measured.find(text); known != measured.end()) return known->second;
    int width = 0;
    int height = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, &height);
    if (measured.size() >= kMeasuresKept) measured.clear();
    return measured.try_emplace(text, width, height).first->second;
  }
};

// Faces stay open for the life of the process; a game uses a few dozen. Each reads from its file what it needs when it
// needs it, so that no face holds a copy of the whole font.
const Font::Face* Font::face(const std::string& file, int pixels) {
  static auto& faces = *new std::map<std::pair<std::string, int>, Face>;
  if (!TTF_WasInit()) TTF_Init();

  const auto [entry, isNew] = faces.try_emplace({file, pixels});
  TTF_Font*& font = entry->second.font;
  if (isNew) {
    const auto path = files::locate(file);
    if (path) font = TTF_OpenFontRW(SDL_RWFromFile(path->c_str(), "rb"), 1, pixels);
    if (path && !font) systemLog(LogPriority::kError, "engine", "Cannot read the font " + file);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    if (font && file == kDevanagariFace) TTF_SetFontScriptName(font, "Deva");
  }
  return font ? &entry->second : nullptr;
}

const Font* Font::load(const std::string& file, float size) {
  static std::map<const Face*, Font> fonts;
  const int pixels = static_cast<int>(std::clamp(size, 1.f, 500.f) * kOversampling);
  const Face* const found = face(file, pixels);
  return found ? &fonts.try_emplace(found, Font(*found, pixels)).first->second : nullptr;
}

const Font* Font::system(float size) { return load(kSystemFace, size); }

const Font::Face& Font::faceFor(char32_t character) const {
  if (character < 0x80 || TTF_GlyphIsProvided32(m_face.font, character)) return m_face;
  const Face* const other = face(isDevanagari(character) ? kDevanagariFace : kSystemFace, m_pixels);
  return other ? *other : m_face;
}

std::vector<Font::Run> Font::runs(std::u32string_view line) const {
  std::vector<Run> runs;
  for (const char32_t character : line) {
    const Face* const face = isJoiner(character) && !runs.empty() ? runs.back().face : &faceFor(character);
    if (runs.empty() || runs.back().face != face) runs.push_back({face});
    runs.back().text += base::encodeUtf8(std::u32string(1, std::max(character, U' ')));
  }
  return runs;
}

float Font::lineHeight() const { return TTF_FontHeight(m_face.font) / kOversampling; }

float Font::width(std::u32string_view line) const {
  float width = 0;
  for (const Run& run : runs(line)) width += run.face->measure(run.text).width;
  return width / kOversampling;
}

std::vector<Font::Piece> Font::shape(std::u32string_view line) const {
  const float baseline = TTF_FontHeight(m_face.font) - TTF_FontAscent(m_face.font);
  std::vector<Piece> pieces;
  float x = 0;
  for (const Run& run : runs(line)) {
    const Size size = run.face->measure(run.text);
    const Vec2 corner{x, baseline + TTF_FontAscent(run.face->font) - size.height};
    const auto paint = [run] {
      return toImage(Surface(TTF_RenderUTF8_Blended(run.face->font, run.text.c_str(), {255, 255, 255, 255})));
    };
    pieces.push_back(
        {std::make_shared<Texture>(size, paint), {corner * (1 / kOversampling), size * (1 / kOversampling)}});
    x += size.width;
  }
  return pieces;
}

}  // namespace engine
