#pragma once

#include <list>
#include <string>

#include "server/tables/table.h"
#include "server/world.h"

namespace server {

// All tables: finds players one, and takes their requests to it.
class Hall {
 public:
  explicit Hall(World& world) : m_world(world) {}

  // False when the request is not about tables.
  bool handle(const Request& request);
  // Passes on a chat message if it is addressed to the table where its sender sits.
  void chat(const Account& sender, const xmpp::Element& message);

  // Null when the player sits nowhere.
  Table* tableOf(const Account& player) { return find(player.table); }
  xmpp::Element invitationsFor(const Account& player) const;

 private:
  Table* find(const std::string& jid);
  Table& addressedTable(const Request& request);
  Table& open(const Stakes& stakes, const std::string& admin);
  void leaveCurrentTable(Account& player);

  void joinPublic(const Request& request);
  void createPrivate(const Request& request);
  void answerInvitation(const Request& request);
  void activeTable(const Request& request);

  World& m_world;
  PlayerLimits m_limits;  // Before the tables, which hold it.
  std::list<Table> m_tables;
  int m_tablesOpened = 0;
};

}  // namespace server
