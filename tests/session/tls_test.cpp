#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <cstdlib>

#include "base/message_loop.h"
#include "session/xmpp_pump.h"
#include "tests/support/fake_xmpp_server.h"
#include "tests/support/temporary_folder.h"

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// A fresh key with a self-signed certificate.
struct Identity {
  explicit Identity(const char* name) {
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), subject);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  void becomeTheTrustedRoot(const std::filesystem::path& file) const {
    const Owned<BIO> out(BIO_new_file(file.c_str(), "w"), &BIO_free_all);
    PEM_write_bio_X509(out.get(), certificate.get());
    setenv("SSL_CERT_FILE", file.c_str(), 1);
  }

  Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  Owned<X509> certificate{X509_new(), &X509_free};
};

// Skips the first stream header, which comes in the clear, then speaks TLS and accepts any login.
class TlsServer {
 public:
  TlsServer(std::unique_ptr<xmpp::Connection> connection, const Identity& identity, std::string& heard)
      : m_connection(std::move(connection)), m_heard(heard) {
    SSL_use_certificate(m_ssl.get(), identity.certificate.get());
    SSL_use_PrivateKey(m_ssl.get(), identity.key.get());
    SSL_set_bio(m_ssl.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_accept_state(m_ssl.get());
    m_connection->setHandlers({.onData = [this](std::string_view bytes) { onData(bytes); }});
  }

 private:
  void onData(std::string_view bytes) {
    if (bytes.starts_with("<stream:stream")) bytes.remove_prefix(bytes.find('\n') + 1);
    BIO_write(SSL_get_rbio(m_ssl.get()), bytes.data(), static_cast<int>(bytes.size()));
    char buffer[4096];
    for (int size; (size = SSL_read(m_ssl.get(), buffer, sizeof buffer)) > 0;) {
      m_heard.append(buffer, size);
      if (!m_heard.ends_with("</zelvoauth>")) continue;
      const std::string answer =
          std::string(support::FakeXmppServer::kStreamHeader) + "<success xmlns='urn:ietf:params:xml:ns:xmpp-sasl'/>";
      SSL_write(m_ssl.get(), answer.data(), static_cast<int>(answer.size()));
    }
    for (int size; (size = BIO_read(SSL_get_wbio(m_ssl.get()), buffer, sizeof buffer)) > 0;) {
      m_connection->write({buffer, static_cast<std::size_t>(size)});
    }
  }

  std::unique_ptr<xmpp::Connection> m_connection;
  std::string& m_heard;
  Owned<SSL_CTX> m_context{SSL_CTX_new(TLS_server_method()), &SSL_CTX_free};
  Owned<SSL> m_ssl{SSL_new(m_context.get()), &SSL_free};
};

class Tls : public testing::Test {
 protected:
  void logIn(const Identity& presented, const Identity& trusted) {
    const support::TemporaryFolder folder;
    trusted.becomeTheTrustedRoot(folder.path() / "root.pem");

    base::MessageLoop loop({.name = "tls"});
    std::optional<TlsServer> server;
    const xmpp::Listener listener(loop, "127.0.0.1", 0,
                                  [&](auto connection) { server.emplace(std::move(connection), presented, heard); });
    XmppPump pump(loop, [this](JabberState reported) { state = reported; });
    loop.send([&] {
      XmppClientSettings settings;
      settings.domain = "game.test";
      settings.useTls = true;
      settings.server = SocketAddress("127.0.0.1", listener.port());
      pump.DoLogin(settings, std::make_unique<XmppSocket>(settings));
    });
    base::settle();
    loop.stop();
    error = pump.client().GetError();
  }

  void expectRefusal() const {
    EXPECT_EQ(state, JabberState::Closed);
    EXPECT_EQ(error, XmppError::Tls);
    EXPECT_EQ(heard, "");
  }

  JabberState state = JabberState::None;
  XmppError error = XmppError::None;
  std::string heard;
};

TEST_F(Tls, ATrustedServerGetsTheLoginEncrypted) {
  const Identity server("game.test");
  logIn(server, server);
  EXPECT_EQ(state, JabberState::LoggedIn);
  EXPECT_THAT(heard, testing::StartsWith("<stream:stream to=\"game.test\""));
}

TEST_F(Tls, AServerOfAnotherNameHearsNothing) {
  const Identity server("other.test");
  logIn(server, server);
  expectRefusal();
}

TEST_F(Tls, AnUntrustedServerHearsNothing) {
  logIn(Identity("game.test"), Identity("game.test"));
  expectRefusal();
}

}  // namespace
