#pragma once

#include <string>

#include "engine/edit_box.h"
#include "engine/layer.h"
#include "session/socket_address.h"

// The developers' way to another game server.
namespace screens {

// The test or the live server, as the stored switch says.
SocketAddress chosenServer();

// Points the next connection at that server, and forgets the saved login.
void useServer(const SocketAddress& server);

// A host field, a port field and a "Switch" button. An empty field stands for the chosen server's value.
class ServerSwitchPanel : public engine::Layer {
 public:
  ServerSwitchPanel();

  void serverChangePressed();

 private:
  engine::EditBox& addField(const std::string& placeholder, int column);

  engine::EditBox& m_host;
  engine::EditBox& m_port;
};

}  // namespace screens
