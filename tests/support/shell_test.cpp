/*
 * Connects the game to two local servers, `wire` for XMPP and `web` for HTTP, and gives tests
 * short ways to speak for the game server. The start methods go through reachLoginScene() and stop
 * at the main menu; the enter methods also answer the requests made on the way. push(), reply()
 * and refuse() wrap their children in a `query` of the given namespace, send it and settle, so the
 * game has reacted when they return.
 */
#include "tests/support/shell_test.h"

#include "screens/login_scene.h"
#include "screens/main_menu_scene.h"
#include "services/configuration.h"

namespace support {
namespace {

std::string query(const std::string& ns, const std::string& children) {
  return "<query xmlns='" + ns + "'>" + children + "</query>";
}

}  // namespace

void ShellTest::reachLoginScene() {
  // The game takes its options when it is created, so the address must be in place before
  // launch().
  options.server = {"127.0.0.1", wire.port()};
  launch();
  zelvo::Configuration& configuration = zelvo::configuration();
  configuration.analyticsBase = configuration.installBase = configuration.homePage = web.url();
  configuration.graphBase = web.url("/graph");
  player().until(isOn<LoginScene>, "the login scene");
}

void ShellTest::startGuestSession() {
  reachLoginScene();
  AppShell::doGuestLogin();
  player().until(isOn<MainMenuScene>, "the main menu");
}

void ShellTest::startSocialSession() {
  reachLoginScene();
  shell().doFBLogin();
  player().until(isOn<MainMenuScene>, "the main menu");
}

void ShellTest::enterAsGuest() {
  startGuestSession();
  answerEverything();
}

void ShellTest::enterSocially() {
  startSocialSession();
  answerEverything();
}

void ShellTest::answerEverything() {
  settle();
  const std::vector<xmpp::Element> stanzas = wire.stanzas();
  // Forgotten before the replies go out, so that requests which the replies set off stay recorded
  // for the test. Those are not answered here.
  wire.forget();
  for (const xmpp::Element& stanza : stanzas) {
    // Only "get" and "set" ask for an answer; results and errors from the game are passed over.
    if (stanza.attr("type") == "get" || stanza.attr("type") == "set") wire.reply(stanza);
  }
  settle();
}

void ShellTest::push(const std::string& ns, const std::string& children, const std::string& from) {
  wire.push(from, query(ns, children));
  settle();
}

// Answers the latest request in the namespace, and throws if there is none. Without children the
// result still holds an empty `query`, unlike the bare results of answerEverything().
void ShellTest::reply(const std::string& ns, const std::string& children) {
  wire.reply(wire.request(ns), query(ns, children));
  settle();
}

void ShellTest::refuse(const std::string& ns, const std::string& error) {
  // The error is sent twice, inside the `query` and beside it, so it is found in either place.
  const std::string element = "<error xmlns='" + ns + "'>" + error + "</error>";
  wire.reply(wire.request(ns), query(ns, element) + element, "error");
  settle();
}

// The values go in unescaped, so an id or name with "&" or "<" would break the stanza.
std::string ShellTest::seat(const std::string& id, int color, const std::string& name) {
  return "<player><playerid>" + id + "</playerid><playercolor>" + std::to_string(color) + "</playercolor><name>" +
         name + "</name><position>0</position><money_left>5000</money_left></player>";
}

// The local player's id is the shell's own JID, so a session must have started.
void ShellTest::pushSnapshot(const std::string& state, const std::string& mode) {
  push("vyn:iq:tableinfo",
       "<tablestate>" + state + "</tablestate><mode>" + mode + "</mode><pot_money>2000</pot_money>" +
           seat(shell().getMyJidString(), 1, "Asha") + seat(kRavi, 2, "Ravi"),
       kTable);
}

}  // namespace support
