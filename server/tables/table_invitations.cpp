// How players come to a private table.
#include <utility>

#include "server/tables/table.h"
#include "xmpp/jid.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kInvitationNs = "vyn:iq:invitation";
constexpr auto kBotAnswersFrom = 2s;
constexpr auto kBotAnswersBy = 4s;

xmpp::Element& describe(xmpp::Element& invitation, const Account& sender, const std::string& admin) {
  return addFields(invitation, {{"sender", sender.jid},
                                {"sendername", sender.name},
                                {"msg", sender.name + " challenges you to a game!"},
                                {"tabletype", "private"},
                                {"table_owner", admin}});
}

}  // namespace

void Table::onInvite(const Request& request) {
  require(isPrivate() && m_phase == Phase::Waiting, "This table takes no more players.");
  request.reply();

  const Account& sender = request.sender();
  xmpp::Element invitation = makeQuery(kInvitationNs, {{"tablecost", m_game.stakes.boot}});
  describe(invitation, sender, m_admin);
  // Beyond the limits the rest are not made, and the sender is told nothing of it: the game's client never meets them.
  const base::TimePoint now = base::Clock::now();
  for (const xmpp::Element* id : request.query().children("id")) {
    if (m_invitations.size() >= PlayerLimits::kInvitationsAtATable) break;
    Account* guest = m_world.accounts.find(xmpp::Jid(id->text()).bare().str());
    if (!guest || guest->table == m_jid || m_invitations.contains(guest->jid)) continue;
    if (!guest->isBot() && !m_limits.admitInvitationTo(guest->jid, now)) continue;
    m_invitations.emplace(guest->jid, sender.jid);
    m_world.clients.push(guest->jid, m_jid, invitation);
    if (guest->isBot()) {
      after(m_world.whims.between(kBotAnswersFrom, kBotAnswersBy), Timer::Bots, [this, guest] { answerAsBot(*guest); });
    }
  }
}

void Table::answerAsBot(Account& bot) {
  if (!m_invitations.contains(bot.jid)) return;
  bot.table.empty() ? seat(bot) : decline(bot);
}

void Table::listInvitation(const Account& player, xmpp::Element& list) const {
  const auto invitation = m_invitations.find(player.jid);
  if (invitation == m_invitations.end()) return;
  describe(addGroup(list, "invitation", {{"tableid", m_jid}, {"ticketcost", m_game.stakes.boot}}),
           accountOf(invitation->second), m_admin);
}

// Invitations are withdrawn when the table fills or starts, so one that stands means that there is room.
void Table::checkInvitation(const Account& player) const {
  require(m_invitations.contains(player.jid), "The invitation is no longer valid.");
  require(player.coins >= entryMinimum(m_game.stakes), kNotEnoughChips);
}

void Table::decline(const Account& player) {
  if (m_invitations.erase(player.jid) == 0) return;
  if (m_invitations.empty() && m_game.seats.size() == 1) callOff(player.name + " has declined your challenge.");
}

void Table::withdrawInvitations() {
  for (const auto& [guest, sender] : std::exchange(m_invitations, {})) {
    m_world.clients.push(guest, m_jid, makeQuery(kInvitationNs, {{"sender", sender}, {"destroy", "true"}}));
  }
}

// The client keeps the reason and shows it when the table ends.
void Table::callOff(const std::string& reason) {
  broadcast(makeQuery("vyn:iq:broadcast:cancelinvite", {{"msg", reason}}));
  close(false);
}

}  // namespace server
