/*
 * Serves pages by key, which is the address with its query. A request passes the refusal checks,
 * then the cache, and on a miss joins the open transfer for its key or starts one. The map of
 * running requests holds what each one needs, while the transfer lists their ids in order of
 * arrival; until the callbacks run, an id stands in both or in neither. A finished body is stored
 * before the callbacks run, so that they can be given its path.
 */
#include "services/web_manager.h"

#include <utility>

#include "services/device_helper.h"
#include "services/http_client.h"
#include "services/instance_slot.h"
#include "services/log.h"
#include "services/request_not_found.h"

namespace zelvo {
namespace {

constexpr const char* kTag = "WebManager";
constexpr const char* kCancelTag = "WebManager::cancelRequest";

constexpr CacheStore::Identity kStoreIdentity{
    .logTag = kTag,
    .recordsFileName = "webcache.data",
    .contentName = "WebPage",
    .staleText = "Disk file was not fresh. Re-download :  ",
    .rogueText = "Invalid disk cache entry detected! Rogue url : ",
};

}  // namespace

struct WebManager::Transfer {
  ZRequest first;  // Without its callbacks. It says where the body is stored, even after it was cancelled.
  CacheStore::Expiry firstExpiry;
  std::vector<int> waitingIds{};
  // Weak, because the download's callback holds the transfer; a strong pointer back could keep
  // both alive for good.
  std::weak_ptr<ZCurlDownloader> downloader{};
};

WebManager::WebManager() : m_store(kStoreIdentity) {}

WebManager& WebManager::getInstance() { return InstanceSlot<WebManager>::get(); }

int WebManager::getWebPage(ZRequest request) {
  return request.callback ? downloadRequest(std::move(request)) : kRefused;
}

int WebManager::fetchWebPage(ZRequest request) {
  request.callback = nullptr;
  return downloadRequest(std::move(request));
}

int WebManager::downloadRequest(ZRequest request) {
  if (request.url.empty() || !DeviceHelper::getInstance().IsNetworkAvailable() || m_inBackground) return kRefused;
  if (answerFromCache(request)) return kAnsweredFromCache;
  // Ids are given only after a cache miss and start at 1, apart from the results -1 and 0.
  const int id = generateId(request);
  downloadWebPage(std::move(request));
  return id;
}

bool WebManager::answerFromCache(const ZRequest& request) {
  std::optional<CacheStore::Hit> hit = m_store.find(request.getHashedUrl());
  if (!hit) return false;
  if (request.callback) {
    // This runs before downloadRequest returns, so the caller's code after the request has not run
    // yet.
    request.callback({.url = request.url,
                      .body = std::move(hit->bytes),
                      .statusCode = ZResponse::kStatusOk,
                      .medium = hit->fromDisk ? ZResponse::MEDIUM_DISK : ZResponse::MEDIUM_MEMORY,
                      .tag = request.tag,
                      .echoFlag = request.echoFlag,
                      .query = hit->fromDisk ? "" : request.query,
                      .request = &request});
  }
  return true;
}

void WebManager::downloadWebPage(ZRequest request) {
  const CacheStore::Expiry expiry = CacheStore::expiryAfter(request.ttl);
  // A new key gets a null pointer here, which means that there is no transfer to join.
  std::shared_ptr<Transfer>& transfer = m_openTransfers[request.getHashedUrl()];
  if (!transfer) {
    transfer = std::make_shared<Transfer>(request, expiry);
    transfer->first.callback = nullptr;
    // Progress and priority come from the request that starts the transfer; one that joins later
    // changes neither.
    ZRequest download{.url = request.getHashedUrl(),
                      .callback = [this, transfer](const ZResponse& response) { onTransferDone(*transfer, response); },
                      .progressCallback = std::exchange(transfer->first.progressCallback, nullptr)};
    ZHttpClient& queue = ZHttpClient::getInstance();
    transfer->downloader =
        request.priority ? queue.sendImmediate(std::move(download)) : queue.send(std::move(download));
  }
  // Read before the request is moved into the map below.
  const int id = request.requestId;
  transfer->waitingIds.push_back(id);
  m_runningRequests[id] = {std::move(request), expiry, transfer};
}

void WebManager::onTransferDone(Transfer& transfer, ZResponse response) {
  // Closed first, so that a callback asking for the same key again does not join a transfer that
  // is already handing out its answers.
  closeToNewRequests(transfer);
  const ZRequest& first = transfer.first;
  // The download ran under the full key. For address "a" with query "b" it fetched "a?b", and the
  // callbacks see "a" again.
  response.url = first.url;
  response.request = &first;

  if (!response.error) {
    const auto& ids = transfer.waitingIds;
    // The latest request still waiting sets the expiry: if one with a ttl of 60 seconds is joined
    // by one with 86400, the file gets the second. The first request's expiry serves when all were
    // cancelled but a body still came.
    const CacheStore::Expiry expiry = ids.empty() ? transfer.firstExpiry : m_runningRequests.at(ids.back()).expiry;
    response.filePath = m_store.store(first.getHashedUrl(), expiry, response.body, first.name);
  }
  executeCallbacks(transfer, response);
}

void WebManager::executeCallbacks(Transfer& transfer, ZResponse& response) {
  // The list is taken out before the loop, so a callback that cancels requests cannot change it
  // during the walk.
  for (const int id : std::exchange(transfer.waitingIds, {})) {
    // An earlier callback may have cancelled this request.
    const auto pending = m_runningRequests.extract(id);
    if (!pending || !pending.mapped().request.callback) continue;

    const ZRequest& request = pending.mapped().request;
    response.requestId = id;
    response.tag = request.tag;
    response.echoFlag = request.echoFlag;
    logDebug(kTag, "Executing Callback of reqId %d, for url = %s", id, response.url.c_str());
    request.callback(response);
  }
}

void WebManager::closeToNewRequests(const Transfer& transfer) {
  const auto open = m_openTransfers.find(transfer.first.getHashedUrl());
  // The pointer is compared as well as the key, because a newer transfer may have opened under
  // this key after a cancel closed this one.
  if (open != m_openTransfers.end() && open->second.get() == &transfer) m_openTransfers.erase(open);
}

void WebManager::cancelRequest(int requestId) {
  logInfo(kCancelTag, "Cancelling request for ReqId = %d", requestId);
  const auto pending = m_runningRequests.extract(requestId);
  if (!pending) return logRequestNotFound(kCancelTag, requestId);

  // The extracted entry keeps the transfer alive until this method ends.
  Transfer& transfer = *pending.mapped().transfer;
  std::erase(transfer.waitingIds, requestId);
  const auto downloader = transfer.downloader.lock();
  if (downloader) downloader->cancelDownload();
  // A transfer that is being cancelled will fail, so it is closed at once and a new request for
  // the key starts its own.
  if (transfer.waitingIds.empty() || (downloader && downloader->shouldCancelDownload())) closeToNewRequests(transfer);
}

void WebManager::cancelRequest(const std::vector<int>& requestIds) {
  for (const int id : requestIds) cancelRequest(id);
}

void WebManager::cancelRequest(const std::string& tag) {
  logInfo(kCancelTag, "Cancelling requests for tag = %s", tag.c_str());
  // Ids are collected first, since cancelling removes entries from the map that the loop walks.
  std::vector<int> ids;
  for (const auto& [id, pending] : m_runningRequests) {
    if (pending.request.tag == tag) ids.push_back(id);
  }
  cancelRequest(ids);
}

void WebManager::cancelAll() {
  while (!m_runningRequests.empty()) cancelRequest(m_runningRequests.begin()->first);
}

std::string WebManager::getCompleteFileName(const std::string& url, const std::string& query) const {
  return CacheStore::existingPath(createUrl(url, query));
}

void WebManager::deleteFileWithUrl(const std::string& url, const std::string& query) {
  m_store.erase(createUrl(url, query));
}

}  // namespace zelvo
