/*
 * Feeds byte streams to a StreamReader in pieces and checks the events that come back: the stream
 * opened, a stanza, the stream closed, or an error, after which nothing more comes. Most tests put
 * kHeader first, since stanzas are children of the stream element that it opens. The rest check
 * the limits on depth, on a stanza's bytes and on the memory its tree takes, and compare the
 * reader's own count, heldBytes, with the heap.
 */
#include "xmpp/stream_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/failing_heap/failing_heap.h"
#include "tests/support/heap.h"
#include "xmpp/connection.h"

namespace xmpp {
namespace {

// Makes jabber:client the default namespace. toString does not write that one for a stanza, so a
// stanza without a declaration reads back as it was sent.
const std::string kHeader = "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client'>";

std::string repeat(std::string_view text, std::size_t times) {
  std::string all;
  while (times--) all += text;
  return all;
}

// The events in one line: "[" opened, a stanza's text, "]" closed, "!" error.
std::string read(std::string_view stream, std::size_t pieceSize = 4096,
                 TreeBound tree = StreamReader::kWholeStanzaTree) {
  // One reader takes all the pieces, so what a piece leaves unfinished is carried over to the
  // next.
  StreamReader reader(StreamReader::kMaxStanzaBytes, tree);
  std::string line;
  for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
    for (const auto& [kind, element] : reader.feed(stream.substr(at, pieceSize))) {
      using enum StreamEvent::Kind;
      line += kind == Stanza ? element.toString() : kind == Opened ? "[" : kind == Closed ? "]" : "!";
    }
  }
  return line;
}

TEST(StreamReader, ReportsAStanzaWithItsLastByteWhereverTheBytesAreSplit) {
  const std::string first = "<iq id=\"\xE2\x82\xAC\"><q xmlns=\"n\">a&amp;\xC3\xA9</q></iq>";
  const std::string second = "<presence to=\"someone\"/>";
  const std::string stream = "<?xml version='1.0'?>" + kHeader + "\r\n " + first + second;
  // Tries every piece size from one byte to the whole stream, so that cuts fall inside the
  // multi-byte characters, the entity and the tags.
  for (std::size_t size = 1; size <= stream.size(); ++size) {
    ASSERT_EQ(read(stream, size), "[" + first + second) << size;

    // Nothing may wait for bytes that come after the stanza.
    StreamReader reader;
    std::size_t stanzas = 0;
    for (std::size_t at = 0; at < stream.size(); at += size) {
      for (const StreamEvent& event : reader.feed(stream.substr(at, size)))
        stanzas += event.kind == StreamEvent::Kind::Stanza;
      const std::size_t fed = std::min(stream.size(), at + size);
      // One stanza is due once all but the bytes of the second are fed, and two once everything
      // is: the sum goes from 0 to 1 to 2.
      const std::size_t complete = (fed >= stream.size() - second.size()) + (fed == stream.size());
      ASSERT_EQ(stanzas, complete) << size << " at " << fed;
    }
  }
}

TEST(StreamReader, HoldsNoLongTokenBackUntilMoreComes) {
  // A parser that defers reparsing a split token waits until the token's bytes have doubled or its buffer grows, which
  // this size keeps clear of.
  constexpr std::size_t kValueBytes = std::size_t{48} << 10;
  const std::string stanza = "<a v='" + std::string(kValueBytes, 'x') + "'/>";
  StreamReader reader;
  ASSERT_EQ(reader.feed(kHeader).size(), 1u);
  constexpr std::size_t kPiece = 1024;
  // Stops short of the last piece, even if that one is full. The stanza has 6 + 49152 + 3 = 49161
  // bytes, so 48 pieces of 1024 go in here, all without an event.
  for (std::size_t at = 0; at + kPiece < stanza.size(); at += kPiece)
    ASSERT_TRUE(reader.feed(stanza.substr(at, kPiece)).empty());
  // The rest starts at 49160 / 1024 * 1024 = 49152, which leaves nine bytes: six of the value and
  // the end of the tag. Taking one from the size keeps the last piece from being empty if the size
  // is a multiple of 1024.
  const std::vector<StreamEvent> events = reader.feed(stanza.substr((stanza.size() - 1) / kPiece * kPiece));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].element.attr("v").size(), kValueBytes);
}

TEST(StreamReader, EndsAtTheFirstFault) {
  const std::pair<std::string, std::string> cases[] = {
      {kHeader + "<a/></stream:stream><b/>", "[<a/>]"},
      {kHeader + "<a/><b></c><d/>", "[<a/>!"},
      {kHeader + "<a>\xFF</a>", "[!"},
      {kHeader + "<a>&secret;</a>", "[!"},
      {kHeader + "<p:a/>", "[!"},
      {kHeader + "<a xmlns:p='n'/><p:a/>", "[<a xmlns:p=\"n\"/>!"},
      {kHeader + "<!ENTITY a 'b'>", "[!"},
      {"<!DOCTYPE s [<!ENTITY a 'b'>]>" + kHeader, "!"},
  };
  // What follows a closed stream or an error is ignored: neither <b/> after the end tag nor <d/>
  // after the mismatched tag brings an event. A document type before the header fails before the
  // stream opens.
  for (const auto& [stream, events] : cases) EXPECT_EQ(read(stream), events) << stream;
}

TEST(StreamReader, LimitsDepth) {
  // The innermost element counts too: a depth of 64 is 63 open tags around one <a/>.
  const auto nested = [](std::size_t depth) { return repeat("<a>", depth - 1) + "<a/>" + repeat("</a>", depth - 1); };
  // Depth counts from the stanza, not from the stream element around it.
  EXPECT_EQ(read(kHeader + nested(64)), "[" + nested(64));
  EXPECT_EQ(read(kHeader + nested(65)), "[!");
}

TEST(StreamReader, LimitsTheSizeOfAStanzaEvenIfItNeverEnds) {
  // The tags take 7 bytes, so the whole stanza has exactly the given size.
  const auto stanza = [](std::size_t size) { return "<a>" + std::string(size - 7, 'x') + "</a>"; };
  constexpr std::size_t kLimit = StreamReader::kMaxStanzaBytes;
  // Compared inside EXPECT_TRUE, so that a failure does not print the whole stanza.
  EXPECT_TRUE(read(kHeader + stanza(kLimit)) == "[" + stanza(kLimit));
  EXPECT_EQ(read(kHeader + stanza(kLimit + 1)), "[!");
  // The value never closes, so the error must come from the count of bytes and not from the end of
  // a token.
  EXPECT_EQ(read(kHeader + "<a v='" + std::string(kLimit, 'x'), kLimit), "[!");
  // White space between stanzas belongs to none of them, so even more than the cap of it does no
  // harm.
  EXPECT_EQ(read(kHeader + std::string(kLimit + 1, ' ') + "<a/>"), "[<a/>");

  // Counted from the stanza's first byte, whatever came before it: an unfinished stanza of the cap is still read.
  constexpr std::size_t kSmallLimit = 1000;
  for (const std::string& before : {std::string(), std::string("<b/> \n")}) {
    StreamReader reader(kSmallLimit);
    reader.feed(kHeader + before);
    // 3 + 997 bytes make exactly the cap of 1000, which is still allowed; the single byte fed next
    // is the 1001st and brings the error.
    EXPECT_TRUE(reader.feed("<a>" + std::string(kSmallLimit - 3, 'x')).empty()) << before;
    const std::vector<StreamEvent> events = reader.feed("x");
    ASSERT_EQ(events.size(), 1u) << before;
    EXPECT_EQ(events[0].kind, StreamEvent::Kind::Error) << before;
  }
}

// What a tree holds: each element with its texts, and each namespace's text once, however many elements share it.
std::size_t heldBytes(const Element& element, std::set<const char*>& namespaces) {
  const std::string_view ns = element.name().ns;
  std::size_t bytes = sizeof(Element) + element.name().local.size() + element.text().size();
  // Namespaces are told apart by the address of their text, not by its content, so a second copy
  // of the same text is counted again.
  if (namespaces.insert(ns.data()).second) bytes += ns.size();
  for (const auto& [name, value] : element.attributes())
    bytes += sizeof(Element::Attribute) + name.size() + value.size();
  for (const Element& child : element.children()) bytes += heldBytes(child, namespaces);
  return bytes;
}

TEST(StreamReader, KeepsOneCopyOfANamespaceThatManyElementsInherit) {
  const std::string ns(60'000, 'n');
  for (const std::string& declaration : {"xmlns='" + ns + "'", "xmlns:p='" + ns + "'"}) {
    const std::string tag = declaration.starts_with("xmlns:") ? "p:b" : "b";
    // The stanza has about 65,000 bytes, so the bound below is near 260,000. A copy of the
    // namespace for each of the thousand children would take 60 million.
    const std::string stanza = "<" + tag + " " + declaration + ">" + repeat("<" + tag + "/>", 1000) + "</" + tag + ">";
    StreamReader reader;
    reader.feed(kHeader);
    const std::vector<StreamEvent> events = reader.feed(stanza);
    ASSERT_EQ(events.size(), 1u) << tag;
    ASSERT_EQ(events[0].element.children().size(), 1000u);
    EXPECT_EQ(events[0].element.children().back().name().ns, ns);

    std::set<const char*> namespaces;
    EXPECT_LT(heldBytes(events[0].element, namespaces), 4 * stanza.size()) << tag;
  }
}

// A push that holds as many of the row as fit in a stanza of the cap.
struct Rows {
  std::string stanza;
  std::size_t rows;
};
Rows rowsUpToTheCap(std::string_view row) {
  const std::string head = "<iq type='set' id='push' from='game.lorba.test'><query xmlns='zelvo:game:contacts'>";
  const std::string tail = "</query></iq>";
  // The division rounds down, so head, rows and tail together never exceed the cap.
  const std::size_t rows = (StreamReader::kMaxStanzaBytes - head.size() - tail.size()) / row.size();
  return {head + repeat(row, rows) + tail, rows};
}

TEST(StreamReader, AServersRuleRefusesAStanzaWhoseTreeWouldDwarfItsBytes) {
  // 115 bytes for seven elements, about 16 bytes each, whereas the refused stanzas below spend 4
  // to 9 bytes on each small element.
  const std::string entry =
      "<friend><name>A</name><fb_id>1</fb_id><jabber_id>a@b</jabber_id><vcard/><status>x</status><money>0</money>"
      "</friend>";
  const std::pair<std::string, bool> cases[] = {
      {"<a xmlns='" + std::string(100'000, 'n') + "'>" + repeat("<b/>", 100'000) + "</a>", false},
      {"<a>" + repeat("<b/>", 300'000) + "</a>", false},
      {"<a>" + repeat("<b c=\"\"/>", 200'000) + "</a>", false},
      {"<q xmlns=\"zelvo:game:contacts\">" + repeat(entry, 20'000) + "</q>", true},
  };
  for (const auto& [stanza, isRead] : cases) {
    // A stanza counts as read only if it comes back whole. The pieces are smaller than the
    // stanzas, so the rule is applied while a stanza is still coming in.
    EXPECT_EQ(read(kHeader + stanza, 65536, StreamReader::kTreeByBytesRead) == "[" + stanza, isRead)
        << stanza.substr(0, 40);
  }
}

// A client takes rows without any text up to the stanza cap, but not the smallest elements, whose tree would be twice
// as large; what it holds on the way stays within the bound.
TEST(StreamReader, AClientsRuleTakesEmptyRowsUpToTheCapAndBoundsTheTree) {
  const std::pair<Rows, bool> cases[] = {
      {rowsUpToTheCap("<friend/>"), true},
      {rowsUpToTheCap("<leader rank='7'><level/><user/><name/><gender/><hash/><money/><image/><nagmani/></leader>"),
       true},
      {rowsUpToTheCap("<a/>"), false},
  };
  // Room for what the parser itself holds, on top of what the rule allows the tree.
  constexpr std::size_t kParserBytes = std::size_t{1} << 20;
  for (const auto& [push, isRead] : cases) {
    const std::string& stanza = push.stanza;
    SCOPED_TRACE(stanza.substr(stanza.find("<query"), 60));
    ASSERT_LE(stanza.size(), StreamReader::kMaxStanzaBytes);
    StreamReader reader;
    reader.feed(kHeader);
    std::size_t mostHeld = 0;
    std::vector<StreamEvent> events;
    // Feeds pieces of the size that a connection reads, and stops at the first event: the error of
    // a refused stanza comes before all of it is fed.
    for (std::size_t at = 0; at < stanza.size() && events.empty(); at += Connection::kReadBytes) {
      events = reader.feed(std::string_view(stanza).substr(at, Connection::kReadBytes));
      // Measured after every piece, because the peak matters and not what is left at the end.
      mostHeld = std::max(mostHeld, reader.heldBytes());
    }
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, isRead ? StreamEvent::Kind::Stanza : StreamEvent::Kind::Error);
    EXPECT_LE(mostHeld, StreamReader::kWholeStanzaTree.allowance + kParserBytes);
    if (isRead) {
      // The only child of the iq is the query, and its children are the rows.
      EXPECT_EQ(events[0].element.children().front().children().size(), push.rows);
    }
  }
}

// The reader's count is what the server weighs its sessions by, so it must not fall short of the heap's.
TEST(StreamReader, CountsWhatAnUnfinishedStanzaHoldsAsTheHeapSpendsIt) {
#ifdef __SANITIZE_THREAD__
  GTEST_SKIP()
      << "the thread sanitizer's allocator gives blocks sizes of its own, unlike the one that the server runs on";
#endif
  const std::string entry =
      "<friend><name>A</name><fb_id>1</fb_id><jabber_id>a@b</jabber_id><vcard/><status>x</status><money>0</money>"
      "</friend>";
  // None of these is ever closed, so all that was read stays in the reader. They differ in where
  // the memory goes: many elements, many attributes, one long text or value, or strings of 40
  // bytes, too long for std::string to keep without a heap block.
  const std::string stanzas[] = {
      "<iq>" + repeat("<bb>x</bb>", 20'000),
      "<iq>" + repeat("<b a1='x' a2='x' a3='x' a4='x' a5='x' a6='x' a7='x' a8='x' a9='x' a10='x' a11='x'/>", 3'000),
      "<iq><v>" + std::string(200'000, 'x'),
      "<iq v='" + std::string(200'000, 'x'),
      "<q xmlns=\"zelvo:game:contacts\">" + repeat(entry, 2'000),
      "<iq>" + repeat("<b xmlns='" + std::string(40, 'n') + "'/>", 5'000),
      "<iq>" + repeat("<b v='" + std::string(40, 'x') + "' w='" + std::string(40, 'x') + "'/>", 3'000),
  };
  for (const std::string& stanza : stanzas) {
    StreamReader reader;
    reader.feed(kHeader);
    // Both counts start after the header, so what the parser took to get going is in neither
    // difference.
    const long before = support::heapBytes();
    const std::size_t heldBefore = reader.heldBytes();
    for (std::size_t at = 0; at < stanza.size(); at += Connection::kReadBytes)
      ASSERT_TRUE(reader.feed(stanza.substr(at, Connection::kReadBytes)).empty()) << stanza.substr(0, 40);
    const long spent = support::heapBytes() - before;
    const long counted = static_cast<long>(reader.heldBytes() - heldBefore);
    // The heap may spend at most 1% more than the reader counts: for a count of 1,000,000 bytes,
    // up to 1,010,000.
    EXPECT_LE(spent, counted + counted / 100) << stanza.substr(0, 40);
    if (support::kHeapCountsOverhead) {
      // The other way the count may be up to 5% too high, which is checked only where the heap's
      // figure includes its overhead.
      EXPECT_GE(spent, counted - counted / 20) << stanza.substr(0, 40);
    }
  }
}

TEST(StreamReader, AnAllocationThatFailsFailsTheFeedAndLetsTheUnfinishedStanzaGo) {
  // Fails the first allocation of the feed, or one after 10 or 200 have worked, so that the
  // failure meets the reader at different points.
  for (const long allocations : {0L, 10L, 200L}) {
    const std::string element = "<b c='x'>" + std::string(20, 'x') + "</b>";
    StreamReader reader;
    reader.feed(kHeader);
    ASSERT_TRUE(reader.feed("<iq>" + repeat(element, 1000)).empty());
    // Built before the allocations start to fail, so that the failure happens in the feed and not
    // here.
    const std::string more = repeat(element, 1000);
    const std::size_t heldBefore = reader.heldBytes();
    failThisThreadsAllocationsAfter(allocations);
    EXPECT_THROW(reader.feed(more), std::bad_alloc) << allocations;
    // Ends the failing at once, since the checks that follow may need memory themselves.
    failThisThreadsAllocationsAfter(-1);
    // The parser's buffers stay; the tree goes.
    EXPECT_LT(reader.heldBytes(), heldBefore / 2) << allocations;
    // The end tag would complete the stanza and <a/> is a whole one, but a reader whose feed has
    // failed reports neither.
    EXPECT_TRUE(reader.feed("</iq><a/>").empty()) << allocations;
  }
}

TEST(StreamReader, LosesNothingOfALongStream) {
  const std::string padding(1000, 'x');
  for (const std::string& stanza : {"<a>" + padding + "</a>", "<a v=\"" + padding + "\"/>"}) {
    // About 5 MB of stanzas of 1007 or 1009 bytes, read in pieces of 4096, so the cuts fall at
    // ever different places in a stanza.
    const std::string stanzas = repeat(stanza, 5000);
    EXPECT_TRUE(read(kHeader + stanzas + "</stream:stream>") == "[" + stanzas + "]");
  }
}

// expat remembers every name that it meets, so that a long stream of ever new names would have it hold ever more.
TEST(StreamReader, HoldsNoMoreForNamesLaterInALongStreamThanEarlier) {
  constexpr int kStanzas = 600'000;
  StreamReader reader;
  reader.feed(kHeader);
  std::size_t mostHeld[2] = {};
  std::size_t stanzas = 0;
  std::string piece;
  for (int each = 0; each < kStanzas; ++each) {
    piece += "<n" + std::to_string(each) + "/>";
    // Gathers names until a piece is as large as a connection's read; the last piece is fed
    // however short it is.
    if (piece.size() < Connection::kReadBytes && each + 1 < kStanzas) continue;
    for (const StreamEvent& event : reader.feed(std::exchange(piece, {}))) {
      ASSERT_EQ(event.kind, StreamEvent::Kind::Stanza);
      ++stanzas;
    }
    // The comparison picks the slot: 0 for the first 300,000 stanzas, 1 for the rest.
    std::size_t& most = mostHeld[each >= kStanzas / 2];
    most = std::max(most, reader.heldBytes());
  }
  EXPECT_EQ(stanzas, static_cast<std::size_t>(kStanzas));
  // If names piled up, the peak of the second half would be about twice that of the first, so a
  // quarter more leaves room for chance but not for that.
  EXPECT_LT(mostHeld[1], mostHeld[0] + mostHeld[0] / 4);
}

}  // namespace
}  // namespace xmpp
