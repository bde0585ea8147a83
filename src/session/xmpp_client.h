#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <optional>
#include <string>

#include "session/xmpp_login_task.h"
#include "session/xmpp_socket.h"
#include "xmpp/stream_reader.h"
#include "xmpp/task_runner.h"

// One XMPP stream, from the connect through the login to its close. It offers incoming stanzas to the runner's tasks.
// XMPP thread only.
class XmppClient final : private XmppLoginTask::Transport {
 public:
  explicit XmppClient(xmpp::TaskRunner& runner) : m_runner(runner) {}

  // Takes the socket over and reports `Connecting`. `language` is the stream's; empty means any.
  xmpp::Status Connect(const XmppClientSettings& settings, const std::string& language,
                       std::unique_ptr<XmppSocket> socket);
  // Has the socket connect; the login follows by itself.
  void Start();
  void Disconnect() { Close(XmppError::None); }

  void StartTask(std::unique_ptr<xmpp::XmppTask> task) { m_runner.Start(std::move(task)); }
  // While the login runs the stanza is held, and sent once that has succeeded.
  xmpp::Status SendStanza(const xmpp::Element& stanza);

  // The full JID granted at login.
  const xmpp::Jid& jid() const { return m_jid; }
  const std::string& appName() const { return m_settings.appName; }
  const std::string& appVersion() const { return m_settings.appVersion; }
  const std::string& platform() const { return m_settings.platform; }

  XmppError GetError() const { return m_error; }
  int GetErrorSubCode() const;
  // The element behind `XmppError::Stream`, or null.
  const xmpp::Element* GetStreamError() const { return m_streamError ? &*m_streamError : nullptr; }

  sigc::signal<void(JabberState)> SignalStateChange;
  sigc::signal<void(std::string_view)> SignalLogInput;
  sigc::signal<void(std::string_view)> SignalLogOutput;

 private:
  void Write(std::string_view text) override;
  bool StartTls(const std::string& domain) override { return m_socket->StartTls(domain); }

  void OnSocketConnected();
  void OnSocketRead();
  void OnStreamEvent(const xmpp::StreamEvent& event);
  void FinishLoginIfDone();
  void Close(XmppError error);
  void SetState(JabberState state);

  xmpp::TaskRunner& m_runner;
  XmppClientSettings m_settings;
  std::unique_ptr<XmppSocket> m_socket;
  xmpp::StreamReader m_reader{xmpp::StreamReader::kMaxStanzaBytes, xmpp::StreamReader::kWholeStanzaTree};
  std::unique_ptr<XmppLoginTask> m_login;

  JabberState m_state = JabberState::None;
  xmpp::Jid m_jid;
  XmppError m_error = XmppError::None;
  std::optional<xmpp::Element> m_streamError;
};
