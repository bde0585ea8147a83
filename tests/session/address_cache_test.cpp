/*
 * Checks the static cache of host addresses, how it hands them out and what enters it. The cache
 * is shared by the whole program, so each test clears it first.
 */
#include <gtest/gtest.h>

#include "session/socket_address.h"

namespace {

TEST(AddressCache, HandsAHostsAddressesOutInTurn) {
  SocketAddress::clearCache();
  for (const char* ip : {"10.0.0.1", "10.0.0.2", "10.0.0.1"}) SocketAddress::AddCachedHost("a", ip);
  SocketAddress::AddCachedHost("b", "10.0.0.9");
  // The repeated address counts once: two for a and one for b.
  EXPECT_EQ(SocketAddress::CacheSize(), 3u);

  // The third call wraps round to the first address.
  for (const char* ip : {"10.0.0.1", "10.0.0.2", "10.0.0.1"}) EXPECT_EQ(SocketAddress::next("a")->ip, ip);
  // Host names are compared with their case.
  EXPECT_FALSE(SocketAddress::next("A"));
  SocketAddress::RemoveCachedHost({"a", "10.0.0.2"});
  EXPECT_EQ(SocketAddress::next("a")->ip, "10.0.0.1");
}

TEST(AddressCache, NamesEnterItAndLiteralAddressesDoNot) {
  SocketAddress::clearCache();
  EXPECT_EQ(SocketAddress::StringToIP("::1", true), "::1");
  EXPECT_FALSE(SocketAddress::StringToIP("localhost", false));
  EXPECT_EQ(SocketAddress::CacheSize(), 0u);

  SocketAddress address("localhost", 5222);
  EXPECT_TRUE(address.ResolveIP(false, true));
  EXPECT_EQ(address.ip(), "127.0.0.1");
  EXPECT_TRUE(SocketAddress::FindCachedHost("localhost", "127.0.0.1"));
}

}  // namespace
