#include "integrations/tools/change_server_ui_overlay.h"

#include <cstdint>
#include <utility>

#include "base/numbers.h"
#include "engine/settings.h"
#include "integrations/tools/tool_widgets.h"
#include "services/log.h"
#include "session/jabber.h"

namespace zelvo {
namespace {

using engine::EditBox;
using engine::Label;

constexpr const char* kHostKey = "serverName";
constexpr const char* kPortKey = "serverPort";
constexpr int kControlsZ = 6000;

struct Entries {
  std::string host;
  std::string port;
};

// Those of the last switch, else the session's own.
Entries entriesToOffer() {
  Entries stored{engine::settings().getString(kHostKey), engine::settings().getString(kPortKey)};
  if ((!stored.host.empty() && !stored.port.empty()) || !CJabber::exists()) return stored;
  const SocketAddress& server = CJabber::getInstance().GetSettings().server;
  return {server.host(), std::to_string(server.port())};
}

}  // namespace

void ChangeServerUIOverlay::attachServerChanger(const std::string& connectionHost, engine::Vec2 buttonPosition,
                                                float editBoxY, std::function<void()> relogin, bool showMode) {
  m_connectionHost = connectionHost;
  m_editBoxHeight = editBoxY;
  m_reloginCb = std::move(relogin);
  m_isShowModeOn = showMode;

  auto overlay = create();
  const auto open = [&tool = *overlay] { tool.OnSliderPressed(); };
  m_changeServerMenuOpener =
      ToolOpener::attach("changeServer.png", buttonPosition, {std::move(overlay), kOverlayTag, open});
}

void ChangeServerUIOverlay::onEnter() {
  if (m_isShowModeOn && !childByTag(kHostBoxTag)) createServerChangeEditBox();
}

void ChangeServerUIOverlay::createServerChangeEditBox() {
  const engine::Size box(width() * 0.35, height() * 0.05);
  const float hostX = box.width / 2 + 20;
  addEditBox(box, hostX, "HOST", kHostBoxTag);
  addEditBox(box, hostX + box.width * 1.1f, "PORT", kPortBoxTag);
  addSwitchButton({width() * 0.15, box.height});
}

void ChangeServerUIOverlay::addEditBox(engine::Size size, float x, const char* placeholder, int tag) {
  auto& box = add(std::make_unique<EditBox>(size, "editBoxBG.png"),
                  {.at = {x, m_editBoxHeight}, .visible = false, .z = kControlsZ, .tag = tag});
  box.setFont(Label::kSystemFont, 20, engine::color::kBlack);
  box.setPlaceholder(placeholder);
  box.setDelegate(this);
}

void ChangeServerUIOverlay::addSwitchButton(engine::Size size) {
  auto& menu = add(std::make_unique<engine::Menu>(), {.visible = false, .z = kControlsZ, .tag = kSwitchMenuTag});
  auto& button =
      menu.add(makeDimmingButton<engine::NinePatch>([this] { OnSwitchPressed(); }, "blue_square_button_9.png", size),
               {.at = {width() - size.width / 2 - 10, m_editBoxHeight}});
  button.add(std::make_unique<Label>("Switch", Label::kSystemFont, 22), {.at = button.centre(), .z = 1})
      .setColor(engine::color::kYellow);
}

void ChangeServerUIOverlay::showSwitchMenu(bool show) {
  const Entries entries = show ? entriesToOffer() : Entries{};
  for (const auto& [tag, text] : {std::pair(kHostBoxTag, entries.host), std::pair(kPortBoxTag, entries.port)}) {
    if (auto* box = childByTag<EditBox>(tag)) {
      box->setText(text);
      box->setVisible(show);
    }
  }
  if (Node* menu = childByTag(kSwitchMenuTag)) menu->setVisible(show);
}

void ChangeServerUIOverlay::OnSwitchPressed() {
  const auto textOf = [this](int tag) {
    const auto* box = childByTag<EditBox>(tag);
    return box ? box->text() : "";
  };
  switchServer(textOf(kHostBoxTag), textOf(kPortBoxTag));
  showSwitchMenu(false);
  if (m_changeServerMenuOpener) m_changeServerMenuOpener->setVisible(true);
}

void ChangeServerUIOverlay::switchServer(const std::string& host, const std::string& port) {
  const std::int64_t portNumber = isInteger(port) ? base::toInt64(port) : 0;
  if (host.empty() || portNumber == 0 || !std::in_range<std::uint16_t>(portNumber)) {
    return logError("ChangeServerUIOverlay", "Invalid server, port entries! Aborting switch..");
  }

  if (CJabber::exists()) {
    XmppClientSettings& settings = CJabber::getInstance().GetSettings();
    settings.server = SocketAddress(host, static_cast<std::uint16_t>(portNumber));
    settings.domain = m_connectionHost;
    settings.user.clear();
    settings.password.clear();
  }
  engine::settings().setString(kHostKey, host);
  engine::settings().setString(kPortKey, port);

  if (const auto relogin = m_reloginCb) return relogin();
  if (CJabber::exists() && CJabber::getInstance().IsLoggedIn()) CJabber::getInstance().DoLogout(true);
}

bool ChangeServerUIOverlay::isInteger(std::string_view text) {
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace zelvo
