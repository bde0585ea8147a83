#pragma once

#include "protocol/account/achievement_records.h"
#include "protocol/query_tasks.h"

namespace VYN_Tasks {

class GetAllAchievementsTask : public protocol::QueryRequest<AchievementsStruct> {
 public:
  GetAllAchievementsTask() : QueryRequest("vyn:iq:achievement") {}
  void GetAchievementsList(const std::string& to);
  AchievementsStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

class ClaimAchievementTask : public protocol::QueryRequest<ClaimAchievementStruct> {
 public:
  ClaimAchievementTask() : QueryRequest("vyn:iq:claimachievement") {}
  void ClaimAchievement(const xmpp::Jid& to, const std::string& id);
  ClaimAchievementStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

// Reports that the player has shared an achievement.
class ShareAchievementTask : public protocol::QueryRequest<ShareAchievementStruct> {
 public:
  ShareAchievementTask() : QueryRequest("vyn:iq:shareachievement") {}
  void ShareAchievement(const xmpp::Jid& to, const std::string& id);
  ShareAchievementStruct ExtractFromPacket(bool success, const xmpp::Element& reply) override;
};

// An achievement has a new status.
class AchievementListener : public protocol::QueryListener<AchievementsInfoStruct> {
 public:
  AchievementListener() : QueryListener("vyn:iq:achievementstatus") {}
  AchievementsInfoStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

// Its entries hold only an id and the progress.
class AchievementProgressListener : public protocol::QueryListener<AchievementsStruct> {
 public:
  AchievementProgressListener() : QueryListener("vyn:iq:achievementsprogress") {}
  AchievementsStruct ExtractFromPacket(const xmpp::Element& iq) override;
};

}  // namespace VYN_Tasks
