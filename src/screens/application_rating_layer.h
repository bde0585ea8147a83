#pragma once

#include <string>

#include "engine/layer.h"

// The invisible holder of the rate-us dialog. It stays after the dialog has closed, until the back key or the end of
// the scene removes it.
class ApplicationRatingLayer : public engine::Layer {
 public:
  static std::unique_ptr<ApplicationRatingLayer> create() { return std::make_unique<ApplicationRatingLayer>(); }
  // False when no scene is running.
  static bool showApplicationRatingLayer(const std::string& title, const std::string& message,
                                         const std::string& storeUrl);

  void setRateAndReviewInformation(std::string title, std::string message, std::string storeUrl);
  void userPressedRateButton() { removeFromParent(); }
  void userPressedLaterButton() { removeFromParent(); }
  void animateToShow(bool show) { setVisible(show); }

 private:
  void onEnter() override { constructDialog(); }
  void constructDialog();
  void onKeyReleased(engine::KeyEvent& event);

  std::string m_title;
  std::string m_message;
  std::string m_storeUrl;
};
