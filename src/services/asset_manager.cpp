/*
 * Records the frame names of the sheets given to loadAssets and makes sprites and nine-patches
 * from those frames, with a fallback picture for other names.
 */
#include "services/asset_manager.h"

#include "engine/property_list.h"
#include "services/instance_slot.h"

namespace {

constexpr const char* kFallbackPicture = "board_9patch.png";

}  // namespace

AssetManager& AssetManager::getInstance() { return zelvo::InstanceSlot<AssetManager>::get(); }

void AssetManager::loadAssets(const std::string& plist) {
  engine::frame_cache::addSheet(plist);
  const auto sheet = engine::PropertyList::load(plist);
  if (!sheet) return;
  for (const auto& [name, description] : (*sheet)["frames"].entries()) m_frameNames.insert(name);
}

// A name that loadAssets has not recorded gives an empty frame even if the engine's cache holds it
// from elsewhere; both makers test for that.
engine::SpriteFrame AssetManager::findFrame(const std::string& name) const {
  return m_frameNames.contains(name) ? engine::frame_cache::find(name) : engine::SpriteFrame();
}

std::unique_ptr<engine::Sprite> AssetManager::createFromSpriteSheetWithFrameName(const std::string& name) const {
  const engine::SpriteFrame frame = findFrame(name);
  return std::make_unique<engine::Sprite>(frame ? frame : engine::SpriteFrame::load(kFallbackPicture));
}

std::unique_ptr<engine::NinePatch> AssetManager::scale9CreateFromSpriteSheetWithFrameName(
    const std::string& name) const {
  const engine::SpriteFrame frame = findFrame(name);
  // The fallback is taken from the frame cache here, whereas the plain sprite loads it as a
  // picture of its own.
  return std::make_unique<engine::NinePatch>(frame ? frame : engine::frame_cache::find(kFallbackPicture));
}
