#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

struct ZResponse;

struct ProgressUpdate {
  double totalSize = 0;  // Bytes that the server announced.
  float percentage = 0;  // 0 while the total is unknown.
};

// One GET request. Its callbacks run on the game thread.
struct ZRequest {
  using Callback = std::function<void(const ZResponse&)>;
  using ProgressCallback = std::function<void(const ProgressUpdate&)>;

  static constexpr std::chrono::seconds kDefaultTtl{86400};

  std::string url{};
  Callback callback{};
  std::string tag{};                       // Copied into the response; requests can be cancelled by it.
  bool echoFlag = false;                   // Copied into the response.
  std::chrono::seconds ttl = kDefaultTtl;  // How long the result may be served from the cache.
  bool priority = false;                   // Goes ahead of every waiting request.
  std::string query{};
  std::string name{};  // When set, the cached file is named after it and outlives its expiry.
  ProgressCallback progressCallback{};
  int requestId = 0;  // Given by the web cache.

  // The address that is fetched, which is also the request's key in the cache.
  std::string getHashedUrl() const { return query.empty() ? url : url + "?" + query; }
};

struct ZResponse {
  enum MEDIUM { MEDIUM_MEMORY = 1, MEDIUM_DISK = 2, MEDIUM_NETWORK = 3 };

  static constexpr long kStatusOk = 200;

  std::string url{};
  std::string body{};   // The bytes as received; empty after a failure.
  long statusCode = 0;  // 200 from the cache, 0 after a failure.
  bool error = false;
  int requestId = 0;  // 0 from the cache.
  MEDIUM medium = MEDIUM_NETWORK;
  std::string tag{};
  bool echoFlag = false;
  std::string query{};     // Set on answers from memory.
  std::string filePath{};  // The cached copy of a body that was just downloaded.
  std::string contentType{};
  std::string errorText{};
  int transferCode = 0;               // libcurl's result code.
  const ZRequest* request = nullptr;  // The request answered, or the first of a shared transfer; lent for the call.

  // The body, absent after a failure.
  std::optional<std::string_view> data() const { return error ? std::nullopt : std::optional<std::string_view>(body); }
  // Status 200 with a body that is not empty.
  bool hasContent() const { return statusCode == kStatusOk && !body.empty(); }
};

}  // namespace zelvo
