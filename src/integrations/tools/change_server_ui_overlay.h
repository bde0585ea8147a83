#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/edit_box.h"
#include "engine/menu.h"

namespace zelvo {

// The developer's two boxes, host and port, that point the session at another game server.
class ChangeServerUIOverlay : public engine::Layer, public engine::EditBoxDelegate {
 public:
  static constexpr int kHostBoxTag = 9876;
  static constexpr int kPortBoxTag = 9877;
  static constexpr int kSwitchMenuTag = 9878;
  static constexpr int kOverlayTag = 9879;

  // Puts the overlay's opener on the running scene. `connectionHost` is the XMPP domain to use after a switch; without
  // a relogin callback a switch logs the session out.
  static void attachServerChanger(const std::string& connectionHost, engine::Vec2 buttonPosition, float editBoxY,
                                  std::function<void()> relogin, bool showMode);
  static std::unique_ptr<ChangeServerUIOverlay> create() { return std::make_unique<ChangeServerUIOverlay>(); }
  static std::unique_ptr<ChangeServerUIOverlay> createChangeServerLayer() { return create(); }

  // With show mode off an overlay enters the stage empty.
  static void setShowMode(bool on) { m_isShowModeOn = on; }
  static void setConnectionHost(const std::string& host) { m_connectionHost = host; }

  // Changes nothing unless there is a host and the port is one.
  static void switchServer(const std::string& host, const std::string& port);
  static bool isInteger(std::string_view text);

  void showSwitchMenu(bool show);
  void OnSliderPressed() { showSwitchMenu(true); }
  void OnSwitchPressed();

  void editBoxEditingDidBegin(engine::EditBox& box) override { box.setPlaceholder(""); }

 protected:
  void onEnter() override;

 private:
  void createServerChangeEditBox();
  void addEditBox(engine::Size size, float x, const char* placeholder, int tag);
  void addSwitchButton(engine::Size size);

  static inline std::string m_connectionHost;
  static inline float m_editBoxHeight = 0;
  static inline bool m_isShowModeOn = true;
  static inline std::function<void()> m_reloginCb;
  static inline engine::Weak<engine::Menu> m_changeServerMenuOpener;
};

}  // namespace zelvo
