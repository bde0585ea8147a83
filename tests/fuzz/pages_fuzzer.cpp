// Reads any bytes as a web page and as an INI file, plain and enciphered.

#include <fstream>

#include "base/text.h"
#include "engine/html_text.h"
#include "services/ini_reader.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/temporary_folder.h"

namespace {

using fuzz::fail;
using zelvo::IniReader;

void readAsPage(std::string_view bytes) {
  const std::vector<engine::TextBlock> blocks = engine::textBlocksOf(bytes);
  for (std::size_t at = 0; at < blocks.size(); ++at) {
    const std::string& text = blocks[at].text;
    if (text.empty() || text.front() == ' ' || text.back() == ' ') fail("a block is empty or keeps its blanks");
    if (at > 0 && blocks[at] == blocks[at - 1]) fail("a block is repeated");
  }
}

void expectTrimmed(const IniReader::Entries& entries) {
  for (const auto& [key, value] : entries) {
    if (value.starts_with(' ') || value.ends_with(' ')) fail("a value keeps its blanks");
    if (key.find('_') == key.npos) fail("a key has no section");
  }
}

void readAsIni(std::string_view bytes) {
  static const support::TemporaryFolder folder;
  const std::filesystem::path path = folder.path() / "fuzz.ini";
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

  IniReader plain(path);
  const IniReader::Entries first = plain.read_ini_file("=");
  expectTrimmed(first);
  // Every key that was read is found again, in upper case too. No value holds a line feed.
  for (const auto& [key, value] : first) {
    const std::size_t split = key.find('_');
    if (plain.get_value(base::toUpper(key.substr(0, split)), key.substr(split + 1), "\n") == "\n") {
      fail("a key that was read is not found");
    }
  }

  constexpr std::string_view kKey = "Lmo";
  IniReader enciphered(path);
  const IniReader::Entries deciphered = enciphered.read_encrypted_file(kKey, "=");
  expectTrimmed(deciphered);
  // The cipher keeps blanks and letter case, so names that differ stay apart.
  if (deciphered.size() != first.size()) fail("deciphering changed which lines are entries");

  const std::string text(bytes);
  const std::string sealed = IniReader::encrypt_data(text, kKey);
  if (sealed.size() != text.size() || IniReader::decrypyt_data(sealed, kKey) != text) fail("the cipher is not undone");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::useTemporaryWritableFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::textOf(data, size);
  readAsPage(bytes);
  readAsIni(bytes);
  return 0;
}
