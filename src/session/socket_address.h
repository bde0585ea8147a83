#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One resolved address of a host. IP addresses are held as text; the empty text is no address.
struct DNSCache {
  std::string host;
  std::string ip;

  bool operator==(const DNSCache&) const = default;
};

// A server's host, port and, once resolved, IP address. The static operations keep the process-wide cache that hands a
// host's addresses out in turn; they may be called on any thread.
class SocketAddress {
 public:
  SocketAddress() = default;
  SocketAddress(std::string host, std::uint16_t port) : m_host(std::move(host)), m_port(port) {}

  const std::string& host() const { return m_host; }
  std::uint16_t port() const { return m_port; }
  const std::string& ip() const { return m_ip; }
  void SetIP(std::string ip) { m_ip = std::move(ip); }

  bool IsUnresolved() const { return m_ip.empty() && !m_host.empty(); }
  // False before resolution, and after one that failed.
  bool HasUsableIP() const;
  // Looks the host up when unresolved or forced. On failure the IP becomes the any address. Blocks.
  bool ResolveIP(bool force, bool useCache);

  // A literal address as it is; else, with the cache, the host's first entry or what the resolver finds.
  static std::optional<std::string> StringToIP(const std::string& host, bool useCache);

  // The IP of the host's first entry; empty when there is none.
  static std::string FindCachedHost(const std::string& host);
  static bool FindCachedHost(const std::string& host, const std::string& ip);
  // Adds a new pair at a random place, though never in front.
  static void AddCachedHost(const std::string& host, const std::string& ip);
  static void RemoveCachedHost(const DNSCache& entry);
  // Moves the host's first entry to the end and returns it.
  static std::optional<DNSCache> next(const std::string& host);
  static void clearCache();
  static std::size_t CacheSize();
  static std::size_t getRandomIndex();
  static void SeedRandom(std::uint64_t seed);

 private:
  static std::vector<DNSCache> dnscache_;

  std::string m_host;
  std::uint16_t m_port = 0;
  std::string m_ip;
};
