#include "engine/image.h"

#include <SDL_image.h>

#include <memory>

#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/sdl_surface.h"
#include "engine/system_log.h"

namespace engine {

std::optional<Image> toImage(Surface surface) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

  const std::ptrdiff_t rowSize = std::ptrdiff_t{4} * surface->w;
  Image image{surface->w, surface->h};
  image.pixels.reserve(rowSize * surface->h);
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y, row += surface->pitch)
    image.pixels.insert(image.pixels.end(), row, row + rowSize);
  return image;
}

std::optional<Image> Image::decode(std::string_view bytes) {
  // Done once before any decoding, which may then run on several threads at once.
  [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return std::nullopt;
  // Pictures come from other players too, so the library's many other decoders stay out of reach.
  Surface surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
  SDL_RWclose(stream);
  return toImage(std::move(surface));
}

void Image::premultiply() {
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned alpha = pixels[i + 3];
    for (std::size_t channel = 0; channel < 3 && alpha != kOpaque; ++channel) {
      pixels[i + channel] = (pixels[i + channel] * alpha + 127) / kOpaque;
    }
  }
}

std::future<std::optional<Image>> makeElsewhere(std::function<std::optional<Image>()> make) {
  struct Job {
    std::function<std::optional<Image>()> make;
    std::promise<std::optional<Image>> result;
  };
  auto job = std::make_unique<Job>(Job{std::move(make), {}});
  std::future<std::optional<Image>> result = job->result.get_future();
  const auto run = [](void* data) {
    const std::unique_ptr<Job> mine(static_cast<Job*>(data));
    mine->result.set_value(mine->make());
    return 0;
  };
  if (SDL_Thread* const thread = SDL_CreateThread(run, "picture", job.get())) {
    static_cast<void>(job.release());  // the thread's now
    SDL_DetachThread(thread);
  } else {
    job->result.set_value(job->make());
  }
  return result;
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
