#pragma once

#include <string>

#include "session/socket_address.h"

// Who logs in, and how.
struct XmppUserSettings {
  std::string user;
  // The XMPP domain: the live or the guest one.
  std::string domain;
  std::string password;
  std::string resource;
  bool useTls = false;
  bool allowPlain = false;

  // Sets the user name to the MD5 of the text.
  void set_user_MD5(const std::string& text);
};

// Everything a connection needs. Each session works on the copy that it takes when it starts.
struct XmppClientSettings : XmppUserSettings {
  SocketAddress server;
  // The JID of the game service.
  std::string gameService;
  std::string appVersion;
  std::string platform;
  std::string storePublicKey;
  std::string language = "english";
  std::string appName;
  std::string notifyUrl;
};
