#include "xmpp/stream_reader.h"

#include <expat.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <utility>

namespace xmpp {
namespace {

constexpr std::size_t kSliceBytes = std::size_t{64} << 10;
// expat remembers every name that it has met; a fresh parser now and then keeps a long stream's memory bounded.
constexpr std::size_t kRenewAfterBytes = std::size_t{1} << 20;

// What the heap spends on a block of that many bytes: a header, the rounding up to its alignment, and at least its
// smallest block.
constexpr std::size_t blockBytes(std::size_t bytes) {
  constexpr std::size_t kHeader = sizeof(std::size_t);
  constexpr std::size_t kAlignment = 2 * sizeof(std::size_t);
  constexpr std::size_t kSmallest = 4 * sizeof(std::size_t);
  return std::max(kSmallest, (bytes + kHeader + kAlignment - 1) / kAlignment * kAlignment);
}

// What a text holds beyond its own size: nothing while it fits inside, else its capacity on the heap.
std::size_t heapBytes(const std::string& text) {
  static const std::size_t kInside = std::string().capacity();
  return text.capacity() > kInside ? blockBytes(text.capacity() + 1) : 0;
}

// An element as its parent holds it, a node of a list, with its name and attributes. Its text and its children are
// counted as they come.
std::size_t heapBytes(const Element& element) {
  constexpr std::size_t kListLinks = 2 * sizeof(void*);
  std::size_t bytes = blockBytes(sizeof(Element) + kListLinks) + heapBytes(element.name().local);
  const std::vector<Element::Attribute>& attributes = element.attributes();
  if (attributes.capacity() > 0) bytes += blockBytes(attributes.capacity() * sizeof(Element::Attribute));
  for (const auto& [name, value] : attributes) bytes += heapBytes(name) + heapBytes(value);
  return bytes;
}

// A declared namespace: its text, shared, in one block with the count of its sharers.
std::size_t namespaceBytes(std::string_view ns) {
  constexpr std::size_t kSharedCount = 2 * sizeof(int) + sizeof(void*);
  static const std::size_t kInside = std::string().capacity();
  return blockBytes(kSharedCount + sizeof(std::string)) + (ns.size() > kInside ? blockBytes(ns.size() + 1) : 0);
}

// What expat holds is counted by its own allocator: each block carries its size and the count that it belongs to,
// which is the one of the parser that is being called on this thread when the block is made.
struct BlockHeader {
  std::size_t bytes;
  std::size_t* account;
};
static_assert(sizeof(BlockHeader) % alignof(std::max_align_t) == 0, "expat's blocks keep the heap's alignment");

thread_local std::size_t* t_account = nullptr;

void* countedMalloc(std::size_t bytes) {
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): expat's own, freed by countedFree
  auto* header = static_cast<BlockHeader*>(std::malloc(sizeof(BlockHeader) + bytes));
  if (!header) return nullptr;
  *header = {bytes, t_account};
  if (t_account) *t_account += blockBytes(sizeof(BlockHeader) + bytes);
  return header + 1;
}

void countedFree(void* block) {
  if (!block) return;
  BlockHeader* header = static_cast<BlockHeader*>(block) - 1;
  if (header->account) *header->account -= blockBytes(sizeof(BlockHeader) + header->bytes);
  std::free(header);  // NOLINT(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): made by countedMalloc
}

void* countedRealloc(void* block, std::size_t bytes) {
  if (!block) return countedMalloc(bytes);
  BlockHeader* const before = static_cast<BlockHeader*>(block) - 1;
  const BlockHeader old = *before;
  // NOLINTNEXTLINE(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory): expat's own, freed by countedFree
  auto* header = static_cast<BlockHeader*>(std::realloc(before, sizeof(BlockHeader) + bytes));
  if (!header) return nullptr;
  header->bytes = bytes;
  if (old.account) {
    *old.account += blockBytes(sizeof(BlockHeader) + bytes);
    *old.account -= blockBytes(sizeof(BlockHeader) + old.bytes);
  }
  return header + 1;
}

constexpr XML_Memory_Handling_Suite kCountedMemory = {countedMalloc, countedRealloc, countedFree};

// While it lives, what expat makes on this thread is counted in the account.
class Accounting {
 public:
  explicit Accounting(std::size_t& account) : m_previous(std::exchange(t_account, &account)) {}
  ~Accounting() { t_account = m_previous; }
  Accounting(const Accounting&) = delete;
  Accounting& operator=(const Accounting&) = delete;

 private:
  std::size_t* m_previous;
};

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
  Parser(std::size_t maxStanzaBytes, TreeBound tree) : m_maxStanzaBytes(maxStanzaBytes), m_tree(tree) { createExpat(); }

  std::vector<StreamEvent> feed(std::string_view bytes) {
    while (!bytes.empty() && !m_ended) bytes.remove_prefix(parse(bytes.substr(0, kSliceBytes)));
    return std::exchange(m_events, {});
  }

  void setMaxStanzaBytes(std::size_t bytes) { m_maxStanzaBytes = bytes; }

  std::size_t heldBytes() const {
    return m_treeBytes + m_expatBytes + (m_open.capacity() > 0 ? blockBytes(m_open.capacity() * sizeof(Element)) : 0);
  }

 private:
  // Returns how many of the bytes were used.
  std::size_t parse(std::string_view slice) {
    const std::size_t fedBefore = std::exchange(m_fed, m_fed + slice.size());
    XML_Status status = XML_STATUS_OK;
    {
      const Accounting accounting(m_expatBytes);
      status = XML_Parse(m_expat.get(), slice.data(), static_cast<int>(slice.size()), XML_FALSE);
    }
    if (m_failure || XML_GetErrorCode(m_expat.get()) == XML_ERROR_NO_MEMORY) {
      // The stream cannot be followed any further, and what it had built is let go before the news goes up.
      m_ended = true;
      m_open.clear();
      m_treeBytes = 0;
      if (m_failure) std::rethrow_exception(std::exchange(m_failure, nullptr));
      throw std::bad_alloc();
    }
    if (std::exchange(m_renewalDue, false)) {
      const std::size_t used = m_stanzaStart - fedBefore;
      createExpat();
      return used;
    }
    if (status != XML_STATUS_OK || m_fed - m_stanzaStart > m_maxStanzaBytes) end(StreamEvent::Kind::Error);
    return slice.size();
  }

  void createExpat() {
    const Accounting accounting(m_expatBytes);
    m_expat.reset(XML_ParserCreate_MM("UTF-8", &kCountedMemory, nullptr));
    XML_Parser expat = m_expat.get();
    if (!expat) throw std::bad_alloc();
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
        expat,
        [](void* self, const char* tag, const char** attributes) {
          from(self).guarded([&](Parser& parser) { parser.onStartTag(tag, attributes); });
        },
        [](void* self, const char*) { from(self).guarded([](Parser& parser) { parser.onEndTag(); }); });
    XML_SetCharacterDataHandler(expat, [](void* self, const char* text, int length) {
      from(self).guarded([&](Parser& parser) { parser.onText({text, static_cast<std::size_t>(length)}); });
    });
    XML_SetStartDoctypeDeclHandler(expat, [](void* self, const char*, const char*, const char*, int) {
      from(self).guarded([](Parser& parser) { parser.end(StreamEvent::Kind::Error); });
    });
  }

  static Parser& from(void* userData) { return *static_cast<Parser*>(userData); }

  // No exception may pass through expat, which cannot be called again once one has. An allocation that fails in a
  // handler is reported once expat has returned.
  template <class Handler>
  void guarded(const Handler& handler) {
    if (m_failure) return;
    try {
      handler(*this);
    } catch (...) {
      m_failure = std::current_exception();
      XML_StopParser(m_expat.get(), XML_FALSE);
    }
  }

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
    m_treeBytes += heapBytes(*element);
    if (m_open.size() == kMaxDepth || isTreeTooLarge()) return end(StreamEvent::Kind::Error);
    m_open.push_back(std::move(*element));
  }

  bool isTreeTooLarge() const {
    const std::size_t stanzaBytes = endOfEvent() - m_stanzaStart;
    return m_treeBytes > m_tree.perByteRead * stanzaBytes + m_tree.allowance;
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
      m_treeBytes += namespaceBytes(ns);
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
      Element& element = m_open.back();
      const std::size_t before = heapBytes(element.text());
      element.appendText(text);
      m_treeBytes += heapBytes(element.text()) - before;
    }
  }

  void end(StreamEvent::Kind kind) {
    if (std::exchange(m_ended, true)) return;
    m_events.push_back({kind, {}});
    m_open.clear();
    m_treeBytes = 0;
    XML_StopParser(m_expat.get(), XML_FALSE);
  }

  std::size_t endOfEvent() const {
    return static_cast<std::size_t>(XML_GetCurrentByteIndex(m_expat.get()) + XML_GetCurrentByteCount(m_expat.get()));
  }

  std::size_t m_maxStanzaBytes;
  TreeBound m_tree;
  std::size_t m_expatBytes = 0;  // Before the parser, which tells it of its blocks to the last.
  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> m_expat{nullptr, &XML_ParserFree};
  NamespaceScopes m_namespaces;
  std::string m_streamTag;
  std::vector<Element> m_open;
  std::vector<StreamEvent> m_events;
  std::size_t m_fed = 0;
  std::size_t m_stanzaStart = 0;
  std::size_t m_treeBytes = 0;
  std::exception_ptr m_failure;
  bool m_renewalDue = false;
  bool m_ended = false;
};

StreamReader::StreamReader(std::size_t maxStanzaBytes, TreeBound tree)
    : m_maxStanzaBytes(maxStanzaBytes), m_tree(tree) {
  reset();
}
StreamReader::~StreamReader() = default;

std::vector<StreamEvent> StreamReader::feed(std::string_view bytes) { return m_parser->feed(bytes); }

void StreamReader::reset() { m_parser = std::make_unique<Parser>(m_maxStanzaBytes, m_tree); }

void StreamReader::setMaxStanzaBytes(std::size_t bytes) {
  m_maxStanzaBytes = bytes;
  m_parser->setMaxStanzaBytes(bytes);
}

std::size_t StreamReader::heldBytes() const { return m_parser->heldBytes(); }

}  // namespace xmpp
