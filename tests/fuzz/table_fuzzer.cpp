// Plays any stanzas as the pushes of a table that the player has just joined, in the whole game, so that the records
// reach the table model and the board and play as animation. After each input the player leaves for the main menu,
// which must come.

#include <limits>

#include "app/app_shell.h"
#include "base/clock.h"
#include "engine/director.h"
#include "host/game.h"
#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "services/configuration.h"
#include "session/jabber.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/temporary_folder.h"
#include "xmpp/namespaces.h"

namespace {

using namespace std::chrono_literals;
using fuzz::fail;

// The seeds' table and players; "a" stands for the local player.
constexpr const char* kTable = "t7@game.lorba.test";
constexpr const char* kLocalPlayer = "a";

AppShell& shell() { return *AppShell::getDelegate(); }
bool isOnMainMenu() { return engine::director().content<MainMenuScene>() != nullptr; }

std::string el(const std::string& name, const std::string& content) {
  return "<" + name + ">" + content + "</" + name + ">";
}

// The stanza as the table would send it: from the table, and naming the local player by the JID.
xmpp::Element fromTable(const xmpp::Element& element, bool isStanza) {
  xmpp::Element copy(element.name());
  for (const auto& [name, value] : element.attributes()) copy.setAttr(name, value);
  if (isStanza) copy.setAttr("from", kTable);
  copy.setText(element.text() == kLocalPlayer ? shell().getMyJidString() : element.text());
  for (const xmpp::Element& child : element.children()) copy.addChild(fromTable(child, false));
  return copy;
}

class World {
 public:
  World() {
    base::Clock::useSteps();
    fuzz::failOnSwallowedExceptions();
    m_game.emplace(host::Options{.server = host::ServerAddress{"127.0.0.1", m_wire.port()},
                                 .dataFolder = m_data.path(),
                                 .display = host::Display::kNone,
                                 .speed = std::numeric_limits<double>::infinity(),
                                 .seed = 1});
    // Nothing is to be fetched from outside.
    zelvo::Configuration& configuration = zelvo::configuration();
    configuration.analyticsBase = configuration.installBase = configuration.homePage = "http://127.0.0.1:9";
    configuration.graphBase = "http://127.0.0.1:9/graph";
    logIn();
  }

  host::Driver& player() { return m_game->driver(); }

  // Sits the player at a table with two others, in the state and mode that the byte chooses.
  void sitDown(std::uint8_t choice) {
    constexpr const char* kStates[] = {"notify_turn", "waiting_player_turn", "wait_for_betting", "wait_for_players",
                                       "starting_game"};
    const bool endless = choice & 1;
    const std::string ids[] = {shell().getMyJidString(), "b", "c"};
    std::string seats;
    for (std::size_t seat = 0; seat < std::size(ids); ++seat) {
      seats += el("player", el("playerid", ids[seat]) + el("playercolor", std::to_string(seat + 1)) +
                                el("name", ids[seat].substr(0, 4)) + el("position", "1") + el("money_left", "5000"));
    }
    std::string odds = "2";
    for (int square = 2; square <= 100; ++square) odds += ",2";
    const std::string betting = "<betcategory name='Numbers' unit='100' odds='" + odds +
                                "'>number</betcategory><betcategory name='Goti' unit='200' odds='3'>goti</betcategory>";
    push(el("tablestate", kStates[(choice >> 1) % std::size(kStates)]) + el("player_turn", shell().getMyJidString()) +
         el("mode", endless ? "infinite" : "classic") + el("pot_money", "2000") + seats + (endless ? betting : ""));
  }

  void play(const std::vector<xmpp::Element>& stanzas) {
    for (const xmpp::Element& stanza : stanzas) {
      // Those end the session; the login has a fuzzer of its own.
      if (stanza.name().ns == xmpp::kStreamNs) continue;
      m_wire.send(fromTable(stanza, true).toString());
      player().wait(0.3s);
    }
    player().wait(5s);
  }

  void leave() {
    shell().sendLeaveTable();
    app::CurrentTable::destroyJoinedBoard();
    shell().resetPopUpWhenSwitchingScenes();
    shell().showMainScene();
    player().until(isOnMainMenu, "the main menu", 10s);
    if (!CJabber::getInstance().IsLoggedIn()) fail("the session was lost");
    // A request that goes unanswered for long would end the session.
    answerEverything();
  }

 private:
  void logIn() {
    player().until([] { return engine::director().content<LoginScene>() != nullptr; }, "the login scene", 30s);
    AppShell::doGuestLogin();
    player().until(isOnMainMenu, "the main menu", 30s);
    answerEverything();
  }

  void answerEverything() {
    player().wait(0.1s);
    const std::vector<xmpp::Element> stanzas = m_wire.stanzas();
    m_wire.forget();
    for (const xmpp::Element& stanza : stanzas) {
      if (stanza.attr("type") == "get" || stanza.attr("type") == "set") m_wire.reply(stanza);
    }
    player().wait(1s);
  }

  void push(const std::string& children) {
    m_wire.push(kTable, "<query xmlns='vyn:iq:tableinfo'>" + children + "</query>");
    player().wait(0.5s);
  }

  const support::TemporaryFolder m_data;
  support::FakeXmppServer m_wire;
  std::optional<host::Game> m_game;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  if (size == 0) return 0;
  try {
    world.sitDown(data[0]);
    world.play(fuzz::stanzasIn(fuzz::textOf(data + 1, size - 1)));
    world.leave();
  } catch (const host::DriverFailure& failure) {
    fail(failure.what());
  }
  return 0;
}
