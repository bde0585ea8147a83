/*
 * Answers the game service's requests by their namespace, from the lobby's own handlers first,
 * then the profiles, then the hall, and refuses what none of them takes. Requests that pay coins
 * share one order: mark the reward as taken, add the coins and save both together, and only then
 * reply and show the wallet, so that the client is not told of coins that were not saved. The
 * daily bonus has no request of its own: it follows, after a short delay, the request for
 * invitations that marks the main menu.
 */
#include "server/lobby/lobby.h"

#include <algorithm>
#include <map>
#include <span>
#include <utility>

#include "base/text.h"
#include "server/addresses.h"
#include "server/grouped.h"
#include "server/lobby/achievements.h"
#include "server/lobby/daily_bonus.h"
#include "server/lobby/store.h"
#include "server/lobby/wallet.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr auto kMainMenuDelay = 500ms;
// Seven letters, where an invite code has at most six, so the two cannot be mistaken for each
// other.
constexpr std::string_view kWelcomeCoupon = "welcome";
// What every code pays, as the invite screens promise.
constexpr Coins kInviteCoins = 2000;

constexpr const char* kPhrases[] = {"Hello!",    "Good luck!", "Nice roll!",    "Well played", "Oh no!",
                                    "So close!", "Hurry up!",  "Lucky you!",    "Watch out!",  "Thanks!",
                                    "Ha ha!",    "Good game!", "One more game?"};

// Worked out from the JID alone, so a player's code stays the same without being stored. Two
// players can share one, as it is only the start of a digest. It must hold no capitals, since
// coupon() puts what the player typed in lower case before looking it up.
std::string inviteCodeOf(const Account& player) {
  constexpr std::size_t kLength = 6;
  return digestOf("invite " + player.jid).substr(0, kLength);
}

xmpp::Element inviteInfo(const Account& player, const std::string& webAddress) {
  const std::string code = inviteCodeOf(player);
  const std::string link = webAddress + "/?code=" + code;
  xmpp::Element query = makeQuery("vyn:iq:inviteinfo");
  xmpp::Element& info =
      addGroup(query, "invite_feature_info", {{"invite_incentive", kInviteCoins}, {"invite_code", code}});
  // With this message the client no longer offers to enter a code.
  if (std::ranges::any_of(player.coupons, [](const std::string& used) { return used != kWelcomeCoupon; })) {
    // The welcome coupon alone does not bring this message, so whoever has used just that one is
    // still offered the field for a friend's code.
    info.addTextChild("consumed_msg", "You have used a friend's code.");
  }
  for (const char* channel : {"watsapp_sharing", "fb_sharing", "other_sharing"}) {
    addGroup(info, channel, {{"deep_link", link}, {"msg", "Play Lorba with me! My code is " + code}});
  }
  return query;
}

// A count of 1 stands for the first login, so the login must have been counted before this is
// called.
xmpp::Element analyticsParameters(const Account& player, const std::string& webAddress) {
  return makeQuery("game:iq:analyticsparameters",
                   {{"level", player.level()},
                    {"chips", player.coins},
                    {"is_paid_user", player.receipts.empty() ? "false" : "true"},
                    {"is_first_time_login", player.career.logins == 1 ? "true" : "false"},
                    {"keys_ini_url", webAddress + "/keys.ini"},
                    {"events_ini_url", webAddress + "/events.ini"}});
}

}  // namespace

Lobby::Lobby(World& world, Hall& hall, std::filesystem::path assets, const std::string& webAddress)
    : m_world(world), m_hall(hall), m_webAddress(webAddress), m_profiles(world, std::move(assets), webAddress) {}

// The delayed main menu calls capture this lobby and are posted under it as their owner. Clearing
// them keeps one from running after the lobby is gone.
Lobby::~Lobby() { m_world.loop.clear(this); }

void Lobby::onLogin(Account& player) {
  m_profiles.pushContacts(player);
  pushWallet(m_world.clients, player);
  m_world.clients.push(player.jid, kGameService, inviteInfo(player, m_webAddress));
  m_world.clients.push(player.jid, kGameService, analyticsParameters(player, m_webAddress));
  m_profiles.announce(player);
}

void Lobby::onLogout(const Account& player) { m_profiles.announce(player); }

void Lobby::handle(const Request& request) {
  // The hall is asked only when neither of the lobby's own tables knows the namespace.
  if (!handleOwn(request) && !m_hall.handle(request)) {
    throw Refusal("The practice server does not offer this.", Refusal::kNotImplemented);
  }
}

// Two tables, because the handlers are members of different classes. A new request needs a row in
// one of them, or it goes on to the hall.
bool Lobby::handleOwn(const Request& request) {
  static const std::map<std::string_view, void (Lobby::*)(const Request&)> kOwn{
      {"google:relay", &Lobby::ping},
      {"game:iq:pdm", &Lobby::phrases},
      {"game:iq:getgameconfig", &Lobby::configuration},
      {"vyn:iq:invitations", &Lobby::invitations},
      {"vyn:iq:achievement", &Lobby::achievements},
      {"vyn:iq:claimachievement", &Lobby::claim},
      {"vyn:iq:shareachievement", &Lobby::share},
      {"vyn:iq:redeemcoupon", &Lobby::coupon},
      {"game:iq:productlist", &Lobby::products},
      {"zelvo:iq:payment", &Lobby::payment}};
  static const std::map<std::string_view, void (Profiles::*)(const Request&)> kProfiles{
      {"zelvo:game:vcards", &Profiles::vCard},
      {"vyn:iq:playerinfo", &Profiles::playerCard},
      {"vyn:iq:leaderboard", &Profiles::friendsLeaderboard},
      {"vyn:iq:globalleaderboard", &Profiles::globalLeaderboard}};
  return route(kOwn, *this, request) || route(kProfiles, m_profiles, request);
}

void Lobby::onMainMenu(Account& player) {
  // Checked when the delay is over, not when the request came: in between the player may have left
  // or sat down at a table.
  if (!m_world.clients.isOnline(player.jid) || !player.table.empty()) return;
  const auto bonus = takeDailyBonus(player);
  // The coins go into the same save as the day and the streak that takeDailyBonus() has just set.
  if (bonus) raise(player.coins, bonus->coins);
  // A bonus that the disk did not take is offered again at the next menu.
  if (!m_world.accounts.save(player)) return;
  // Also without a bonus: a menu that was being built when the first wallet came has missed it.
  showWallet(player);
  // Announced only once the save has succeeded and the wallet shows the new sum.
  if (bonus) m_world.clients.push(player.jid, kGameService, bonus->announcement);
}

// One save covers all the players, so an invite pays both or neither. Callers must mark the claim,
// coupon or receipt before they call, so that the mark is saved with the coins and undone with
// them when the save fails. Marked afterwards, it could be missing from the disk while the coins
// are there, and the reward could be collected again.
void Lobby::credit(std::span<Account* const> players, Coins amount) {
  for (Account* player : players) raise(player->coins, amount);
  requireSaved(m_world.accounts.save(players));
}

void Lobby::showWallet(Account& player, std::string_view message) {
  // A player who sits at no table gets just the push.
  if (Table* table = m_hall.tableOf(player)) table->onWalletChanged(player);
  pushWallet(m_world.clients, player, message);
}

void Lobby::ping(const Request& request) { request.replyFrom({}); }

void Lobby::phrases(const Request& request) {
  xmpp::Element query = makeQuery(request.xmlns());
  for (const char* phrase : kPhrases) query.addTextChild("pdm", phrase);
  request.reply(query);
}

void Lobby::configuration(const Request& request) {
  const std::string home = m_webAddress + "/";
  request.reply({{"tutorial", home + "tutorial/classic"},
                 {"tutorial_satta", home + "tutorial/endless"},
                 {"tnc", home + "terms"},
                 {"faq", home + "help"},
                 {"help", "support@lorba.test"},
                 {"ratemsg", "Enjoying the game?\nPlease rate us!"},
                 {"rateurl_and", home},
                 {"rateurl_ios", home},
                 {"ach_share_url", home},
                 {"sharevia_url", home},
                 {"sharevia_list", ""},
                 {"sharevia_msg", "Play Lorba with me!"},
                 {"tips_url", home + "tips.txt"}});
}

// The client asks for these as it turns to the main menu, which is the only sign of that menu on the wire.
void Lobby::invitations(const Request& request) {
  request.reply(m_hall.invitationsFor(request.sender()));
  // Each request posts a call of its own. A further one on the same day finds the bonus taken and
  // merely shows the wallet again. The account is captured by reference, so it has to outlive the
  // delay.
  m_world.loop.postDelayed(kMainMenuDelay, [this, &player = request.sender()] { onMainMenu(player); }, {this});
}

void Lobby::achievements(const Request& request) { request.reply(achievementList(request.sender(), m_webAddress)); }

void Lobby::claim(const Request& request) {
  Account* const player = &request.sender();
  // The argument is evaluated before credit() runs, so the claim is marked, or refused, before any
  // coins are added. The reply follows the save, because a failed save throws and must not come
  // after a success.
  credit({&player, 1}, claimAchievement(*player, request.text("id")));
  request.reply({{"id", request.text("id")}});
  showWallet(*player);
}

void Lobby::share(const Request& request) {
  Account* const player = &request.sender();
  // Goes as in claim(), for the smaller reward, and is refused until the achievement has been
  // claimed.
  credit({&player, 1}, shareAchievement(*player, request.text("id")));
  request.reply({{"id", request.text("id")}});
  showWallet(*player);
}

// The welcome coupon, or another player's invite code, which pays both.
void Lobby::coupon(const Request& request) {
  Account& player = request.sender();
  // Brought to one form before it is looked up and stored, so that " WELCOME " and "welcome" count
  // as the same code and cannot both be redeemed.
  const std::string code = base::toLower(base::trim(request.text("couponcode")));
  Account* inviter = inviterOf(player, code);
  const bool invited = inviter != nullptr;
  // Comes before the insertion below, so that a mistyped code is not kept among the player's
  // coupons. A player's own code fails here as well, unless another account happens to share it.
  require(invited || code == kWelcomeCoupon, "This code is not valid.");
  // The insertion is both the test for a repeat and the mark, which credit() then saves.
  require(player.coupons.insert(code).second, "You have already used this code.");
  std::vector<Account*> paid{&player};
  if (invited) paid.push_back(inviter);
  // Each gets the full 2,000, so an invite pays out 4,000 in all, and the welcome coupon 2,000.
  credit(paid, kInviteCoins);

  request.reply({{"couponcode", code}});
  m_world.clients.push(player.jid, kGameService,
                       makeQuery("vyn:iq:broadcast:redeemedcouponstatus",
                                 {{"message", "Code accepted! You get " + grouped(kInviteCoins) + " coins."},
                                  {"incentive_chips", kInviteCoins}}));
  // The inviter's wallet has changed too, though the inviter asked for nothing, and so has what
  // their table may show.
  for (Account* each : paid) showWallet(*each);
}

// Among the accounts whose code it is, the first by JID. Each account's code is worked out once.
Account* Lobby::inviterOf(const Account& player, const std::string& code) {
  const std::span<Account* const> added = m_world.accounts.inOrderOfAdding();
  // Only accounts added since the last call are worked out: with 100 done and 103 added, three.
  // This relies on new accounts coming at the end and on the pointers staying valid. The count
  // moves on after the entry is in, so an insertion that throws is tried again next time.
  for (; m_accountsWithCodes < added.size(); ++m_accountsWithCodes) {
    m_inviteCodes.emplace(inviteCodeOf(*added[m_accountsWithCodes]), added[m_accountsWithCodes]);
  }
  Account* first = nullptr;
  const auto [from, to] = m_inviteCodes.equal_range(code);
  for (auto entry = from; entry != to; ++entry) {
    // Leaves out the player, who could otherwise collect both halves of an invite. Choosing by JID
    // keeps the result free of the order in which the hash table holds equal codes.
    if (entry->second != &player && (!first || entry->second->jid < first->jid)) first = entry->second;
  }
  return first;
}

void Lobby::products(const Request& request) { request.reply(productList(m_webAddress)); }

void Lobby::payment(const Request& request) {
  Account* const player = &request.sender();
  // A receipt that is refused throws before any coins are added, and whatever redeemReceipt()
  // changes in the account goes into the same save as the coins.
  credit({&player, 1}, redeemReceipt(*player, request.text("token")));
  // The token and the signature go back just as the client sent them.
  request.reply({{"token", request.text("token")}, {"signature", request.text("signature")}});
  showWallet(*player, "Your last purchase was successful.");
}

}  // namespace server
