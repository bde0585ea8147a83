#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
  int transferCode = 0;     // libcurl's result code; a status of 400 or above is a failure too.
  std::string errorText{};  // libcurl's text for a failure.
  long statusCode = 0;      // 0 after a failure.
  std::string contentType{};
  std::string body{};

  bool succeeded() const { return transferCode == 0; }
};

// Lets another thread follow a transfer, and stop it. Both functions run on the transfer's thread.
struct HttpWatch {
  std::function<bool()> shouldAbort{};  // Asked many times a second, however stalled the transfer is.
  // At each of libcurl's progress calls; false stops the transfer there.
  std::function<bool(std::int64_t downloaded, std::int64_t total)> onProgress{};
};

// Readies the TLS library, once, for the operations below, which do it themselves too. libcurl is loaded by the first
// transfer.
void initializeHttp();

// One blocking GET, without time-out or retry. Only http and https are spoken, through at most 10 redirects, and
// certificates are verified against the system's roots.
HttpResponse httpGet(const std::string& url, const HttpWatch& watch = {});

enum class HttpPriority { Normal, Immediate };

// The engine's HTTP client: GETs the address on a thread of its own, one at a time, and hands the response to the
// callback, if there is one, on the game thread. The end of the process abandons what is under way.
void httpSend(std::string url, std::function<void(const HttpResponse&)> callback = {},
              HttpPriority priority = HttpPriority::Normal);

}  // namespace engine
