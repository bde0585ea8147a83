/*
 * Answers who is playing, from the current record while there is one and from the stored settings
 * otherwise. The kind of login is judged by the domain of the connection settings, so it does not
 * depend on the record.
 */
#include "app/local_player.h"

#include <algorithm>

#include "app/settings_keys.h"
#include "engine/settings.h"
#include "protocol/table/settings_keys.h"
#include "services/configuration.h"
#include "services/device_helper.h"
#include "session/jabber.h"

namespace app {
namespace {

constexpr char kGuest[] = "Guest";
constexpr std::size_t kDeviceIdCharactersInName = 7;

const std::string& loginDomain() { return CJabber::getInstance().GetSettings().domain; }

}  // namespace

std::string LocalPlayer::getMyJidString() const { return m_mineInfo ? m_mineInfo->GetJid().str() : ""; }

std::string LocalPlayer::getMyBareJid() const { return m_mineInfo ? m_mineInfo->GetJid().bare().str() : ""; }

// Tries the record's name, then the stored social name unless the login is a guest's, then the
// stored guest name. The last resort is "Guest", followed for a guest by the end of the device id.
std::string LocalPlayer::getMyName() const {
  if (m_mineInfo && !m_mineInfo->GetFriendName().empty()) return m_mineInfo->GetFriendName();

  const engine::Settings& settings = engine::settings();
  const bool isGuest = settings.getString(protocol::kLoginKindKey) == protocol::kGuestLogin;
  if (std::string name = settings.getString(kFacebookNameKey); !isGuest && !name.empty()) return name;
  if (std::string name = settings.getString(kGuestNameKey); !name.empty()) return name;
  if (!isGuest) return kGuest;

  const std::string deviceId = zelvo::DeviceHelper::getInstance().getUniqueIdentifier();
  // The minimum keeps the start from wrapping below zero for a short id: "0123456789" gives
  // "Guest3456789", and "abc" gives "Guestabc".
  return kGuest + deviceId.substr(deviceId.size() - std::min(deviceId.size(), kDeviceIdCharactersInName));
}

bool LocalPlayer::isLoggedInViaFacebook() { return loginDomain() == zelvo::configuration().liveDomain; }

bool LocalPlayer::isLoggedInViaGuest() { return loginDomain() == zelvo::configuration().guestDomain; }

// Copies the domain in force now, so it has to run before the connection settings change.
void LocalPlayer::setPreviousHost() { m_previousHost = loginDomain(); }

void LocalPlayer::saveGuestDetails(std::string name, std::string avatarPicture) {
  m_guestName = std::move(name);
  m_guestAvatar = std::move(avatarPicture);
}

}  // namespace app
