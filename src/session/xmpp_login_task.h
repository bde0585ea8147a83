#pragma once

#include <string>
#include <vector>

#include "session/plain_sasl.h"
#include "session/session_types.h"
#include "xmpp/jid.h"
#include "xmpp/stream_reader.h"

// The game server's login variant. The client sends its stream header and its credentials without waiting; the server
// answers with its header and at once with success or failure. There are no stream features, no binding and no session
// request.
class XmppLoginTask {
 public:
  // What the login needs of its connection.
  class Transport {
   public:
    virtual void Write(std::string_view text) = 0;
    virtual bool StartTls(const std::string& domain) = 0;

   protected:
    ~Transport() = default;
  };

  XmppLoginTask(const XmppClientSettings& settings, std::string streamLanguage);

  // Sends the client's whole part.
  void Start(Transport& transport);
  // Takes the server's next word.
  void Advance(const xmpp::StreamEvent& event);

  bool IsDone() const { return m_state == State::Done; }
  // Once done: `None` for a success.
  XmppError error() const { return m_error; }
  // The JID that the server granted; it may have named none.
  const xmpp::Jid& fullJid() const { return m_fullJid; }
  const std::string& streamId() const { return m_streamId; }

  // Keeps a stanza that another task sends too early.
  void Hold(xmpp::Element stanza) { m_held.push_back(std::move(stanza)); }
  const std::vector<xmpp::Element>& held() const { return m_held; }

 private:
  enum class State { AwaitHeader, ReadEarlyFailure, AwaitResult, Done };

  std::string StreamHeader() const;
  void OnHeader(const xmpp::Element& header);
  void OnResult(const xmpp::Element& result);
  void Finish(XmppError error);

  PlainSaslHandler m_sasl;
  std::string m_domain;
  std::string m_streamLanguage;
  bool m_useTls;

  State m_state = State::AwaitHeader;
  XmppError m_error = XmppError::None;
  xmpp::Jid m_fullJid;
  std::string m_streamId;
  std::vector<xmpp::Element> m_held;
};
