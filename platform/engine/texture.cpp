#include "engine/texture.h"

#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/files.h"
#include "engine/property_list.h"
#include "engine/system_log.h"

namespace engine {
namespace {

// A sheet's frames hold no picture: the picture is found, or loaded again, when a frame is asked for, so that it goes
// with the last node that shows it, as other pictures do.
struct Sheet {
  std::string picture;
  std::weak_ptr<Texture> texture;
  std::map<std::string, SpriteFrame> frames;

  TexturePtr load() {
    TexturePtr loaded = texture.lock();
    if (!loaded) texture = loaded = Texture::load(picture);
    return loaded;
  }
};

std::map<std::string, TexturePtr> textures;
std::map<std::string, Sheet> sheets;
bool decodingAhead = false;

bool hasNoTransparency(const Image& image) {
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += 4) {
    if (image.pixels[alpha] != kOpaque) return false;
  }
  return true;
}

// The numbers of a text such as "{{2,4},{60,60}}", filled up with zeros.
std::vector<double> numbersIn(const std::string& text) {
  std::vector<double> numbers;
  for (const std::string& field : base::split(text, ',')) numbers.push_back(base::toDouble(base::trim(field, "{} ")));
  numbers.resize(4);
  return numbers;
}

SpriteFrame readFrame(const std::string& name, const PropertyList& entry) {
  const auto place = numbersIn(entry["frame"].text());
  const auto offset = numbersIn(entry["offset"].text());
  const auto whole = numbersIn(entry["sourceSize"].text());
  const bool rotated = entry["rotated"].text() == "true";
  const Size part{place[2], place[3]};
  const Size size = whole[0] > 0 ? Size{whole[0], whole[1]} : part;
  return {.name = name,
          .size = size,
          .source = {{place[0], place[1]}, rotated ? Size{part.height, part.width} : part},
          .trimmed = {size.centre() - part.centre() + Vec2{offset[0], offset[1]}, part},
          .rotated = rotated};
}

struct PictureHeader {
  Size size;
  bool opaque;  // certainly; otherwise only the pixels can tell
};

// What a PNG or JPEG file tells before its pixels, if the file is whole: it has its end marker.
std::optional<PictureHeader> readHeader(std::string_view bytes) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])); };
  const auto bigEndian = [&](std::size_t at, int count) {
    unsigned value = 0;
    for (int index = 0; index < count; ++index) value = value << 8 | byte(at + index);
    return value;
  };
  using namespace std::string_view_literals;
  constexpr auto kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
  constexpr auto kPngEnd = "IEND\xae\x42\x60\x82"sv;
  if (bytes.starts_with(kPngStart) && bytes.size() > 33 && bytes.ends_with(kPngEnd)) {
    // Grey or colour without alpha, unless a transparency chunk comes before the pixels.
    constexpr unsigned kGrey = 0;
    constexpr unsigned kColour = 2;
    bool opaque = byte(25) == kGrey || byte(25) == kColour;
    for (std::size_t at = 8; opaque && at + 8 <= bytes.size() && bytes.substr(at + 4, 4) != "IDAT";) {
      opaque = bytes.substr(at + 4, 4) != "tRNS";
      at += 12 + std::size_t{bigEndian(at, 4)};
    }
    return PictureHeader{{bigEndian(16, 4), bigEndian(20, 4)}, opaque};
  }
  if (!bytes.starts_with("\xff\xd8"sv) || !bytes.ends_with("\xff\xd9"sv)) return std::nullopt;
  // The segments up to the frame header, which holds the height and then the width.
  for (std::size_t at = 2; at + 9 < bytes.size() && byte(at) == 0xff;) {
    const unsigned marker = byte(at + 1);
    const bool isFrame = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (isFrame) return PictureHeader{{bigEndian(at + 7, 2), bigEndian(at + 5, 2)}, true};
    at += 2 + bigEndian(at + 2, 2);
  }
  return std::nullopt;
}

}  // namespace

TexturePtr Texture::load(const std::string& file) {
  if (const auto cached = textures.find(file); cached != textures.end()) return cached->second;
  auto bytes = files::read(file);
  if (!bytes) return nullptr;
  TexturePtr texture;
  // A file that is whole is trusted to decode; any other is decoded now, so that a damaged one gives no texture.
  const bool isAsset = !file.starts_with('/');
  if (const std::optional<PictureHeader> header = readHeader(*bytes)) {
    // An asset that waits to be drawn is read again then; one that is decoded ahead needs its bytes at once.
    texture =
        std::make_shared<Texture>(file, header->size, isAsset && !decodingAhead ? std::nullopt : std::move(bytes));
    // So that being asked decodes it only if its pixels must tell.
    if (header->opaque) texture->m_opaque = true;
  } else if (auto image = Image::decode(*bytes)) {
    texture = std::make_shared<Texture>(file, std::move(*image));
  } else {
    systemLog(LogPriority::kError, "engine", "Cannot decode the picture " + file);
    return nullptr;
  }
  if (isAsset) textures.emplace(file, texture);
  return texture;
}

TexturePtr Texture::decode(std::string_view bytes, std::string name) {
  auto image = Image::decode(bytes);
  return image ? std::make_shared<Texture>(std::move(name), std::move(*image)) : nullptr;
}

void Texture::removeUnused() {
  std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Texture::forgetAll() { textures.clear(); }

Texture::Texture(std::string name, Image image)
    : m_name(std::move(name)),
      m_size(image.width, image.height),
      m_opaque(hasNoTransparency(image)),
      m_pixels(std::move(image)) {}

// Painted pixels are taken to have some transparency, so that nothing paints them before they are drawn.
Texture::Texture(Size size, std::function<std::optional<Image>()> paint)
    : m_size(size), m_opaque(false), m_paint(std::move(paint)) {}

Texture::Texture(std::string name, Size size, std::optional<std::string> bytes)
    : m_name(std::move(name)), m_size(size), m_premultiplied(true) {
  std::function<std::optional<Image>()> decode = [name = m_name, bytes = std::move(bytes)] {
    const std::optional<std::string> read = bytes ? std::nullopt : files::read(name);
    auto image = Image::decode(bytes ? *bytes : read.value_or(""));
    if (image) image->premultiply();
    return image;
  };
  if (decodingAhead) {
    // Shared, because a std::function must be copyable; the pixels are taken once.
    auto pixels = std::make_shared<std::future<std::optional<Image>>>(makeElsewhere(std::move(decode)));
    decode = [pixels] { return pixels->get(); };
  }
  // Logged here, on the game thread, when the picture is first needed.
  m_paint = [name = m_name, decode = std::move(decode)] {
    auto image = decode();
    if (!image) systemLog(LogPriority::kError, "engine", "Cannot decode the picture " + name);
    return image;
  };
}

bool Texture::isOpaque() {
  if (!m_opaque) {
    if (!m_pixels && m_paint) m_pixels = std::exchange(m_paint, {})();
    m_opaque = m_pixels && hasNoTransparency(*m_pixels);
  }
  return *m_opaque;
}

Image Texture::takePixels() {
  if (!m_pixels && m_paint) m_pixels = std::exchange(m_paint, {})();
  Image image = std::exchange(m_pixels, {}).value_or(Image{1, 1, {0, 0, 0, 0}});
  if (!m_premultiplied) image.premultiply();
  return image;
}

void decodePicturesAhead(bool on) { decodingAhead = on; }

Size pictureSize(const std::string& file) { return SpriteFrame::load(file).size; }

SpriteFrame SpriteFrame::whole(TexturePtr texture) {
  if (!texture) return {};
  const Rect all{{}, texture->size()};
  std::string name = texture->name();
  return {std::move(texture), std::move(name), all.size, all, all};
}

void frame_cache::addSheet(const std::string& file) {
  if (sheets.contains(file)) return;
  const auto list = PropertyList::load(file);
  if (!list) return;
  const auto folder = std::filesystem::path(file).parent_path();
  Sheet sheet{.picture = folder / (*list)["metadata"]["textureFileName"].text()};
  if (!sheet.load()) return;
  for (const auto& [name, entry] : (*list)["frames"].entries()) sheet.frames[name] = readFrame(name, entry);
  sheets.emplace(file, std::move(sheet));
}

void frame_cache::removeSheet(const std::string& file) {
  const auto sheet = sheets.extract(file);
  if (sheet) textures.erase(sheet.mapped().picture);
}

SpriteFrame frame_cache::find(const std::string& name) {
  for (auto& [file, sheet] : sheets) {
    const auto found = sheet.frames.find(name);
    if (found == sheet.frames.end()) continue;
    SpriteFrame frame = found->second;
    frame.texture = sheet.load();
    if (frame) return frame;
  }
  files::reportMissing(name);
  return {};
}

std::vector<SpriteFrame> frame_cache::range(const std::string& prefix, int first, int last, const std::string& suffix) {
  std::vector<SpriteFrame> frames;
  for (int number = first; number <= last; ++number) {
    std::string name = prefix + std::to_string(number);
    name += suffix;
    if (SpriteFrame frame = find(name)) frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace engine
