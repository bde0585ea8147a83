#pragma once

// The theme store. No screen offers it yet.

#include "protocol/plain_tasks.h"
#include "records/theme_records.h"

class FeaturedThemeListenerTask : public protocol::PlainListener {
 public:
  FeaturedThemeListenerTask() : PlainListener("game:iq:broadcast:featuredtheme") {}

  sigc::signal<void(const VirtualTheme&)> SignalFeaturedTheme;

 private:
  void OnPush(const xmpp::Element& iq) override;
};

class GetThemeStoreHashTask : public protocol::PlainRequest {
 public:
  GetThemeStoreHashTask() : PlainRequest("GetThemeStoreHashTask") {}
  xmpp::Status GetThemeStoreHash(const std::string& to);

  sigc::signal<void(const std::string& hash)> SignalSuccess;
  sigc::signal<void(const std::string& error)> SignalError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;
};

class GetThemeStoreItemsTask : public protocol::PlainRequest {
 public:
  GetThemeStoreItemsTask() : PlainRequest("GetThemeStoreItemsTask") {}
  // The hash is not sent: it only comes back with the catalogue.
  xmpp::Status GetThemeStoreItems(const std::string& to, const std::string& hash);

  sigc::signal<void(const std::string& hash, const VirtualThemeStore&)> SignalSuccess;
  sigc::signal<void(const std::string& error)> SignalError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;

  std::string m_hash;
};

// A successful reply without a payload emits neither signal.
class GamePurchaseThemeTask : public protocol::PlainRequest {
 public:
  GamePurchaseThemeTask() : PlainRequest("GamePurchaseThemeTask") {}
  // Only the index is sent, and not even that for theme "0".
  xmpp::Status purchaseTheme(const std::string& to, const std::string& name, const std::string& index,
                             const std::string& cost);

  sigc::signal<void(const VirtualTheme&)> SignalSuccess;
  sigc::signal<void(const VirtualTheme&)> SignalError;

 private:
  void OnReply(bool success, const xmpp::Element& reply) override;

  VirtualTheme m_theme;
};
