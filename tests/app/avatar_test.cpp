/*
 * Checks which picture a player's face gets: one from a data file, one from a vCard or the
 * network, or the placeholder. Each test logs in first, then asks the shell for a sprite or feeds
 * it a vCard, and judges the result by the texture's width and by the vCard requests found on the
 * wire. A picture found on disk makes a request needless, so the two checks belong together.
 * Requests and downloads finish later, so tests wait for them with until or eventually before they
 * compare.
 */
#include <filesystem>

#include "engine/settings.h"
#include "engine/sprite.h"
#include "game/model/vyn_game.h"
#include "protocol/table/tasks_manager.h"
#include "records/vcard_records.h"
#include "session/friend_store.h"
#include "session/jabber.h"
#include "tests/support/data_folder.h"
#include "tests/support/shell_test.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;
using support::pictureBytes;
using support::writeDataFile;
using testing::HasSubstr;

constexpr char kVcards[] = "zelvo:game:vcards";

class Avatars : public support::ShellTest {
 protected:
  // The tests' pictures are told apart by their widths; the placeholder's is 200.
  static int pictureWidthOf(const std::string& id) { return shell().getSpriteForId(id)->texture()->size().width; }

  // Looks for the node as the whole text of an element, between ">" and "<", so that "ravi" does
  // not also count a request for "ravi2".
  int vcardRequestsFor(const std::string& node) {
    return std::ranges::count_if(wire.requests(kVcards), [&](const xmpp::Element& request) {
      return request.toString().find(">" + node + "<") != std::string::npos;
    });
  }
};

TEST_F(Avatars, AFileIsPreferredByItsEndingAndSavesTheRequest) {
  enterAsGuest();
  // The files pile up from the least to the most preferred, so each new one has to win over those
  // already there. Written with ravi.png first, the width would stay 10 and the loop would fail at
  // its second step.
  for (const auto& [file, width] : {std::pair{"ravi.jpeg", 30}, {"ravi.jpg", 20}, {"ravi.png", 10}}) {
    writeDataFile(file, pictureBytes(width, width));
    EXPECT_EQ(pictureWidthOf(kRavi), width);
  }
  // The texture is 10 wide by now, so the sprite's size does not come from its picture.
  EXPECT_EQ(shell().getSpriteForId(kRavi)->size(), engine::Size(200, 200));
  EXPECT_EQ(vcardRequestsFor("ravi"), 0);
}

TEST_F(Avatars, ANameThatLeavesTheFolderIsNeitherReadNorWrittenNorRequested) {
  enterAsGuest();
  // Drops what the login itself sent, so that the last check speaks for the names below alone.
  wire.forget();
  // With the folder in place, "inner/face" could be written and read, so a refusal comes from the
  // name and not from a missing folder.
  std::filesystem::create_directory(support::dataPath("inner"));
  // The form of a name counts, not where it leads: "inner/../face" would end up in the data folder
  // itself and is refused all the same.
  for (const std::string name : {"", "inner/face", "inner/../face", "a\\b", "a..b"}) {
    SCOPED_TRACE(name);
    AppShell::saveImageInCache({1, 1, {0, 0, 0, 0}}, name);
    EXPECT_FALSE(support::hasDataFile(name + ".png"));
    // The test puts the file there itself, so the null below means that the name was refused, not
    // that nothing was found.
    writeDataFile(name + ".jpg", pictureBytes(9, 9));
    EXPECT_EQ(AppShell::getAvatarImageFromCacheWithName(name), nullptr);
    EXPECT_EQ(pictureWidthOf(name + "@guest.lorba.test"), 200);
  }
  EXPECT_THAT(wire.requests(kVcards), testing::IsEmpty());
}

TEST_F(Avatars, APlayerWithoutAPictureIsAskedForOnceInALogin) {
  enterAsGuest();
  pushSnapshot("wait_for_players");
  player().until([this] { return vcardRequestsFor("ravi") == 1; }, "the request");
  answerEverything();
  // The first request has been answered without a picture, and asking for the sprite again must
  // not send another.
  shell().getSpriteForId(kRavi);
  EXPECT_THAT(wire.requests(kVcards), testing::IsEmpty());

  // The shell logs in again by itself after this, and the new login may ask for the same player
  // once more.
  CJabber::getInstance().DoLogout(false);
  player().until([this] { return wire.connections() == 2 && CJabber::getInstance().IsLoggedIn(); }, "a new login");
  shell().getSpriteForId(kRavi);
  EXPECT_EQ(vcardRequestsFor("ravi"), 1);
}

TEST_F(Avatars, AVcardsAddressFillsThePlayersPictureAtThisTableAndTheNext) {
  enterAsGuest();
  // The snapshot has to come before the vCard, because the address is stored at the player's seat.
  pushSnapshot("notify_turn");
  web.serve("/face", pictureBytes(40, 40));
  shell().OnVcardInfoSuccess({.socialId = "ravi", .pictureUrl = web.url("/face"), .domain = "guest.lorba.test"});
  EXPECT_EQ(shell().getGameObject()->seatOf(kRavi)->pictureUrl, web.url("/face"));
  EXPECT_TRUE(support::eventually([] { return shows(host::picture("downloaded")); }));

  pushSnapshot("notify_turn");
  EXPECT_EQ(pictureWidthOf(kRavi), 40) << "the vCard is not asked for again";
}

TEST_F(Avatars, APictureThatCannotBeWrittenKeepsItsNameAndTheDefaultFaceShows) {
  enterAsGuest();
  CFriendStore& friends = VYN_Tasks::TasksManager::getInstance().GetFriendStore();
  // Gives the reply below a friend whose name and picture path it can change.
  friends.AddFriend(std::make_shared<CFriend>("Ravi", "ravi", kRavi, "offline"));
  // A folder that bears the picture's name makes writing the file fail.
  std::filesystem::create_directory(support::dataPath("ravi.jpg"));
  pushSnapshot("wait_for_players");
  player().until([this] { return vcardRequestsFor("ravi") == 1; }, "the request");
  reply(kVcards, "<NICKNAME>Ravi K</NICKNAME><vcard>cGljdHVyZQ==</vcard>");
  settle();

  const FriendPtr ravi = friends.GetFriend("ravi");
  ASSERT_NE(ravi, nullptr);
  // The path is set although no picture lies there, so the sprite has to fall back to the
  // placeholder.
  EXPECT_EQ(ravi->GetAvatarImagePath(), support::dataPath("ravi.jpg"));
  EXPECT_EQ(pictureWidthOf(kRavi), 200);
  EXPECT_TRUE(shows(host::picture("default_image")));

  shell().OnVcardInfoSuccess({.picturePath = "elsewhere", .socialId = "ravi", .domain = "guest.lorba.test"});
  EXPECT_EQ(ravi->GetAvatarImagePath(), "elsewhere");
  EXPECT_EQ(ravi->GetFriendName(), "Ravi K") << "a vCard without a nickname keeps the name";
}

TEST_F(Avatars, TheOwnSocialPictureAlwaysComesFromTheNetwork) {
  enterSocially();
  settle();
  const std::string id = engine::settings().getString("FB_AccountUserIdIdKey");
  // A file that would give a width of 10 if it were used; the placeholder's 200 shows that it is
  // passed over.
  writeDataFile("fb_" + id + ".png", pictureBytes(10, 10));
  EXPECT_EQ(pictureWidthOf(shell().getMyBareJid()), 200);

  const std::string address = "/graph/" + id + "/picture?width=200&height=200";
  EXPECT_EQ(AppShell::getFacebookURLForID(shell().getMyJidString()), web.url(address));
  EXPECT_TRUE(support::eventually([&] { return std::ranges::count(web.requests(), address) > 0; }));
}

TEST_F(Avatars, AGuestPublishesTheChosenNameAndPicture) {
  enterAsGuest();
  shell().saveGuestDetails("Asha", "avatar_3.png");
  push("zelvo:game:contacts", "<friend><fb_id>" + CJabber::getInstance().GetSettings().user + "</fb_id><jabber_id>" +
                                  shell().getMyBareJid() + "</jabber_id></friend>");
  const xmpp::Element request = wire.request(kVcards);
  EXPECT_EQ(request.attr("type"), "set");
  EXPECT_THAT(request.toString(), HasSubstr(">iVBORw0KGgo"));

  reply(kVcards);
  EXPECT_EQ(engine::settings().getString("GuestAvatarNameKey"), "Asha");
  // Either spelling will do, since a label may show the name in capitals.
  EXPECT_TRUE(shows("Asha") || shows("ASHA"));
}

}  // namespace
