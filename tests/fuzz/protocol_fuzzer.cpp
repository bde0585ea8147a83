// Feeds bytes through the stream reader into every listener and every reply parser.

#include "protocol/account/achievement_tasks.h"
#include "protocol/account/ad_listeners.h"
#include "protocol/account/admin_message_tasks.h"
#include "protocol/account/chat_action_task.h"
#include "protocol/account/config_tasks.h"
#include "protocol/account/coupon_tasks.h"
#include "protocol/account/device_token_task.h"
#include "protocol/account/disco_task.h"
#include "protocol/account/game_request_tasks.h"
#include "protocol/account/gift_tasks.h"
#include "protocol/account/leaderboard_tasks.h"
#include "protocol/account/promotion_tasks.h"
#include "protocol/account/roster_tasks.h"
#include "protocol/account/shop_tasks.h"
#include "protocol/account/standard_vcard_task.h"
#include "protocol/account/theme_tasks.h"
#include "protocol/account/vcard_task.h"
#include "protocol/account/wallet_listener.h"
#include "protocol/table/bet_tasks.h"
#include "protocol/table/entry_tasks.h"
#include "protocol/table/invitation_tasks.h"
#include "protocol/table/rejoin_tasks.h"
#include "protocol/table/roll_tasks.h"
#include "protocol/table/table_listeners.h"
#include "protocol/table/turn_listeners.h"
#include "protocol/table/winner_listener.h"
#include "session/friends_info_task.h"
#include "session/message_tasks.h"
#include "tests/fuzz/fuzzing.h"
#include "tests/support/temporary_folder.h"
#include "xmpp/task_runner.h"

namespace {

using namespace game_tasks;
using namespace talk_common;
using namespace VYN_Tasks;

using fuzz::fail;

// Stands in for the connected session: stanzas come from receive() instead of a socket, and what
// the tasks send is checked and dropped. Exceptions that the runner catches are sorted in
// OnTaskException into rejected messages, which are fine, and faults, which end the program.
class Session : public xmpp::TaskRunner {
 public:
  // Starts one task of each type, in the order listed, before any stanza arrives.
  template <class... Listeners>
  void listen() {
    (Start(std::make_unique<Listeners>()), ...);
  }

  void receive(const xmpp::Element& stanza) {
    Dispatch(stanza);
    RunTasks();
  }

  // Sends a request, and has the stanza answer it.
  template <class Task>
  void answer(xmpp::Element& stanza, const std::function<void(Task&)>& build) {
    auto task = std::make_unique<Task>();
    build(*task);
    // A reply is matched to its request by id, which arbitrary bytes would hardly ever hit, so the
    // stanza takes over the request's. This must come before Start, which takes the task away.
    stanza.setAttr("id", task->KeptStanza()->attr("id"));
    Start(std::move(task));
    // Lets the request go out first, so that the task is waiting for its answer when the stanza
    // arrives.
    RunTasks();
    receive(stanza);
  }

 private:
  // Acknowledgements echo the sender's texts, which must not break the stream that they go into.
  xmpp::Status SendStanza(const xmpp::Element& stanza) override {
    const bool isAcknowledgement = protocol::isResult(stanza);
    // Reads the text back as a receiver would; a sender's text that was not escaped shows up here.
    // Requests are not checked.
    if (isAcknowledgement && !xmpp::parseElement(stanza.toString())) fail("sent malformed XML");
    return xmpp::Status::Ok;
  }
  xmpp::Jid OwnJid() const override { return xmpp::Jid("me@guest.lorba.test/Vyn"); }
  // Nothing to wake: receive() and answer() run the tasks themselves.
  void WakeTasks() override {}
  std::chrono::milliseconds CurrentTime() const override { return {}; }
  // The runner would swallow an out_of_range or a bad_optional_access as readily as a bad number.
  void OnTaskException(std::string_view what) override {
    try {
      // Throws the exception now being handled once more, to learn its type from the handlers
      // below. This works only while the runner is inside its own catch block; with no exception
      // in flight it would terminate the program.
      throw;
    } catch (const protocol::MalformedMessage&) {
    } catch (...) {
      fail(what);
    }
  }
};

// Each stanza meets a new session, so no listener object carries anything over from the stanza
// before, and a failure can be traced to a single stanza.
void offerToListeners(const xmpp::Element& stanza) {
  Session session;
  session
      .listen<TableInformationListenerTask, SeatUpdateListenerTask, SessionScreenAdminListener, GameStartListenerTask,
              PlayerTurnListenerTask, TableUpdateListenerTask, UpdateMoneyOnTable, DebugMessageListener,
              WinnerListenerTask, DiceNumberListenerTask, BiddingStartTimeListenerTask, BidSelectedListenerTask,
              InfiniteModeBetUpdateListener, InfiniteModeOddsUpdateListener, GameChallengeListenerTask,
              FriendInviteCancelListener, AchievementListener, AchievementProgressListener, CouponRedeemSuccessListener,
              GetInviteInfoListener, PlayerUpdateMoneyListenerTask, GameAdminMessageListenerTask,
              AnalyticsParameterTask, GameFBPostListenerTask, FeaturedThemeListenerTask, GameRequestListenerTask,
              GameRequestResponseListenerTask, BuyGiftItemResponseListenerTask, ReceiveGiftItemListenerTask,
              SubscriptionPushTask, ZelvoAdListenerTask, ShowAdListenerTask, FriendsInfoTask, MessagePushTask>();
  session.receive(stanza);
}

// Calls the parsers directly, with no runner around them to catch anything: an exception leaves
// the fuzz target and ends the program. A task whose parser may throw on bad input, or needs its
// request, belongs with Session::answer instead. Stanzas that are not results are parsed too, with
// the flag false.
template <class... Tasks>
void parseAsReplyOf(const xmpp::Element& stanza) {
  (Tasks().ExtractFromPacket(protocol::isResult(stanza), stanza), ...);
}

// Takes a copy, because each answer() below overwrites the stanza's id with that of its own
// request.
void offerToRequests(xmpp::Element stanza) {
  // These read a reply without looking at what they sent, and never throw.
  parseAsReplyOf<JoinPublicGameTask, JoinPrivateGameTask, PlayerLeaveTableTask, SessionStartGameRequest,
                 DiceClickedNotifierTask, BidSelectionNotifierTask, InfiniteModeBetUpdateNotifier, CheckActiveGameTask,
                 JoinActiveGameTask, GetGameInvitationsTask, GameChallengeReplyTask, GameChallengeTask,
                 GetAllAchievementsTask, ClaimAchievementTask, ShareAchievementTask, SendCouponCodeTask,
                 GetGameConfigTask, GetPdmsTask, GetLeaderBoardTask, GetGlobalLeaderBoardTask, GetPlayerInfoTask,
                 GamePromotionsTask, FacebookInvitationTask, GetProductListTask, PaymentRecieptTask, BuyForTestingTask,
                 GetGiftStoreHashTask, GetGiftStoreItemsTask, BuyGiftItemTask, GameChatActionsTask>(stanza);

  // Made once and kept for all inputs. It must come before vcard, whose path is built from it.
  static const support::TemporaryFolder pictures;
  static const VCardInfoStrt vcard{.picturePath = pictures.path() / "", .socialId = "p1"};
  static const xmpp::Jid to("game.lorba.test");
  // One session serves all the requests below, each of which is answered before the next one is
  // built.
  Session session;
  session.answer<GetVcardInfoTask>(stanza, [](auto& task) { task.SendGetVcard(vcard, to); });
  session.answer<GetVcardInfoTask>(stanza, [](auto& task) { task.SendSetVcard(vcard, to); });
  session.answer<GetThemeStoreHashTask>(stanza, [](auto& task) { task.GetThemeStoreHash("to"); });
  session.answer<GetThemeStoreItemsTask>(stanza, [](auto& task) { task.GetThemeStoreItems("to", "hash"); });
  session.answer<GamePurchaseThemeTask>(stanza, [](auto& task) { task.purchaseTheme("to", "name", "1", "2"); });
  session.answer<GetGamesListTask>(stanza, [](auto& task) { task.GetGamesList(to); });
  session.answer<RosterOutTask>(stanza, [](auto& task) { task.SendRequest(to, true, "name"); });
  session.answer<VCardTask>(stanza, [](auto& task) { task.SendSet(vcard); });
  session.answer<DiscoInfoTask>(stanza, [](auto& task) { task.Send(DiscoQueryType::RegistrationFields, to); });
  session.answer<SetDeviceTokenTask>(stanza, [](auto& task) { task.SendSetDeviceToken("token"); });
}

}  // namespace

// libFuzzer calls this once before the first input, so the writable folder is set before any
// parser can write to it.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  fuzz::useTemporaryWritableFolder();
  return 0;
}

// Bytes that complete no stanza give an empty list, and the input passes without reaching a
// parser. Otherwise each stanza is tried both as a push and as a reply, since its kind is not
// known beforehand. Faults are reported by ending the program, not by the return value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const xmpp::Element& stanza : fuzz::stanzasIn(fuzz::textOf(data, size))) {
    offerToListeners(stanza);
    offerToRequests(stanza);
  }
  return 0;
}
