#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "server/account.h"
#include "xmpp/connection.h"
#include "xmpp/jid.h"
#include "xmpp/stream_reader.h"

namespace server {

// One client's stream: the header, the login and then its stanzas.
class Session {
 public:
  class Owner {
   public:
    virtual ~Owner() = default;

    virtual bool isSilent() const = 0;
    // The account that these credentials open, or null. It is the session's from then on.
    virtual Account* authenticate(const std::string& jid, const std::string& password) = 0;
    virtual void onLoggedIn(Session& session) = 0;
    virtual void onStanza(Session& session, const xmpp::Element& stanza) = 0;
    // May come in the middle of any call to the session, which must outlive that call.
    virtual void onEnded(Session& session) = 0;
  };

  Session(Owner& owner, std::unique_ptr<xmpp::Connection> connection, std::string streamId);

  // Null before the login.
  Account* account() const { return m_account; }
  const xmpp::Jid& jid() const { return m_jid; }
  bool hasEnded() const { return m_ended; }

  void write(std::string_view text);
  void endWithError(std::string_view condition);
  void drop();

 private:
  void onData(std::string_view bytes);
  void onEvent(const xmpp::StreamEvent& event);
  void openStream();
  void logIn(const xmpp::Element& login);
  void endStream(const std::string& lastWords);

  Owner& m_owner;
  std::unique_ptr<xmpp::Connection> m_connection;
  xmpp::StreamReader m_reader;
  std::string m_streamId;
  std::string m_domain;
  xmpp::Jid m_jid;
  Account* m_account = nullptr;
  bool m_opened = false;
  bool m_ended = false;
};

}  // namespace server
