#pragma once

#include <string>

// A vCard request; it comes back as the result, completed from the reply.
struct VCardInfoStrt {
  // The folder for pictures, ending in a separator. Becomes the file's path once a picture has been written.
  std::string picturePath;
  std::string pictureBase64;  // The picture that a set publishes.
  std::string nickname;
  std::string socialId;    // The node of the player's JID.
  std::string pictureUrl;  // Where else the picture can be downloaded.
  std::string domain;      // The domain of the player's JID; may be empty.
};
