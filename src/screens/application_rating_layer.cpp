#include "screens/application_rating_layer.h"

#include "engine/director.h"
#include "engine/open_url.h"
#include "screens/application_rating_manager.h"
#include "screens/common/lobby_actions.h"
#include "services/log.h"

using namespace engine;
using screens::shell;

bool ApplicationRatingLayer::showApplicationRatingLayer(const std::string& title, const std::string& message,
                                                        const std::string& storeUrl) {
  Node* content = director().content();
  if (!content) return false;
  auto holder = create();
  holder->setRateAndReviewInformation(title, message, storeUrl);
  content->add(std::move(holder));
  return true;
}

void ApplicationRatingLayer::setRateAndReviewInformation(std::string title, std::string message, std::string storeUrl) {
  m_title = std::move(title);
  m_message = std::move(message);
  m_storeUrl = std::move(storeUrl);
}

void ApplicationRatingLayer::constructDialog() {
  shell().showMessageDialogWithPositiveNegativeButtons(POPUP_RATE_US, m_message, [storeUrl = m_storeUrl](bool rate) {
    if (rate) {
      ApplicationRatingManager::userAgreeToRate();
      openUrl(storeUrl);
    }
    shell().removeInputDialog();
  });
  setKeyListener([this](KeyEvent& event) { onKeyReleased(event); });
  // The dialog can close in ways that nobody is told of: the back key, a tap beside it, a lost connection.
  schedule("watch", Seconds{}, [this] {
    if (!shell().isInputDialogOpen(POPUP_RATE_US)) removeFromParent();
  });
}

void ApplicationRatingLayer::onKeyReleased(KeyEvent& event) {
  if (!shell().isInputDialogOpen(POPUP_RATE_US)) return;
  event.stop();
  if (event.key != Key::kBack) return;
  zelvo::logDebug("VYN", "Android %s ApplicationRatingLayer", "onKeyReleased");
  ApplicationRatingManager::userRefusedToRate();
  shell().removeInputDialog(POPUP_RATE_US);
}
