/*
 * Runs picture requests through a real task exchange and checks both the record that the callback
 * gets and the files left on disk. A get names its file after the requested id, a set after the
 * session's own name. Each test has its own temporary root with the picture folder inside it, so a
 * file written beside the folder is noticed too.
 */
#include <map>

#include "base/files.h"
#include "protocol/account/vcard_task.h"
#include "tests/protocol/wire.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace testing;

constexpr std::string_view kGetReply = R"(<iq type='result'><query xmlns='zelvo:game:vcards'>
  <NICKNAME>Asha</NICKNAME><image>u</image><vcard>cGljdHVyZQ==</vcard></query></iq>)";

class VCard : public Test {
 protected:
  // The members are initialised before this body runs, so the folder's path is ready.
  VCard() { std::filesystem::create_directory(m_folder); }

  VCardInfoStrt get(const std::string& id, std::string_view reply) {
    return exchange(&GetVcardInfoTask::SendGetVcard, id, reply);
  }
  VCardInfoStrt set(std::string_view reply) { return exchange(&GetVcardInfoTask::SendSetVcard, "id", reply); }

  // Every file in the picture folder and beside it, with its content.
  std::map<std::string, std::string> files() const {
    // Keys are relative to the picture folder, so a file beside it would appear with a leading
    // "../". The map sorts them, which lets the tests list files in a fixed order.
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_root.path())) {
      if (entry.is_regular_file()) found[entry.path().lexically_relative(m_folder)] = base::readFile(entry).value();
    }
    return found;
  }

  // Must be declared before m_folder, whose initialiser reads its path.
  support::TemporaryFolder m_root;
  // The rules about endings must not look at the folder's name.
  std::string m_folder = m_root.path() / "pictures.png/";

 private:
  // The get and the set request have the same signature, so one member pointer serves for both.
  // The runner delivers the callback before answer returns; without a callback the record would
  // stay empty.
  VCardInfoStrt exchange(decltype(&GetVcardInfoTask::SendGetVcard) build, const std::string& id,
                         std::string_view reply) {
    VCardInfoStrt result;
    auto task = std::make_unique<GetVcardInfoTask>();
    (*task.*build)({.picturePath = m_folder, .socialId = id}, wire::kService);
    task->SetCallback([&](bool, VCardInfoStrt record) { result = std::move(record); });
    wire::Runner runner;
    runner.start(std::move(task));
    runner.answer(reply);
    return result;
  }
};

// An id without an ending gets .jpg, p2.png keeps its own, and the leading dot of .p3 does not
// count as one.
TEST_F(VCard, AGetIsStoredUnderThePlayersId) {
  EXPECT_THAT(get("p1", kGetReply), FieldsAre(m_folder + "p1.jpg", "", "Asha", "p1", "u", ""));
  get("p2.png", kGetReply);
  get(".p3", kGetReply);  // Hidden, but in the folder.
  EXPECT_THAT(files(), ElementsAre(Pair(".p3.jpg", "picture"), Pair("p1.jpg", "picture"), Pair("p2.png", "picture")));
}

TEST_F(VCard, AnIdThatWouldLeaveTheFolderWritesNothingButTheRestIsRead) {
  using namespace std::string_literals;
  // The s suffix keeps the final null character, which a plain literal would lose on its way into
  // the string.
  for (const std::string& id : {"../outside"s, "a/b"s, "a\\b"s, "hints.txt\0"s}) {
    EXPECT_THAT(get(id, kGetReply), FieldsAre(m_folder, "", "Asha", id, "u", ""));
  }
  EXPECT_THAT(files(), IsEmpty());
}

TEST_F(VCard, APictureThatCannotBeDecodedOrWrittenLeavesTheOldFileButIsNamed) {
  get("p1", kGetReply);
  // Each text breaks base64 differently: a foreign character, missing padding, spaces, padding
  // alone. The path is still named, while the file from the first get keeps its content.
  for (const std::string picture : {"bmV3!A==", "bmV3IQ", "bmV3 IQ= ", "===="}) {
    const std::string reply =
        "<iq type='result'><query xmlns='zelvo:game:vcards'><vcard>" + picture + "</vcard></query></iq>";
    EXPECT_EQ(get("p1", reply).picturePath, m_folder + "p1.jpg") << picture;
  }
  const std::string elements =
      "<iq type='result'><query xmlns='zelvo:game:vcards'><vcard><PHOTO/></vcard></query></iq>";
  EXPECT_EQ(get("p1", elements).picturePath, m_folder);
  // A directory that already has the file's name makes the write fail. It is missing from files(),
  // which lists regular files only.
  std::filesystem::create_directory(m_folder + "blocked.jpg");
  EXPECT_EQ(get("blocked", kGetReply).picturePath, m_folder + "blocked.jpg");
  EXPECT_THAT(files(), ElementsAre(Pair("p1.jpg", "picture")));
}

// Neither the requested "id" nor the addressee "hints" names the file, and a reply of type error
// is stored as well.
TEST_F(VCard, ASetIsStoredUnderTheOwnNameWhateverTheReplyIsAddressedTo) {
  EXPECT_EQ(set(R"(<iq type='error' to='hints@guest.lorba.test'><query xmlns='zelvo:game:vcards'><vcard><PHOTO>
    <TYPE>txt</TYPE><BINVAL>cGljdHVyZQ==</BINVAL></PHOTO></vcard></query></iq>)")
                .picturePath,
            m_folder + "me.txt");
  // A type with a slash, a dot or a letter outside ASCII stores nothing, and the path is the bare
  // folder.
  for (const std::string type : {"a/b", "p.ng", "é"}) {
    const std::string reply = "<iq type='result'><query xmlns='zelvo:game:vcards'><vcard><PHOTO><TYPE>" + type +
                              "</TYPE><BINVAL>QQ==</BINVAL></PHOTO></vcard></query></iq>";
    EXPECT_EQ(set(reply).picturePath, m_folder) << type;
  }
  const std::string noType =
      "<iq type='result'><query "
      "xmlns='zelvo:game:vcards'><vcard><PHOTO><BINVAL>QQ==</BINVAL></PHOTO></vcard></query></iq>";
  // A missing type is not refused: the ending is empty and the dot remains.
  EXPECT_EQ(set(noType).picturePath, m_folder + "me.");
  EXPECT_THAT(files(), ElementsAre(Pair("me.", "A"), Pair("me.txt", "picture")));
}

}  // namespace
