#include "engine/http.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;
constexpr int kAbortCheckMilliseconds = 20;
constexpr const char* kProtocols = "http,https";

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

std::size_t appendToBody(char* bytes, std::size_t size, std::size_t count, void* body) {
  try {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
  } catch (const std::bad_alloc&) {
    return CURL_WRITEFUNC_ERROR;
  }
}

int reportProgress(void* watch, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t) {
  if (const auto& onProgress = static_cast<const HttpWatch*>(watch)->onProgress) onProgress(downloaded, total);
  return 0;
}

void configure(CURL* easy, const std::string& url, std::string& body, const HttpWatch& watch) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &watch);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a stalled name lookup.
}

// The easy interface looks at a stalled transfer only once a second, which quitting would have to wait for.
CURLcode perform(CURL* easy, const HttpWatch& watch) {
  const MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
  if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  while (!watch.shouldAbort || !watch.shouldAbort()) {
    int count = 0;
    if (curl_multi_perform(multi.get(), &count) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) {
      result = done->data.result;
      break;
    }
    curl_multi_poll(multi.get(), nullptr, 0, kAbortCheckMilliseconds, nullptr);
  }
  curl_multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse failure(CURLcode code) { return {.transferCode = code, .errorText = curl_easy_strerror(code)}; }

}  // namespace

void initializeHttp() { [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT); }

HttpResponse httpGet(const std::string& url, const HttpWatch& watch) {
  initializeHttp();
  const EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
  if (!easy) return failure(CURLE_FAILED_INIT);

  HttpResponse response;
  configure(easy.get(), url, response.body, watch);
  if (const CURLcode code = perform(easy.get(), watch); code != CURLE_OK) return failure(code);

  const char* contentType = nullptr;
  curl_easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
  if (contentType) response.contentType = contentType;
  curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.statusCode);
  return response;
}

}  // namespace engine
