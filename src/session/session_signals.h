#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>
#include <vector>

#include "records/admin_message_records.h"
#include "records/chat_action_records.h"
#include "records/config_records.h"
#include "records/gift_records.h"
#include "records/promotion_records.h"
#include "records/shop_records.h"
#include "records/theme_records.h"
#include "records/vcard_records.h"
#include "session/friend.h"
#include "session/friend_info.h"
#include "session/post_on_main_thread.h"
#include "session/session_types.h"
#include "xmpp/jid.h"

// Everything that the session controller tells the rest of the program. Signals are connected on the game thread
// before the first login and, but for `SignalInitListeners`, emitted there. Receivers copy what they want to keep.
// Whatever is posted through these signals is dropped once they are gone, that is once the controller is.
class SessionSignals {
 public:
  using Text = const std::string&;
  template <class... Arguments>
  using Signal = sigc::signal<void(Arguments...)>;

  SessionSignals() = default;
  SessionSignals(const SessionSignals&) = delete;
  SessionSignals& operator=(const SessionSignals&) = delete;

  // The connection.
  // The state has changed; a receiver reads it with `CJabber::GetJabberState`, so it may be further on than the change.
  Signal<> SignalStateChanged;
  // On the XMPP thread, while logging in: the moment to start listener tasks.
  Signal<> SignalInitListeners;
  Signal<> SignalLoggedIn;
  // Once per session. The flag is the argument of `DoLogout`; else false when the server's address was given up.
  Signal<XmppError, int /*subCode*/, bool /*logoutFlag*/> SignalLoggedOut;
  Signal<> SignalServerListExhausted;

  // Friends and chat.
  Signal<const std::vector<FriendInfo>&, bool /*end*/> SignalFriendsInfo;
  Signal<const FriendPtr&> SignalFriendStatusRepeated;
  Signal<const FriendList&> SignalFriendList;
  Signal<const FriendList&> SignalFriendsLeaderBoard;
  Signal<const xmpp::Jid&, Text, MessageReceivedType, bool /*delayed*/> SignalChatReceived;
  Signal<const GameChatActionStruct&> SignalChatActionSuccess;
  Signal<const GameChatActionStruct&> SignalChatActionError;
  Signal<const GamePdmsStruct&> SignalChatPhrases;
  Signal<Text> SignalChatPhrasesError;

  // The push token and vCards.
  Signal<> SignalPushTokenSet;
  Signal<> SignalPushTokenError;
  Signal<const VCardInfoStrt&> SignalVcardInfo;
  Signal<> SignalVcardInfoError;
  Signal<> SignalVCardSet;
  Signal<const xmpp::Jid&, bool> SignalVCardError;
  Signal<const xmpp::Jid&, Text, Text, Text, bool> SignalBuddyVCardUpdated;

  // The shop.
  Signal<const ProductAndOfferInfoStruct&> SignalProductList;
  Signal<Text> SignalProductListError;
  // When the store has been paid, before the server has seen the receipt.
  Signal<const ProductInfoStruct&> SignalPurchaseSuccess;
  Signal<Text> SignalPurchaseError;
  Signal<Text /*receipt*/> SignalReceiptAccepted;
  Signal<const PaymentReceiptResult&> SignalReceiptError;

  // Announcements and the social network.
  Signal<const AdminMessageInfo&> SignalAdminMessage;
  Signal<Text> SignalFacebookPost;
  Signal<Text> SignalFacebookInvitation;
  Signal<Text> SignalFacebookInvitationError;
  Signal<const std::vector<PromotionalGame>&> SignalPromotions;
  Signal<Text> SignalPromotionsError;

  // Gifts and themes.
  Signal<Text> SignalBuyGiftReceived;
  Signal<const GiftInfo&> SignalBuyGiftSuccess;
  Signal<Text> SignalBuyGiftError;
  Signal<Text> SignalGiftStoreHash;
  Signal<Text> SignalGiftStoreHashError;
  Signal<Text, const VirtualGiftStore&> SignalGiftStoreItems;
  Signal<Text> SignalGiftStoreItemsError;
  Signal<Text, Text, Text> SignalGiftReceived;
  Signal<Text> SignalThemeStoreHash;
  Signal<Text> SignalThemeStoreHashError;
  Signal<Text, const VirtualThemeStore&> SignalThemeStoreItems;
  Signal<Text> SignalThemeStoreItemsError;
  Signal<const VirtualTheme&> SignalThemePurchased;
  Signal<const VirtualTheme&> SignalThemePurchaseError;
  Signal<const VirtualTheme&> SignalFeaturedTheme;

  // Hand-overs: each may be called on either thread, and emits its signal later on the game thread.
  void OnMessageReceived(const xmpp::Jid& sender, Text text, MessageReceivedType kind, bool delayed);
  void OnChatActionSuccess(const GameChatActionStruct& action);
  void OnChatActionError(const GameChatActionStruct& action);
  void OnGetPdmsSuccess(const GamePdmsStruct& phrases);
  void OnGetPdmsError(Text error);
  void OnSetPushTokenSuccess();
  void OnSetPushTokenError();
  void OnVcardInfoSuccess(const VCardInfoStrt& vcard);
  void OnVcardInfoError();
  void OnVCardSet();
  void OnVCardError(const xmpp::Jid& jid, bool flag);
  void OnBuddyVCardUpdated(const xmpp::Jid& jid, Text first, Text second, Text third, bool flag);
  void OnFacebookInvitationSuccess(Text requestId);
  void OnFacebookInvitationError(Text requestId);
  void OnGamePromotionsSuccess(const std::vector<PromotionalGame>& games);
  void OnGamePromotionsError(Text error);
  void OnBuyGiftItemReceived(Text text);
  void OnBuyGiftItemSuccess(const GiftInfo& gift);
  void OnBuyGiftItemError(Text error);
  void OnGetGiftStoreHashSuccess(Text hash);
  void OnGetGiftStoreHashError(Text error);
  void OnGetGiftStoreItemsSuccess(Text text, const VirtualGiftStore& store);
  void OnGetGiftStoreItemsError(Text error);
  void OnGiftItemReceived(Text first, Text second, Text third);
  void OnGetThemeStoreHashSuccess(Text hash);
  void OnGetThemeStoreHashError(Text error);
  void OnGetThemeStoreItemsSuccess(Text text, const VirtualThemeStore& store);
  void OnGetThemeStoreItemsError(Text error);
  void OnPurchaseThemeSuccess(const VirtualTheme& theme);
  void OnPurchaseThemeError(const VirtualTheme& theme);
  void OnFeaturedThemeReceived(const VirtualTheme& theme);
  // Has no signal: posts reach `SignalFacebookPost` straight from their listener.
  void OnFBPostReceived(Text /*post*/) {}

  // Wraps a function meant for the game thread so that it does nothing once the controller is gone.
  template <class Function>
  auto WhileAlive(Function function) const {
    return [lifetime = std::weak_ptr(m_lifetime), function = std::move(function)](auto&&... arguments) {
      if (!lifetime.expired()) function(std::forward<decltype(arguments)>(arguments)...);
    };
  }

  // Runs the function on the game thread, unless the controller is gone by then.
  template <class Function>
  void Post(Function function) const {
    PostOnMainThread::PostToMain(WhileAlive(std::move(function)));
  }

  template <class AnySignal, class... Arguments>
  void PostEmit(AnySignal& signal, const Arguments&... arguments) const {
    Post([&signal, ... copies = arguments] { signal.emit(copies...); });
  }

 private:
  const std::shared_ptr<bool> m_lifetime = std::make_shared<bool>();
};
