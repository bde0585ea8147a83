#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "engine/image.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Nothing for a null surface.
std::optional<Image> toImage(Surface surface);

}  // namespace engine
