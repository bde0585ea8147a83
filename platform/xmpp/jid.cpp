/*
 * Splits an address into its parts, checks them and joins them again. Text is cut into views
 * first, and the three-part constructor then decides on all of them, so both ways of building an
 * address obey the same rules.
 */
#include "xmpp/jid.h"

#include <algorithm>

#include "xmpp/element.h"

namespace xmpp {
namespace {

// Counted in bytes of UTF-8, not in characters.
constexpr std::size_t kLongestPart = 1023;
constexpr std::string_view kForbiddenInNode = " \"&'/:<>@";
constexpr std::string_view kForbiddenInDomain = " \"&'/<>@\\";

bool isSoundPart(std::string_view part, std::string_view forbidden) {
  const auto isRefused = [forbidden](char c) {
    return static_cast<unsigned char>(c) < ' ' || forbidden.find(c) != std::string_view::npos;
  };
  return part.size() <= kLongestPart && std::ranges::none_of(part, isRefused) && isXmlText(part);
}

// Only ASCII letters change; other letters keep their case and so compare as different.
std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

Jid::Jid(std::string_view text) {
  std::string_view node;
  std::string_view resource;
  // The slash is sought first because a resource may hold an @: a@b/c@d has the domain b and the
  // resource c@d.
  if (const auto slash = text.find('/'); slash != std::string_view::npos) {
    resource = text.substr(slash + 1);
    text = text.substr(0, slash);
  }
  if (const auto at = text.find('@'); at != std::string_view::npos) {
    node = text.substr(0, at);
    text = text.substr(at + 1);
  }
  *this = Jid(node, text, resource);
}

Jid::Jid(std::string_view node, std::string_view domain, std::string_view resource) {
  // Returning early leaves all three parts empty, so no address is ever half filled.
  if (domain.empty() || !isSoundPart(domain, kForbiddenInDomain)) return;
  if (!isSoundPart(node, kForbiddenInNode) || !isSoundPart(resource, {})) return;
  m_node = lowerCase(node);
  m_domain = lowerCase(domain);
  m_resource = resource;
}

Jid Jid::bare() const {
  Jid copy = *this;
  copy.m_resource.clear();
  return copy;
}

std::string Jid::str() const {
  std::string text = m_node.empty() ? m_domain : m_node + '@' + m_domain;
  if (!m_resource.empty()) text.append("/").append(m_resource);
  return text;
}

}  // namespace xmpp
