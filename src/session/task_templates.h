#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "session/post_on_main_thread.h"
#include "session/request_ids.h"
#include "xmpp/task.h"

// Hands a built task to the current session, which owns and runs it. XMPP thread only: inside a closure given to
// `CJabber::StartNotifierTask`, or a receiver of `SignalInitListeners`.
void StartTask(std::unique_ptr<xmpp::XmppTask> task);

// Whether the stanza comes from another player's account, which could forge a reply or a push: a node on the live or
// the guest domain that is neither `own` nor `addressee`.
bool isFromOtherPlayer(const xmpp::Element& stanza, const xmpp::Jid& own, const xmpp::Jid& addressee = {});

// Sends the kept `iq` and takes the first one that comes back with its id, whatever its type.
class XmppRequestTask : public xmpp::SendingTask {
 public:
  static constexpr std::chrono::seconds kTimeout{30};

  explicit XmppRequestTask(xmpp::HandlerLevel level = xmpp::HandlerLevel::Type);

 protected:
  // Called once, as the reply arrives; `success` is whether its type is "result". The task then ends.
  virtual void OnReply(bool success, const xmpp::Element& reply) = 0;

  // "N", each enclosing namespace and the class name after its length, then "E": "N9VYN_Tasks18JoinPublicGameTaskE",
  // or "N16GetVcardInfoTaskE" for a task outside any namespace. The server knows these texts.
  std::string ClassName() const;
  // The session cannot go on without its server: a request that times out ends it.
  static State CloseSession();

  bool HandleStanza(const xmpp::Element& stanza) override;

 private:
  bool m_answered = false;
};

// Claims every `iq` that has a child of one name, and acknowledges those of type "set". It never ends by itself.
class XmppPushTask : public xmpp::XmppTask {
 public:
  explicit XmppPushTask(xmpp::QName childName);

  const xmpp::QName& ChildName() const { return m_childName; }

 protected:
  // Called as the push arrives. If it throws, the push is still acknowledged.
  virtual void OnPush(const xmpp::Element& iq) = 0;

  bool HandleStanza(const xmpp::Element& stanza) override;
  State ProcessStart() override;

 private:
  void SendResponseToServer(const xmpp::Element& push);

  xmpp::QName m_childName;
};

// Names the counter of the requests of one result type. A result that may be absent counts with those that may not.
template <class T>
struct RequestCounter {
  static std::string_view kind() { return typeid(T).name(); }
};
template <class T>
struct RequestCounter<std::optional<T>> : RequestCounter<T> {};

// A request whose reply is read into a `T` on the XMPP thread and handed to a callback on the game thread. Without a
// reply in 30 seconds the session closes and the callback is never called.
template <class T>
class XmppNotifierTask : public XmppRequestTask, public PostOnMainThread {
 public:
  using Record = T;
  using Callback = std::function<void(bool success, T record)>;

  void SetCallback(Callback callback) { m_callback = std::move(callback); }

  // May throw: that is logged, and nothing is delivered.
  virtual T ExtractFromPacket(bool success, const xmpp::Element& reply) = 0;

 protected:
  // Keeps a new, empty `iq` as the request and returns it, to be filled. Not for use in a constructor, where the
  // task's type is not yet its own.
  xmpp::Element& MakePacket(std::string_view type, const xmpp::Jid& to) {
    return Replace(xmpp::makeIq(type, to, NextId()));
  }

  // Every task with the same `T` draws on one counter.
  std::string NextId() { return ClassName() + std::to_string(nextRequestNumber(RequestCounter<T>::kind())); }

  State OnTimeout() override { return CloseSession(); }

 private:
  void OnReply(bool success, const xmpp::Element& reply) final {
    PostToMain(m_callback, success, ExtractFromPacket(success, reply));
  }

  Callback m_callback;
};

// A listener whose pushes are read into a `T` on the XMPP thread and handed to a callback on the game thread.
template <class T>
class XmppListenerTask : public XmppPushTask, public PostOnMainThread {
 public:
  using Record = T;
  using Callback = std::function<void(T record)>;

  using XmppPushTask::XmppPushTask;

  void SetCallback(Callback callback) { m_callback = std::move(callback); }

  // May throw: that is logged, and nothing is delivered.
  virtual T ExtractFromPacket(const xmpp::Element& iq) = 0;

 protected:
  // False claims the push without reading or delivering it.
  virtual bool ShouldDeliver(const xmpp::Element& /*iq*/) const { return true; }

 private:
  void OnPush(const xmpp::Element& iq) final {
    if (ShouldDeliver(iq)) PostToMain(m_callback, ExtractFromPacket(iq));
  }

  Callback m_callback;
};

// Starts a listener of that class in the current session. XMPP thread only.
template <class Listener>
void StartListener(typename Listener::Callback callback) {
  auto listener = std::make_unique<Listener>();
  listener->SetCallback(std::move(callback));
  StartTask(std::move(listener));
}
