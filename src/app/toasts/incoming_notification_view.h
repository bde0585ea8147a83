#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/answer_callback.h"
#include "engine/label.h"
#include "engine/layer.h"
#include "engine/menu.h"
#include "engine/texture.h"

namespace ui {
class RoundAvatar;
}

// The base of a toast's priority and of its drawing order.
enum INCOMING_NOTIFICATION_TYPE : int { INCOMING_NOTIFICATION_DEFAULT = 1008 };

// One toast: a panel that slides down from the top edge. It takes no touches but those on its buttons. An offset is
// how far below the edge its top comes to rest; a time to live is in seconds, and 0 or less sets no limit.
class IncomingNotificationView : public engine::Layer {
 public:
  // `keep` tells whether the toast is to be remembered.
  using RemoveCallback = std::function<void(IncomingNotificationView& toast, bool keep)>;

  explicit IncomingNotificationView(INCOMING_NOTIFICATION_TYPE type) : m_type(type) {}

  // Exactly one of these three makes the toast what it is.
  void showIncomingNotification(const std::string& text, int timeToLive, float offset);
  void showIncomingNotificationWithCallBack(const std::string& text, int timeToLive, float offset,
                                            const std::string& pictureUrl, app::AnswerCallback onInvite);
  void showChallengeNotification(const std::string& playerJid, const std::string& message,
                                 const std::string& challengeId, app::AnswerCallback onAnswer, float offset);

  // Changes the text, but neither the place nor the time that is left.
  void updateNotification(const std::string& text);
  void updatePlayerPicture(const std::string& pictureUrl, const std::string& playerJid);
  void adjustPosition(float offset);
  // Makes the toast keep every touch from what lies beneath.
  void acceptTouchesOnIncomingMessage() { swallowTouches(); }

  // Called once, when the toast starts to slide out or leaves with its scene.
  void setRemoveCallback(RemoveCallback callback) { m_onRemove = std::move(callback); }
  void setPersistance(bool keep) { m_persists = keep; }
  void removeDialog();

  const std::string& getMessage() const { return m_label->text(); }
  const std::string& getChallengeID() const { return m_challengeId; }
  const std::string& getPlayerID() const { return m_playerId; }
  float getNotificationHeight() const { return m_panel->height(); }

  void setTimeToLive(int seconds);
  std::int64_t getRemainingTime() const;
  std::int64_t getPriority() const;

  // A share of the screen's width, and the middle as a share of the panel's.
  struct TextColumn {
    double width;
    double middle;
  };

 protected:
  void onExit() override;

 private:
  void createAndShowPopUp(const std::string& text, TextColumn column, float offset);
  void removeAfter(int timeToLive);
  void fitPanel(float panelWidth, double textMiddle);
  engine::Vec2 panelPosition(float offset) const;
  void addInviteButton(TextColumn column, app::AnswerCallback onInvite);
  void addAnswerButtons();
  void download(const std::string& url, std::function<void(engine::TexturePtr)> show);
  void positiveNegativePressed(engine::MenuItem& pressed, bool accepted);
  void invitePressed();
  void reportRemoval();

  INCOMING_NOTIFICATION_TYPE m_type;
  std::int64_t m_expiry = 0;  // Seconds since 1970.
  bool m_persists = false;
  std::string m_challengeId;
  std::string m_playerId;
  RemoveCallback m_onRemove;
  app::AnswerCallback m_onAnswer;  // Of the challenge, or of the INVITE button.
  std::vector<int> m_downloads;

  engine::Node* m_panel = nullptr;
  engine::Label* m_label = nullptr;
  ui::RoundAvatar* m_avatar = nullptr;
};
