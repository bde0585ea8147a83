// The controller's own tasks: pings, chat, presence and the push token.

#include "session/friends_info_task.h"
#include "session/jabber.h"
#include "session/message_tasks.h"
#include "session/ping_tasks.h"
#include "session/set_push_token_task.h"

namespace {

void startPing(std::unique_ptr<PingTask> ping, CJabber& controller) {
  ping->SignalFailed.connect([&controller] { controller.OnPingmeBackFailed(); });
  ping->Send();
  StartTask(std::move(ping));
}

}  // namespace

void CJabber::InitListeners() {
  startPing(std::make_unique<PeriodicPingOutTask>(), *this);
  StartListener<FriendsInfoTask>(m_signals.WhileAlive([this](const FriendInfoStrct& batch) { OnFriendsList(batch); }));
  StartAccountListeners();

  auto messages = std::make_unique<MessagePushTask>();
  messages->SignalMessage.connect([this](const auto&... message) { m_signals.OnMessageReceived(message...); });
  StartTask(std::move(messages));

  m_signals.SignalInitListeners.emit();
}

void CJabber::SendMessageW(const xmpp::Jid& recipient, Text text) {
  StartNotifierTask([to = recipient.bare(), text] {
    auto task = std::make_unique<MessageOutTask>();
    task->Send(to, text);
    StartTask(std::move(task));
  });
}

void CJabber::StartSinglePing() {
  StartNotifierTask([this] { startPing(std::make_unique<PingOutTask>(), *this); });
}

void CJabber::SetPresence() {
  StartNotifierTask([this] { m_connection.InitPresence(); });
}

void CJabber::SetPushToken(Text token) {
  if (!IsLoggedIn()) return;
  StartNotifierTask([this, token] {
    auto task = std::make_unique<SetPushTokenTask>();
    task->SignalSuccess.connect([this] { m_signals.OnSetPushTokenSuccess(); });
    task->SignalError.connect([this] { m_signals.OnSetPushTokenError(); });
    task->SignalTimeout.connect([this] { OnPingmeBackFailed(); });
    task->SendSetPushToken(token);
    StartTask(std::move(task));
  });
  m_analytics.RecordPushToken(token);
}
