#include "xmpp/stream_reader.h"

#include <expat.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace xmpp {
namespace {

constexpr std::size_t kSliceBytes = std::size_t{64} << 10;
// An element costs far more than its shortest tag, so a stanza of many empty elements could make a tree many times its
// size. The tree of a stanza may hold this many bytes for each byte of the stanza read so far, and the allowance more.
// The game's densest stanza, a contacts push of one-letter values, needs about 10.
constexpr std::size_t kTreeBytesPerByte = 16;
constexpr std::size_t kTreeAllowance = std::size_t{64} << 10;
// expat remembers every name that it has met; a fresh parser now and then keeps a long stream's memory bounded.
constexpr std::size_t kRenewAfterBytes = std::size_t{1} << 20;

// The namespace declarations in force. They are resolved here because expat would hide the stream header's `xmlns` and
// copy a namespace without limit; here every element in a declaration's scope shares its one text.
class NamespaceScopes {
 public:
  void enter() { m_declared.emplace_back(); }

  void declare(std::string_view prefix, std::string_view ns) {
    m_bindings[m_declared.back().emplace_back(prefix)].emplace_back(ns);
  }

  void leave() {
    for (const std::string& prefix : m_declared.back()) {
      const auto binding = m_bindings.find(prefix);
      binding->second.pop_back();
      if (binding->second.empty()) m_bindings.erase(binding);
    }
    m_declared.pop_back();
  }

  // Nothing when the tag's prefix is not declared.
  std::optional<QName> resolve(std::string_view tag) const {
    const auto colon = tag.find(':');
    const bool prefixed = colon != std::string_view::npos;
    const auto binding = m_bindings.find(prefixed ? tag.substr(0, colon) : std::string_view());
    if (binding != m_bindings.end()) return QName(binding->second.back(), prefixed ? tag.substr(colon + 1) : tag);
    if (prefixed) return std::nullopt;
    return QName(Namespace(), tag);
  }

 private:
  std::map<std::string, std::vector<Namespace>, std::less<>> m_bindings;
  std::vector<std::vector<std::string>> m_declared;
};

}  // namespace

class StreamReader::Parser {
 public:
  explicit Parser(std::size_t maxStanzaBytes) : m_maxStanzaBytes(maxStanzaBytes) { createExpat(); }

  std::vector<StreamEvent> feed(std::string_view bytes) {
    while (!bytes.empty() && !m_ended) bytes.remove_prefix(parse(bytes.substr(0, kSliceBytes)));
    return std::exchange(m_events, {});
  }

 private:
  // Returns how many of the bytes were used.
  std::size_t parse(std::string_view slice) {
    const std::size_t fedBefore = std::exchange(m_fed, m_fed + slice.size());
    const XML_Status status = XML_Parse(m_expat.get(), slice.data(), static_cast<int>(slice.size()), XML_FALSE);
    if (std::exchange(m_renewalDue, false)) {
      const std::size_t used = m_stanzaStart - fedBefore;
      createExpat();
      return used;
    }
    if (status != XML_STATUS_OK || m_fed - m_stanzaStart > m_maxStanzaBytes) end(StreamEvent::Kind::Error);
    return slice.size();
  }

  void createExpat() {
    m_expat.reset(XML_ParserCreate("UTF-8"));
    XML_Parser expat = m_expat.get();
#ifdef LORBA_EXPAT_DEFERS_REPARSE
    // Otherwise expat holds a split token back until much more has come, which would stall a live stream.
    XML_SetReparseDeferralEnabled(expat, XML_FALSE);
#endif

    // A renewed parser is led back inside the stream before it gets its handlers.
    const std::string reopening = m_streamTag.empty() ? "" : '<' + m_streamTag + '>';
    if (!reopening.empty()) XML_Parse(expat, reopening.data(), static_cast<int>(reopening.size()), XML_FALSE);
    m_fed = m_stanzaStart = reopening.size();

    XML_SetUserData(expat, this);
    XML_SetElementHandler(
        expat, [](void* self, const char* tag, const char** attributes) { from(self).onStartTag(tag, attributes); },
        [](void* self, const char*) { from(self).onEndTag(); });
    XML_SetCharacterDataHandler(expat, [](void* self, const char* text, int length) {
      from(self).onText({text, static_cast<std::size_t>(length)});
    });
    XML_SetStartDoctypeDeclHandler(expat, [](void* self, const char*, const char*, const char*, int) {
      from(self).end(StreamEvent::Kind::Error);
    });
  }

  static Parser& from(void* userData) { return *static_cast<Parser*>(userData); }

  void onStartTag(std::string_view tag, const char** attributes) {
    if (m_ended) return;
    const bool isHeader = m_streamTag.empty();
    std::optional<Element> element = readTag(tag, attributes, isHeader);
    if (!element) return end(StreamEvent::Kind::Error);

    if (isHeader) {
      m_streamTag = tag;
      m_stanzaStart = endOfEvent();
      m_treeBytes = 0;
      m_events.push_back({StreamEvent::Kind::Opened, std::move(*element)});
      return;
    }
    m_treeBytes += sizeof(Element) + element->name().local.size();
    for (const auto& [name, value] : element->attributes())
      m_treeBytes += sizeof(Element::Attribute) + name.size() + value.size();
    if (m_open.size() == kMaxDepth || isTreeTooLarge()) return end(StreamEvent::Kind::Error);
    m_open.push_back(std::move(*element));
  }

  bool isTreeTooLarge() const {
    const std::size_t stanzaBytes = endOfEvent() - m_stanzaStart;
    return m_treeBytes > kTreeBytesPerByte * stanzaBytes + kTreeAllowance;
  }

  std::optional<Element> readTag(std::string_view tag, const char** attributes, bool keepXmlns) {
    constexpr std::string_view kPrefixDeclaration = "xmlns:";
    m_namespaces.enter();
    for (const char** each = attributes; *each; each += 2) {
      const std::string_view name = each[0];
      const bool isDefault = name == "xmlns";
      if (!isDefault && !name.starts_with(kPrefixDeclaration)) continue;
      const std::string_view ns = each[1];
      m_namespaces.declare(isDefault ? std::string_view() : name.substr(kPrefixDeclaration.size()), ns);
      m_treeBytes += ns.size();
    }
    std::optional<QName> name = m_namespaces.resolve(tag);
    if (!name) return std::nullopt;

    Element element(std::move(*name));
    for (const char** each = attributes; *each; each += 2) {
      if (keepXmlns || std::string_view(each[0]) != "xmlns") element.addAttr(each[0], each[1]);
    }
    return element;
  }

  void onEndTag() {
    if (m_ended) return;
    if (m_open.empty()) return end(StreamEvent::Kind::Closed);
    m_namespaces.leave();
    Element element = std::move(m_open.back());
    m_open.pop_back();
    if (m_open.empty()) return finishStanza(std::move(element));
    m_open.back().addChild(std::move(element));
  }

  void finishStanza(Element stanza) {
    if (endOfEvent() - m_stanzaStart > m_maxStanzaBytes) return end(StreamEvent::Kind::Error);
    m_events.push_back({StreamEvent::Kind::Stanza, std::move(stanza)});
    m_stanzaStart = endOfEvent();
    m_treeBytes = 0;
    if (m_stanzaStart > kRenewAfterBytes) {
      m_renewalDue = true;
      XML_StopParser(m_expat.get(), XML_FALSE);
    }
  }

  void onText(std::string_view text) {
    if (m_ended) return;
    if (m_open.empty()) {
      m_stanzaStart = endOfEvent();  // White space that keeps a connection alive belongs to no stanza.
    } else {
      m_open.back().appendText(text);
      m_treeBytes += text.size();
    }
  }

  void end(StreamEvent::Kind kind) {
    if (std::exchange(m_ended, true)) return;
    m_events.push_back({kind, {}});
    m_open.clear();
    XML_StopParser(m_expat.get(), XML_FALSE);
  }

  std::size_t endOfEvent() const {
    return static_cast<std::size_t>(XML_GetCurrentByteIndex(m_expat.get()) + XML_GetCurrentByteCount(m_expat.get()));
  }

  const std::size_t m_maxStanzaBytes;
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_expat{nullptr, &XML_ParserFree};
  NamespaceScopes m_namespaces;
  std::string m_streamTag;
  std::vector<Element> m_open;
  std::vector<StreamEvent> m_events;
  std::size_t m_fed = 0;
  std::size_t m_stanzaStart = 0;
  std::size_t m_treeBytes = 0;
  bool m_renewalDue = false;
  bool m_ended = false;
};

StreamReader::StreamReader(std::size_t maxStanzaBytes) : m_maxStanzaBytes(maxStanzaBytes) { reset(); }
StreamReader::~StreamReader() = default;

std::vector<StreamEvent> StreamReader::feed(std::string_view bytes) { return m_parser->feed(bytes); }

void StreamReader::reset() { m_parser = std::make_unique<Parser>(m_maxStanzaBytes); }

}  // namespace xmpp
