#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "xmpp/jid.h"

// A friend of the player: one who plays the game, or one known only from the social network. Game thread only.
class CFriend {
 public:
  CFriend(std::string name, std::string id, const std::string& jid, std::string status)
      : m_name(std::move(name)), m_id(std::move(id)), m_jid(jid), m_status(std::move(status)) {}
  virtual ~CFriend() = default;

  virtual bool isMe() const { return false; }
  bool isOnline() const { return m_status == "online"; }
  bool isGameFriend() const { return m_jid.isValid(); }
  bool isLocalFriend() const { return !isGameFriend(); }

  const std::string& GetFriendName() const { return m_name; }
  // The social-network id; may be empty.
  const std::string& GetFriendId() const { return m_id; }
  const xmpp::Jid& GetJid() const { return m_jid; }
  const std::string& status() const { return m_status; }
  std::int64_t money() const { return m_money; }
  std::int64_t xp() const { return m_xp; }
  int level() const { return m_level; }
  const std::string& getImageLink() const { return m_imageLink; }
  const std::vector<std::uint8_t>& GetAvatarImage() const { return m_avatarImage; }
  const std::string& GetAvatarImagePath() const { return m_avatarImagePath; }

  // An empty name is ignored.
  void SetFriendName(std::string name) {
    if (!name.empty()) m_name = std::move(name);
  }
  void SetFriendId(std::string id) { m_id = std::move(id); }
  void SetJid(xmpp::Jid jid) { m_jid = std::move(jid); }
  // True when the status was this one already.
  bool setStatus(std::string status) {
    m_status.swap(status);
    return m_status == status;
  }
  void setMoney(std::int64_t money) { m_money = money; }
  void setXp(std::int64_t xp) { m_xp = xp; }
  void setLevel(int level) { m_level = level; }
  void setImageLink(std::string link) { m_imageLink = std::move(link); }
  void SetAvatarImage(std::vector<std::uint8_t> image) { m_avatarImage = std::move(image); }
  void SetAvatarImagePath(std::string path) { m_avatarImagePath = std::move(path); }

 private:
  std::string m_name;
  std::string m_id;
  xmpp::Jid m_jid;
  std::string m_status;
  std::int64_t m_money = 0;
  std::int64_t m_xp = 0;
  int m_level = 0;
  std::string m_imageLink;
  std::vector<std::uint8_t> m_avatarImage;
  std::string m_avatarImagePath;
};

// The player's own row in a leaderboard.
class CurrentUser : public CFriend {
 public:
  using CFriend::CFriend;
  bool isMe() const override { return true; }
};

// Shared, so that a screen may keep showing a friend whose store has been emptied.
using FriendPtr = std::shared_ptr<CFriend>;
using FriendList = std::vector<FriendPtr>;
