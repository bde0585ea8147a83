#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "server/account.h"
#include "xmpp/element.h"

// What the lobby and the tables need to talk to clients, without knowing of sockets.
namespace server {

// A child element that holds only text.
struct Field {
  Field(std::string_view fieldName, std::string_view value) : name(fieldName), text(value) {}
  Field(std::string_view fieldName, std::int64_t number) : name(fieldName), text(std::to_string(number)) {}

  std::string_view name;
  std::string text;
};
using Fields = std::initializer_list<Field>;

xmpp::Element makeQuery(std::string_view xmlns, Fields fields = {});
xmpp::Element& addFields(xmpp::Element& element, Fields fields);
// Appends a child that holds the fields, and returns the child.
xmpp::Element& addGroup(xmpp::Element& parent, std::string_view name, Fields fields);

// The players who are logged in, by bare JID. What is sent to anybody else is dropped.
class Clients {
 public:
  virtual ~Clients() = default;

  virtual bool isOnline(const std::string& jid) const = 0;
  virtual void send(const std::string& jid, xmpp::Element stanza) = 0;
  // Sends the query in an iq of type "set".
  virtual void push(const std::string& jid, std::string_view from, const xmpp::Element& query) = 0;
};

// Thrown by a request's handler before it has changed anything; the client gets it as an error reply.
struct Refusal : std::runtime_error {
  static constexpr int kBadRequest = 400;
  static constexpr int kConflict = 409;
  // The server cannot do it now: it lacks the memory, or the disk did not take the change.
  static constexpr int kServerError = 500;
  static constexpr int kNotImplemented = 501;

  explicit Refusal(const std::string& text, int errorCode = kBadRequest) : std::runtime_error(text), code(errorCode) {}

  int code;
};

void require(bool condition, const char* refusal);
// Refuses the request when the disk did not take its change, which the accounts have then undone.
void requireSaved(bool saved);

// An iq of type "get" or "set" from a logged-in player. Its handler replies once, or throws a Refusal.
class Request {
 public:
  Request(Clients& clients, Account& sender, const xmpp::Element& iq);

  Account& sender() const { return m_sender; }
  // The bare JID that the request was sent to; may be empty.
  std::string addressee() const;
  bool isSet() const { return m_iq.attr("type") == "set"; }
  // The iq's payload; an element without a name when it has none.
  const xmpp::Element& query() const;
  const std::string& xmlns() const { return query().name().ns; }
  const std::string& text(std::string_view child) const { return query().childText(child); }
  // Refuses the request unless the child's whole text is a number from `low` to `high`.
  std::int64_t number(std::string_view child, std::int64_t low, std::int64_t high) const;

  // A reply comes from the addressee, unless it says otherwise.
  void reply(Fields fields = {}) const { reply(makeQuery(xmlns(), fields)); }
  void reply(xmpp::Element query) const { answer("result", addressee(), {std::move(query)}); }
  void replyFrom(const std::string& from) const { answer("result", from, {makeQuery(xmlns())}); }
  void refuse(const Refusal& refusal) const;

 private:
  void answer(std::string_view type, const std::string& from, std::initializer_list<xmpp::Element> children) const;

  Clients& m_clients;
  Account& m_sender;
  const xmpp::Element& m_iq;
};

// Calls the member of `handler` that `routes` names for the request's namespace; false when it names none.
bool route(const auto& routes, auto& handler, const Request& request) {
  const auto found = routes.find(request.xmlns());
  if (found == routes.end()) return false;
  (handler.*found->second)(request);
  return true;
}

}  // namespace server
