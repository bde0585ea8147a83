#include <algorithm>
#include <string>

#include "tests/bench/measurements.h"
#include "tests/support/heap.h"
#include "xmpp/connection.h"
#include "xmpp/stream_reader.h"

namespace bench {
namespace {

constexpr std::string_view kHeader =
    "<stream:stream xmlns='jabber:client' xmlns:stream='http://etherx.jabber.org/streams'>";

// The most that the heap holds for a client's reader that reads a stanza of the cap made of this element, fed as the
// socket hands it over, until the reader has taken it or refused it.
ReaderHold holdUnder(std::string_view element) {
  const std::string head = "<iq>";
  std::string stanza = head;
  const std::size_t times = (xmpp::StreamReader::kMaxStanzaBytes - head.size() - 5) / element.size();
  stanza.reserve(xmpp::StreamReader::kMaxStanzaBytes);
  for (std::size_t each = 0; each < times; ++each) stanza += element;
  stanza += "</iq>";

  const long before = support::heapBytes();
  xmpp::StreamReader reader;
  reader.feed(kHeader);
  long most = 0;
  ReaderHold hold{};
  for (std::size_t at = 0; at < stanza.size(); at += xmpp::Connection::kReadBytes) {
    const auto events = reader.feed(std::string_view(stanza).substr(at, xmpp::Connection::kReadBytes));
    most = std::max(most, support::heapBytes() - before);
    if (!events.empty()) {
      hold.taken = events.front().kind == xmpp::StreamEvent::Kind::Stanza;
      hold.readBytes = std::min(stanza.size(), at + xmpp::Connection::kReadBytes);
      break;
    }
  }
  hold.megabytes = static_cast<double>(most) / (1 << 20);
  return hold;
}

}  // namespace

ReaderBound measureReaderBound() { return {holdUnder("<a/>"), holdUnder("<a></a>"), holdUnder("<friend/>")}; }

}  // namespace bench
