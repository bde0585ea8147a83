#include "engine/texture.h"

#include <algorithm>
#include <map>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/files.h"
#include "engine/property_list.h"

namespace engine {
namespace {

using Sheet = std::map<std::string, SpriteFrame>;

std::map<std::string, TexturePtr> textures;
std::map<std::string, Sheet> sheets;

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

SpriteFrame readFrame(const std::string& name, const PropertyList& entry, TexturePtr texture) {
  const auto place = numbersIn(entry["frame"].text());
  const auto offset = numbersIn(entry["offset"].text());
  const auto whole = numbersIn(entry["sourceSize"].text());
  const bool rotated = entry["rotated"].text() == "true";
  const Size part{place[2], place[3]};
  const Size size = whole[0] > 0 ? Size{whole[0], whole[1]} : part;
  return {.texture = std::move(texture),
          .name = name,
          .size = size,
          .source = {{place[0], place[1]}, rotated ? Size{part.height, part.width} : part},
          .trimmed = {size.centre() - part.centre() + Vec2{offset[0], offset[1]}, part},
          .rotated = rotated};
}

}  // namespace

TexturePtr Texture::load(const std::string& file) {
  if (const auto cached = textures.find(file); cached != textures.end()) return cached->second;
  auto image = Image::load(file);
  if (!image) return nullptr;
  auto texture = std::make_shared<Texture>(file, std::move(*image));
  if (!file.starts_with('/')) textures.emplace(file, texture);
  return texture;
}

TexturePtr Texture::decode(std::string_view bytes, std::string name) {
  auto image = Image::decode(bytes);
  return image ? std::make_shared<Texture>(std::move(name), std::move(*image)) : nullptr;
}

void Texture::removeUnused() {
  std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

Texture::Texture(std::string name, Image image)
    : m_name(std::move(name)), m_size(image.width, image.height), m_opaque(hasNoTransparency(image)) {
  m_takePixels = [image = std::move(image)]() mutable { return std::optional(std::move(image)); };
}

Texture::Texture(Size size, std::function<std::optional<Image>()> paint)
    : m_size(size), m_takePixels(std::move(paint)) {}

Size pictureSize(const std::string& file) { return SpriteFrame::load(file).size; }

SpriteFrame SpriteFrame::whole(TexturePtr texture) {
  if (!texture) return {};
  const Rect all{{}, texture->size()};
  return {texture, texture->name(), all.size, all, all};
}

void frame_cache::addSheet(const std::string& file) {
  if (sheets.contains(file)) return;
  const auto list = PropertyList::load(file);
  if (!list) return;
  const auto folder = std::filesystem::path(file).parent_path();
  const TexturePtr texture = Texture::load(folder / (*list)["metadata"]["textureFileName"].text());
  if (!texture) return;
  for (const auto& [name, entry] : (*list)["frames"].entries()) sheets[file][name] = readFrame(name, entry, texture);
}

void frame_cache::removeSheet(const std::string& file) {
  const auto sheet = sheets.extract(file);
  if (sheet) textures.erase(sheet.mapped().begin()->second.texture->name());
}

SpriteFrame frame_cache::find(const std::string& name) {
  for (const auto& [file, sheet] : sheets) {
    if (const auto found = sheet.find(name); found != sheet.end()) return found->second;
  }
  files::reportMissing(name);
  return {};
}

std::vector<SpriteFrame> frame_cache::range(const std::string& prefix, int first, int last, const std::string& suffix) {
  std::vector<SpriteFrame> frames;
  for (int number = first; number <= last; ++number) {
    if (SpriteFrame frame = find(prefix + std::to_string(number) + suffix)) frames.push_back(std::move(frame));
  }
  return frames;
}

}  // namespace engine
