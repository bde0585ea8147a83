/*
 * Assembles the server and passes calls from other threads to the one thread that its game state
 * lives on. The gateway's callbacks lead logins, logouts and requests to the lobby and chat
 * messages to the hall, and both work on the shared World. The web service is started first
 * because the lobby needs its address; then Service is constructed on the message loop's thread.
 * The controls go through Parts::control(), so they take their turn with the loop's other work and
 * need no locks here.
 */
#include "server/practice_server.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <random>
#include <stdexcept>
#include <utility>

#include "base/message_loop.h"
#include "base/text.h"
#include "server/bots.h"
#include "server/gateway.h"
#include "server/lobby/lobby.h"
#include "server/tables/hall.h"
#include "server/web/web_service.h"

namespace server {
namespace {

void checkDice(const std::vector<int>& dice) {
  if (std::ranges::any_of(dice, [](int die) { return die < 1 || die > kDieFaces; })) {
    throw std::runtime_error("a die shows 1 to 6");
  }
}

std::string webAddressOf(const Options& options, std::uint16_t port) {
  const std::string& host = options.publicHost.empty() ? options.listenAddress : options.publicHost;
  return "http://" + (base::contains(host, ":") ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

void report(std::string_view what) { std::cerr << "practice server: " << what << '\n'; }

// Everything that lives on the loop's thread.
struct Service {
  // The gateway's callbacks reach the lobby and the hall through `this`, though both are
  // constructed after it. They may run only once this constructor has returned, and it holds the
  // loop's thread until then.
  Service(base::MessageLoop& loop, const Options& options, const std::string& webAddress)
      : accounts(options.dataFolder),
        gateway(loop, accounts, options.listenAddress, options.port,
                {.onLogin = [this](Account& player) { lobby.onLogin(player); },
                 .onLogout = [this](Account& player) { lobby.onLogout(player); },
                 .onRequest = [this](const Request& request) { lobby.handle(request); },
                 .onMessage = [this](Account& sender, const xmpp::Element& message) { hall.chat(sender, message); }}),
        world(loop, accounts, gateway, options.seed.value_or(std::random_device()())),
        hall(world),
        lobby(world, hall, options.assetsFolder, webAddress) {
    enrolBots(accounts);
    world.dice.queue(options.firstDice);
  }
  // Runs before the members are destroyed, while the accounts are still whole.
  ~Service() { accounts.saveAll(); }

  Accounts accounts;
  Gateway gateway;
  World world;
  Hall hall;
  Lobby lobby;
};

}  // namespace

struct PracticeServer::Parts {
  // The address is made from the port that the web service really has, since the one in the
  // options may be 0.
  explicit Parts(const Options& options)
      : web(options.listenAddress, options.webPort, options.assetsFolder),
        webAddress(webAddressOf(options, web.port())) {
    std::exception_ptr failure;
    // An exception is carried from the loop's thread to the caller, so a port that is taken makes
    // the constructor fail. The lambda uses locals by reference, which relies on send() returning
    // only after it has run.
    loop.send([&] {
      try {
        // Constructed in place because the callbacks hold the address of the Service, which must
        // not move.
        port = service.emplace(loop, options, webAddress).gateway.port();
      } catch (...) {
        failure = std::current_exception();
      }
    });
    if (failure) std::rethrow_exception(failure);
  }
  // The loop stops first, so that no handler is at work while the service is destroyed.
  ~Parts() { loop.stop(); }

  void control(const std::function<void(Service&)>& action) {
    loop.send([&] { action(*service); });
  }

  WebService web;
  std::string webAddress;
  std::uint16_t port = 0;
  base::MessageLoop loop{{.name = "practice server", .onException = report}};
  // Declared after the loop and so destroyed before it, because the gateway and the world were
  // given a reference to that loop.
  std::optional<Service> service;
};

PracticeServer::PracticeServer(const Options& options) {
  // Checked before Parts exists, so a wrong die opens no port and starts no thread.
  checkDice(options.firstDice);
  m_parts = std::make_unique<Parts>(options);
}

PracticeServer::~PracticeServer() = default;

std::uint16_t PracticeServer::port() const { return m_parts->port; }

std::string PracticeServer::webAddress() const { return m_parts->webAddress; }

std::vector<std::string> PracticeServer::reports() const { return m_parts->web.reports(); }

void PracticeServer::refuseNextRequest(std::string xmlns, std::string text) {
  m_parts->control([&](Service& service) { service.gateway.faults().refusals.emplace(xmlns, text); });
}

void PracticeServer::refuseLogins(bool refuse) {
  m_parts->control([&](Service& service) { service.gateway.faults().refuseLogins = refuse; });
}

void PracticeServer::setSilent(bool silent) {
  m_parts->control([&](Service& service) { service.gateway.faults().silent = silent; });
}

void PracticeServer::dropSocket(std::string user) {
  m_parts->control([&](Service& service) {
    for (Session* session : service.gateway.sessionsOf(user)) session->drop();
  });
}

void PracticeServer::sendStreamError(std::string condition, std::string user) {
  m_parts->control([&](Service& service) {
    for (Session* session : service.gateway.sessionsOf(user)) session->endWithError(condition);
  });
}

void PracticeServer::killTable(std::string user) {
  m_parts->control([&](Service& service) {
    for (const Account* player : service.accounts.all()) {
      Table* table = service.hall.tableOf(*player);
      if (table && (user.empty() || player->node() == user)) table->close(true);
    }
  });
}

void PracticeServer::setPushFilter(PushFilter filter) {
  // Moving from the parameter on the other thread works because control() waits for the action to
  // finish.
  m_parts->control([&](Service& service) { service.gateway.faults().pushFilter = std::move(filter); });
}

void PracticeServer::queueDice(std::vector<int> dice) {
  // Checked on the caller's thread, so the caller gets the exception and none of the dice are
  // queued.
  checkDice(dice);
  m_parts->control([&](Service& service) { service.world.dice.queue(dice); });
}

}  // namespace server
