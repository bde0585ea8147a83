#pragma once

enum class JabberState { None = 0, Connecting = 1, LoggingIn = 2, LoggedIn = 3, Closed = 4 };

enum class LoginType { None = 0, Guest = 1, Facebook = 2, Google = 3 };

// Why a session closed. A time-out or a logout closes it with `None`.
enum class XmppError {
  None = 0,
  Xml = 1,
  Stream = 2,
  Version = 3,
  Unauthorized = 4,
  Tls = 5,
  Auth = 6,
  Bind = 7,
  ConnectionClosed = 8,
  DocumentClosed = 9,
  Socket = 10,
  NetworkTimeout = 11,
  MissingUsername = 12,
};

// The sub-codes of `XmppError::Stream`; every other error has sub-code 0.
inline constexpr int kStreamErrorConflict = 0;
inline constexpr int kStreamErrorOther = 1;

enum class MessageReceivedType {
  Chat = 1,
  BotChat = 5,
  GroupBody = 6,
  GroupSubject = 7,
  GroupBodyAndSubject = 8,
  Error = 9,
  BotError = 10,
};
