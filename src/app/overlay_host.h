#pragma once

#include <array>
#include <memory>
#include <string>

#include "app/layer_names.h"
#include "engine/node.h"
#include "protocol/table/game_mode.h"

namespace app {

class DialogHub;

enum class Overlay { Achievements, Leaderboard, Invite, Shop, TableSelection, Settings };

// The screens that lie over a scene's content layer, one at a time. A slot empties when its layer leaves the scene.
class OverlayHost {
 public:
  explicit OverlayHost(DialogHub& dialogs) : m_dialogs(dialogs) {}

  // `source` is "invite" or "challenge".
  void showInviteLayer(const std::string& source);
  void showSettingLayer();
  // Waits for the next scene unless the main menu is running.
  void showTableSelectionScreen(SnakeLadder::GameMode mode);

  // Closes what is open and adds the layer to the running scene, if there is one.
  void presentOverlay(Overlay kind, std::unique_ptr<engine::Node> layer);
  // Null unless it is open.
  template <class T = engine::Node>
  T* overlay(Overlay kind) const {
    return dynamic_cast<T*>(m_layers[static_cast<std::size_t>(kind)].get());
  }
  // Closes the overlays, the profile card and the one-button dialog.
  void removeAllLayerPtrs(const engine::Node* keep = nullptr);
  // Forgets the leaderboard screen without closing it.
  void setNULLToLeaderBoard() { m_layers[static_cast<std::size_t>(Overlay::Leaderboard)].reset(); }

  // One of `layer_source`: where the next overlay is opened from.
  void setCurrentLayerSource(std::string source) { m_currentLayerSource = std::move(source); }
  std::string getCurrentLayerSource() const { return m_currentLayerSource; }
  // The `layer_source` name of the open overlay; empty when there is none.
  std::string openOverlayName() const;

  void saveLastOpenLayer(std::string name) { m_lastOpenLayer = std::move(name); }
  // Saves the overlay that is open, if any.
  void saveLastOpenLayer();
  void reopenLastOpenLayerBeforeLogout();

 private:
  static constexpr std::size_t kOverlayCount = 6;

  DialogHub& m_dialogs;
  std::array<engine::Weak<engine::Node>, kOverlayCount> m_layers;
  std::string m_currentLayerSource;
  std::string m_lastOpenLayer;
};

}  // namespace app
