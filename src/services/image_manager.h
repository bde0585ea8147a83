#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include "services/cache_store.h"
#include "services/image_downloader.h"
#include "services/instance_slot.h"

namespace zelvo {

// A URL cache for pictures, which checks that each decodes before handing it over. Game thread only.
class ImageManager {
 public:
  // Nothing when the download failed; empty bytes when they were no picture.
  using Callback = ImageDownloader::Callback;

  static constexpr int kRefused = -1;
  static constexpr int kAnsweredFromCache = 0;

  static ImageManager& getInstance();

  // Returns the request's id, or one of the two values above.
  int getImage(const std::string& url, Callback callback, std::chrono::seconds ttl, const std::string& query = {},
               bool priority = false);

  // A transfer that other requests share goes on for them.
  void cancelRequest(int requestId);
  void cancelAll() { m_transfers.clear(); }

  std::string getFilePathFromUrl(const std::string& url) const { return CacheStore::existingPath(url); }
  void deleteFileWithUrl(const std::string& url, const std::string& query = {});

  void setInBackground(bool inBackground) { m_inBackground = inBackground; }
  bool isInBackground() const { return m_inBackground; }

 private:
  struct Transfer {
    ImageDownloader downloader;
    std::map<int, Callback> waitingCallbacks{};
  };

  friend class InstanceSlot<ImageManager>;
  ImageManager();

  void downloadImage(const std::string& key, Callback callback, int id, CacheStore::Expiry expiry, bool priority);
  void onDownloaded(const std::string& key, CacheStore::Expiry expiry, std::optional<std::string> bytes);
  void SanitizeImage(const std::string& key, std::string& bytes);

  CacheStore m_store;
  std::map<std::string, Transfer> m_transfers;
  int m_lastRequestId = 0;
  bool m_inBackground = false;
};

}  // namespace zelvo
