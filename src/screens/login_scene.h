/*
 * Declares the login screen, whose button handlers are static and so need no instance.
 */
#pragma once

#include "ui/modal_layer.h"

// Offers the two ways to log in.
class LoginScene : public ui::ModalLayer {
 public:
  static std::unique_ptr<LoginScene> create() { return std::make_unique<LoginScene>(); }
  static std::unique_ptr<engine::Scene> createScene() { return engine::Scene::with(create()); }

  static void facebookSelector();
  static void guestSelector();
  static void menuCloseCallback();

 private:
  void onEnter() override;
  void onBackKey() override;

  void createLoginBackground();
  void runLoginAnimation();

  // Both stay null until createLoginBackground() adds the buttons, so that must run before
  // runLoginAnimation().
  engine::Node* m_facebookButton = nullptr;
  engine::Node* m_guestButton = nullptr;
};
