/*
 * Decides for each incoming notification whether it is remembered, rewrites a toast already shown,
 * or is pushed as a new one. Each of the three kinds pairs a list of records with a stack; when a
 * toast is removed for good, its stack erases the record through the function made by eraseFrom. A
 * toast that leaves with its scene keeps its record, and showPersistingNotifications sends the
 * remembered challenges and messages through the usual show methods again.
 */
#include "app/toasts/notification_manager.h"

#include <algorithm>
#include <utility>

#include "app/pictures.h"
#include "services/instance_slot.h"
#include "xmpp/jid.h"

namespace {

using Toast = IncomingNotificationView;

// Counts plain messages only; the other two stacks have no limit here.
constexpr std::size_t kMaxMessages = 3;
constexpr std::size_t kSocialPrefixLength = 3;
constexpr const char* kPresenceEndings[] = {"is online", "is offline"};

template <class Record>
app::ToastStack::Forget eraseFrom(std::vector<Record>& records, std::string Record::*key) {
  return [&records, key](const std::string& gone) {
    std::erase_if(records, [&](const Record& record) { return record.*key == gone; });
  };
}

// False when a record with the same key is there already.
template <class Record>
bool remember(std::vector<Record>& records, std::string Record::*key, Record record) {
  // The first record wins: a repeat changes neither its callback nor its time to live.
  if (std::ranges::find(records, record.*key, key) != records.end()) return false;
  records.push_back(std::move(record));
  return true;
}

// "Asha " of "Asha is online"; empty for a text that is not about a friend.
std::string nameIn(const std::string& text) {
  for (const char* ending : kPresenceEndings) {
    const std::size_t position = text.find(ending);
    // The space before the ending stays in the name, so name and ending together give back the
    // full text. A text that starts with the ending has no name.
    if (position != std::string::npos && position > 0) return text.substr(0, position);
  }
  return {};
}

}  // namespace

NotificationManager& NotificationManager::getInstance() { return zelvo::InstanceSlot<NotificationManager>::get(); }

NotificationManager::NotificationManager()
    : m_messages(&Toast::getMessage, eraseFrom(m_persistedMessages, &persistMessages::text)),
      m_buttonMessages(&Toast::getMessage, eraseFrom(m_persistedButtonMessages, &persistMessagesFromID::text)),
      m_challenges(&Toast::getChallengeID, eraseFrom(m_persistedChallenges, &PersistNotificationsStruct::challengeId)) {
}

std::string NotificationManager::pictureUrlOf(const std::string& playerJid) {
  // A node of fb_123 leaves 123, and one shorter than the prefix leaves an empty id.
  std::string id = xmpp::Jid(playerJid).node();
  return app::Pictures::getFBURLFor(id.erase(0, kSocialPrefixLength));
}

void NotificationManager::showIncomingMessageView(const std::string& text, int timeToLive, bool persist) {
  // Remembered before the checks, so the record exists even when the text is already shown or
  // there is no scene to take a toast.
  if (persist) remember(m_persistedMessages, &persistMessages::text, {text, timeToLive});
  if (iscurrentlyOnDisplay(text) || !filterForOnlineOfflineRepeatedMessages(text)) return;

  if (const std::vector<Toast*> shown = m_messages.toasts(); shown.size() >= kMaxMessages) {
    // The new text may change the height of the toast, so the whole stack is placed again
    // afterwards.
    shown.front()->updateNotification(text);
    return m_messages.restack();
  }
  m_messages.push([&](Toast& toast, float offset) { toast.showIncomingNotification(text, timeToLive, offset); });
}

bool NotificationManager::filterForOnlineOfflineRepeatedMessages(const std::string& text) {
  const std::string name = nameIn(text);
  for (const char* ending : kPresenceEndings) {
    // While "Asha is online" is shown, "Asha is offline" gives the name "Asha ", finds the earlier
    // toast and rewrites it. The earlier text has to be exactly the name and an ending.
    if (Toast* earlier = m_messages.find(name + ending)) {
      earlier->updateNotification(text);
      return false;
    }
  }
  return true;
}

void NotificationManager::showNotificationMessageWithCallBack(const std::string& text, int timeToLive, bool persist,
                                                              const std::string& pictureUrl,
                                                              app::AnswerCallback callback, const std::string& id) {
  // A remembered record stops the message even if its toast is no longer on the screen. The record
  // takes a copy of the callback, which is moved into the toast further down.
  if (persist && !remember(m_persistedButtonMessages, &persistMessagesFromID::text,
                           {id, text, pictureUrl, callback, timeToLive})) {
    return;
  }
  if (isNotificationsMessageWithCallbackOnDisplay(text)) return;
  m_buttonMessages.push([&](Toast& toast, float offset) {
    toast.showIncomingNotificationWithCallBack(text, timeToLive, offset, pictureUrl, std::move(callback));
  });
}

void NotificationManager::showChallengeNotification(const std::string& playerJid, const std::string& message,
                                                    const std::string& pictureUrl, const std::string& challengeId,
                                                    bool persist, app::AnswerCallback callback) {
  if (!persist) return;
  // Unlike a message with a button, a challenge that is remembered already goes on from here, so
  // that it can be shown again in a new scene.
  remember(m_persistedChallenges, &PersistNotificationsStruct::challengeId,
           {playerJid, message, pictureUrl, challengeId, callback});
  if (isChallengeCurrentlyOnDisplay(challengeId)) return;
  m_challenges.push([&](Toast& toast, float offset) {
    toast.showChallengeNotification(playerJid, message, challengeId, std::move(callback), offset);
  });
}

void NotificationManager::updatePlayerAvatars(const std::string& pictureUrl, const std::string& playerJid) {
  for (Toast* toast : m_challenges.toasts()) toast->updatePlayerPicture(pictureUrl, playerJid);
}

// Messages with a button stay away: they are shown only once.
void NotificationManager::showPersistingNotifications() {
  // The show methods try to remember each record again. Its key is in the list already, so nothing
  // is added and the list does not change under the loop.
  for (const PersistNotificationsStruct& challenge : m_persistedChallenges) {
    // Nothing would be left of such a node without its prefix: "fb_" alone has 3 characters.
    if (xmpp::Jid(challenge.playerJid).node().size() <= kSocialPrefixLength) continue;
    showChallengeNotification(challenge.playerJid, challenge.message, pictureUrlOf(challenge.playerJid),
                              challenge.challengeId, true, challenge.callback);
  }
  for (const persistMessages& message : m_persistedMessages) {
    showIncomingMessageView(message.text, message.timeToLive, true);
  }
}

void NotificationManager::removeAllNotifications() {
  // A toast that was not told to persist takes its record with it; records without a toast on the
  // screen stay.
  m_challenges.removeAll();
  m_messages.removeAll();
  m_buttonMessages.removeAll();
}
