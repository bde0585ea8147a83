#include "app/rejoin.h"

#include "app/current_table.h"
#include "app/dialog_hub.h"
#include "app/scene_router.h"
#include "engine/director.h"
#include "engine/system_log.h"
#include "game/game_scene.h"
#include "protocol/request_queue.h"
#include "protocol/table/rejoin_tasks.h"

namespace app {
namespace {

using namespace talk_common;

constexpr int kMaxRejoinAttempts = 2;
// The snapshot follows the answer at once; one that has not come by then has been lost.
constexpr engine::Seconds kSnapshotPatience{10};
constexpr char kRetrievingPreviousBoard[] = "Retrieving Previous Board";

}  // namespace

void Rejoin::askForActiveTable() {
  protocol::queueRequest<CheckActiveGameTask>(
      [service = CJabber::getInstance().getGameServer()](auto& task) { task.GetActiveTable(service); },
      [this](bool success, const ActiveGameCheckStruct& reply) {
        m_dialogs.removeMessageDialog();
        if (success) OnAskForActiveTableSuccess(reply.table.str());
      });
}

void Rejoin::OnAskForActiveTableSuccess(const std::string& tableJid) {
  engine::systemLog(engine::LogPriority::kDebug, "main", "OnAskForActiveTableSuccess ");
  if (tableJid.empty() || m_rejoinAttempts >= kMaxRejoinAttempts) {
    if (engine::director().content<GameScene>()) m_scenes.showMainScene();
    return m_dialogs.removeMessageDialog();
  }

  ++m_rejoinAttempts;
  m_dialogs.showMessageDialog(POPUP_FETCHING, "Retrieving Board. Please wait...");
  protocol::queueRequest<JoinActiveGameTask>(
      [table = xmpp::Jid(tableJid)](auto& task) { task.JoinActiveTable(table, "yes"); },
      [this](bool success, const JoinActiveGameStruct& reply) {
        if (!success) return OnJoinActiveTableError(reply.from.str(), reply.error);
        OnJoinActiveTableSuccess({.tableJid = reply.from.str(), .choice = reply.choice});
      });
}

void Rejoin::OnJoinActiveTableSuccess(const VYN_Tasks::JoinActiveTableInfo& /*answer*/) {
  m_dialogs.showMessageDialog(POPUP_FETCHING, kRetrievingPreviousBoard);
  resetRejoinAttempts();
  // Nothing else closes that dialog, which the player cannot close either. A snapshot that comes later still opens the
  // table. A message that has taken the dialog's place meanwhile is someone else's to close.
  engine::director().timers().scheduleOnce("awaitRejoinedSnapshot", kSnapshotPatience, [this] {
    if (!m_table.getGameObject() && m_dialogs.isMessageDialogShowing(kRetrievingPreviousBoard)) {
      m_dialogs.removeMessageDialog();
    }
  });
}

void Rejoin::OnJoinActiveTableError(const std::string& /*tableJid*/, const std::string& /*error*/) {
  m_dialogs.removeMessageDialog();
  resetRejoinAttempts();
}

}  // namespace app
