#pragma once

#include "engine/label.h"

namespace engine {

class EditBox;

class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;
  virtual void editBoxEditingDidBegin(EditBox&) {}
  virtual void editBoxTextChanged(EditBox&, const std::string& /*text*/) {}
  virtual void editBoxEditingDidEnd(EditBox&) {}
  // Follows every end of editing, whether by the return key or by a touch elsewhere.
  virtual void editBoxReturn(EditBox&) {}
};

// A single line of text that the player edits after tapping it. Centred on its position.
class EditBox : public Node {
 public:
  // The background is a nine-patch picture.
  EditBox(Size size, const std::string& background);

  const std::string& text() const { return m_text; }
  // Tells the delegate nothing.
  void setText(const std::string& text);
  void setFont(const std::string& font, float size, Color color);
  void setPlaceholder(const std::string& text);
  void setPlaceholderFont(const std::string& font, float size, Color color);
  // In characters.
  void setMaxLength(std::size_t length) { m_maxLength = length; }
  // The delegate must outlive the box; as a rule it is an ancestor.
  void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

 protected:
  void onExit() override;

 private:
  friend class InputDispatcher;

  void beginEditing();
  void endEditing();
  void insert(std::string_view typed);
  void eraseLast();
  void edit(const std::u32string& characters);
  void refresh();

  Node& m_window;
  Label& m_label;
  Label& m_placeholder;
  Node& m_caret;
  std::string m_text;
  std::size_t m_maxLength = 256;
  EditBoxDelegate* m_delegate = nullptr;
};

}  // namespace engine
