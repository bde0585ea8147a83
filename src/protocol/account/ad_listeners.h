#pragma once

// Pushes about advertisements. No screen shows any yet.

#include "protocol/plain_tasks.h"

class ZelvoAdListenerTask : public protocol::PlainListener {
 public:
  ZelvoAdListenerTask() : PlainListener("game:iq:zelvoad") {}

  sigc::signal<void(const std::string& link, const std::string& clickLink)> SignalAdLink;

 private:
  void OnPush(const xmpp::Element& iq) override;
};

class ShowAdListenerTask : public protocol::PlainListener {
 public:
  ShowAdListenerTask() : PlainListener("game:iq:ad") {}

  // Mind the units of `time`: a 32-bit clock in milliseconds, plus the push's time-out in seconds.
  sigc::signal<void(double time, const std::string& provider)> SignalShowAd;

 private:
  void OnPush(const xmpp::Element& iq) override;
};
