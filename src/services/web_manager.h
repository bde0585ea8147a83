#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/cache_store.h"
#include "services/instance_slot.h"
#include "services/web_request.h"

namespace zelvo {

// The URL cache. Answers from memory, from disk or by a transfer that all requests for one key share. Game thread
// only; a callback may start or cancel requests.
class WebManager {
 public:
  // What the request operations return in place of a request id.
  static constexpr int kRefused = -1;           // No address, no network or in the background; no callback runs.
  static constexpr int kAnsweredFromCache = 0;  // The callback has already run.

  static WebManager& getInstance();

  // Refuses a request without a callback.
  int getWebPage(ZRequest request);
  // A prefetch that only fills the cache.
  int fetchWebPage(ZRequest request);
  int downloadRequest(ZRequest request);

  // The request is not called back. If its transfer is running it stops, and whoever shares it gets the failure.
  void cancelRequest(int requestId);
  void cancelRequest(const std::vector<int>& requestIds);
  void cancelRequest(const std::string& tag);
  void cancelAll();

  // The path of the cached file of an address, or of a request's name; empty when there is none.
  std::string getCompleteFileName(const std::string& url, const std::string& query = {}) const;
  bool isFileExist(const std::string& url) const { return !getCompleteFileName(url).empty(); }
  void deleteFileWithUrl(const std::string& url, const std::string& query = {});
  static std::string createUrl(const std::string& url, const std::string& query) {
    return CacheStore::keyOf(url, query);
  }

  void setInBackground(bool inBackground) { m_inBackground = inBackground; }
  bool isInBackground() const { return m_inBackground; }
  int generateId(ZRequest& request) { return request.requestId = ++m_lastRequestId; }

 private:
  struct Transfer;
  struct Pending {
    ZRequest request;
    CacheStore::Expiry expiry;
    std::shared_ptr<Transfer> transfer;
  };

  friend class InstanceSlot<WebManager>;
  WebManager();

  bool answerFromCache(const ZRequest& request);
  void downloadWebPage(ZRequest request);
  void onTransferDone(Transfer& transfer, ZResponse response);
  void executeCallbacks(Transfer& transfer, ZResponse& response);
  void closeToNewRequests(const Transfer& transfer);

  CacheStore m_store;
  std::map<int, Pending> m_runningRequests;
  std::map<std::string, std::shared_ptr<Transfer>> m_openTransfers;  // By key: the transfer that a request may join.
  int m_lastRequestId = 0;
  bool m_inBackground = false;
};

}  // namespace zelvo
