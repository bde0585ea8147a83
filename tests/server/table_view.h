#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "xmpp/element.h"

namespace server {

// A table as a client works it out from the pushes alone, with a test failure for a push that would confuse one.
struct TableView {
  struct Player {
    std::int64_t money = 0;
    std::int64_t square = 0;
  };

  void apply(const xmpp::Element& query);

  std::map<std::string, Player> players;
  std::int64_t pot = 0;
  std::string turn;  // Empty once that turn's roll has come.
  int rolls = 0;
  std::string winner;

 private:
  void addPlayer(const xmpp::Element& player);
  void applyRoll(const xmpp::Element& roll);
  void applyWinner(const xmpp::Element& result);
  void payEach(const xmpp::Element& detail, const char* names, std::int64_t amount);
};

}  // namespace server
