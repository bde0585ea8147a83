#pragma once

#include <string>

#include "engine/label.h"
#include "ui/modal_layer.h"

// A web page inside the game. Its source decides whether it has a close button and what follows when it closes.
class WebViewLayer : public ui::ModalLayer {
 public:
  // The sources, besides the settings screen, that go on with what opened them.
  static constexpr char kClassicTutorial[] = "CLASSIC MODE TUTORIAL";
  static constexpr char kEndlessTutorial[] = "ENDLESS MODE TUTORIAL";
  static constexpr char kPrivateTableTutorial[] = "PRIVATE TABLE TURORIAL";

  static std::unique_ptr<WebViewLayer> create() { return std::make_unique<WebViewLayer>(); }
  static std::unique_ptr<WebViewLayer> createWebView() { return create(); }
  // Lays a page over the running scene, if there is one. An empty address stands for the home page.
  static void open(const std::string& url, const std::string& title, const std::string& source);

  // Both before the page is added.
  void setURLToWebView(std::string url) { m_url = std::move(url); }
  void setSourceScreen(std::string source) { m_source = std::move(source); }
  // Only once the page is on the stage.
  void setTitleToWebView(const std::string& title);

  void backButton();

 private:
  void onEnter() override;
  void onBackKey() override { backButton(); }

  void acceptTouchesOnPopUp();
  void showCloseButton(engine::Node& bar);

  std::string m_url;
  std::string m_source;
  engine::Label* m_title = nullptr;
};
