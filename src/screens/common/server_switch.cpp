/*
 * Picks a game server from the stored switch or from typed values and reconnects to it. A press on
 * the panel's button reads the fields, fills gaps from the chosen server, and goes on only if the
 * address is usable and new. `useServer` must run before the login or logout, since it rewrites
 * the settings that the next connection uses.
 */
#include "screens/common/server_switch.h"

#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/settings.h"
#include "protocol/table/settings_keys.h"
#include "protocol/table/tasks_manager.h"
#include "screens/common/lobby_actions.h"
#include "screens/common/lobby_look.h"
#include "services/configuration.h"
#include "session/jabber.h"
#include "ui/zelvo_label.h"

namespace screens {

using namespace engine;

SocketAddress chosenServer() {
  const zelvo::Configuration& configuration = zelvo::configuration();
  return {settings().getBool(protocol::kTestServerKey) ? configuration.testHost : configuration.liveHost,
          configuration.port};
}

void useServer(const SocketAddress& server) {
  XmppClientSettings& connection = CJabber::getInstance().GetSettings();
  connection.server = server;
  // The domain is the live one even when the address is the test server's.
  connection.domain = zelvo::configuration().liveDomain;
  connection.user.clear();
  connection.password.clear();
  protectedStore().erase(protocol::kXmppUserKey);
  protectedStore().erase(protocol::kXmppPasswordKey);
  protectedStore().flush();
}

// The fields are made first because the button takes its height and its line from `m_host`. On a
// panel 1000 wide the fields span 20 to 370 and 405 to 755, and the button 840 to 990.
ServerSwitchPanel::ServerSwitchPanel() : m_host(addField("HOST", 0)), m_port(addField("PORT", 1)) {
  const Size face{0.15 * width(), m_host.height()};
  auto& button = add(std::make_unique<MenuItem>(std::make_unique<NinePatch>("board_9patch.png", face), nullptr,
                                                [this] { serverChangePressed(); }),
                     {.at = {width() - face.width / 2 - 10, m_host.y()}});
  ui::addZelvoLabel(button, "Switch", {.size = 22, .color = color::kYellow, .font = ui::font::kBold},
                    {.at = button.centre()});
}

EditBox& ServerSwitchPanel::addField(const std::string& placeholder, int column) {
  const Size box{0.35 * width(), 0.05 * height()};
  auto& field = add(std::make_unique<EditBox>(box, picture::kTextBox),
                    {.at = {box.width * (0.5 + 1.1 * column) + 20, height() - 3 * box.height}});
  field.setFont(ui::font::kBold, 20, color::kBlack);
  field.setPlaceholder(placeholder);
  return field;
}

void ServerSwitchPanel::serverChangePressed() {
  playClick();
  const SocketAddress fallback = chosenServer();
  // Both values are copied out before the fields are cleared below.
  const std::string host = m_host.text().empty() ? fallback.host() : m_host.text();
  const int port = m_port.text().empty() ? fallback.port() : base::toInt(m_port.text());
  m_host.setText("");
  m_port.setText("");

  CJabber& session = CJabber::getInstance();
  const SocketAddress& current = session.GetSettings().server;
  // The range test must come before the cast: 70000 would otherwise wrap round to port 4464. An
  // unfit port or the server already in use changes nothing but the fields, which are empty by
  // now.
  if (!std::in_range<std::uint16_t>(port) || (host == current.host() && port == current.port())) return;

  useServer({host, static_cast<std::uint16_t>(port)});
  auto& requests = VYN_Tasks::TasksManager::getInstance();
  session.IsLoggedIn() ? requests.doLogoutApp(true) : requests.DoLogin();
}

}  // namespace screens
