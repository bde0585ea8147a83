#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/handle.h"
#include "plugin/protocols.h"
#include "services/instance_slot.h"

class CFriend;

// The result of an app invitation.
struct Invite {
  bool failed = false;
  std::string error{};
  std::string requestId{};
  std::vector<std::string> userIds{};
};

// The bridge to the social network. Each operation replaces the stored callback of its kind, and a result calls the
// newest. Game thread only.
class FacebookHandler : public plugin::UserActionListener {
 public:
  using ResultCallback = std::function<void(bool success)>;
  using InviteCallback = std::function<void(const Invite&)>;
  using ReferralCallback = std::function<void(const std::string& code)>;
  using FriendsCallback = std::function<void(const std::vector<CFriend>&)>;

  static FacebookHandler& getInstance();

  // `permissions` are comma-separated. Answers inside the call when the session has them all already.
  void login(const std::string& permissions, ResultCallback callback);
  void loginWithThirdPartyId(const std::string& permissions, ResultCallback callback);
  void logout();
  void restoreSession(const std::string& userId, const std::string& accessToken);
  static bool isLoggedIn();
  std::string getAccessToken() const;
  std::string getUserId() const;

  void fetchThirdPartyId();
  // Escaped to lower case, in such a way that different ids stay different.
  std::string getThirdPartyId() const;
  // Empty until the plug-in, which the first call asks, has answered.
  std::string getGender();
  void getRefferalCode(ReferralCallback callback);

  std::vector<std::string> getGrantedPermissions() const;
  bool isPermissionGranted(const std::string& permissions) const;
  void requestForPermission(const std::string& permissions, ResultCallback callback);

  void inviteFriend(const std::string& message, const std::vector<std::string>& friendIds, InviteCallback callback);
  void inviteFriend(const std::string& message, const std::string& commaSeparatedIds, InviteCallback callback);
  void share(const std::string& title, const std::string& description, const std::string& link,
             ResultCallback callback);
  void appRequest(ResultCallback callback, const std::string& link, const std::string& previewPicture);

  void getInvitableFriends(FriendsCallback callback);
  void getGameFriends(FriendsCallback callback);

  void activateApp();
  void deactivateApp();
  void publishInstall();

  void onActionResult(int code, const std::string& message) override;

 private:
  friend class zelvo::InstanceSlot<FacebookHandler>;
  FacebookHandler();

  void inviteFriendHelper(const std::string& message, const std::string& ids, InviteCallback callback);

  plugin::Handle<plugin::ProtocolUser> m_protocolUser;
  std::string m_gender;
  std::string m_thirdPartyId;
  ResultCallback m_onLogin;
  ResultCallback m_onPermission;
  ResultCallback m_onShare;
  ResultCallback m_onAppRequest;
  InviteCallback m_onInvite;
  ReferralCallback m_onReferralCode;
};

// Empty fields count, but a trailing comma adds none.
std::vector<std::string> getVectorFromCommaSeperatedString(std::string_view text);
