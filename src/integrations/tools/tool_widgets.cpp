#include "integrations/tools/tool_widgets.h"

namespace zelvo {

void alignInRow(engine::Menu& menu, float gap) {
  float rowWidth = -gap;
  for (const engine::Node* item : menu.children()) rowWidth += item->width() + gap;
  float left = -rowWidth / 2;
  for (engine::Node* item : menu.children()) {
    item->setPosition({left + item->width() / 2, 0});
    left += item->width() + gap;
  }
}

ToolOpener* ToolOpener::attach(const std::string& picture, engine::Vec2 position, Tool tool) {
  engine::Node* content = engine::director().content();
  return content ? &content->add(std::make_unique<ToolOpener>(picture, std::move(tool)), {.at = position}) : nullptr;
}

ToolOpener::ToolOpener(const std::string& picture, Tool tool) : m_tool(std::move(tool)), m_layer(*m_tool.layer) {
  add(std::make_unique<engine::MenuItem>(picture, picture, [this] { onPressed(); }));
}

void ToolOpener::onPressed() {
  setVisible(false);
  if (m_tool.layer && !parent()->childByTag(m_tool.tag)) parent()->add(std::move(m_tool.layer), {.tag = m_tool.tag});
  if (m_layer && m_layer->isOnStage()) m_tool.open();
}

}  // namespace zelvo
