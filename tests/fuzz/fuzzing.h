#pragma once

// What the fuzz programs share: how they fail, and how they cut their input into stanzas.

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/files.h"
#include "engine/system_log.h"
#include "tests/support/temporary_folder.h"
#include "xmpp/element.h"
#include "xmpp/stream_reader.h"

namespace fuzz {

// The largest input that the programs are given: more than any push of the game, and than any INI file or page.
constexpr std::size_t kMaxInputBytes = std::size_t{64} << 10;

[[noreturn]] inline void fail(std::string_view why) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(why.size()), why.data());
  std::abort();
}

// The game's message loops log what a handler threw and go on. A push that a parser rejects may do so; anything else
// is a fault.
inline void failOnSwallowedExceptions() {
  static constexpr std::string_view kRejectedPushes[] = {"no usable number in", "more amounts than squares bet on"};
  engine::setLogSink([](engine::LogPriority, std::string_view tag, std::string_view text) {
    if (tag != "Thread::ProcessMessages") return;
    for (const std::string_view rejection : kRejectedPushes) {
      if (text.find(rejection) != text.npos) return;
    }
    fail(text);
  });
}

// The log files that the game writes go there, for as long as the program runs.
inline void useTemporaryWritableFolder() {
  static const support::TemporaryFolder folder;
  engine::files::setWritableFolder(folder.path());
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The stanzas that the bytes make as the body of a stream, read in two parts as a socket might cut them.
inline std::vector<xmpp::Element> stanzasIn(std::string_view bytes) {
  constexpr std::string_view kStreamHeader =
      "<stream:stream xmlns:stream='http://etherx.jabber.org/streams' xmlns='jabber:client'>";
  xmpp::StreamReader reader;
  reader.feed(kStreamHeader);
  std::vector<xmpp::Element> stanzas;
  for (const std::string_view read : {bytes.substr(0, bytes.size() / 2), bytes.substr(bytes.size() / 2)}) {
    for (xmpp::StreamEvent& event : reader.feed(read)) {
      if (event.kind == xmpp::StreamEvent::Kind::Stanza) stanzas.push_back(std::move(event.element));
    }
  }
  return stanzas;
}

}  // namespace fuzz
