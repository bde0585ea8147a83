/*
 * Answers the lobby's queries about players from the accounts in the World, either as a reply to
 * the request or as a push to clients. friendsOf() is the common source: the contact pushes and
 * the friends' leaderboard start from its list, while the global leaderboard reads the ranking
 * that the accounts keep. Both leaderboards end in replyWithRanking(), which adds the asker where
 * the list lacks them. In the handlers here the require() checks come before any change to an
 * account.
 */
#include "server/lobby/profiles.h"

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "base/base64.h"
#include "base/files.h"
#include "base/text.h"
#include "server/addresses.h"
#include "server/bots.h"
#include "server/web/faces.h"
#include "xmpp/element.h"
#include "xmpp/jid.h"

namespace server {
namespace {

constexpr std::string_view kContactsNs = "zelvo:game:contacts";
constexpr std::size_t kGlobalPlaces = 10;
constexpr int kLongestName = 32;
// Half as much again as the largest of the pictures that the game's client offers, which is 21,450 bytes.
constexpr std::size_t kLargestPicture = std::size_t{32} << 10;

// Multiplies before it divides, since 2 / 3 would already be 0 in whole numbers; 2 of 3 gives 200
// / 3 = 66. A whole of zero gives 0, so a player without games or bets still gets a card.
std::int64_t percent(std::int64_t part, std::int64_t whole) { return whole == 0 ? 0 : part * 100 / whole; }

}  // namespace

Profiles::Profiles(World& world, std::filesystem::path assets, std::string webAddress)
    : m_world(world), m_assets(std::move(assets)), m_webAddress(std::move(webAddress)) {}

// In the order of their JIDs.
std::vector<const Account*> Profiles::friendsOf(const Account& player) {
  // For a guest the empty list means that announce() pushes to nobody and that the friends'
  // leaderboard holds the asker alone.
  if (!player.isSocial()) return {};
  const std::span<const Account* const> circle = m_world.accounts.circleOf(player);
  std::vector<const Account*> friends(circle.begin(), circle.end());
  // Accounts are told apart by address here, so `player` has to be the stored account and not a
  // copy of it.
  std::erase(friends, &player);
  std::ranges::copy(botFriends(m_world.accounts), std::back_inserter(friends));
  std::ranges::sort(friends, {}, &Account::jid);
  return friends;
}

void Profiles::addContact(xmpp::Element& query, const Account& contact) const {
  // A bot counts as online whatever the clients say.
  const bool online = contact.isBot() || m_world.clients.isOnline(contact.jid);
  addGroup(query, "friend",
           {{"name", contact.name},
            {"fb_id", contact.node()},
            {"jabber_id", contact.jid},
            {"status", online ? "online" : "offline"},
            {"money", contact.coins}});
}

void Profiles::pushContacts(const Account& player) {
  xmpp::Element query = makeQuery(kContactsNs);
  addContact(query, player);
  for (const Account* contact : friendsOf(player)) addContact(query, *contact);
  query.addChild("end");
  m_world.clients.push(player.jid, kGameService, query);
}

void Profiles::announce(const Account& player) {
  xmpp::Element query = makeQuery(kContactsNs);
  // The status is read once, here, and the same query goes to each friend. The clients must
  // therefore already reflect a login or logout when this is called.
  addContact(query, player);
  query.addChild("end");
  for (const Account* contact : friendsOf(player)) m_world.clients.push(contact->jid, kGameService, query);
}

void Profiles::vCard(const Request& request) { request.isSet() ? setVCard(request) : getVCard(request); }

// Without a domain the client names a player by node, or a social player by the id that follows "fb_".
void Profiles::getVCard(const Request& request) {
  // The id is lower-cased before the lookup; the domain is used as the client sent it.
  const std::string id = base::toLower(request.text("fb_id"));
  const std::string& domain = request.text("domain");
  const Account* found = nullptr;
  if (!domain.empty()) {
    found = m_world.accounts.find(xmpp::Jid(id, domain).str());
  } else {
    // The first by JID of those that players, bots and social players can have.
    for (const std::string& node : {id, "fb_" + id}) {
      // The smallest JID wins whatever the order of the loops. An id of "7" is tried as "7" and as
      // "fb_7" in each of the three domains, which makes six lookups.
      for (const std::string_view anyDomain : {kBotDomain, kGuestDomain, kLiveDomain}) {
        const Account* account = m_world.accounts.find(xmpp::Jid(node, anyDomain).str());
        if (account && (!found || account->jid < found->jid)) found = account;
      }
    }
  }
  require(found != nullptr, "There is no such player.");

  const Account& owner = *found;
  const std::string picture = m_world.accounts.pictureOf(owner);
  // A picture of the player's own goes before the face chosen by node. If the file of that face
  // cannot be read, the reply carries an empty photo and does not fail.
  const std::string photo =
      base::encodeBase64(!picture.empty() ? picture : base::readFile(m_assets / faceOf(owner.node())).value_or(""));
  request.reply({{"NICKNAME", owner.name}, {"vcard", photo}});
}

// Whatever `fb_id` says, a player sets no vCard but their own.
void Profiles::setVCard(const Request& request) {
  const xmpp::Element* vcard = request.query().child("vcard");
  require(vcard != nullptr, "The request holds no vCard.");
  const xmpp::Element* photo = vcard->child("PHOTO");
  // A vCard without a PHOTO is treated like one whose BINVAL is empty. The limit below applies to
  // the decoded bytes, 32 << 10 = 32,768 of them, not to the longer Base64 text.
  const auto picture = base::decodeBase64(photo ? photo->childText("BINVAL") : "");
  require(picture.has_value(), "The picture is not in Base64.");
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): require() throws without it
  require(picture->size() <= kLargestPicture, "The picture is too large.");

  Account& player = request.sender();
  // Trimming comes before the test, so a name of blanks alone counts as none and the old name
  // stays.
  if (const auto name = base::trim(vcard->childText("NICKNAME")); !name.empty()) {
    player.name = xmpp::xmlTextOf(base::shorten(name, kLongestName));
  }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): require() throws without it
  if (picture->empty()) {
    requireSaved(m_world.accounts.save(player));
  } else {
    requireSaved(m_world.accounts.save(player, *picture));  // NOLINT(bugprone-unchecked-optional-access): as above
  }
  // The client gets its own query back, so the reply shows the name as it was sent, even if it was
  // trimmed or shortened for the account.
  request.reply(request.query());
}

void Profiles::playerCard(const Request& request) {
  const std::string& asked = request.text("player");
  // An empty JID asks for the sender's own card. bare() drops the resource, so the full JID of a
  // connected client finds the account too.
  const Account* player = asked.empty() ? &request.sender() : m_world.accounts.find(xmpp::Jid(asked).bare().str());
  require(player != nullptr, "There is no such player.");
  // The experience percentage is the progress within the present level: the remainder of the
  // points after whole levels, so it starts again from 0 at each new level. Games won are measured
  // against classic games and endless rounds together.
  const Career& career = player->career;
  request.reply({{"player", player->jid},
                 {"name", player->name},
                 {"money", player->coins},
                 {"level", player->level()},
                 {"xppercentage", percent(career.xp % Account::kXpPerLevel, Account::kXpPerLevel)},
                 {"wins", career.wins},
                 {"gamewonpercentage", percent(career.wins, career.classicGames + career.endlessRounds)},
                 {"betwonpercentage", percent(career.betsWon, career.bets)},
                 {"jackpots", career.jackpots},
                 {"nagmani", career.potsWon}});
}

// Every friend and the asker, by their coins now. The asker comes after the friends who have as many coins.
void Profiles::friendsLeaderboard(const Request& request) {
  const Account& asker = request.sender();
  std::vector<const Account*> friends = friendsOf(asker);
  std::ranges::sort(friends, Ranking::before, [](const Account* other) -> const Account& { return *other; });
  // Stops at the first friend who is poorer. With friends at 500, 300, 300 and 100 coins, an asker
  // with 300 goes in before the 100 and takes place 4. If nobody is poorer, or there are no
  // friends, the asker goes last.
  const auto after = std::ranges::find_if(friends, [&](const Account* other) { return other->coins < asker.coins; });
  friends.insert(after, &asker);
  // The asker is in the list by now, so the 0 is not used as a place.
  replyWithRanking(request, friends, 0);
}

void Profiles::globalLeaderboard(const Request& request) {
  const Ranking& ranking = m_world.accounts.everyone();
  // placeOf() throws if the sender was never ranked. Its place rests on the coins at the last
  // placing, whereas the row shows the coins now.
  replyWithRanking(request, ranking.first(kGlobalPlaces), ranking.placeOf(request.sender()));
}

void Profiles::replyWithRanking(const Request& request, const std::vector<const Account*>& players,
                                std::size_t ownPlace) const {
  xmpp::Element query = makeQuery(request.xmlns());
  const auto addLeader = [&](const Account& player, std::size_t place) {
    addGroup(query, "leader",
             {{"user", player.jid},
              {"name", player.name},
              {"money", player.coins},
              {"level", player.level()},
              {"nagmani", player.career.potsWon},
              {"image", m_webAddress + "/graph/" + player.node() + "/picture"}})
        .setAttr("rank", std::to_string(place));
  };
  for (std::size_t place = 0; const Account* player : players) addLeader(*player, ++place);
  // The asker is looked for by address among the listed accounts. With ten leaders and an asker in
  // place 57, an eleventh row follows with rank 57.
  if (std::ranges::find(players, &request.sender()) == players.end()) addLeader(request.sender(), ownPlace);
  request.reply(query);
}

}  // namespace server
