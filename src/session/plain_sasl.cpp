#include "session/plain_sasl.h"

#include <algorithm>

#include "base/base64.h"
#include "xmpp/jid.h"
#include "xmpp/namespaces.h"

xmpp::Element SaslPlainMechanism::StartSaslAuth() const {
  const xmpp::Jid user(m_settings.user, m_settings.domain);
  const std::string credentials = '\0' + user.node() + '\0' + m_settings.password;

  xmpp::Element login(xmpp::kSaslNs, "zelvoauth");
  login.addChild("auth").setAttr("mechanism", kName).setText(base::encodeBase64(credentials));
  login.addTextChild("version", m_settings.appVersion)
      .addTextChild("platform", m_settings.platform)
      .addTextChild("resource", m_settings.resource)
      .addTextChild("language", m_settings.language);
  return login;
}

std::string PlainSaslHandler::ChooseBestSaslMechanism(const std::vector<std::string>& offered, bool encrypted) const {
  const bool usable =
      (encrypted || m_settings.allowPlain) && std::ranges::count(offered, SaslPlainMechanism::kName) > 0;
  return usable ? std::string(SaslPlainMechanism::kName) : std::string();
}

std::optional<SaslPlainMechanism> PlainSaslHandler::CreateSaslMechanism(std::string_view name) const {
  if (name != SaslPlainMechanism::kName) return std::nullopt;
  return SaslPlainMechanism(m_settings);
}
