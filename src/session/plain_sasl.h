#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "session/xmpp_client_settings.h"
#include "xmpp/element.h"

// PLAIN as the game server wants it: the credentials inside one element that also describes the app.
class SaslPlainMechanism {
 public:
  static constexpr std::string_view kName = "PLAIN";

  explicit SaslPlainMechanism(XmppClientSettings settings) : m_settings(std::move(settings)) {}

  xmpp::Element StartSaslAuth() const;

 private:
  XmppClientSettings m_settings;
};

class PlainSaslHandler {
 public:
  explicit PlainSaslHandler(XmppClientSettings settings) : m_settings(std::move(settings)) {}

  // PLAIN if it is offered and may be used, else the empty text.
  std::string ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool encrypted) const;
  std::optional<SaslPlainMechanism> CreateSaslMechanism(std::string_view name) const;

 private:
  XmppClientSettings m_settings;
};
