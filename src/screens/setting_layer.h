#pragma once

#include <string>
#include <vector>

#include "engine/menu.h"
#include "engine/table_view.h"
#include "ui/modal_layer.h"

// One row of the settings screen. A switch's name is also its key in the settings store.
struct CellInfo {
  enum class Kind { Switch, Button };

  std::string name;
  Kind kind = Kind::Button;
  int position = 0;  // Of a switch, counted from 1.
};

// The sound switches, the help pages and the way out of the account.
class SettingLayer : public ui::ModalLayer {
 public:
  static std::unique_ptr<SettingLayer> create() { return std::make_unique<SettingLayer>(); }
  static std::unique_ptr<SettingLayer> createLayer() { return create(); }
  SettingLayer() : ModalLayer("SettinsgLayer BACK") {}

  static void toggleButtonCallback(const std::string& name);
  static void settingButtonCallback(const std::string& caption);
  static void showWebView(const std::string& url, const std::string& title);
  static void backButton();
  static void menuCloseCallback();
  engine::TableView* getTableView() const { return m_table; }

  // An entrance and a player header, which this version does not show.
  void runSettingLayerAnimation();
  void initPlayerInfo();
  void refreshPlayerAvatar();
  static void playerDetailSelector();

 private:
  static constexpr const char* kLogout = "LOGOUT";
  static constexpr const char* kSocialLogin = "LOGIN WITH FACEBOOK";  // What a guest has in its place.

  void onEnter() override;
  void onBackKey() override { backButton(); }

  void createBackGround();
  void createSettingsHeader();
  void pushLabelNames();
  void createToggleSettings();
  void createTable();
  void createBackButton();
  void fillCell(engine::Node& cell, int row) const;

  std::vector<CellInfo> m_switches;
  std::vector<CellInfo> m_buttons;
  engine::Node* m_title = nullptr;
  engine::TableView* m_table = nullptr;
  engine::MenuItem* m_backButton = nullptr;
  engine::Weak<> m_playerHeader;
};
