#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/canvas.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

// Shows the director's scene and passes the mouse and the keyboard on to it. A process can have one, once.
class Window {
 public:
  struct Options {
    std::string title;
    Size frameSize;
    // Needs no display and takes no input.
    bool offscreen = false;
    GlAttributes attributes;
  };

  // Throws std::runtime_error, with a line for the user, if there is no display or no OpenGL ES.
  explicit Window(Options options);
  ~Window();

  const std::string& title() const { return m_options.title; }
  Size frameSize() const { return m_options.frameSize; }
  void setKeepScreenOn(bool keepOn);

  // Works out the next picture. False if it is the one on the screen, which then needs no present().
  bool compose();
  void present();
  Image capture();

  // Waits for input or for wake(). False if the limit came first.
  bool awaitEvent(Seconds limit);
  void handleEvents();
  // Callable from any thread.
  static void wake();

 private:
  Rect viewport() const;
  Vec2 toWorld(int x, int y) const;
  void handle(const SDL_Event& event);

  Options m_options;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
  std::unique_ptr<Renderer> m_renderer;
  Canvas m_canvas;
  DrawList m_shown;
  DrawList m_next;
  bool m_damaged = true;
};

}  // namespace engine
