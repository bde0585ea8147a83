#include "engine/window.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/damage.h"
#include "engine/director.h"
#include "engine/renderer.h"
#include "engine/system_log.h"
#include "engine/texture.h"

namespace engine {
namespace {

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

void startVideo(bool offscreen) {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open the display");
  // Without a display SDL falls back on a driver that shows nothing.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
    throw std::runtime_error("cannot reach the display");
  }
}

void request(const GlAttributes& attributes) {
  const std::pair<SDL_GLattr, int> wanted[] = {
      {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
      {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
      {SDL_GL_CONTEXT_MINOR_VERSION, 0},
      {SDL_GL_RED_SIZE, attributes.red},
      {SDL_GL_GREEN_SIZE, attributes.green},
      {SDL_GL_BLUE_SIZE, attributes.blue},
      {SDL_GL_ALPHA_SIZE, attributes.alpha},
      {SDL_GL_DEPTH_SIZE, attributes.depth},
      {SDL_GL_STENCIL_SIZE, attributes.stencil},
  };
  for (const auto& [attribute, value] : wanted) SDL_GL_SetAttribute(attribute, value);
}

// A frame that is larger than the desktop opens in a smaller window of the same shape.
Size fitToDesktop(Size frame) {
  constexpr float kRoomForTitleBar = 0.95f;
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return frame;
  return frame * std::min({1.f, desktop.w / frame.width, desktop.h * kRoomForTitleBar / frame.height});
}

}  // namespace

Window::Window(Options options)
    : m_options(std::move(options)), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
  startVideo(m_options.offscreen);
  // The pictures of the first scene decode while the graphics driver starts.
  decodePicturesAhead(true);
}

// The graphics context ends with the window, and with it every picture that it was handed.
Window::~Window() {
  decodePicturesAhead(false);
  Texture::forgetAll();
}

void Window::open() {
  if (m_renderer) return;
  request(m_options.attributes);
  const Size size = m_options.offscreen ? frameSize() : fitToDesktop(frameSize());
  m_window.reset(SDL_CreateWindow(title().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!m_window) fail("cannot open a window");
  m_context.reset(SDL_GL_CreateContext(m_window.get()));
  if (!m_context) fail("cannot start OpenGL ES 2");
  // SDL unloads the graphics driver with the last window, and the driver does not clean up after itself: one more
  // hold keeps it for the life of the process, as if its window had never closed.
  [[maybe_unused]] static const bool driverHeld = SDL_GL_LoadLibrary(nullptr) == 0;
  if (!m_options.offscreen) SDL_GL_SetSwapInterval(1);
  m_renderer = std::make_unique<Renderer>();
  try {
    m_target = std::make_unique<FrameTarget>(viewport().size);
  } catch (const std::runtime_error& error) {
    systemLog(LogPriority::kWarning, "engine", std::string(error.what()) + "; every frame is drawn whole");
    m_drawing = Drawing::kWhole;
  }
  // What the scenes load from now on is decoded when it is first drawn.
  decodePicturesAhead(false);
}

void Window::setKeepScreenOn(bool keepOn) { keepOn ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

Rect Window::viewport() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
  const Size fitted = frameSize() * std::min(width / frameSize().width, height / frameSize().height);
  const Size size{std::round(fitted.width), std::round(fitted.height)};
  return {{std::floor((width - size.width) / 2), std::floor((height - size.height) / 2)}, size};
}

Vec2 Window::toWorld(int x, int y) const {
  int width = 0;
  int height = 0;
  int pixelsAcross = 0;
  SDL_GetWindowSize(m_window.get(), &width, &height);
  SDL_GL_GetDrawableSize(m_window.get(), &pixelsAcross, nullptr);
  const Rect shown = viewport();
  const Vec2 pixel = Vec2{x, height - y} * (static_cast<double>(pixelsAcross) / width) - shown.origin;
  return visibleSize().point(pixel.x / shown.size.width, pixel.y / shown.size.height);
}

bool Window::compose() {
  open();
  if (const Scene* const scene = director().runningScene()) m_canvas.record(*scene, visibleSize());
  m_canvas.fill(m_next);
  return m_targetIsStale || m_windowIsStale || m_next != m_shown;
}

void Window::present() {
  // A window without area, such as one that is minimised, shows nothing.
  if (viewport().isEmpty()) return;
  if (keepsFrame()) {
    showTarget(updateTarget());
  } else {
    std::swap(m_shown, m_next);
    m_renderer->draw(m_shown, visibleSize(), viewport());
  }
  // Nothing is swapped off the screen, so nothing else would make the driver do the work.
  m_options.offscreen ? glFinish() : SDL_GL_SwapWindow(m_window.get());
  letPicturesGo();
}

// A still screen draws no next frame, which would otherwise be the one to free what the pictures held in the driver.
void Window::letPicturesGo() {
  director().letPicturesGo();
  m_renderer->deleteUnused();
}

bool Window::keepsFrame() {
  const Size pixels = viewport().size;
  if (!m_target || Rect{{}, pixels}.isEmpty()) return false;
  if (m_target->size() == pixels) return true;
  try {
    m_target.reset();
    m_target = std::make_unique<FrameTarget>(pixels);
    m_targetIsStale = true;
  } catch (const std::runtime_error& error) {
    systemLog(LogPriority::kWarning, "engine", std::string(error.what()) + "; every frame is drawn whole");
    m_drawing = Drawing::kWhole;
  }
  return m_target != nullptr;
}

std::vector<Rect> Window::updateTarget() {
  const Size pixels = viewport().size;
  const Rect screen{{}, visibleSize()};
  // Cells of this size follow a turning picture closely; smaller ones would cost more passes than they spare pixels.
  constexpr float kCellPixels = 32;
  const Size cell{kCellPixels * visibleSize().width / pixels.width, kCellPixels * visibleSize().height / pixels.height};
  const bool whole = m_targetIsStale || m_drawing == Drawing::kWhole;
  std::vector<Rect> areas = whole ? std::vector{screen} : changedArea(m_shown, m_next, screen, cell);
  std::swap(m_shown, m_next);
  m_targetIsStale = false;

  m_target->bind();
  m_renderer->redraw(m_shown, visibleSize(), {{}, pixels}, areas);
  FrameTarget::unbind();
  // Holds on to no picture that the screen no longer shows.
  m_next.batches.clear();
  return areas;
}

void Window::showTarget(std::span<const Rect> areas) {
  // Only a frame that is never swapped keeps what it showed.
  const bool whole = m_windowIsStale || !m_options.offscreen;
  if (!whole && areas.empty()) return;
  if (whole) {
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  m_renderer->copy(*m_target, viewport(), visibleSize(), whole ? std::span<const Rect>() : areas);
  m_windowIsStale = false;
}

Image Window::capture() {
  compose();
  if (keepsFrame()) {
    showTarget(updateTarget());
  } else {
    m_renderer->draw(m_next, visibleSize(), viewport());
  }
  letPicturesGo();
  return Renderer::readPixels(viewport());
}

void Window::wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

bool Window::awaitEvent(Seconds limit) {
  return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(limit.count() * 1000))) != 0;
}

void Window::handleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
}

void Window::handle(const SDL_Event& event) {
  InputDispatcher& input = director().input();
  switch (event.type) {
    case SDL_QUIT:
      return director().end();
    case SDL_WINDOWEVENT:
      m_windowIsStale = true;
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) director().enterBackground();
      if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
        director().enterForeground();
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchDown(toWorld(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      return input.touchMove(toWorld(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchUp(toWorld(event.button.x, event.button.y));
      return;
    case SDL_MOUSEWHEEL:
      return input.wheel(toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_TEXTINPUT:
      input.typeText(event.text.text);
      return;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) input.editKey(Key::kBackspace);
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) input.editKey(Key::kEnter);
      return;
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE) input.keyReleased(Key::kBack);
      return;
  }
}

}  // namespace engine
