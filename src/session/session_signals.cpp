/*
 * Turns each call into a later emission of one signal on the game thread. `PostEmit` copies the
 * arguments into a closure, so the caller's references need to last only for the call, while the
 * signal itself is held by reference. `WhileAlive` guards that reference: the closure first looks
 * at the weak lifetime token and does nothing once this object is gone. No state is kept between
 * calls.
 */
#include "session/session_signals.h"

// `Text` is a reference, but `PostEmit` deduces the plain string type from it, so the closure owns
// its copy of the text.
void SessionSignals::OnMessageReceived(const xmpp::Jid& sender, Text text, MessageReceivedType kind, bool delayed) {
  PostEmit(SignalChatReceived, sender, text, kind, delayed);
}

void SessionSignals::OnChatActionSuccess(const GameChatActionStruct& action) {
  PostEmit(SignalChatActionSuccess, action);
}

void SessionSignals::OnChatActionError(const GameChatActionStruct& action) { PostEmit(SignalChatActionError, action); }

void SessionSignals::OnGetPdmsSuccess(const GamePdmsStruct& phrases) { PostEmit(SignalChatPhrases, phrases); }

void SessionSignals::OnGetPdmsError(Text error) { PostEmit(SignalChatPhrasesError, error); }

// Even without arguments the emission goes through the post, so receivers run later on the game
// thread and not inside this call.
void SessionSignals::OnSetPushTokenSuccess() { PostEmit(SignalPushTokenSet); }

void SessionSignals::OnSetPushTokenError() { PostEmit(SignalPushTokenError); }

void SessionSignals::OnVcardInfoSuccess(const VCardInfoStrt& vcard) { PostEmit(SignalVcardInfo, vcard); }

void SessionSignals::OnVcardInfoError() { PostEmit(SignalVcardInfoError); }

void SessionSignals::OnVCardSet() { PostEmit(SignalVCardSet); }

void SessionSignals::OnVCardError(const xmpp::Jid& jid, bool flag) { PostEmit(SignalVCardError, jid, flag); }

// The three texts share one type, so the compiler would not notice a swap; their order here must
// stay that of the signal's parameters.
void SessionSignals::OnBuddyVCardUpdated(const xmpp::Jid& jid, Text first, Text second, Text third, bool flag) {
  PostEmit(SignalBuddyVCardUpdated, jid, first, second, third, flag);
}

void SessionSignals::OnFacebookInvitationSuccess(Text requestId) { PostEmit(SignalFacebookInvitation, requestId); }

void SessionSignals::OnFacebookInvitationError(Text requestId) { PostEmit(SignalFacebookInvitationError, requestId); }

// The whole vector is copied into the closure, and receivers get a reference to that copy, which
// ends with the closure.
void SessionSignals::OnGamePromotionsSuccess(const std::vector<PromotionalGame>& games) {
  PostEmit(SignalPromotions, games);
}

void SessionSignals::OnGamePromotionsError(Text error) { PostEmit(SignalPromotionsError, error); }

void SessionSignals::OnBuyGiftItemReceived(Text text) { PostEmit(SignalBuyGiftReceived, text); }

void SessionSignals::OnBuyGiftItemSuccess(const GiftInfo& gift) { PostEmit(SignalBuyGiftSuccess, gift); }

void SessionSignals::OnBuyGiftItemError(Text error) { PostEmit(SignalBuyGiftError, error); }

void SessionSignals::OnGetGiftStoreHashSuccess(Text hash) { PostEmit(SignalGiftStoreHash, hash); }

void SessionSignals::OnGetGiftStoreHashError(Text error) { PostEmit(SignalGiftStoreHashError, error); }

// The text and the store travel in one closure, so receivers get both in the same emission.
void SessionSignals::OnGetGiftStoreItemsSuccess(Text text, const VirtualGiftStore& store) {
  PostEmit(SignalGiftStoreItems, text, store);
}

void SessionSignals::OnGetGiftStoreItemsError(Text error) { PostEmit(SignalGiftStoreItemsError, error); }

void SessionSignals::OnGiftItemReceived(Text first, Text second, Text third) {
  PostEmit(SignalGiftReceived, first, second, third);
}

void SessionSignals::OnGetThemeStoreHashSuccess(Text hash) { PostEmit(SignalThemeStoreHash, hash); }

void SessionSignals::OnGetThemeStoreHashError(Text error) { PostEmit(SignalThemeStoreHashError, error); }

void SessionSignals::OnGetThemeStoreItemsSuccess(Text text, const VirtualThemeStore& store) {
  PostEmit(SignalThemeStoreItems, text, store);
}

void SessionSignals::OnGetThemeStoreItemsError(Text error) { PostEmit(SignalThemeStoreItemsError, error); }

void SessionSignals::OnPurchaseThemeSuccess(const VirtualTheme& theme) { PostEmit(SignalThemePurchased, theme); }

// Carries the theme itself, where the store errors above carry a text, so a receiver can tell
// which purchase failed.
void SessionSignals::OnPurchaseThemeError(const VirtualTheme& theme) { PostEmit(SignalThemePurchaseError, theme); }

void SessionSignals::OnFeaturedThemeReceived(const VirtualTheme& theme) { PostEmit(SignalFeaturedTheme, theme); }
