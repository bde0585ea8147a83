#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/image.h"

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

// A picture that nodes can share; for the game thread. A picture file is decoded when it is first drawn, and its pixels
// then move to the renderer.
class Texture {
 public:
  // An asset, which is cached, or an absolute path, which is read anew. Null if it is missing or damaged.
  static TexturePtr load(const std::string& file);
  static TexturePtr decode(std::string_view bytes, std::string name = "downloaded");
  // Forgets the cached textures that nothing uses.
  static void removeUnused();
  // Forgets every cached texture, once the graphics context that they were handed to has ended: a picture loaded after
  // that is a new texture, handed to the next context.
  static void forgetAll();

  Texture(std::string name, Image image);
  // For pixels that are costly to make and may never be needed.
  Texture(Size size, std::function<std::optional<Image>()> paint);
  // A picture file, whose header gave the size; decoded when it is first needed, or on a worker thread from the start
  // while pictures are decoded ahead. Without its bytes, the asset of that name is read again then: a picture may wait
  // long to be drawn, and its file would cost memory all that time.
  Texture(std::string name, Size size, std::optional<std::string> bytes);

  const std::string& name() const { return m_name; }
  Size size() const { return m_size; }
  // Decodes a picture file that has not been drawn yet.
  bool isOpaque();

 private:
  friend class Renderer;

  // Once, premultiplied; a picture that cannot be made is clear.
  Image takePixels();

  std::string m_name;
  Size m_size;
  std::optional<bool> m_opaque;
  std::function<std::optional<Image>()> m_paint;
  std::optional<Image> m_pixels;  // made, and not yet drawn
  bool m_premultiplied = false;   // as a picture file's pixels are once decoded
  std::shared_ptr<const unsigned> m_uploaded;
};

// While on, a picture file starts decoding on a worker thread as soon as it is loaded. That is for the first screen,
// whose pictures are all drawn at once, while the window is still opening. Otherwise a picture is decoded when it is
// first drawn, so that one that is never shown costs no memory.
void decodePicturesAhead(bool on);

// A picture's size; zero if it is missing.
Size pictureSize(const std::string& file);

// A whole texture or a part of a sheet.
struct SpriteFrame {
  TexturePtr texture;  // null for the empty frame
  std::string name;
  Size size;
  Rect source;           // in the texture's pixels, from its top left
  Rect trimmed;          // where that part lies within `size`
  bool rotated = false;  // stored a quarter turn clockwise

  static SpriteFrame whole(TexturePtr texture);
  // Empty if the picture is missing.
  static SpriteFrame load(const std::string& file) { return whole(Texture::load(file)); }
  explicit operator bool() const { return texture != nullptr; }
};

// The frames of the loaded sheets, by name.
namespace frame_cache {

// A sheet is an XML property list beside its picture. Loading one again does nothing.
void addSheet(const std::string& file);
void removeSheet(const std::string& file);
// Empty, and reported as missing, if no loaded sheet has it.
SpriteFrame find(const std::string& name);
// Those of the frames prefix + first + suffix ... prefix + last + suffix that exist.
std::vector<SpriteFrame> range(const std::string& prefix, int first, int last, const std::string& suffix = ".png");

}  // namespace frame_cache
}  // namespace engine
