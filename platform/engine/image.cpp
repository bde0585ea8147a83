#include "engine/image.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/files.h"
#include "engine/sdl_surface.h"
#include "engine/system_log.h"

namespace engine {

std::optional<Image> toImage(const Surface& surface) {
  const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!rgba || rgba->w == 0 || rgba->h == 0) return std::nullopt;
  const std::size_t rowSize = static_cast<std::size_t>(rgba->w) * 4;
  Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(rowSize * rgba->h)};
  for (std::size_t row = 0; row < static_cast<std::size_t>(rgba->h); ++row) {
    std::memcpy(&image.pixels[row * rowSize], static_cast<const char*>(rgba->pixels) + row * rgba->pitch, rowSize);
  }
  return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // Pictures come from other players too, so the library's many other decoders stay out of reach.
  const Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                        : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                            : nullptr);
  SDL_RWclose(stream);
  return toImage(surface);
}

std::optional<Image> Image::load(const std::string& file) {
  const auto bytes = files::read(file);
  auto image = bytes ? decode(*bytes) : std::nullopt;
  if (bytes && !image) systemLog(LogPriority::kError, "engine", "Cannot decode the picture " + file);
  return image;
}

bool Image::save(const std::string& path) const {
  constexpr int kJpegQuality = 90;
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                           width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return false;
  const bool isJpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
  return (isJpeg ? IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) : IMG_SavePNG(surface.get(), path.c_str())) ==
         0;
}

}  // namespace engine
