/*
 * Pins down how message content is read, from finding the query of a namespace to turning its text
 * into numbers.
 */
#include "protocol/reader.h"

#include "tests/protocol/wire.h"

namespace {

using protocol::MalformedMessage;
using protocol::toNumber;
using protocol::toNumbers;
using testing::ElementsAre;

// The foreign x comes first but is passed over. Mixed content reads as empty, and a default
// applies only where the element is absent, even along a path that does not exist.
TEST(Reader, TakesTheFirstChildOfItsOwnNamespaceAndOnlyPlainText) {
  const xmpp::Element iq = wire::parse(
      "<iq><query xmlns='a'><x "
      "xmlns='b'>foreign</x><x>first</x><x>second</x><empty/><mixed>t<i/></mixed></query></iq>");
  const protocol::Reader query = protocol::queryOf(iq, "a");
  EXPECT_EQ(query.text("x"), "first");
  EXPECT_THAT(query.texts("x"), ElementsAre("first", "second"));
  EXPECT_EQ(query.text("mixed"), "");
  EXPECT_EQ(query.text("empty", "default"), "");
  EXPECT_EQ(query.child("no").child("such").text("path", "default"), "default");
  EXPECT_FALSE(protocol::queryOf(iq, "b"));
}

TEST(Reader, ANumberIsWhatTheTextStartsWithAndMustFitItsType) {
  EXPECT_EQ(toNumber<std::int32_t>(" +12abc"), 12);
  EXPECT_EQ(toNumber<std::int64_t>("-5000000000"), -5'000'000'000);
  EXPECT_EQ(toNumber<float>("9.5x"), 9.5f);
  // The last text is one above the 32-bit maximum.
  for (const char* text : {"", "abc", "-", "2147483648"}) {
    EXPECT_THROW(toNumber<std::int32_t>(text), MalformedMessage) << text;
  }
  // A float holds at most about 3.4e38, so 1e39 does not fit.
  for (const char* text : {"", "1e39", "-1e39", "nan", "inf"})
    EXPECT_THROW(toNumber<float>(text), MalformedMessage) << text;
}

// Blanks after a comma are accepted.
TEST(Reader, AnEmptyPieceSpoilsACommaList) {
  EXPECT_THAT(toNumbers<std::int32_t>("5, 17,40"), ElementsAre(5, 17, 40));
  for (const char* list : {"", "3,7,", "3,,7", ",3"})
    EXPECT_THROW(toNumbers<std::int32_t>(list), MalformedMessage) << list;
}

}  // namespace
