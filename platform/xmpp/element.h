#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xmpp {

// A namespace name, whose copies share one text. Every descendant of an element inherits the element's namespace, so a
// stanza of many children would otherwise hold the name as many times over, far beyond its own size. It reads as the
// text itself.
class Namespace {
 public:
  Namespace() = default;
  explicit Namespace(std::string_view name)
      : m_name(name.empty() ? nullptr : std::make_shared<const std::string>(name)) {}

  const std::string& str() const { return m_name ? *m_name : noText(); }
  operator const std::string&() const { return str(); }  // NOLINT(google-explicit-constructor): it is the text
  operator std::string_view() const { return str(); }    // NOLINT(google-explicit-constructor)
  std::size_t size() const { return str().size(); }
  bool empty() const { return str().empty(); }
  // Whether the two are one text, not merely equal ones.
  bool sharesTextWith(const Namespace& other) const { return m_name == other.m_name; }

  friend bool operator==(const Namespace& a, const Namespace& b) { return a.m_name == b.m_name || a.str() == b.str(); }
  friend bool operator==(const Namespace& a, std::string_view b) { return a.str() == b; }

 private:
  static const std::string& noText();

  std::shared_ptr<const std::string> m_name;
};

// An element's name together with its namespace.
struct QName {
  Namespace ns;
  std::string local;

  QName() = default;
  QName(std::string_view nameSpace, std::string_view localName) : ns(nameSpace), local(localName) {}
  QName(Namespace nameSpace, std::string_view localName) : ns(std::move(nameSpace)), local(localName) {}
  bool operator==(const QName&) const = default;
};

// An XML element as a value: a name, attributes in order, its direct text and its child elements.
//
// Calls that take only a local name mean a child in this element's own namespace. A reference to a child stays valid
// while further children are added.
class Element {
 public:
  using Attribute = std::pair<std::string, std::string>;

  Element() = default;
  explicit Element(QName name) : m_name(std::move(name)) {}
  Element(std::string_view ns, std::string_view local) : m_name(ns, local) {}
  Element(Namespace ns, std::string_view local) : m_name(std::move(ns), local) {}

  const QName& name() const { return m_name; }
  bool is(std::string_view ns, std::string_view local) const { return m_name.local == local && m_name.ns == ns; }

  const std::vector<Attribute>& attributes() const { return m_attributes; }
  bool hasAttr(std::string_view name) const;
  // Empty when the attribute is missing.
  const std::string& attr(std::string_view name) const;
  // Replaces the value, or appends the attribute. Returns this element.
  Element& setAttr(std::string_view name, std::string_view value);
  // Appends an attribute that the caller knows to be new. Returns this element.
  Element& addAttr(std::string_view name, std::string_view value);

  // The direct text, without that of any child.
  const std::string& text() const { return m_text; }
  Element& setText(std::string_view text);
  Element& appendText(std::string_view text);

  const std::list<Element>& children() const { return m_children; }
  // The first child of that name, or null.
  const Element* child(std::string_view local) const { return child(m_name.ns, local); }
  const Element* child(std::string_view ns, std::string_view local) const;
  const Element* child(const QName& name) const { return child(name.ns.str(), name.local); }
  // Every child of that name, in document order.
  std::vector<const Element*> children(std::string_view local) const { return children(m_name.ns, local); }
  std::vector<const Element*> children(std::string_view ns, std::string_view local) const;
  // The text of the first child of that name; empty when there is none.
  const std::string& childText(std::string_view local) const { return childText(m_name.ns, local); }
  const std::string& childText(std::string_view ns, std::string_view local) const;

  // Appends a child and returns the child.
  Element& addChild(Element child);
  Element& addChild(std::string_view local) { return addChild(Element(m_name.ns, local)); }
  Element& addChild(std::string_view ns, std::string_view local) { return addChild(Element(ns, local)); }
  // Appends a child that holds only text and returns this element, so that calls chain.
  Element& addTextChild(std::string_view local, std::string_view text);

  // The wire text. A namespace is declared wherever it differs from the enclosing one, which for this element is
  // `outerNs`; the default suits a stanza inside a client stream.
  std::string toString(std::string_view outerNs = "jabber:client") const;

  bool operator==(const Element&) const = default;

 private:
  void writeTo(std::string& out, std::string_view outerNs) const;

  QName m_name;
  std::vector<Attribute> m_attributes;
  std::string m_text;
  std::list<Element> m_children;
};

// Whether the text is UTF-8 of characters that XML may hold: no control characters but tab and line ends, no
// surrogates, and neither U+FFFE nor U+FFFF.
bool isXmlText(std::string_view text);
// The text with U+FFFD in place of each byte or character that XML may not hold.
std::string xmlTextOf(std::string_view text);

// Makes text safe inside a double-quoted attribute or between tags. Control characters that XML cannot carry are
// dropped.
std::string escape(std::string_view text);

// Reads one element as if it stood inside a client stream. Nothing when the text is not exactly one sound element.
std::optional<Element> parseElement(std::string_view xml);

}  // namespace xmpp
