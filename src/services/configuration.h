#pragma once

#include <cstdint>
#include <string>

namespace zelvo {

// Where the library finds its services, and the keys it needs for them. The host fills it before the start-up entry
// runs; after that it is only read.
struct Configuration {
  std::string liveHost = "live.lorba.test";
  std::string testHost = "test.lorba.test";  // the other position of the developers' server switch
  std::uint16_t port = 5222;

  std::string liveDomain = "live.lorba.test";
  std::string guestDomain = "guest.lorba.test";
  std::string gameService = "game.lorba.test";

  // Base addresses: a scheme and a host, with no "/" at the end.
  std::string analyticsBase = "https://analytics.lorba.test";
  std::string installBase = "https://install.lorba.test";
  std::string graphBase = "https://graph.lorba.test";  // the social network's pictures: /<id>/picture
  std::string homePage = "https://www.lorba.test";

  // Used for sharing until the server has sent its own.
  std::string inviteLink = "https://www.lorba.test/invite";
  std::string supportMail = "support@lorba.test";

  std::string storePublicKey;
  std::string keysFileCipher = "vyn";  // the letters that the published "keys.ini" is enciphered with
  // Shared with the install-tracking service: they go before and after the user id in a guest's token.
  std::string guestTokenPrefix = "lorba";
  std::string guestTokenSuffix = "zelvo";
};

Configuration& configuration();

}  // namespace zelvo
