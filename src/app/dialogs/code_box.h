#pragma once

#include "engine/edit_box.h"

namespace app::dialogs {

// The box in which the player enters a friend's invite code.
class CodeBox : public engine::EditBox, private engine::EditBoxDelegate {
 public:
  // With its prompt above it.
  static CodeBox& addTo(engine::Node& panel);

  CodeBox();

  // Sends the code and empties the box, or tells the player what is missing.
  void redeem();

 private:
  void editBoxEditingDidBegin(EditBox&) override { setPlaceholder(""); }
  void editBoxReturn(EditBox&) override;
};

}  // namespace app::dialogs
