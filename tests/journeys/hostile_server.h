#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "server/practice_server.h"
#include "xmpp/element.h"

namespace journeys {

// How often each fault strikes, in 64ths of the pushes.
struct PushFaults {
  int drop = 0;
  int flood = 0;    // from 2 to 30 copies
  int reorder = 0;  // held back until the next push
  int falsify = 0;  // values replaced by others, numbers among them
  int spoil = 0;    // values replaced by texts that are no numbers
  int garble = 0;   // bytes changed, so that the XML may break
  int forge = 0;    // and after it, a falsified copy from another player
};

// All that the network, a broken server and another player can do.
inline constexpr PushFaults kHostile = {
    .drop = 3, .flood = 3, .reorder = 3, .falsify = 4, .spoil = 3, .garble = 1, .forge = 4};
// Only what the client can tell from an honest push: it must take each push that is whole, and none other.
inline constexpr PushFaults kDeceitful = {.spoil = 8, .forge = 8};

// Stands between the practice server and the client, and does to the server's pushes what a broken or hostile server
// would: it drops, floods, reorders, falsifies and garbles them, and forges pushes from another player's account, at
// random from a seed. It remembers the money of the last wallet push that it let through as the server sent it.
class HostileServer {
 public:
  static constexpr const char* kForger = "mallory@guest.lorba.test/Vyn";
  static constexpr const char* kWallet = "vyn:iq:updatemoney";

  HostileServer(unsigned seed, PushFaults mix) : m_state(std::make_shared<State>(seed, mix)) {}

  // For PracticeServer::setPushFilter; it runs on the server's thread.
  server::PushFilter filter() const {
    return [state = m_state](std::string stanza) { return state->filter(std::move(stanza)); };
  }
  // Also starts the count of whole wallets afresh.
  void setFaults(PushFaults mix) {
    const std::lock_guard lock(m_state->mutex);
    m_state->mix = mix;
    m_state->wholeWallets = 0;
  }
  std::optional<std::int64_t> lastWalletMoney() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->lastWalletMoney;
  }
  // Of any kind, as the server sent them.
  int pushesSeen(const std::string& xmlns) const {
    const std::lock_guard lock(m_state->mutex);
    int seen = 0;
    for (const std::string& sent : m_state->namespaces) seen += sent == xmlns;
    return seen;
  }

 private:
  struct State {
    State(unsigned seed, PushFaults faults) : random(seed), mix(faults) {}

    std::vector<std::string> filter(std::string stanza) {
      const std::lock_guard lock(mutex);
      const xmpp::Element push = xmpp::parseElement(stanza).value();
      namespaces.push_back(namespaceOf(push));

      int roll = below(64);
      const auto strikes = [&](int share) { return (roll -= share) < 0; };
      if (strikes(mix.drop)) return {};
      if (strikes(mix.flood)) return std::vector<std::string>(2 + below(29), delivered(std::move(stanza)));
      if (strikes(mix.reorder)) {
        std::swap(stanza, heldBack);
        if (stanza.empty()) return {};
        return {delivered(std::move(stanza))};
      }
      if (strikes(mix.falsify)) return {falsified(push, kAnyValues).toString()};
      // A wallet without a usable amount is spoilt only after a whole one, so that the client has had one to keep.
      if (strikes(mix.spoil) && (namespaceOf(push) != kWallet || wholeWallets > 0)) {
        // Every wallet overwrites the money, and one without digits leaves none.
        if (namespaceOf(push) == kWallet) lastWalletMoney = 0;
        return {falsified(push, kNoNumbers, namespaceOf(push) == kWallet ? "money" : "").toString()};
      }
      if (strikes(mix.garble)) return {garbled(std::move(stanza))};
      if (strikes(mix.forge)) return {delivered(std::move(stanza)), forged(push)};
      return {delivered(std::move(stanza))};
    }

    // Notes what an honest push tells.
    std::string delivered(std::string stanza) {
      const xmpp::Element push = xmpp::parseElement(stanza).value();
      if (namespaceOf(push) == kWallet) {
        lastWalletMoney = base::toInt64(push.children().front().childText("money"));
        ++wholeWallets;
      }
      return stanza;
    }

    std::string forged(const xmpp::Element& push) {
      xmpp::Element copy = falsified(push, kAnyValues, namespaceOf(push) == kWallet ? "money" : "");
      copy.setAttr("from", kForger);
      return copy.toString();
    }

    static std::string namespaceOf(const xmpp::Element& push) {
      return push.children().empty() ? std::string() : push.children().front().name().ns;
    }

    // The same push with other values: in the leaves named `only`, or at random in any when that is empty.
    xmpp::Element falsified(const xmpp::Element& element, const std::vector<std::string>& values,
                            const std::string& only = {}) {
      xmpp::Element copy(element.name());
      for (const auto& [name, value] : element.attributes()) copy.setAttr(name, value);
      const bool isValue = element.children().empty();
      const bool strikes = only.empty() ? below(6) == 0 : element.name().local == only;
      copy.setText(isValue && strikes ? values[below(values.size())] : element.text());
      for (const xmpp::Element& child : element.children()) {
        if (!only.empty() || child.name().local == "query" || below(30) != 0) {
          copy.addChild(falsified(child, values, only));
        }
      }
      return copy;
    }

    std::string garbled(std::string stanza) {
      for (int bytes = 1 + below(3); bytes > 0; --bytes)
        stanza[below(stanza.size())] = kGarbage[below(kGarbage.size())];
      return stanza;
    }

    int below(std::size_t limit) { return std::uniform_int_distribution<int>(0, static_cast<int>(limit) - 1)(random); }

    static inline const std::string kGarbage = "<>/&'\"=x9 \xFF";
    static inline const std::vector<std::string> kNoNumbers = {"", "x", "-", "nan", "inf", " ", "\xE2\x82\xB9"};
    static inline const std::vector<std::string> kAnyValues = {"",
                                                               "0",
                                                               "-1",
                                                               "7",
                                                               "101",
                                                               "2147483647",
                                                               "-2147483648",
                                                               "9223372036854775807",
                                                               "-9223372036854775808",
                                                               "1e308",
                                                               "nan",
                                                               "x",
                                                               "true",
                                                               "nobody@bot.lorba.test"};

    std::mutex mutex;
    std::mt19937 random;
    PushFaults mix;
    std::string heldBack;
    std::optional<std::int64_t> lastWalletMoney;
    int wholeWallets = 0;
    std::vector<std::string> namespaces;
  };

  std::shared_ptr<State> m_state;
};

}  // namespace journeys
