#pragma once

#include <string_view>

#include "xmpp/task.h"

// Asks the server for any sign of life: an error answer counts too.
class PingTask : public xmpp::SendingTask {
 public:
  // Builds the ping, which goes out when the task starts.
  xmpp::Status Send();

  // No answer came in time; the task has ended.
  sigc::signal<void()> SignalFailed;

 protected:
  PingTask(std::string_view id, std::chrono::seconds timeout);

  bool HandleStanza(const xmpp::Element& stanza) override;
  State OnTimeout() override;

 private:
  std::string_view m_id;
};

// One check, with a short deadline.
class PingOutTask : public PingTask {
 public:
  PingOutTask();
};

// Checks the server for as long as the session lasts. Every answer is followed at once by a ping that is not awaited,
// whose time-out is the pause before the next check.
class PeriodicPingOutTask : public PingTask {
 public:
  PeriodicPingOutTask();

 protected:
  State ProcessStart() override;
  State ProcessResponse() override;
  State OnTimeout() override;
  bool HandleStanza(const xmpp::Element& stanza) override;

 private:
  bool m_awaiting = false;
};
