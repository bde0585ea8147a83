/*
 * Pins down the edge cases of the small helpers for UTF-8, splitting, numbers, hex, Base64 and
 * file names: what they accept, what they refuse and where they clamp.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/base64.h"
#include "base/files.h"
#include "base/numbers.h"

namespace {

using namespace std::string_literals;

TEST(Text, BadUtf8CostsOneCharacterAByte) {
  EXPECT_EQ(base::decodeUtf8("aé€😀"), U"aé€😀");
  EXPECT_EQ(base::encodeUtf8(U"aé€😀"), "aé€😀");
  // Two bytes each, so two replacement characters: an overlong form, a three-byte sequence cut
  // short, and two bytes that cannot begin a character.
  for (const char* bad : {"\xC0\x80", "\xE2\x82", "\xFF\xBF"}) EXPECT_EQ(base::decodeUtf8(bad), U"\uFFFD\uFFFD");
  EXPECT_EQ(base::decodeUtf8("\xED\xA0\x80").size(), 3u);
}

TEST(Text, ShorteningCountsCharacters) {
  EXPECT_EQ(base::shorten("नमस्ते", 6), "नमस्ते");
  // The word has six code points. The limit of 4 includes the two dots, which leaves room for two.
  EXPECT_EQ(base::shorten("नमस्ते", 4), "नम..");
  EXPECT_EQ(base::shorten("abc", 1), "abc..");
}

TEST(Text, SplittingKeepsEmptyFields) {
  EXPECT_THAT(base::split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
  EXPECT_THAT(base::split("", ','), testing::IsEmpty());
}

TEST(Numbers, StrictAndLenientReading) {
  EXPECT_EQ(base::parseInteger("-12"), -12);
  // The last is one more than the largest 64-bit value.
  for (const char* bad : {"", " 1", "1x", "+-1", "9223372036854775808"}) EXPECT_FALSE(base::parseInteger(bad)) << bad;
  EXPECT_EQ(base::toInt(" +42 coins"), 42);
  EXPECT_EQ(base::toInt("x"), 0);
  EXPECT_EQ(base::toInt("99999999999"), INT_MAX);
  EXPECT_EQ(base::toDouble("4.25x"), 4.25);
  EXPECT_FALSE(base::leadingDouble("nan"));
  // The true result, 2^63 + 1, does not fit, so it stops at the largest value.
  EXPECT_EQ(base::saturatingSubtract(1, INT64_MIN), INT64_MAX);
  EXPECT_EQ(base::saturatingTruncate(-1e30), INT64_MIN);
}

TEST(Hex, TwoLowerCaseDigitsAByte) {
  constexpr unsigned char kBytes[] = {0x00, 0x0f, 0xa5, 0xff};
  EXPECT_EQ(base::encodeHex(kBytes), "000fa5ff");
  EXPECT_EQ(base::encodeHex({}), "");
}

TEST(Base64, RoundTripsAndRefusesOtherText) {
  EXPECT_EQ(base::encodeBase64("\0a\0b"s), "AGEAYg==");
  EXPECT_EQ(base::decodeBase64("AGEA\r\nYg=="), "\0a\0b"s);
  // Padding may be missing: three characters carry 18 bits, enough for two bytes. A single one
  // carries 6 and is refused below.
  EXPECT_EQ(base::decodeBase64("AGE"), "\0a"s);
  for (const char* bad : {"A", "AG=A", "AG*A", "AGEA----"}) EXPECT_FALSE(base::decodeBase64(bad)) << bad;
}

TEST(Files, NamesFromOutsideCannotLeaveTheFolder) {
  EXPECT_TRUE(base::isPlainFileName("fb_12.jpg"));
  // The s suffix keeps the zero byte; as a plain literal the last name would end at "a" and pass.
  for (const auto& bad : {""s, ".x"s, "a/b"s, "a\\b"s, "a..b"s, "a\0b"s}) EXPECT_FALSE(base::isPlainFileName(bad));
}

}  // namespace
