/*
 * Keeps XML elements as trees of values, searches and extends them, and turns them into wire text
 * and back. Writing walks the tree from the top and hands each element's namespace down, so that a
 * child declares its own only where it differs. Attribute values and text pass through one
 * escaping routine on the way out, while names are written as they stand. Parsing is left to
 * `StreamReader`, which is fed the text inside a stream made up here.
 */
#include "xmpp/element.h"

#include <algorithm>

#include "base/text.h"
#include "xmpp/namespaces.h"
#include "xmpp/stream_reader.h"

namespace xmpp {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// U+FFFD itself passes, so text mended by `xmlTextOf` is accepted. It is also why `isXmlText` has
// to compare the encoding to notice broken bytes.
bool isXmlCharacter(char32_t c) {
  return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c < 0xD800) || (c >= 0xE000 && c < 0xFFFE) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Spares plain text the decoding in `isXmlText`. A no is not yet a refusal: 0x7F and the bytes of
// longer characters only take the slower path.
bool isPlainAscii(std::string_view text) {
  return std::ranges::all_of(text,
                             [](char c) { return (c >= 0x20 && c < 0x7F) || c == '\t' || c == '\n' || c == '\r'; });
}

// The getters return references, so a miss needs a string that outlives the call.
const std::string& emptyText() {
  static const std::string empty;
  return empty;
}

enum class Context { Text, Attribute };

// A reader turns a carriage return into a line feed, and any white space in an attribute into a blank, unless it comes
// as a character reference.
void appendEscaped(std::string& out, std::string_view text, Context context) {
  const bool inAttribute = context == Context::Attribute;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '"':
        out += inAttribute ? "&quot;" : "\"";
        break;
      case '\n':
        out += inAttribute ? "&#10;" : "\n";
        break;
      case '\t':
        out += inAttribute ? "&#9;" : "\t";
        break;
      default:
        // Without the cast, bytes from 0x80 up would be negative where `char` is signed, and
        // non-ASCII letters would be dropped along with the control characters.
        if (static_cast<unsigned char>(c) >= ' ') out += c;
    }
  }
}

void appendAttribute(std::string& out, std::string_view name, std::string_view value) {
  out.append(" ").append(name).append("=\"");
  appendEscaped(out, value, Context::Attribute);
  out += '"';
}

}  // namespace

const std::string& Namespace::noText() { return emptyText(); }

bool Element::hasAttr(std::string_view name) const {
  return std::ranges::find(m_attributes, name, &Attribute::first) != m_attributes.end();
}

const std::string& Element::attr(std::string_view name) const {
  const auto found = std::ranges::find(m_attributes, name, &Attribute::first);
  return found == m_attributes.end() ? emptyText() : found->second;
}

Element& Element::setAttr(std::string_view name, std::string_view value) {
  const auto found = std::ranges::find(m_attributes, name, &Attribute::first);
  if (found == m_attributes.end()) return addAttr(name, value);
  found->second = value;
  return *this;
}

Element& Element::addAttr(std::string_view name, std::string_view value) {
  // Nothing is searched here: a name already present would be written twice, and `attr` would go
  // on finding the first.
  m_attributes.emplace_back(name, value);
  return *this;
}

Element& Element::setText(std::string_view text) {
  m_text = text;
  return *this;
}

Element& Element::appendText(std::string_view text) {
  m_text += text;
  return *this;
}

// The result points into this element's own list, so it must not be used after this element is
// gone.
const Element* Element::child(std::string_view ns, std::string_view local) const {
  const auto found = std::ranges::find_if(m_children, [&](const Element& each) { return each.is(ns, local); });
  return found == m_children.end() ? nullptr : &*found;
}

std::vector<const Element*> Element::children(std::string_view ns, std::string_view local) const {
  std::vector<const Element*> named;
  for (const Element& each : m_children) {
    if (each.is(ns, local)) named.push_back(&each);
  }
  return named;
}

const std::string& Element::childText(std::string_view ns, std::string_view local) const {
  const Element* found = child(ns, local);
  return found ? found->text() : emptyText();
}

Element& Element::addChild(Element child) { return m_children.emplace_back(std::move(child)); }

Element& Element::addTextChild(std::string_view local, std::string_view text) {
  addChild(local).setText(text);
  return *this;
}

std::string Element::toString(std::string_view outerNs) const {
  std::string out;
  writeTo(out, outerNs);
  return out;
}

void Element::writeTo(std::string& out, std::string_view outerNs) const {
  out.append("<").append(m_name.local);
  // A stream header may hold its `xmlns` as an attribute, and declaring it twice would break the
  // tag. Under `jabber:client`, a child in `urn:a` declares that namespace, and its own child in
  // `urn:a` does not.
  if (m_name.ns != outerNs && !hasAttr("xmlns")) appendAttribute(out, "xmlns", m_name.ns);
  for (const auto& [name, value] : m_attributes) appendAttribute(out, name, value);
  if (m_text.empty() && m_children.empty()) {
    out += "/>";
    return;
  }
  out += '>';
  // Direct text is one string, so its place among the children is not kept: x, a child, then y
  // comes out as xy and then the child.
  appendEscaped(out, m_text, Context::Text);
  for (const Element& each : m_children) each.writeTo(out, m_name.ns);
  out.append("</").append(m_name.local).append(">");
}

// A byte that begins no character is decoded as U+FFFD, and so encoded again as other bytes.
bool isXmlText(std::string_view text) {
  if (isPlainAscii(text)) return true;
  const std::u32string characters = base::decodeUtf8(text);
  return std::ranges::all_of(characters, isXmlCharacter) && base::encodeUtf8(characters) == text;
}

std::string xmlTextOf(std::string_view text) {
  if (isXmlText(text)) return std::string(text);
  std::u32string characters = base::decodeUtf8(text);
  // Broken bytes are U+FFFD already; this pass replaces what decodes well but is refused, such as
  // 0x01.
  for (char32_t& character : characters) {
    if (!isXmlCharacter(character)) character = kReplacement;
  }
  return base::encodeUtf8(characters);
}

std::string escape(std::string_view text) {
  std::string out;
  // The attribute rules are the stricter ones and also hold between tags, where an escaped quote
  // reads back as a quote.
  appendEscaped(out, text, Context::Attribute);
  return out;
}

std::optional<Element> parseElement(std::string_view xml) {
  // The header binds the default namespace, so an element without `xmlns` lands in `kClientNs`.
  std::string stream = "<stream:stream";
  appendAttribute(stream, "xmlns:stream", kStreamNs);
  appendAttribute(stream, "xmlns", kClientNs);
  stream.append(">").append(xml).append("</stream:stream>");

  auto events = StreamReader().feed(stream);
  // One sound element gives Opened, Stanza and Closed. The count is tested first because it guards
  // both indexes; two elements give four events.
  if (events.size() != 3 || events[1].kind != StreamEvent::Kind::Stanza) return std::nullopt;
  // A sound element followed by a broken one gives three events too, but the last is an Error.
  if (events[2].kind != StreamEvent::Kind::Closed) return std::nullopt;
  return std::move(events[1].element);
}

}  // namespace xmpp
