/*
 * Reads text, numbers and child elements out of received stanzas. Each Reader method tests its
 * pointer first, which lets a missing element pass through a whole chain of calls. Numbers come in
 * two manners: toNumber throws when it finds none, lenientNumber settles for 0.
 */
#include "protocol/reader.h"

#include <limits>
#include <type_traits>

#include "base/numbers.h"
#include "base/text.h"
#include "xmpp/jid.h"

namespace protocol {
namespace {

template <typename Number>
auto leadingNumber(std::string_view text) {
  if constexpr (std::is_integral_v<Number>) {
    return base::leadingInteger(text);
  } else {
    return base::leadingDouble(text);
  }
}

}  // namespace

template <typename Number>
Number toNumber(std::string_view text) {
  using Limits = std::numeric_limits<Number>;
  // Limits how much of a bad text the exception quotes.
  constexpr std::size_t kQuotedLength = 40;

  const auto number = leadingNumber<Number>(text);
  // The range is checked before the cast, which could otherwise change the value unnoticed:
  // "3000000000" read as std::int32_t is above 2147483647 and throws. It has to be lowest(),
  // because min() of a floating type is the smallest positive value and would turn away 0 and
  // negatives.
  if (!number || *number < Limits::lowest() || *number > Limits::max()) {
    throw MalformedMessage("no usable number in \"" + std::string(text.substr(0, kQuotedLength)) + "\"");
  }
  return static_cast<Number>(*number);
}

// The template's body is in this file, so other files can link only against the four types listed
// here. A further type needs its own line.
template std::int32_t toNumber(std::string_view);
template std::int64_t toNumber(std::string_view);
template float toNumber(std::string_view);
template double toNumber(std::string_view);

std::vector<std::string> split(std::string_view text, char separator) {
  return text.empty() ? std::vector<std::string>(1) : base::split(text, separator);
}

Reader Reader::child(std::string_view name) const { return Reader(m_element ? m_element->child(name) : nullptr); }

// The views point into the stanza's tree and own nothing, so they must not outlive it.
std::vector<Reader> Reader::children(std::string_view name) const {
  if (!m_element) return {};
  const std::vector<const xmpp::Element*> found = m_element->children(name);
  return std::vector<Reader>(found.begin(), found.end());
}

std::string Reader::text() const { return m_element && m_element->children().empty() ? m_element->text() : ""; }

std::string Reader::attr(std::string_view name) const { return m_element ? m_element->attr(name) : ""; }

// A child that is present but empty gives "", not whenMissing. This is why number() returns 0 for
// a missing child yet throws for an empty one.
std::string Reader::text(std::string_view name, std::string_view whenMissing) const {
  const Reader found = child(name);
  return found ? found.text() : std::string(whenMissing);
}

std::vector<std::string> Reader::texts(std::string_view name) const {
  return rows(name, [](const Reader& row) { return row.text(); });
}

std::int64_t Reader::lenientNumber(std::string_view name) const { return base::toInt64(text(name)); }

Reader queryOf(const xmpp::Element& iq, std::string_view ns) { return Reader(iq.child(ns, "query")); }

std::string errorOf(const xmpp::Element& iq, std::string_view ns, std::string_view whenMissing) {
  const Reader error(iq.child(ns, "error"));
  return error ? error.text() : std::string(whenMissing);
}

// Drops the resource: "room@host/nick" becomes "room@host".
std::string senderOf(const xmpp::Element& iq) { return xmpp::Jid(iq.attr("from")).bare().str(); }

bool isSet(const xmpp::Element& iq) { return iq.attr("type") == "set"; }

bool isResult(const xmpp::Element& iq) { return iq.attr("type") == "result"; }

}  // namespace protocol
