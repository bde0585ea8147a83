/*
 * Runs the engine frame by frame: update() steps the scene's actions and timers, drains the posted
 * work, swaps scenes and then destroys the discarded nodes. A scene given to replaceScene() waits
 * as the next one until changeScene() takes it. Ending goes through two flags: end() only asks for
 * it, and update() answers with shutDown(), which marks the director as ended so that later
 * updates do nothing.
 */
#include "engine/director.h"

#include <utility>

#include "engine/audio.h"
#include "engine/events.h"
#include "engine/game_thread.h"
#include "engine/memory.h"
#include "engine/settings.h"
#include "engine/system_log.h"
#include "engine/texture.h"
#include "engine/window.h"

namespace engine {
namespace {

void flushStores() {
  settings().flush();
  protectedStore().flush();
}

}  // namespace

namespace {

// Never destroyed by the end of the process: shutDown() ends what has to end, while the game's singletons are still
// there.
std::unique_ptr<Director>& directorSlot() {
  static auto& slot = *new std::unique_ptr<Director>;
  return slot;
}

}  // namespace

Director& director() {
  if (!directorSlot()) directorSlot().reset(new Director);  // NOLINT(cppcoreguidelines-owning-memory): private
  return *directorSlot();
}

void resetDirector() {
  if (!directorSlot()) return;
  // The slot still holds the director here, so exit handlers that call director() get this one and
  // do not create another.
  directorSlot()->shutDown();
  directorSlot().reset();
}

Director::Director() { m_timers.enter(); }

// Defined here because the header only declares Window, and destroying m_window needs the complete
// type.
Director::~Director() = default;

void Director::createView(std::string name, Size frameSize) {
  m_viewName = std::move(name);
  m_frameSize = m_visibleSize = frameSize;
}

void Director::setWindow(std::unique_ptr<Window> window) {
  m_window = std::move(window);
  createView(m_window->title(), m_window->frameSize());
}

void Director::setDesignResolution(Size size, ResolutionPolicy policy) {
  // With a frame of 1080 x 1920 the shape is 0.5625: a fixed width of 640 gives a height of 1138,
  // a fixed height of 960 gives a width of 540.
  const double shape = static_cast<double>(m_frameSize.width) / m_frameSize.height;
  m_visibleSize = policy == ResolutionPolicy::kFixedWidth ? Size{size.width, std::round(size.width / shape)}
                                                          : Size{std::round(size.height * shape), size.height};
}

void Director::setKeepScreenOn(bool keepOn) {
  if (m_window) m_window->setKeepScreenOn(keepOn);
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  // An earlier request that has not been taken yet is discarded without ever entering.
  Node::discard(std::exchange(m_nextScene, std::move(scene)));
}

void Director::changeScene() {
  if (!m_nextScene) return;
  m_input.cancelTouch();
  if (m_scene) m_scene->exit();
  // m_nextScene is empty and m_scene is the new scene before enter() runs, so a replaceScene()
  // from there waits for the next frame.
  Node::discard(std::exchange(m_scene, std::move(m_nextScene)));
  m_scene->enter();
}

bool Director::launch() {
  game_thread::open();
  m_ending = m_ended = false;
  return m_application && m_application->onLaunched();
}

void Director::enterBackground() {
  if (std::exchange(m_inBackground, true)) return;
  m_input.cancelTouch();
  audio::pauseAll();
  if (m_application) m_application->onEnterBackground();
  // Comes after the application's handler, so that what it stores there is flushed too.
  flushStores();
}

void Director::enterForeground() {
  if (!std::exchange(m_inBackground, false)) return;
  audio::resumeAll();
  if (m_application) m_application->onEnterForeground();
}

void Director::update(Seconds elapsed) {
  if (m_ended) return;
  if (!m_paused) {
    if (m_scene) m_scheduler.step(*m_scene, elapsed);
    m_scheduler.step(m_timers, elapsed);
  }
  if (!m_ending) game_thread::drain();
  // Tested again after the posted work, which may itself call end(). An end() from a timer skips
  // that work; either way no new scene enters.
  if (m_ending) return shutDown();
  // Noted before changeScene() empties m_nextScene. Without a window there is no drawing to wait
  // for, so the pictures go in this same update.
  m_picturesToLetGo = m_picturesToLetGo || m_nextScene;
  changeScene();
  Node::destroyDiscarded();
  if (!m_window) letPicturesGo();
}

void Director::letPicturesGo() {
  if (!std::exchange(m_picturesToLetGo, false)) return;
  Texture::removeUnused();
  memory::giveBackFreed();
}

bool Director::isIdle() const {
  // These need an update() even while paused.
  if (m_nextScene || m_ending || game_thread::hasWork()) return false;
  return m_paused || !(Scheduler::hasWork(m_timers) || (m_scene && Scheduler::hasWork(*m_scene)));
}

void Director::shutDown() {
  // Set first, so that a call from an exit handler returns at once.
  if (std::exchange(m_ended, true)) return;
  game_thread::close();
  if (m_scene) m_scene->exit();
  Node::discard(std::move(m_scene));
  Node::discard(std::move(m_nextScene));
  m_timers.unscheduleAll();
  m_timers.stopAllActions();
  events::removeAllListeners();
  Node::destroyDiscarded();
  audio::closeDevice();
  // Last, so that whatever exit handlers and node destructors store is still flushed.
  flushStores();
}

std::optional<Image> Director::captureScreen() {
  try {
    // The offscreen window is kept in m_window and serves later captures.
    if (!m_window) m_window = std::make_unique<Window>(Window::Options{.frameSize = m_frameSize, .offscreen = true});
    return m_window->capture();
  } catch (const std::runtime_error& error) {
    systemLog(LogPriority::kError, "engine", error.what());
    return std::nullopt;
  }
}

}  // namespace engine
