#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "xmpp/element.h"

namespace xmpp {

struct StreamEvent {
  enum class Kind {
    Opened,  // `element` is the stream's start tag, which alone keeps its `xmlns` attribute.
    Stanza,  // `element` is one whole child of the stream.
    Closed,  // The stream's end tag.
    Error,   // Malformed XML, a DOCTYPE, or a stanza beyond the limits.
  };

  Kind kind;
  Element element;
};

// How much tree one stanza may build, counted as the heap spends it: `perByteRead` bytes for each byte of the stanza
// read so far, and `allowance` bytes more. An element costs far more than its shortest tag, so without a bound a
// stanza of many empty elements would make a tree dozens of times its size.
struct TreeBound {
  std::size_t perByteRead = 0;
  std::size_t allowance = 0;
};

// Reads an XML stream from bytes that may be split anywhere. After `Closed` or `Error` it reports nothing more.
class StreamReader {
 public:
  static constexpr std::size_t kMaxStanzaBytes = std::size_t{4} << 20;
  static constexpr std::size_t kMaxDepth = 64;
  // A client reads one stream, and should take whatever its server sends up to the stanza cap. The densest stanzas of
  // ordinary use are long lists of rows without any text, each an element alone or with a few empty children, at about
  // 18 bytes of tree for each byte; a stanza at the cap of those fits. The smallest elements, `<a/>`, would build 40
  // for each, and are cut off on the way.
  static constexpr std::size_t kTreeBytesPerStanzaByte = 20;
  static constexpr TreeBound kWholeStanzaTree{.perByteRead = 0, .allowance = kTreeBytesPerStanzaByte * kMaxStanzaBytes};
  // A server reads many streams at once, and lets each build no more tree than it has paid for in bytes. A list of
  // rows of one-letter texts needs about 10 for each.
  static constexpr TreeBound kTreeByBytesRead{.perByteRead = 16, .allowance = std::size_t{64} << 10};

  explicit StreamReader(std::size_t maxStanzaBytes = kMaxStanzaBytes, TreeBound tree = kWholeStanzaTree);
  ~StreamReader();

  // What these bytes complete, in order. An allocation that fails is thrown, as `std::bad_alloc`, once the unfinished
  // stanza has been let go; the reader then reports nothing more.
  std::vector<StreamEvent> feed(std::string_view bytes);
  // Forgets everything, to read a new stream.
  void reset();
  // From now on, the stanza under way included.
  void setMaxStanzaBytes(std::size_t bytes);
  // What the reader holds on the heap: the tree of the unfinished stanza and the parser's own memory.
  std::size_t heldBytes() const;

 private:
  class Parser;

  std::size_t m_maxStanzaBytes;
  TreeBound m_tree;
  std::unique_ptr<Parser> m_parser;
};

}  // namespace xmpp
