// Sends the practice server whatever stanzas the bytes make, from a logged-in player, and lets its tables play on.
// Afterwards the player's session must still answer, unless the server has ended it.

#include <algorithm>
#include <iostream>
#include <streambuf>

#include "base/clock.h"
#include "server/practice_server.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/server/test_client.h"
#include "tests/support/stepping.h"

namespace {

using namespace std::chrono_literals;
using fuzz::fail;

// The server's loop writes what a handler threw to the error stream, and goes on.
class ExceptionWatch : public std::streambuf {
 public:
  ExceptionWatch() : m_passOn(std::cerr.rdbuf(this)) {}

 private:
  int overflow(int character) override {
    if (character == traits_type::eof()) return 0;
    if (character != '\n') {
      m_line += static_cast<char>(character);
    } else {
      if (m_line.starts_with("practice server: ")) fail(m_line);
      m_line.clear();
    }
    return m_passOn->sputc(static_cast<char>(character));
  }

  std::streambuf* m_passOn;
  std::string m_line;
};

struct World {
  World() { base::Clock::useSteps(); }

  ExceptionWatch watch;
  server::PracticeServer server{{.seed = 1}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  if (size == 0) return 0;
  // A few players, so that they meet at the tables and in each other's requests.
  constexpr const char* kPlayers[] = {"asha", "ravi", "fb_7"};
  server::TestClient player(world.server.port(), kPlayers[data[0] % std::size(kPlayers)]);
  if (!player.isLoggedIn()) fail("the login was refused");

  for (const xmpp::Element& stanza : fuzz::stanzasIn(fuzz::textOf(data + 1, size - 1))) player.write(stanza.toString());
  support::passTime(3s, 500ms);
  player.write(R"(<iq type="get" id="alive?" to="game.lorba.test"><query xmlns="google:relay"/></iq>)");
  const std::vector<xmpp::Element> received = player.takeAll();
  const bool answered = std::ranges::any_of(received, [](const xmpp::Element& stanza) {
    return stanza.attr("id") == "alive?" && stanza.attr("type") == "result";
  });
  if (player.isConnected() && !answered) fail("the session stopped answering");
  return 0;
}
