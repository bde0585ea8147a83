/*
 * Puts one screen at a time over the running scene's content. The content node owns the layer,
 * while m_layers holds a weak pointer per Overlay value, so slots, kOverlays rows and enum values
 * share one index. Each show method builds its layer and hands it to presentOverlay, which closes
 * what is open before adding the new one.
 */
#include "app/overlay_host.h"

#include "app/dialog_hub.h"
#include "app/dialogs/pop_up_dialog.h"
#include "app/scene_events.h"
#include "engine/director.h"
#include "screens/invite_layer.h"
#include "screens/main_menu_scene.h"
#include "screens/setting_layer.h"
#include "screens/table_selection_layer.h"

namespace app {
namespace {

// Rows are found by casting an Overlay to an index: Overlay::Invite is 2, so it takes the third
// row. The static_assert in presentOverlay catches a missing row, not two swapped ones.
struct OverlayTraits {
  int tag;
  int z;
  const char* name;
};

// In the order of Overlay.
constexpr OverlayTraits kOverlays[] = {
    {tag::kAchievements, 10, layer_source::kAchievements},
    {tag::kLeaderboard, 1, layer_source::kLeaderboard},
    {tag::kInvite, 1, layer_source::kInvite},
    {tag::kShop, 5, layer_source::kShop},
    {tag::kTableSelection, 1, layer_source::kTableSelection},
    {tag::kSettings, 1, layer_source::kSettings},
};

constexpr Overlay kClosingOrder[] = {Overlay::Achievements, Overlay::Leaderboard, Overlay::Settings,
                                     Overlay::Invite,       Overlay::Shop,        Overlay::TableSelection};

}  // namespace

void OverlayHost::showInviteLayer(const std::string& source) {
  m_dialogs.removeMessageDialog();
  auto layer = InviteLayer::createLayer();
  layer->setSource(source);
  presentOverlay(Overlay::Invite, std::move(layer));
}

void OverlayHost::showSettingLayer() {
  m_dialogs.removeMessageDialog();
  presentOverlay(Overlay::Settings, SettingLayer::createLayer());
}

void OverlayHost::showTableSelectionScreen(SnakeLadder::GameMode mode) {
  m_dialogs.removeMessageDialog();
  const auto show = [this, mode] { presentOverlay(Overlay::TableSelection, TableSelectionLayer::createLayer(mode)); };
  // The waiting copy holds `this`, so the host must outlive the wait. If the next scene is not the
  // main menu, the request is dropped.
  engine::director().content<MainMenuScene>() ? show() : onceOnMainMenu(show);
}

void OverlayHost::presentOverlay(Overlay kind, std::unique_ptr<engine::Node> layer) {
  static_assert(std::size(kOverlays) == kOverlayCount);
  engine::Node* content = engine::director().content();
  // Without a content node the new layer is destroyed here and whatever was open stays open.
  if (!content) return;
  removeAllLayerPtrs();

  const auto index = static_cast<std::size_t>(kind);
  m_layers[index] = *layer;  // Before it enters, since its own hook may ask for it or close it.
  content->add(std::move(layer), {.z = kOverlays[index].z, .tag = kOverlays[index].tag});
}

void OverlayHost::removeAllLayerPtrs(const engine::Node* keep) {
  static_assert(std::size(kClosingOrder) == kOverlayCount);
  for (const Overlay kind : kClosingOrder) {
    const engine::Weak<engine::Node>& layer = m_layers[static_cast<std::size_t>(kind)];
    // With no `keep`, empty slots compare equal to null and are skipped.
    if (layer.get() != keep) layer.remove();
  }
  if (m_dialogs.profileDialog() != keep) m_dialogs.removeInfoDialog();
  m_dialogs.removePopupOneBtn();
}

std::string OverlayHost::openOverlayName() const {
  for (std::size_t index = 0; index < kOverlayCount; ++index) {
    if (m_layers[index]) return kOverlays[index].name;
  }
  return {};
}

void OverlayHost::saveLastOpenLayer() {
  // With nothing open, the name saved earlier stays.
  if (std::string name = openOverlayName(); !name.empty()) m_lastOpenLayer = std::move(name);
}

void OverlayHost::reopenLastOpenLayerBeforeLogout() {
  if (m_lastOpenLayer == layer_source::kInvite) showInviteLayer("invite");
}

}  // namespace app
