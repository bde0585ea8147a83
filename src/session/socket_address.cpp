/*
 * Turns host names into IP addresses and keeps the results in one process-wide list of host and
 * address pairs. `ResolveIP` goes through `StringToIP`, which asks the list first and the resolver
 * second, and files each address found. `next` deals out a host's addresses in turn by moving the
 * used pair to the end. One mutex guards the list and the generator, and it is not held while the
 * resolver blocks.
 */
#include "session/socket_address.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <random>

#include "xmpp/connection.h"

std::vector<DNSCache> SocketAddress::dnscache_;

namespace {

constexpr const char* kAnyAddress = "0.0.0.0";

using Random48 = std::linear_congruential_engine<std::uint64_t, 0x5DEECE66D, 0xB, std::uint64_t{1} << 48>;
// With a power of two as modulus, the low bits of such a generator repeat in short cycles, so 17
// of the 48 are dropped and 31 remain.
constexpr int kWeakLowBits = 17;

std::mutex cacheMutex;  // guards the generator too
Random48 generator;

// The caller must hold `cacheMutex`. A count of 0 gives 0, which also avoids a remainder by zero.
std::size_t randomBelow(std::size_t count) { return count == 0 ? 0 : (generator() >> kWeakLowBits) % count; }

}  // namespace

bool SocketAddress::HasUsableIP() const { return !m_ip.empty() && m_ip != kAnyAddress; }

bool SocketAddress::ResolveIP(bool force, bool useCache) {
  // A failed lookup leaves the any address, which counts as resolved: an unforced call then
  // returns true without another lookup.
  if (m_host.empty() || !(force || IsUnresolved())) return true;
  const std::optional<std::string> found = StringToIP(m_host, useCache);
  m_ip = found.value_or(kAnyAddress);
  return found.has_value();
}

std::optional<std::string> SocketAddress::StringToIP(const std::string& host, bool useCache) {
  if (xmpp::isIpAddress(host)) return host;
  // Without the cache the resolver is not asked either, so only a literal address succeeds.
  if (!useCache) return std::nullopt;
  if (std::string cached = FindCachedHost(host); !cached.empty()) return cached;

  const std::vector<std::string> resolved = xmpp::resolveIpv4(host);
  if (resolved.empty()) return std::nullopt;
  std::fprintf(stderr, "String To IP resolve %s \n", host.c_str());
  for (const std::string& ip : resolved) {
    std::fprintf(stderr, "%s resolved to %s\n", host.c_str(), ip.c_str());
    AddCachedHost(host, ip);
  }
  return resolved.back();
}

std::string SocketAddress::FindCachedHost(const std::string& host) {
  const std::lock_guard lock(cacheMutex);
  const auto first = std::ranges::find(dnscache_, host, &DNSCache::host);
  return first == dnscache_.end() ? std::string() : first->ip;
}

bool SocketAddress::FindCachedHost(const std::string& host, const std::string& ip) {
  const std::lock_guard lock(cacheMutex);
  return std::ranges::count(dnscache_, DNSCache{host, ip}) > 0;
}

void SocketAddress::AddCachedHost(const std::string& host, const std::string& ip) {
  const std::lock_guard lock(cacheMutex);
  DNSCache entry{host, ip};
  if (std::ranges::count(dnscache_, entry) > 0) return;
  // Index 0 stands for the end, which keeps the front entry in place. With three entries the draw
  // is 0, 1 or 2, and the pair goes to the end, before the second or before the third.
  const auto index = static_cast<std::ptrdiff_t>(randomBelow(dnscache_.size()));
  dnscache_.insert(index == 0 ? dnscache_.end() : dnscache_.begin() + index, std::move(entry));
}

void SocketAddress::RemoveCachedHost(const DNSCache& entry) {
  const std::lock_guard lock(cacheMutex);
  std::erase(dnscache_, entry);
}

std::optional<DNSCache> SocketAddress::next(const std::string& host) {
  const std::lock_guard lock(cacheMutex);
  const auto first = std::ranges::find(dnscache_, host, &DNSCache::host);
  if (first == dnscache_.end()) return std::nullopt;
  // Entries A1 B1 A2 become B1 A2 A1 and A1 is returned, so the next call for host A gives A2.
  std::rotate(first, first + 1, dnscache_.end());
  return dnscache_.back();
}

void SocketAddress::clearCache() {
  const std::lock_guard lock(cacheMutex);
  dnscache_.clear();
}

std::size_t SocketAddress::CacheSize() {
  const std::lock_guard lock(cacheMutex);
  return dnscache_.size();
}

std::size_t SocketAddress::getRandomIndex() {
  const std::lock_guard lock(cacheMutex);
  return randomBelow(dnscache_.size());
}

void SocketAddress::SeedRandom(std::uint64_t seed) {
  const std::lock_guard lock(cacheMutex);
  generator.seed(seed);
}
