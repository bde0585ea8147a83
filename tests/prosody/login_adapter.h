#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/message_loop.h"
#include "xmpp/connection.h"

// Stands between our client and a standard XMPP server. It turns the game's one-step login into SASL, a stream restart
// and a resource binding; from then on it only passes bytes.
class LoginAdapter {
 public:
  LoginAdapter(std::string serverIp, std::uint16_t serverPort);
  ~LoginAdapter();

  // On 127.0.0.1.
  std::uint16_t port() const { return m_listener.port(); }

 private:
  class Link;

  base::MessageLoop m_loop{{.name = "login adapter"}};
  std::vector<std::unique_ptr<Link>> m_links;
  xmpp::Listener m_listener;
};
