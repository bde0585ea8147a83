#include "screens/application_rating_layer.h"

#include "engine/director.h"
#include "engine/open_url.h"
#include "screens/application_rating_manager.h"
#include "screens/common/lobby_actions.h"

using namespace engine;
using screens::shell;

bool ApplicationRatingLayer::showApplicationRatingLayer(const std::string& title, const std::string& message,
                                                        const std::string& storeUrl) {
  Node* content = director().content();
  if (!content) return false;
  auto holder = create();
  holder->setRateAndReviewInformation(title, message, storeUrl);
  // Among the layer's own children, so an overlay that the prompt was opened from, such as the settings, stays above
  // it and takes the back key first.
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
}

// The holder outlives its dialog, however that closes, and takes for itself the next back key that reaches it. The
// dialog lies above it, so the keys come here only once the dialog is gone.
void ApplicationRatingLayer::onKeyReleased(KeyEvent& event) {
  event.stop();
  if (event.key != Key::kBack) return;
  screens::engineLog(base::format("Android %s ApplicationRatingLayer", "onKeyReleased"));
  ApplicationRatingManager::userRefusedToRate();
  removeFromParent();
}
