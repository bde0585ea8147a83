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

// Reads an XML stream from bytes that may be split anywhere. After `Closed` or `Error` it reports nothing more.
class StreamReader {
 public:
  static constexpr std::size_t kMaxStanzaBytes = std::size_t{4} << 20;
  static constexpr std::size_t kMaxDepth = 64;

  explicit StreamReader(std::size_t maxStanzaBytes = kMaxStanzaBytes);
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
  std::unique_ptr<Parser> m_parser;
};

}  // namespace xmpp
