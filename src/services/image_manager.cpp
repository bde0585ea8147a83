#include "services/image_manager.h"

#include <utility>

#include "engine/image.h"
#include "services/device_helper.h"
#include "services/instance_slot.h"
#include "services/log.h"
#include "services/request_not_found.h"

namespace zelvo {
namespace {

constexpr const char* kTag = "IMG_MNGR";

constexpr CacheStore::Identity kStoreIdentity{
    .logTag = kTag,
    .recordsFileName = "imagecache.data",
    .contentName = "image",
    .staleText = "Disk file was not fresh. Re-downloading :  ",
    .rogueText = "Invalid disk cache entry detected! Rogue URL : ",
};

}  // namespace

ImageManager::ImageManager() : m_store(kStoreIdentity) {}

ImageManager& ImageManager::getInstance() { return InstanceSlot<ImageManager>::get(); }

int ImageManager::getImage(const std::string& url, Callback callback, std::chrono::seconds ttl,
                           const std::string& query, bool priority) {
  const std::string key = CacheStore::keyOf(url, query);
  if (key.empty() || !callback || !DeviceHelper::getInstance().IsNetworkAvailable() || m_inBackground) return kRefused;

  if (std::optional<CacheStore::Hit> hit = m_store.find(key)) {
    SanitizeImage(key, hit->bytes);
    callback(std::move(hit->bytes));
    return kAnsweredFromCache;
  }
  downloadImage(key, std::move(callback), ++m_lastRequestId, CacheStore::expiryAfter(ttl), priority);
  return m_lastRequestId;
}

void ImageManager::downloadImage(const std::string& key, Callback callback, int id, CacheStore::Expiry expiry,
                                 bool priority) {
  if (!m_transfers.contains(key)) {
    ImageDownloader downloader(key, [=, this](const auto& bytes) { onDownloaded(key, expiry, bytes); });
    priority ? downloader.startPriority() : downloader.start();
    m_transfers.emplace(key, Transfer{std::move(downloader)});
  }
  m_transfers.at(key).waitingCallbacks[id] = std::move(callback);
}

void ImageManager::onDownloaded(const std::string& key, CacheStore::Expiry expiry, std::optional<std::string> bytes) {
  // Taken out first, so that a callback which asks again does not join a transfer that is over.
  const auto transfer = m_transfers.extract(key);
  if (bytes) m_store.store(key, expiry, *bytes);
  for (const auto& [id, callback] : transfer.mapped().waitingCallbacks) {
    if (bytes) SanitizeImage(key, *bytes);
    callback(bytes);
  }
}

void ImageManager::SanitizeImage(const std::string& key, std::string& bytes) {
  if (m_inBackground || engine::Image::decode(bytes)) return;
  bytes.clear();
  deleteFileWithUrl(key);
  logError(kTag, "Corrupted File");
}

void ImageManager::cancelRequest(int requestId) {
  for (auto transfer = m_transfers.begin(); transfer != m_transfers.end(); ++transfer) {
    auto& waiting = transfer->second.waitingCallbacks;
    if (waiting.erase(requestId) == 0) continue;
    if (waiting.empty()) m_transfers.erase(transfer);
    return;
  }
  logRequestNotFound("ImageManager::cancelRequest", requestId);
}

void ImageManager::deleteFileWithUrl(const std::string& url, const std::string& query) {
  m_store.erase(CacheStore::keyOf(url, query));
}

}  // namespace zelvo
