/*
 * Runs OpenSSL over two memory buffers in place of a socket. Bytes from the wire go to `receive`,
 * which advances the handshake and then decrypts, and plain text goes to `send`. After either, and
 * after construction, `takeOutgoing` drains what is due to the server. Handshakes, reads and
 * writes that do not succeed end in `noteOutcome`, which tells waiting from closing and failure.
 */
#include "xmpp/tls_client.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <array>

namespace xmpp {
namespace {

constexpr std::size_t kReadBytes = 4096;

SSL* createVerifyingSsl() {
  const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()), &SSL_CTX_free);
  if (!context || !SSL_CTX_set_default_verify_paths(context.get())) return nullptr;
  SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
  SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
  // The new SSL holds its own reference to the context, which thus survives the release here.
  return SSL_new(context.get());
}

}  // namespace

TlsClient::TlsClient(const std::string& serverName) : m_ssl(createVerifyingSsl(), &SSL_free) {
  SSL* ssl = m_ssl.get();
  // With an empty name OpenSSL would check none.
  if (!ssl || serverName.empty()) return;
  // SSL_set_tlsext_host_name, spelt out without the macro's C cast; OpenSSL copies the name and leaves it as it is.
  if (!SSL_set1_host(ssl, serverName.c_str()) ||
      !SSL_ctrl(ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name, const_cast<char*>(serverName.c_str())))
    return;
  SSL_set_bio(ssl, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
  SSL_set_connect_state(ssl);
  m_state = State::Handshaking;
  shakeHands();
}

std::string TlsClient::receive(std::string_view bytes) {
  if (m_state == State::Closed || m_state == State::Failed) return {};
  BIO_write(SSL_get_rbio(m_ssl.get()), bytes.data(), static_cast<int>(bytes.size()));
  if (m_state == State::Handshaking) shakeHands();

  std::string text;
  std::array<char, kReadBytes> buffer;
  // The bytes that end the handshake may be followed by text, so reading starts at once. It
  // repeats until OpenSSL wants more: a record of 10000 bytes comes out as 4096, 4096 and 1808.
  while (m_state == State::Open) {
    const int size = SSL_read(m_ssl.get(), buffer.data(), buffer.size());
    if (size <= 0) {
      noteOutcome(size);
      break;
    }
    text.append(buffer.data(), static_cast<std::size_t>(size));
  }
  return text;
}

void TlsClient::send(std::string_view text) {
  m_held += text;
  sendHeldText();
}

std::string TlsClient::takeOutgoing() {
  BIO* wire = m_ssl ? SSL_get_wbio(m_ssl.get()) : nullptr;
  std::string bytes(wire ? BIO_ctrl_pending(wire) : 0, '\0');
  if (!bytes.empty()) BIO_read(wire, bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

void TlsClient::shakeHands() {
  const int result = SSL_do_handshake(m_ssl.get());
  if (result != 1) return noteOutcome(result);
  m_state = State::Open;
  sendHeldText();
}

void TlsClient::sendHeldText() {
  if (m_state != State::Open || m_held.empty()) return;
  const int result = SSL_write(m_ssl.get(), m_held.data(), static_cast<int>(m_held.size()));
  if (result <= 0) return noteOutcome(result);
  // By default SSL_write succeeds only when it has taken the whole text, so nothing unsent is
  // dropped.
  m_held.clear();
}

void TlsClient::noteOutcome(int result) {
  const int error = SSL_get_error(m_ssl.get(), result);
  // SSL_get_error consults the thread's error queue, so clearing comes after it; entries left
  // behind could make a later call misread its outcome.
  ERR_clear_error();
  if (error != SSL_ERROR_WANT_READ) m_state = error == SSL_ERROR_ZERO_RETURN ? State::Closed : State::Failed;
}

}  // namespace xmpp
