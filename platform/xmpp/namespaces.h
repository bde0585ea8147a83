/*
 * Names the XML namespaces shared by the code that builds and matches elements; `Element::is`
 * compares them exactly, so a single changed letter stops a match.
 */
#pragma once

#include <string_view>

namespace xmpp {

inline constexpr std::string_view kClientNs = "jabber:client";
inline constexpr std::string_view kStreamNs = "http://etherx.jabber.org/streams";
inline constexpr std::string_view kStreamErrorNs = "urn:ietf:params:xml:ns:xmpp-streams";
inline constexpr std::string_view kStanzaErrorNs = "urn:ietf:params:xml:ns:xmpp-stanzas";
inline constexpr std::string_view kSaslNs = "urn:ietf:params:xml:ns:xmpp-sasl";
inline constexpr std::string_view kDelayNs = "jabber:x:delay";

}  // namespace xmpp
