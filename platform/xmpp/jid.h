#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace xmpp {

// An address of the form node@domain/resource. Node and domain are kept in lower case; text that is no address, as one
// with a part that XML cannot hold, gives the empty JID.
class Jid {
 public:
  Jid() = default;
  explicit Jid(std::string_view text);
  Jid(std::string_view node, std::string_view domain, std::string_view resource = {});

  const std::string& node() const { return m_node; }
  const std::string& domain() const { return m_domain; }
  const std::string& resource() const { return m_resource; }

  bool isValid() const { return !m_domain.empty(); }
  bool isEmpty() const { return m_domain.empty(); }

  // The address without its resource.
  Jid bare() const;
  bool bareEquals(const Jid& other) const { return m_node == other.m_node && m_domain == other.m_domain; }
  std::string str() const;

  auto operator<=>(const Jid&) const = default;

 private:
  std::string m_node;
  std::string m_domain;
  std::string m_resource;
};

}  // namespace xmpp
