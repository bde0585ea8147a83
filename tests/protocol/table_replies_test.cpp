/*
 * Checks what the table tasks make of literal server replies: which element supplies the table's
 * address, which supplies the error, and what stays empty. Apart from the join test, the cases go
 * through replied, which hands the parsed stanza straight to the extraction of a task that was
 * never started, so ids and senders are not matched there. The join test starts its task in a
 * Runner, because matching a reply to its request is what it is about.
 */
#include "protocol/table/bet_tasks.h"
#include "protocol/table/entry_tasks.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/rejoin_tasks.h"
#include "protocol/table/roll_tasks.h"
#include "tests/protocol/wire.h"

namespace {

using namespace testing;
using namespace talk_common;
using namespace VYN_Tasks;
using wire::kEmptyResult;
using wire::kStandardError;
using wire::kTable;
using wire::replied;

// The task's one string holds the table's address after a success and the server's words after an
// error. The flag says which error wins when one stands in the query and another directly under
// the iq.
template <class Task>
void checkTextResult(const std::string& ns, bool readsErrorInQuery) {
  SCOPED_TRACE(ns);
  const std::string inQuery = "<query xmlns='" + ns + "'><error>inner</error></query>";
  const std::string underIq = "<error xmlns='" + ns + "'>outer</error>";
  // The sender ends in /r and kTable does not, so the resource has to be dropped. The error in the
  // query must not count while the type is result.
  EXPECT_EQ(replied<Task>("<iq type='result' from='t7@game.lorba.test/r'>" + inQuery + "</iq>"), kTable);
  EXPECT_EQ(replied<Task>(kEmptyResult), "");
  // This error element is not in the task's namespace, so no text is taken from it.
  EXPECT_EQ(replied<Task>(kStandardError), "");
  EXPECT_EQ(replied<Task>("<iq type='error'>" + underIq + "</iq>"), "outer");
  EXPECT_EQ(replied<Task>("<iq type='error'>" + underIq + inQuery + "</iq>"), readsErrorInQuery ? "inner" : "outer");
}

TEST(TableReplies, ATextResultIsTheTableOrTheServersError) {
  checkTextResult<JoinPublicGameTask>("vyn:iq:jointable", false);
  checkTextResult<JoinPrivateGameTask>("vyn:iq:createtable", false);
  checkTextResult<DiceClickedNotifierTask>("vyn:iq:senddiceroll", false);
  checkTextResult<BidSelectionNotifierTask>("vyn:iq:senddicebetupdate", false);
  checkTextResult<PlayerLeaveTableTask>("vyn:iq:leavetable", true);
  checkTextResult<SessionStartGameRequest>("vyn:iq:startrequest", true);
  checkTextResult<InfiniteModeBetUpdateNotifier>("vyn:iq:sendbetupdate", true);
}

TEST(TableReplies, AJoinIsAnsweredByTheTableButNotByAnotherPlayer) {
  std::string table;
  auto task = std::make_unique<JoinPublicGameTask>();
  task->JoinPublicGame(wire::kService, SnakeLadder::GameMode::Classic, "1000");
  task->SetCallback([&](bool, const std::string& text) { table = text; });
  wire::Runner runner;
  runner.start(std::move(task));

  // Both stanzas get the id of the sent request and differ only in their sender. The first must
  // leave the task waiting, or the second could not be claimed.
  EXPECT_FALSE(
      runner.answer(R"(<iq type='result' from='eve@guest.lorba.test'><query xmlns='vyn:iq:jointable'/></iq>)"));
  EXPECT_TRUE(runner.answer(R"(<iq type='result' from='t7@game.lorba.test'><query xmlns='vyn:iq:jointable'/></iq>)"));
  EXPECT_EQ(table, kTable);
}

TEST(TableReplies, Rejoin) {
  EXPECT_THAT(replied<CheckActiveGameTask>(R"(<iq type='result'><query xmlns='game:iq:activetable'>
    <table>t7@game.lorba.test</table><error>e</error></query></iq>)"),
              FieldsAre(xmpp::Jid(kTable), ""));
  // The same query as above: the type alone decides whether the table or the error is reported.
  EXPECT_THAT(replied<CheckActiveGameTask>(R"(<iq type='error'><query xmlns='game:iq:activetable'>
    <table>t7@game.lorba.test</table><error>e</error></query></iq>)"),
              FieldsAre(xmpp::Jid(), "e"));
  EXPECT_THAT(replied<JoinActiveGameTask>(R"(<iq type='error' from='t7@game.lorba.test/r'>
    <query xmlns='game:iq:joinactivetable'><choice>yes</choice></query>
    <error xmlns='game:iq:joinactivetable'>e</error></iq>)"),
              FieldsAre(xmpp::Jid(kTable), "yes", "e"));
}

TEST(TableReplies, PendingInvitations) {
  // A destroy element counts by being there, so even the text "no" reads as true.
  EXPECT_THAT(replied<GetGameInvitationsTask>(R"(<iq type='result'><query xmlns='vyn:iq:invitations'>
    <invitation><sender>a</sender><tableid>t1</tableid><ticketcost>500</ticketcost><tablecost>1</tablecost></invitation>
    <invitation><tableid>t2</tableid><destroy>no</destroy></invitation></query></iq>)")
                  .invitations,
              ElementsAre(FieldsAre("t1", "a", "", "", "", "500", "", "", false, ""),
                          FieldsAre("t2", "", "", "", "", "", "", "", true, "")));
  EXPECT_THAT(replied<GetGameInvitationsTask>(kStandardError), FieldsAre(IsEmpty(), "Error retrieving game requests"));
}

TEST(TableReplies, AFailedAnswerToAnInvitationIsARefusalUnlessTheTableConfirmsIt) {
  const std::string defaultError = "An error occured while sending game request reply.";
  EXPECT_THAT(replied<GameChallengeReplyTask>(kEmptyResult), FieldsAre(false, ""));
  EXPECT_THAT(replied<GameChallengeReplyTask>(kStandardError), FieldsAre(true, defaultError));
  // The accept element clears the refusal, but the type is still error, so the default text stays.
  EXPECT_THAT(
      replied<GameChallengeReplyTask>(R"(<iq type='error'><accept xmlns='vyn:iq:invitereply'>yes</accept></iq>)"),
      FieldsAre(false, defaultError));
  EXPECT_EQ(replied<game_tasks::GameChallengeTask>(kStandardError).error,
            "An error occured while sending game request.");
}

}  // namespace
