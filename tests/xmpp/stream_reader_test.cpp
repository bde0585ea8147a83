#include "xmpp/stream_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <set>
#include <string>

#include "tests/support/heap.h"
#include "xmpp/connection.h"

namespace {

// Allocations on this thread fail once this many more have been made; none do while it is negative.
thread_local long t_allocationsBeforeFailure = -1;

}  // namespace

// For this program: the heap as usual, unless a test has asked for its allocations to fail.
void* operator new(std::size_t bytes) {
  if (t_allocationsBeforeFailure == 0) throw std::bad_alloc();
  if (t_allocationsBeforeFailure > 0) --t_allocationsBeforeFailure;
  if (void* block = std::malloc(bytes ? bytes : 1)) return block;  // NOLINT(cppcoreguidelines-no-malloc)
  throw std::bad_alloc();
}
void* operator new[](std::size_t bytes) { return operator new(bytes); }
void operator delete(void* block) noexcept { std::free(block); }                 // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* block) noexcept { std::free(block); }               // NOLINT(cppcoreguidelines-no-malloc)
void operator delete(void* block, std::size_t) noexcept { std::free(block); }    // NOLINT(cppcoreguidelines-no-malloc)
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }  // NOLINT(cppcoreguidelines-no-malloc)

namespace xmpp {
namespace {

const std::string kHeader = "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client'>";

std::string repeat(std::string_view text, std::size_t times) {
  std::string all;
  while (times--) all += text;
  return all;
}

// The events in one line: "[" opened, a stanza's text, "]" closed, "!" error.
std::string read(std::string_view stream, std::size_t pieceSize = 4096) {
  StreamReader reader;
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
  for (std::size_t size = 1; size <= stream.size(); ++size) {
    ASSERT_EQ(read(stream, size), "[" + first + second) << size;

    // Nothing may wait for bytes that come after the stanza.
    StreamReader reader;
    std::size_t stanzas = 0;
    for (std::size_t at = 0; at < stream.size(); at += size) {
      for (const StreamEvent& event : reader.feed(stream.substr(at, size)))
        stanzas += event.kind == StreamEvent::Kind::Stanza;
      const std::size_t fed = std::min(stream.size(), at + size);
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
  for (std::size_t at = 0; at + kPiece < stanza.size(); at += kPiece)
    ASSERT_TRUE(reader.feed(stanza.substr(at, kPiece)).empty());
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
  for (const auto& [stream, events] : cases) EXPECT_EQ(read(stream), events) << stream;
}

TEST(StreamReader, LimitsDepth) {
  const auto nested = [](std::size_t depth) { return repeat("<a>", depth - 1) + "<a/>" + repeat("</a>", depth - 1); };
  EXPECT_EQ(read(kHeader + nested(64)), "[" + nested(64));
  EXPECT_EQ(read(kHeader + nested(65)), "[!");
}

TEST(StreamReader, LimitsTheSizeOfAStanzaEvenIfItNeverEnds) {
  const auto stanza = [](std::size_t size) { return "<a>" + std::string(size - 7, 'x') + "</a>"; };
  constexpr std::size_t kLimit = StreamReader::kMaxStanzaBytes;
  EXPECT_TRUE(read(kHeader + stanza(kLimit)) == "[" + stanza(kLimit));
  EXPECT_EQ(read(kHeader + stanza(kLimit + 1)), "[!");
  EXPECT_EQ(read(kHeader + "<a v='" + std::string(kLimit, 'x'), kLimit), "[!");
  EXPECT_EQ(read(kHeader + std::string(kLimit + 1, ' ') + "<a/>"), "[<a/>");
}

// What a tree holds: each element with its texts, and each namespace's text once, however many elements share it.
std::size_t heldBytes(const Element& element, std::set<const char*>& namespaces) {
  const std::string_view ns = element.name().ns;
  std::size_t bytes = sizeof(Element) + element.name().local.size() + element.text().size();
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

TEST(StreamReader, RefusesAStanzaWhoseTreeWouldDwarfItsBytes) {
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
    EXPECT_EQ(read(kHeader + stanza, 65536) == "[" + stanza, isRead) << stanza.substr(0, 40);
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
  const std::string stanzas[] = {
      "<iq>" + repeat("<bb>x</bb>", 20'000),
      "<iq>" + repeat("<b a1='x' a2='x' a3='x' a4='x' a5='x' a6='x' a7='x' a8='x' a9='x' a10='x' a11='x'/>", 3'000),
      "<iq><v>" + std::string(200'000, 'x'),
      "<iq v='" + std::string(200'000, 'x'),
      "<q xmlns=\"zelvo:game:contacts\">" + repeat(entry, 2'000),
      "<iq>" + repeat("<b xmlns='" + std::string(40, 'n') + "'/>", 5'000),
  };
  for (const std::string& stanza : stanzas) {
    StreamReader reader;
    reader.feed(kHeader);
    const long before = support::heapBytes();
    const std::size_t heldBefore = reader.heldBytes();
    for (std::size_t at = 0; at < stanza.size(); at += Connection::kReadBytes)
      ASSERT_TRUE(reader.feed(stanza.substr(at, Connection::kReadBytes)).empty()) << stanza.substr(0, 40);
    const long spent = support::heapBytes() - before;
    const long counted = static_cast<long>(reader.heldBytes() - heldBefore);
    EXPECT_LE(spent, counted + counted / 100) << stanza.substr(0, 40);
    if (support::kHeapCountsOverhead) {
      EXPECT_GE(spent, counted - counted / 20) << stanza.substr(0, 40);
    }
  }
}

TEST(StreamReader, AnAllocationThatFailsFailsTheFeedAndLetsTheUnfinishedStanzaGo) {
  for (const long allocations : {0L, 10L, 200L}) {
    const std::string element = "<b c='x'>" + std::string(20, 'x') + "</b>";
    StreamReader reader;
    reader.feed(kHeader);
    ASSERT_TRUE(reader.feed("<iq>" + repeat(element, 1000)).empty());
    const std::string more = repeat(element, 1000);
    const std::size_t heldBefore = reader.heldBytes();
    t_allocationsBeforeFailure = allocations;
    EXPECT_THROW(reader.feed(more), std::bad_alloc) << allocations;
    t_allocationsBeforeFailure = -1;
    // The parser's buffers stay; the tree goes.
    EXPECT_LT(reader.heldBytes(), heldBefore / 2) << allocations;
    EXPECT_TRUE(reader.feed("</iq><a/>").empty()) << allocations;
  }
}

TEST(StreamReader, LosesNothingOfALongStream) {
  const std::string padding(1000, 'x');
  for (const std::string& stanza : {"<a>" + padding + "</a>", "<a v=\"" + padding + "\"/>"}) {
    const std::string stanzas = repeat(stanza, 5000);
    EXPECT_TRUE(read(kHeader + stanzas + "</stream:stream>") == "[" + stanzas + "]");
  }
}

}  // namespace
}  // namespace xmpp
