#pragma once

namespace engine {

// Bits per pixel.
struct GlAttributes {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 8;
};

// What the engine drives. All calls come on the game thread.
class Application {
 public:
  virtual ~Application() = default;

  virtual GlAttributes glAttributes() const { return {}; }
  // False ends the program.
  virtual bool onLaunched() = 0;
  virtual void onEnterBackground() {}
  virtual void onEnterForeground() {}
};

}  // namespace engine
