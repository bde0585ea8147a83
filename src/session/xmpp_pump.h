#pragma once

#include <functional>
#include <memory>

#include "base/message_loop.h"
#include "session/xmpp_client.h"
#include "xmpp/task_runner.h"

// Owns a session's client and tasks, and runs them on the XMPP thread, where it must also be destroyed.
class XmppPump final : public xmpp::TaskRunner {
 public:
  // Hears each state once, even if it is reported twice in a row.
  using Notify = std::function<void(JabberState)>;

  explicit XmppPump(base::MessageLoop& loop, Notify notify = {});
  ~XmppPump() override;

  XmppClient& client() { return m_client; }

  void DoLogin(const XmppClientSettings& settings, std::unique_ptr<XmppSocket> socket);
  void DoDisconnect();

  xmpp::Status SendStanza(const xmpp::Element& stanza) override { return m_client.SendStanza(stanza); }
  xmpp::Jid OwnJid() const override { return m_client.jid(); }
  void WakeTasks() override;
  std::chrono::milliseconds CurrentTime() const override;
  void OnTaskException(std::string_view what) override;

 private:
  void OnStateChange(JabberState state);

  base::MessageLoop& m_loop;
  Notify m_notify;
  XmppClient m_client{*this};
  JabberState m_state = JabberState::None;
  bool m_wakePending = false;
};
