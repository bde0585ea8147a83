#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct Options {
  std::string listenAddress = "127.0.0.1";
  std::uint16_t port = 0;              // The game port; 0 takes a free one.
  std::uint16_t webPort = 0;           // The web service's port; 0 takes a free one.
  std::filesystem::path dataFolder;    // Where the accounts are kept; empty keeps them in memory only.
  std::filesystem::path assetsFolder;  // The pictures and INI files that the web service hands out.
  std::optional<std::uint64_t> seed;   // The same seed and the same requests give the same games.
  std::vector<int> firstDice;          // Rolled in this order, at whichever table, before chance takes over.
  std::string publicHost;  // The name by which clients reach the web service; the listen address when empty.
};

// Given the text of one outgoing push, returns the texts to send in its place: none drops it, two double it, and one
// kept back for a later call reorders it. Runs on the server's thread.
using PushFilter = std::function<std::vector<std::string>(std::string stanza)>;

// The stand-in for the game server and its web services. It runs on a thread of its own, timed by base::Clock, from
// construction to destruction. Every member may be called from any other thread.
class PracticeServer {
 public:
  // Throws std::runtime_error when a port is taken, a die is not 1 to 6, or the accounts file cannot be read.
  explicit PracticeServer(const Options& options = {});
  ~PracticeServer();

  std::uint16_t port() const;

  // Such as "http://127.0.0.1:40123", without a closing slash. Below it lie "/graph/ID/picture" (a social profile's
  // face), "/analytics.php" and "/it.php"; the server tells its clients about the rest.
  std::string webAddress() const;

  // The path and query of the latest analytics and install reports, oldest first.
  std::vector<std::string> reports() const;

  // Controls for tests; nothing on the wire reaches them. Each acts before whatever the server receives after the
  // call. `user` is the node of a JID; an empty one means every player.

  // Answers the next request whose query is in the namespace `xmlns` with an error that reads `text`.
  void refuseNextRequest(std::string xmlns, std::string text = "The request was refused.");
  void refuseLogins(bool refuse);
  // While silent, the server ignores all that it receives and sends nothing; its tables play on.
  void setSilent(bool silent);
  void dropSocket(std::string user = {});
  void sendStreamError(std::string condition = "internal-server-error", std::string user = {});
  // Ends the user's table with `kill` "true".
  void killTable(std::string user = {});
  // An empty filter lets everything through again.
  void setPushFilter(PushFilter filter);
  // Appends to the dice that are rolled before chance takes over.
  void queueDice(std::vector<int> dice);

 private:
  struct Parts;
  std::unique_ptr<Parts> m_parts;
};

}  // namespace server
