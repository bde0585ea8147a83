/*
 * Starts a local HTTPS server whose certificate is signed with its own key and checks that the
 * engine's HTTP client gives up at verification. The server listens on a second thread and must be
 * running before the request goes out.
 */
#include <curl/curl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <thread>

#include "engine/http.h"

namespace {

TEST(Https, AServerThatVouchesForItselfIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago until an hour ahead, so the dates cannot cause the refusal.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  httplib::SSLServer server(certificate.get(), key.get());
  const int port = server.bind_to_any_port("127.0.0.1");
  const std::jthread thread([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();

  EXPECT_EQ(engine::httpGet("https://127.0.0.1:" + std::to_string(port)).transferCode, CURLE_PEER_FAILED_VERIFICATION);
  // The jthread joins in its destructor, so without this stop the test would never return.
  server.stop();
}

}  // namespace
