#pragma once

#include <string>
#include <vector>

namespace VYN_Tasks {

// An invitation to a private table.
struct GameChallengeStruct {
  std::string tableJid;  // As it was sent: a pushed one keeps its resource.
  std::string sender;
  std::string senderName;
  std::string message;
  std::string tableType;
  std::string tableCost;
  std::string tablePassword;
  std::string tableOwner;
  bool withdrawn = false;
  std::string lastMessage;  // Shown when the invitation is withdrawn; no stanza carries it.
};

// The invitations that arrived while the player was away.
struct OfflineInvitations {
  std::vector<GameChallengeStruct> invitations;
  std::string error;
};

// The answer to accepting or declining an invitation.
struct FriendChallengeReplyStruct {
  bool refused = false;  // The request failed, and the table did not confirm an acceptance either.
  std::string error;
};

// An invited friend will not come.
struct FriendInviteCancelInfo {
  std::string tableJid;
  std::string message;
  std::string error;
};

}  // namespace VYN_Tasks

// The answer to inviting friends.
struct FriendChallengeStruct {
  std::string error;
};
