#include "protocol/account/achievement_tasks.h"

namespace VYN_Tasks {
namespace {

using protocol::kGet;
using protocol::kSet;
using protocol::Reader;

AchievementsInfoStruct readAchievement(const Reader& row) {
  return {.id = row.text("id"),
          .name = row.text("name"),
          .description = row.text("description"),
          .reward = row.text("reward"),
          .status = row.text("status"),
          .xp = row.text("xp"),
          .url = row.text("url"),
          .progress_numerator = row.text("progress_numerator"),
          .progress_denominator = row.text("progress_denominator"),
          .share_reward = row.text("share_reward")};
}

AchievementsInfoStruct readProgress(const Reader& row) {
  return {.id = row.text("id"),
          .progress_numerator = row.text("progress_numerator"),
          .progress_denominator = row.text("progress_denominator")};
}

}  // namespace

void GetAllAchievementsTask::GetAchievementsList(const std::string& to) { MakeQuery(kGet, xmpp::Jid(to)); }

AchievementsStruct GetAllAchievementsTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply, "Error occured while retreiving achievement list")};
  return {.achievements = Query(reply).rows("achievement", readAchievement)};
}

void ClaimAchievementTask::ClaimAchievement(const xmpp::Jid& to, const std::string& id) {
  MakeQuery(kSet, to).declaring().add("id", id);
}

ClaimAchievementStruct ClaimAchievementTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply)};
  return {.id = Query(reply).text("id")};
}

void ShareAchievementTask::ShareAchievement(const xmpp::Jid& to, const std::string& id) {
  MakeQuery(kSet, to).declaring().add("id", id);
}

ShareAchievementStruct ShareAchievementTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply, "An error occured while sharing achievement")};
  return {.id = Query(reply).text("id")};
}

AchievementsInfoStruct AchievementListener::ExtractFromPacket(const xmpp::Element& iq) {
  const Reader query = Query(iq);
  return {.id = query.text("id"),
          .name = query.text("name"),
          .description = query.text("title"),
          .reward = query.text("money"),
          .status = query.text("status"),
          .xp = query.text("xp"),
          .url = query.text("url")};
}

AchievementsStruct AchievementProgressListener::ExtractFromPacket(const xmpp::Element& iq) {
  return {.achievements = Query(iq).rows("achievement", readProgress)};
}

}  // namespace VYN_Tasks
