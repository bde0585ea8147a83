/*
 * Gives each test a server of its own on a temporary folder, with matchers and helpers that talk
 * to it as clients do. A test may reset the server, change the accounts in the data folder and
 * call restart, which starts a new server on the same folder; clients have to log in after that,
 * since logIn reads the port of the running server.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "server/practice_server.h"
#include "tests/server/test_client.h"
#include "tests/support/stepping.h"
#include "tests/support/temporary_folder.h"

namespace server {

inline const std::string kWallet = "vyn:iq:updatemoney";
inline const std::string kSnapshot = "vyn:iq:tableinfo";
inline const std::string kStart = "vyn:iq:startgame";
inline const std::string kTurn = "vyn:iq:broadcast:turn";
inline const std::string kRoll = "vyn:iq:dicerollupdate";
inline const std::string kUpdate = "vyn:iq:tableupdate";
inline const std::string kWinner = "game:iq:broadcast:winner";

MATCHER(IsResult, "") { return arg.attr("type") == "result"; }
// With a text where the client looks for it.
MATCHER(IsRefusal, "") {
  // An error without an error element as its payload, or with an empty text in it, does not match.
  return arg.attr("type") == "error" && payloadOf(arg).name().local == "error" && !payloadOf(arg).text().empty();
}

class ServerTest : public testing::Test {
 protected:
  ServerTest() { restart(); }

  void restart() {
    server.reset();
    server.emplace(Options{.dataFolder = folder.path() / "data", .assetsFolder = folder.path(), .seed = 1});
  }

  TestClient logIn(const std::string& user, const std::string& password = "secret") {
    return {server->port(), user, password};
  }

  // Returns the table's JID.
  static std::string join(TestClient& player, const std::string& type = "classic") {
    return player.ask("vyn:iq:jointable", "<type>" + type + "</type><tablecost>1000</tablecost>").attr("from");
  }

  static std::int64_t coinsOf(TestClient& player) {
    return numberIn(payloadOf(player.ask("vyn:iq:playerinfo", "<version>2</version><player/>")), "money");
  }

  // Declared before the server, so it is made first and removed last, and the server has its
  // folder for as long as it runs.
  support::TemporaryFolder folder;
  std::optional<PracticeServer> server;
};

}  // namespace server
