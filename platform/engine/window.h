#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/canvas.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class FrameTarget;
class Renderer;

// How a frame that changed is drawn into the kept frame: over the last one, only where it changed, or whole. Both give
// the same pixels.
enum class Drawing { kChanges, kWhole };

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

  // Throws std::runtime_error, with a line for the user, if there is no display. The window itself opens for the first
  // frame, so that the first scene can be set up while the graphics driver starts.
  explicit Window(Options options);
  ~Window();

  const std::string& title() const { return m_options.title; }
  Size frameSize() const { return m_options.frameSize; }
  void setKeepScreenOn(bool keepOn);

  // Works out the next picture. False if it is the one on the screen, which then needs no present(). The first call
  // opens the window, and throws std::runtime_error, with a line for the user, if there is no OpenGL ES.
  bool compose();
  void present();
  // The next picture, drawn as present() would draw it.
  Image capture();

  Drawing drawing() const { return m_drawing; }
  // A driver that cannot keep a frame has every frame drawn whole, straight into the window.
  void setDrawing(Drawing drawing) { m_drawing = m_renderer && !m_target ? Drawing::kWhole : drawing; }

  // Waits for input or for wake(). False if the limit came first.
  bool awaitEvent(Seconds limit);
  void handleEvents();
  // Callable from any thread.
  static void wake();

 private:
  void open();
  Rect viewport() const;
  Vec2 toWorld(int x, int y) const;
  void handle(const SDL_Event& event);
  // Whether there is a kept frame, of the viewport's size.
  bool keepsFrame();
  // Brings the kept frame up to the next picture; gives the areas that it drew again.
  std::vector<Rect> updateTarget();
  void showTarget(std::span<const Rect> areas);
  void letPicturesGo();

  Options m_options;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
  std::unique_ptr<Renderer> m_renderer;
  std::unique_ptr<FrameTarget> m_target;
  Canvas m_canvas;
  DrawList m_shown;  // what the target holds; what the window shows if there is none
  DrawList m_next;
  Drawing m_drawing = Drawing::kChanges;
  bool m_targetIsStale = true;
  bool m_windowIsStale = true;
};

}  // namespace engine
