/*
 * Tests line breaking twice over: first wrapText alone, with a made-up measure whose widths can be
 * worked out by hand, then with a real font and through Label. The made-up measure also counts the
 * characters it is given, which turns the cost of wrapping into a number that a test can bound.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/label.h"
#include "tests/support/stage_test.h"

namespace {

using namespace engine;

// Every character is 10 wide, so the cases can be read off the text.
struct Counted {
  float operator()(std::u32string_view text) const {
    *characters += text.size();
    return 10.f * static_cast<float>(text.size());
  }
  // Points outside the object, so that a const call can count and copies of the measure add to one
  // total.
  std::size_t* characters;
};

std::vector<std::string> wrapped(std::string_view text, float limit, bool breaksAnywhere = false) {
  std::size_t characters = 0;
  std::vector<std::string> lines;
  for (const std::u32string& line : wrapText(text, limit, breaksAnywhere, Counted{&characters}))
    lines.push_back(base::encodeUtf8(line));
  return lines;
}

// The limit is inclusive: "one two" is 7 * 10 = 70 and fits in 70. A limit of 0 means no width
// limit. Blanks at a break are dropped but leading ones stay, and a character wider than the limit
// still gets a line of its own.
TEST(TextLayout, BreaksGreedilyAtBlanksAndInsideWordsOnlyWhenTheyMust) {
  using Lines = std::vector<std::string>;
  const struct {
    const char* text;
    float limit;
    bool breaksAnywhere;
    Lines lines;
  } cases[] = {
      {"one two three", 70, false, {"one two", "three"}},
      {"one two three", 0, false, {"one two three"}},
      {"one two three", 130, false, {"one two three"}},
      {"one   two", 40, false, {"one", "two"}},
      {"abcdefghij klm", 40, false, {"abcd", "efgh", "ij", "klm"}},
      {"one two three", 50, true, {"one t", "wo th", "ree"}},
      {"  lead", 100, false, {"  lead"}},
      {"a\n\nb c", 10, false, {"a", "", "b", "c"}},
      {" ", 100, false, {" "}},
      {"", 100, false, {}},
      {"x", 5, false, {"x"}},
  };
  for (const auto& [text, limit, breaksAnywhere, lines] : cases)
    EXPECT_EQ(wrapped(text, limit, breaksAnywhere), lines) << '"' << text << "\" at " << limit;
}

TEST(TextLayout, LinesAndTheirNumberStayBoundedWithOrWithoutAWidth) {
  const std::string unbroken(700, 'x');
  EXPECT_THAT(wrapped(unbroken, 0),
              testing::ElementsAre(std::string(300, 'x'), std::string(300, 'x'), std::string(100, 'x')));
  EXPECT_EQ(wrapped(unbroken, 1e6).front().size(), 300);

  std::string words;
  for (int word = 0; word < 1000; ++word) words += "word ";
  // Each word fills a line of 40, so 1000 lines are cut to 200. Without a width, 60 words and
  // their blanks make 299 characters, within the 300 allowed, and 1000 / 60 rounds up to 17 lines.
  EXPECT_EQ(wrapped(words, 40).size(), 200);
  EXPECT_EQ(wrapped(words, 0).size(), 17);
}

TEST(TextLayout, EachCharacterIsMeasuredAFewTimesWhateverTheText) {
  std::string chat;
  while (chat.size() < 10'000) chat += "Khelo aur jeeto, bhai! ";
  const struct {
    std::string text;
    float limit;
    bool breaksAnywhere;
  } cases[] = {
      {std::string(10'000, 'x'), 300, false},
      {std::string(10'000, 'x'), 300, true},
      {chat, 300, false},
      {chat, 300, true},
      {chat, 35, false},
  };
  for (const auto& [text, limit, breaksAnywhere] : cases) {
    std::size_t characters = 0;
    wrapText(text, limit, breaksAnywhere, Counted{&characters});
    // Measuring every growing start of a 30-character line would cost 1 + 2 + ... + 30 = 465
    // characters, over 15 for each one, and break this bound.
    EXPECT_LE(characters, 4 * text.size()) << text.substr(0, 10) << " at " << limit;
  }
}

class LabelLayout : public support::StageTest {};

TEST_F(LabelLayout, ALineOfSeveralWordsNeverOutgrowsItsWidthMeasuredWhole) {
  const Font& font = *Font::system(26);
  const MeasureText measure = [&](std::u32string_view text) { return font.width(text); };
  const std::string text = "AVAVA To Ty Wa fi ffi LT. 'Yo' \"Vo\" r, y. Tj AW Yv ka kya? ki ke ko ";
  for (const float limit : {60.f, 97.f, 150.f, 233.f}) {
    for (const std::u32string& line : wrapText(text + text + text, limit, false, measure)) {
      // A line without a blank is one word or a piece of one, for which this test promises
      // nothing.
      if (line.find(U' ') == line.npos) continue;
      EXPECT_LE(font.width(line), limit) << base::encodeUtf8(line);
    }
  }
}

TEST_F(LabelLayout, ALabelIsAsWideAsItsWidestLineAndAsTallAsItsLines) {
  Label label("one two three", Label::kSystemFont, 30);
  const float oneLine = label.height();
  const float whole = label.width();
  label.setMaxLineWidth(whole * 0.7f);
  EXPECT_EQ(label.height(), 2 * oneLine);
  // The width is that of the longest line, not the limit it was wrapped to; setDimensions below
  // fixes the size whatever the text measures.
  EXPECT_EQ(label.width(), Label("one two", Label::kSystemFont, 30).width());
  label.setDimensions(whole * 0.7f, 200);
  EXPECT_EQ(label.size(), Size(whole * 0.7f, 200));
}

}  // namespace
