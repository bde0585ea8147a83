/*
 * Tests the parser for settings files, whose entries are stored under the lower-case section and
 * name joined by an underscore, and the letter cipher that such files can be written in.
 */
#include "services/ini_reader.h"

#include <gmock/gmock.h>

#include "tests/support/data_folder.h"
#include "tests/support/log_capture.h"

namespace {

using zelvo::IniReader;

IniReader readerOf(const std::string& text) {
  support::writeDataFile("test.ini", text);
  return IniReader(support::dataPath("test.ini"));
}

TEST(IniReader, ReadsTheFormatWithAllItsOddities) {
  const support::LogCapture log;
  IniReader reader =
      readerOf("top=1\r[Main] ignored\r\n Name = a=b \n;note=2\nempty=\n\ttab=\tx\n100%s%n\n[open\nlast=3");
  const IniReader::Entries expected{{"_top", "1"},      {"main_name", "a=b"},  {"main_;note", "2"},
                                    {"main_empty", ""}, {"main_\ttab", "\tx"}, {"open_last", "3"}};
  EXPECT_EQ(reader.read_ini_file("="), expected);
  EXPECT_EQ(reader.get_value("MAIN", "NAME"), "a=b");
  EXPECT_EQ(reader.get_value("main", "absent", "default"), "default");
  EXPECT_EQ(log.text(), " Line not captured : 100%s%n\n");
}

TEST(IniReader, TheLastOfTwoEqualEntriesCounts) {
  IniReader reader = readerOf("a=first\nA=second\n");
  // The returned entries keep the first value, while get_value finds the last.
  EXPECT_EQ(reader.read_ini_file("=").at("_a"), "first");
  EXPECT_EQ(reader.get_value("", "a"), "second");
}

TEST(IniReader, TheCipherShiftsOnlyLettersAndStartsAnewWithEachText) {
  // Each letter moves on by its key letter, and other characters use up no key: "t" with "e" gives
  // "x".
  EXPECT_EQ(IniReader::encrypt_data("Attack at_9 Dawn é", "LemOn"), "Lxfopv ef_9 Rnhr é");
  EXPECT_EQ(IniReader::decrypyt_data("Lxfopv ef_9 Rnhr é", "LemOn"), "Attack at_9 Dawn é");

  // Section, name and value each start again at "b": "bdf" less "bcd" is "abc".
  IniReader reader = readerOf("[bdf]\nbdf = Yac1\n");
  reader.read_encrypted_file("bcd", "=");
  EXPECT_EQ(reader.get_value("abc", "abc"), "Xyz1");
}

}  // namespace
