/*
 * Builds the invite screen as a modal layer and keeps the state its two tabs work on. On the
 * CHALLENGE tab, search text arrives through the edit box callback and goes to the friend store,
 * the picker filters what comes back, and the grid draws its cells from the picker. Taps go the
 * other way: they change the picks in the picker, and the marks on the avatars follow. The search
 * box, the grid and the pick buttons exist only after createChallengePage, and the methods that
 * use them rely on that.
 */
#pragma once

#include <string>

#include "engine/edit_box.h"
#include "engine/menu.h"
#include "engine/table_view.h"
#include "screens/common/picture_requests.h"
#include "screens/logic/friend_picker.h"
#include "ui/modal_layer.h"

namespace screens {
class TabBar;
}

// Two tabs: INVITE shares the player's invite code, CHALLENGE picks friends for a private table.
class InviteLayer : public ui::ModalLayer, private engine::EditBoxDelegate {
 public:
  static std::unique_ptr<InviteLayer> create() { return std::make_unique<InviteLayer>(); }
  static std::unique_ptr<InviteLayer> createLayer() { return create(); }
  InviteLayer() : ModalLayer("SettinsgLayer BACK") {}

  // "challenge" opens that tab first. An empty text changes nothing.
  void setSource(const std::string& source);
  // Does nothing unless both are given.
  void updateShareCodeAndMoney(const std::string& code, const std::string& incentive);
  void enableShareButton();

  void inviteSelector();
  void challengeSelector() { challengeCallback(); }
  static void backButton();
  static void menuCloseCallback();
  void runInviteLayerAnimation();

  // The INVITE tab.
  void shareButtonSelector();
  static void fbInviteButton(const std::string& link);
  static void whatsappShareButton();
  static void friendsCodeButton();

  // The CHALLENGE tab.
  void initFriendListWithText(const std::string& text);
  // The overlay and the tick that mark a picked friend's avatar.
  struct PickMarks {
    // The item's handler holds a copy of these marks while the sprites hang below that same item,
    // so the handler must not own them.
    engine::Weak<> shade;
    engine::Weak<> tick;
  };
  // `index` counts through the picker's shown list, not through the grid's rows; an index outside
  // that list is ignored.
  void friendSelected(const PickMarks& marks, int index);
  bool checkIfSelected(const std::string& id) const { return m_picker.isPicked(id); }
  // Only the pick goes. The marks on screen stay until the grid is built again, which
  // deselectInvite adds.
  void removePlayer(const std::string& id) { m_picker.unpick(id); }
  void deselectInvite(const std::string& id);
  void selectAllSelector();
  void goButtonSelector();
  // The middle of item `n` in its row.
  engine::Vec2 getposForIndex(int n) const;

 private:
  void onEnter() override;
  void onExit() override;
  void onBackKey() override { backButton(); }
  void editBoxTextChanged(engine::EditBox&, const std::string& text) override;

  void createInviteLayerBackGround();
  void createBackButton();
  void createInviteLayerHolder();
  void createInviteCode(const std::string& incentive, const std::string& code);
  void createFriendsCodeButton(const std::string& consumedMessage);
  void challengeCallback();
  void resetButtonsOnSwitching();

  void createChallengePage();
  void createSearchBar(float y);
  void createPickButtons(float top);
  void filterFriendListFor(FriendList friends, LIST_TYPE kind, const std::string& text);
  void noFriendTextShow();
  void noFriendTextHide();
  void offerSelectAll(bool offer);
  int numberOfCellsInTableView() const;
  engine::Size tableCellSizeForIndex() const;
  void tableCellAtIndex(engine::Node& cell, int row);

  std::string m_source;
  LIST_TYPE m_listType = LIST_TYPE::None;  // None on the INVITE tab.
  screens::FriendPicker m_picker;
  screens::PictureRequests m_pictures;

  screens::TabBar* m_tabs = nullptr;
  engine::Node* m_invitePage = nullptr;
  engine::MenuItem* m_shareButton = nullptr;
  engine::Label* m_incentive = nullptr;
  engine::Label* m_code = nullptr;
  engine::Node* m_challengePage = nullptr;
  engine::EditBox* m_searchBox = nullptr;
  engine::Node* m_pickButtons = nullptr;
  // This and the cancel button sit in the same place; offerSelectAll shows one and hides the
  // other.
  engine::MenuItem* m_selectAllButton = nullptr;
  engine::MenuItem* m_cancelButton = nullptr;
  engine::TableView* m_grid = nullptr;
  engine::Node* m_noResult = nullptr;
};
