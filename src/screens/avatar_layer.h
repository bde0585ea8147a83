#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/edit_box.h"
#include "engine/menu.h"
#include "ui/modal_layer.h"
#include "ui/round_avatar.h"

// Lets a guest choose a picture and a name, and then logs in. It lies over the login scene.
class AvatarLayer : public ui::ModalLayer, private engine::EditBoxDelegate {
 public:
  static std::unique_ptr<AvatarLayer> create() { return std::make_unique<AvatarLayer>(); }
  static std::unique_ptr<AvatarLayer> createLayer() { return create(); }
  AvatarLayer() : ModalLayer("Avatar Layer BACK") {}

  void guestAvatarPressed(int index);
  void onConfirmButtonPressed();
  void backButton();
  static void menuCloseCallback();

  // Removes spaces, and only those, from both ends.
  static std::string Trim(std::string_view text);
  static void graySprite(engine::Sprite* sprite);
  // Shows the stored name on a plate.
  void guestNameHolder();
  void continueButtonAnimation(bool on);

 private:
  void onEnter() override;
  void onBackKey() override { backButton(); }

  void editBoxEditingDidBegin(engine::EditBox&) override { updateConfirmButton(); }
  void editBoxEditingDidEnd(engine::EditBox&) override { updateConfirmButton(); }
  void editBoxTextChanged(engine::EditBox&, const std::string&) override { updateConfirmButton(); }
  void editBoxReturn(engine::EditBox&) override { updateConfirmButton(); }
  void updateConfirmButton();

  void createAvatarBackGround();
  void createAvatarHeader();
  void createPlayerImageIcon();
  void showAvatarImages();
  void createTextBox();
  void backAndConfirmButton();
  void refreshAvatarImage();
  void select(int index);
  void restoreNamePanel();

  void runAvatarLayerAnimation();
  void animatePlayersWithScaleUp(int index);
  void selectAnImageAnimation(bool on);
  void avatarNameBoxAnimation(bool attention);
  void jumpAnimation();

  engine::Node* m_pictureFrame = nullptr;
  ui::RoundAvatar* m_preview = nullptr;
  std::vector<engine::MenuItem*> m_avatars;
  engine::Node* m_namePanel = nullptr;
  engine::Node* m_nameBoxHolder = nullptr;
  engine::EditBox* m_nameBox = nullptr;
  std::unique_ptr<engine::Node> m_nameBoxOffStage;  // While a confirmed choice is checked or logged in.
  engine::MenuItem* m_confirmButton = nullptr;
  std::vector<engine::Weak<>> m_selectionMarks;
  std::optional<int> m_selected;
};
