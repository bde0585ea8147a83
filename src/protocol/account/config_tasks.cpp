#include "protocol/account/config_tasks.h"

using protocol::kGet;

namespace VYN_Tasks {

void GetGameConfigTask::GetGameConfig(const std::string& to) { MakeQuery(kGet, xmpp::Jid(to)); }

GameConfigStruct GetGameConfigTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {.error = Error(reply, "Error occured while retreiving game config list")};
  const protocol::Reader query = Query(reply);
  return {.tutorial = query.text("tutorial"),
          .tutorial_satta = query.text("tutorial_satta"),
          .tnc = query.text("tnc"),
          .rateurl_and = query.text("rateurl_and"),
          .help = query.text("help"),
          .ratemsg = query.text("ratemsg"),
          .rateurl_ios = query.text("rateurl_ios"),
          .faq = query.text("faq"),
          .ach_share_url = query.text("ach_share_url"),
          .sharevia_url = query.text("sharevia_url"),
          .sharevia_list = query.text("sharevia_list"),
          .sharevia_msg = query.text("sharevia_msg"),
          .tips_url = query.text("tips_url")};
}

}  // namespace VYN_Tasks

namespace talk_common {

void GetPdmsTask::GetPdms(const xmpp::Jid& to) { MakeQuery(kGet, to); }

GamePdmsStruct GetPdmsTask::ExtractFromPacket(bool success, const xmpp::Element& reply) {
  if (!success) return {};
  return {.phrases = Query(reply).texts("pdm")};
}

}  // namespace talk_common
