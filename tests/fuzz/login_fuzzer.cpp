// Answers the client's login with any bytes in the server's place, then ends the session. Whatever the answer, the
// session must end up logged in or closed with its reason, and the next login must start afresh.

#include "base/clock.h"
#include "engine/files.h"
#include "engine/system_log.h"
#include "session/jabber.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/stepping.h"
#include "tests/support/temporary_folder.h"

namespace {

using fuzz::fail;

CJabber& jabber() { return CJabber::getInstance(); }

struct World {
  World() {
    base::Clock::useSteps();
    engine::files::setWritableFolder(folder.path());
    fuzz::failOnSwallowedExceptions();
    server.setScript({.acceptsLogin = false, .answersPings = false});
    CJabber::init(server.clientSettings());
    // As the app does, every closed session is cleared.
    jabber().signals().SignalLoggedOut.connect([this](XmppError, int, bool) {
      ++logouts;
      jabber().Clear(false);
    });
  }

  const support::TemporaryFolder folder;
  support::FakeXmppServer server;
  int logouts = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  const std::string_view answer = fuzz::textOf(data, size);
  const int logoutsBefore = world.logouts;

  jabber().LoginGuest("abc");
  support::settle();
  if (!jabber().IsLoggingIn()) fail("the login did not start");
  world.server.forget();
  world.server.send(answer.substr(0, size / 2));
  world.server.send(answer.substr(size / 2));

  if (jabber().IsLoggedIn() && jabber().GetMyJid().str() != xmpp::Jid(jabber().GetMyJid().str()).str()) {
    fail("the granted JID does not read back as itself");
  }
  if (!jabber().IsLoggedIn() && !jabber().GetMyJid().isEmpty()) fail("a JID without a session");
  jabber().DoLogout(true);
  support::settle();
  if (world.logouts != logoutsBefore + 1) fail("the session did not report its end once");
  if (!jabber().IsLoggedOut() || jabber().isMainThreadActive()) fail("the session did not close");
  world.server.forget();
  return 0;
}
