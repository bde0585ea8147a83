/*
 * Turns raw XMPP traffic into indented log lines, one per tag or text, with the contents of secret
 * elements replaced. Bytes arrive in arbitrary pieces, so a formatter holds back an unfinished tag
 * or text until a later call completes it, and remembers whether it is inside a secret. Each
 * direction has its own formatter, which keeps half a received tag from mixing with sent bytes.
 */
#include "session/debug_log.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "services/instance_slot.h"
#include "session/utc_stamp.h"

namespace {

constexpr int kMargin = 3;
constexpr int kIndent = 2;
constexpr std::string_view kRemovedText = " ## TEXT REMOVED ##\n";

// The device id is a guest's password, and the secondary one may be the same text.
constexpr std::array<std::string_view, 6> kSecretElements = {"deviceid", "deviceid_secondary",   "token", "signature",
                                                             "password", "table_invite_password"};

bool opensSecret(std::string_view tag) {
  if (!tag.starts_with('<')) return false;
  // For "<x:token id='1'>" this yields "x:token", and the prefix is then cut to leave "token".
  std::string_view name = tag.substr(1, tag.find_first_of(" \t\r\n>") - 1);
  if (const auto colon = name.find(':'); colon != std::string_view::npos) name.remove_prefix(colon + 1);
  return name == "auth" ? base::contains(tag, "mechanism") : std::ranges::count(kSecretElements, name) > 0;
}

}  // namespace

std::string TrafficFormatter::format(std::string_view bytes) {
  // Bytes held back earlier were already scanned, so the scan begins at the new ones.
  const std::size_t alreadySeen = m_pending.size();
  m_pending += bytes;

  std::string lines;
  int depth = kMargin;
  std::size_t start = 0;
  // The views point into m_pending, which must not change until the erase at the end.
  const auto takeUpTo = [&](std::size_t end) {
    const std::size_t from = std::exchange(start, end);
    return std::string_view(m_pending).substr(from, end - from);
  };

  for (std::size_t i = alreadySeen; i < m_pending.size(); ++i) {
    const char byte = m_pending[i];
    if (m_inSecret) {
      // Only an end tag ends a secret: it may well hold a ">" or a CDATA section.
      if (byte != '/' || i == start || m_pending[i - 1] != '<') continue;
      // Stops before the "<", so that the end tag is then printed as usual. An empty secret leaves
      // no line.
      if (!takeUpTo(i - 1).empty()) lines += kRemovedText;
      m_inSecret = false;
    } else if (byte == '<' && start < i) {
      lines.append(" ").append(takeUpTo(i)).append("\n");
    } else if (byte == '>') {
      const std::string_view tag = takeUpTo(i + 1);
      const bool isEmpty = tag.ends_with("/>");
      const bool isEnd = !isEmpty && tag.substr(1).starts_with('/');
      if (isEnd) depth -= kIndent;
      // Depth restarts at 3 on each call. Two end tags whose start tags came earlier bring it to 1
      // and then -1, hence the floor of 0.
      lines.append(static_cast<std::size_t>(std::max(depth, 0)), ' ').append(tag).append("\n");
      // An empty element has no end tag, so it must open neither a level nor a secret.
      if (isEmpty || isEnd) continue;
      depth += kIndent;
      m_inSecret = opensSecret(tag);
    }
  }
  // What remains is an unfinished piece, or secret text whose end tag has not come.
  m_pending.erase(0, start);
  return lines;
}

DebugLog& DebugLog::getInstance() { return zelvo::InstanceSlot<DebugLog>::get(); }

void DebugLog::Input(std::string_view bytes) { DebugPrint("<<<<<<<<<<<< RECV <<<<<<<<<<<<", m_received, bytes); }

void DebugLog::Output(std::string_view bytes) { DebugPrint(">>>>>>>>>>>> SEND >>>>>>>>>>>>", m_sent, bytes); }

void DebugLog::DebugPrint(std::string_view banner, TrafficFormatter& formatter, std::string_view bytes) {
  if (!bytes.empty()) logAndProfile(std::string(banner) + " : " + utcStamp() + '\n' + formatter.format(bytes));
}
