#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

// A Prosody server on loopback, for as long as this object lives. Every user's password is `kPassword`.
class Prosody {
 public:
  static constexpr const char* kDomain = "guest.lorba.test";
  static constexpr const char* kPassword = "secret";
  static constexpr std::uint16_t kPort = 15222;

  explicit Prosody(const std::vector<std::string>& users);
  ~Prosody();

  const std::string& ip() const { return m_ip; }
  bool isListening() const;
  std::string log() const;

 private:
  support::TemporaryFolder m_folder;
  std::string m_ip;
  pid_t m_process = -1;
};
