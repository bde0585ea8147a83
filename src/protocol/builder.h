#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xmpp/element.h"

namespace protocol {

inline constexpr std::string_view kGet = "get";
inline constexpr std::string_view kSet = "set";

// Fills an element of a request, child by child. Calls chain.
class Builder {
 public:
  explicit Builder(xmpp::Element& element) : m_element(&element) {}

  // The children added through the result repeat their parent's xmlns. That says nothing new, but it is the form in
  // which the server knows these requests.
  Builder declaring() const;

  // Adds a child that holds the text.
  Builder add(std::string_view name, std::string_view text = {}) const;
  Builder add(std::string_view name, std::int64_t number) const;
  Builder addUnlessEmpty(std::string_view name, std::string_view text) const;
  Builder addEach(std::string_view name, const std::vector<std::string>& texts) const;
  Builder setAttr(std::string_view name, std::string_view value) const;

  // Adds a child and goes on inside it.
  Builder open(std::string_view name) const;

 private:
  xmpp::Element* m_element;
  bool m_declaring = false;
};

// Gives the `iq` its payload.
Builder addQuery(xmpp::Element& iq, std::string_view ns);

}  // namespace protocol
