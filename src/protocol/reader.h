#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "xmpp/element.h"

namespace protocol {

// Thrown by a parser for a message that cannot be used. The task templates log it and drop that message alone.
class MalformedMessage : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The number that the text starts with; the rest is ignored. Throws `MalformedMessage` when there is none or it does
// not fit. For std::int32_t, std::int64_t, float and double.
template <typename Number>
Number toNumber(std::string_view text);

// Cuts at every separator and keeps the empty pieces, so the empty text is one empty piece.
std::vector<std::string> split(std::string_view text, char separator);

// The numbers of a comma list. Throws like `toNumber`, for an empty piece too.
template <typename Number>
std::vector<Number> toNumbers(std::string_view list) {
  std::vector<Number> numbers;
  for (const std::string& piece : split(list, ',')) numbers.push_back(toNumber<Number>(piece));
  return numbers;
}

// A view of an element that may be missing. A missing one has no text, attributes or children, so a parser can follow a
// path without checking each step. Children are looked up in the element's own namespace, and of several with one name
// the first counts.
class Reader {
 public:
  Reader() = default;
  explicit Reader(const xmpp::Element* element) : m_element(element) {}

  explicit operator bool() const { return m_element != nullptr; }

  Reader child(std::string_view name) const;
  bool has(std::string_view name) const { return static_cast<bool>(child(name)); }
  std::vector<Reader> children(std::string_view name) const;

  // Empty for an element that holds other elements.
  std::string text() const;
  std::string attr(std::string_view name) const;

  // The child's text; `whenMissing` only when there is no such child.
  std::string text(std::string_view name, std::string_view whenMissing = {}) const;
  // The text of every child of that name.
  std::vector<std::string> texts(std::string_view name) const;

  // The child's number, 0 when there is no such child. Throws like `toNumber`.
  template <typename Number>
  Number number(std::string_view name) const {
    return toNumber<Number>(text(name, "0"));
  }
  // Likewise, but an empty child is 0 too.
  template <typename Number>
  Number optionalNumber(std::string_view name) const {
    return text(name).empty() ? 0 : number<Number>(name);
  }
  // The child's comma list, empty when there is no such child. Throws like `toNumbers`.
  template <typename Number>
  std::vector<Number> numbers(std::string_view name) const {
    return has(name) ? toNumbers<Number>(text(name)) : std::vector<Number>();
  }
  // The child's number, 0 when it holds none.
  std::int64_t lenientNumber(std::string_view name) const;

  // What `read` makes of every child of that name.
  template <typename Read>
  auto rows(std::string_view name, Read read) const {
    std::vector<decltype(read(*this))> result;
    for (const Reader& row : children(name)) result.push_back(read(row));
    return result;
  }
  // What `read` makes of the child, if there is one.
  template <typename Read>
  auto optional(std::string_view name, Read read) const -> std::optional<decltype(read(*this))> {
    if (const Reader found = child(name)) return read(found);
    return std::nullopt;
  }

 private:
  const xmpp::Element* m_element = nullptr;
};

// The payload of a stanza.
Reader queryOf(const xmpp::Element& iq, std::string_view ns);

// The server's error text: that of an `error` directly under the `iq` and in the request's namespace. A standard stanza
// error does not count.
std::string errorOf(const xmpp::Element& iq, std::string_view ns, std::string_view whenMissing = {});

// The sender's bare JID.
std::string senderOf(const xmpp::Element& iq);

bool isSet(const xmpp::Element& iq);
bool isResult(const xmpp::Element& iq);

}  // namespace protocol
