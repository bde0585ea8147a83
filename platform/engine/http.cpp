#include "engine/http.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <memory>
#include <new>
#include <optional>

#include "engine/late_library.h"

namespace engine {
namespace {

// What the client calls of libcurl.
// clang-format off
#define LORBA_CURL_FUNCTIONS(X) \
  X(global_init) X(easy_init) X(easy_cleanup) X(easy_setopt) X(easy_getinfo) X(easy_strerror) X(multi_init) \
  X(multi_cleanup) X(multi_add_handle) X(multi_remove_handle) X(multi_perform) X(multi_info_read) X(multi_poll)
// clang-format on

// libcurl, and the many libraries for the protocols and logins that it knows, are loaded by the first transfer, on its
// own thread, rather than with the game.
struct Curl {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument names a member
#define LORBA_CURL_FUNCTION(name) decltype(&curl_##name) name = nullptr;
  LORBA_CURL_FUNCTIONS(LORBA_CURL_FUNCTION)
#undef LORBA_CURL_FUNCTION

  template <class Visit>
  void each(Visit visit) {
#define LORBA_CURL_FUNCTION(name) visit(name, "curl_" #name);
    LORBA_CURL_FUNCTIONS(LORBA_CURL_FUNCTION)
#undef LORBA_CURL_FUNCTION
  }
};

// Null if the library or one of its functions is missing, or it does not start; `error` then says why.
const Curl* loadCurl(std::string& error) {
  static std::string loadError;
  static const std::optional<Curl> loaded = []() -> std::optional<Curl> {
    // The name that libcurl has had since 2006.
    std::optional<Curl> curl = loadLate<Curl>("libcurl.so.4", loadError);
    if (curl && curl->global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      loadError = "libcurl does not start";
      curl.reset();
    }
    return curl;
  }();
  error = loadError;
  return loaded ? &*loaded : nullptr;
}

constexpr long kMaxRedirects = 10;
constexpr int kAbortCheckMilliseconds = 20;
constexpr const char* kProtocols = "http,https";

using EasyHandle = std::unique_ptr<CURL, decltype(Curl::easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(Curl::multi_cleanup)>;

std::size_t appendToBody(char* bytes, std::size_t size, std::size_t count, void* body) {
  try {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
  } catch (const std::bad_alloc&) {
    return CURL_WRITEFUNC_ERROR;
  }
}

// A non-zero answer makes libcurl abort the transfer.
int reportProgress(void* watch, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t) {
  const auto& onProgress = static_cast<const HttpWatch*>(watch)->onProgress;
  return onProgress && !onProgress(downloaded, total) ? 1 : 0;
}

void configure(const Curl& curl, CURL* easy, const std::string& url, std::string& body, const HttpWatch& watch) {
  curl.easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendToBody);
  curl.easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, reportProgress);
  curl.easy_setopt(easy, CURLOPT_XFERINFODATA, &watch);
  curl.easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a stalled name lookup.
}

// The easy interface looks at a stalled transfer only once a second, which quitting would have to wait for.
CURLcode perform(const Curl& curl, CURL* easy, const HttpWatch& watch) {
  const MultiHandle multi(curl.multi_init(), curl.multi_cleanup);
  if (!multi || curl.multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  while (!watch.shouldAbort || !watch.shouldAbort()) {
    int count = 0;
    if (curl.multi_perform(multi.get(), &count) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (const CURLMsg* done = curl.multi_info_read(multi.get(), &count)) {
      result = done->data.result;
      break;
    }
    curl.multi_poll(multi.get(), nullptr, 0, kAbortCheckMilliseconds, nullptr);
  }
  curl.multi_remove_handle(multi.get(), easy);
  return result;
}

HttpResponse failure(const Curl& curl, CURLcode code) {
  return {.transferCode = code, .errorText = curl.easy_strerror(code)};
}

}  // namespace

// The TLS library registers its exit handler as it starts: before a static worker is made, the worker ends first.
void initializeHttp() { [[maybe_unused]] static const int once = OPENSSL_init_ssl(0, nullptr); }

HttpResponse httpGet(const std::string& url, const HttpWatch& watch) {
  initializeHttp();
  std::string error;
  const Curl* const curl = loadCurl(error);
  if (!curl) return {.transferCode = CURLE_FAILED_INIT, .errorText = "cannot start libcurl: " + error};
  const EasyHandle easy(curl->easy_init(), curl->easy_cleanup);
  if (!easy) return failure(*curl, CURLE_FAILED_INIT);

  HttpResponse response;
  configure(*curl, easy.get(), url, response.body, watch);
  if (const CURLcode code = perform(*curl, easy.get(), watch); code != CURLE_OK) return failure(*curl, code);

  const char* contentType = nullptr;
  curl->easy_getinfo(easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
  if (contentType) response.contentType = contentType;
  curl->easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.statusCode);
  return response;
}

}  // namespace engine
