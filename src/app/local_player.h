#pragma once

#include <memory>
#include <string>

class CFriend;

namespace app {

// Who is playing on this device.
class LocalPlayer {
 public:
  // Null while logged out.
  CFriend* getMineInfo() const { return m_mineInfo.get(); }
  void setMineInfo(std::shared_ptr<CFriend> record) { m_mineInfo = std::move(record); }

  // Both are empty while logged out.
  std::string getMyJidString() const;
  std::string getMyBareJid() const;
  bool isMyBareJid(const std::string& jid) const { return m_mineInfo && jid == getMyBareJid(); }
  std::string getMyName() const;

  // By the domain of the connection settings.
  static bool isLoggedInViaFacebook();
  static bool isLoggedInViaGuest();
  void setPreviousHost();
  const std::string& getPreviousHost() const { return m_previousHost; }

  // What the guest chose; it is published once the server has named the guest's own record.
  void saveGuestDetails(std::string name, std::string avatarPicture);
  const std::string& guestName() const { return m_guestName; }
  const std::string& guestAvatar() const { return m_guestAvatar; }

 private:
  std::shared_ptr<CFriend> m_mineInfo;
  std::string m_previousHost;
  std::string m_guestName;
  std::string m_guestAvatar;
};

}  // namespace app
