#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/image.h"
#include "engine/input_dispatcher.h"
#include "engine/layer.h"
#include "engine/scheduler.h"

namespace engine {

class Window;

// Which side of the design size is kept; the other follows the frame's shape.
enum class ResolutionPolicy { kFixedWidth, kFixedHeight };

// Runs the application and its scenes, one frame at a time; for the game thread.
class Director {
 public:
  // --- For the application ---

  bool hasView() const { return m_viewName.has_value(); }
  // A view with no window behind it: scenes run in it, and are drawn only when they are captured.
  void createView(std::string name, Size frameSize = {640, 960});
  // In pixels.
  Size frameSize() const { return m_frameSize; }
  void setDesignResolution(Size size, ResolutionPolicy policy);
  // In design points. The origin is always (0, 0); a window that is resized later shows the same area.
  Size visibleSize() const { return m_visibleSize; }
  void setFrameInterval(Seconds interval) { m_frameInterval = interval; }
  Seconds frameInterval() const { return m_frameInterval; }
  void setKeepScreenOn(bool keepOn);

  // Null before the first scene has entered.
  Scene* runningScene() const { return m_scene.get(); }
  // The running scene's content layer, if it is a T.
  template <class T = Node>
  T* content() const {
    return m_scene ? m_scene->content<T>() : nullptr;
  }
  // Takes effect later in this frame, after the posted work; the last request wins. Also starts the first scene.
  void replaceScene(std::unique_ptr<Scene> scene);
  bool isReplacingScene() const { return m_nextScene != nullptr; }

  // A node that is always on stage and never drawn, for timers that belong to no scene.
  Node& timers() { return m_timers; }

  // While paused nothing moves and nothing is drawn; posted work still runs.
  void pause() { m_paused = true; }
  void resume() { m_paused = false; }
  bool isPaused() const { return m_paused; }
  // Ends the engine when this frame is over.
  void end() { m_ending = true; }
  bool hasEnded() const { return m_ended; }

  // What is on the screen now; nothing if there is no way to draw.
  std::optional<Image> captureScreen();

  // --- For the host ---

  void setApplication(std::unique_ptr<Application> application) { m_application = std::move(application); }
  Application* application() const { return m_application.get(); }
  // Becomes the view.
  void setWindow(std::unique_ptr<Window> window);
  Window* window() const { return m_window.get(); }

  bool launch();
  // Each tells the application once, however often it is called.
  void enterBackground();
  void enterForeground();

  InputDispatcher& input() { return m_input; }
  // One frame but for its drawing: actions and timers, posted work, the change of scene, the removed nodes' end.
  void update(Seconds elapsed);
  // Whether frames would change nothing until there is input or posted work.
  bool isIdle() const;
  // After a change of scene, once the window has drawn the new one: forgets the pictures that only the old one showed,
  // and the renderer gives their memory back in the next frame.
  void letPicturesGo();
  // Ends the scene and the posted work now. The application and the window stay until the process ends:
  // singletons point to the one, and the graphics driver does not clean up after the other.
  void shutDown();

 private:
  friend Director& director();
  friend void resetDirector();
  friend std::default_delete<Director>;
  Director();
  ~Director();

  void changeScene();

  std::unique_ptr<Application> m_application;
  std::unique_ptr<Window> m_window;
  std::optional<std::string> m_viewName;
  Size m_frameSize{640, 960};
  Size m_visibleSize{640, 960};
  Seconds m_frameInterval{1.0 / 60};

  std::unique_ptr<Scene> m_scene;
  std::unique_ptr<Scene> m_nextScene;
  Node m_timers;
  Scheduler m_scheduler;
  InputDispatcher m_input;
  bool m_paused = false;
  bool m_picturesToLetGo = false;
  bool m_inBackground = false;
  bool m_ending = false;
  bool m_ended = false;
};

Director& director();
// Shuts the director down and drops it with its application and window; the next call of director() makes a new one,
// as at start.
void resetDirector();

inline Size visibleSize() { return director().visibleSize(); }

}  // namespace engine
