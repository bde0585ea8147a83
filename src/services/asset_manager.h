#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/sprite.h"
#include "services/instance_slot.h"

// Makes sprites from the sheets loaded through it, with a fallback picture for a frame that none of them has.
class AssetManager {
 public:
  static AssetManager& getInstance();

  void loadAssets(const std::string& plist);
  std::unique_ptr<engine::Sprite> createFromSpriteSheetWithFrameName(const std::string& name) const;
  std::unique_ptr<engine::NinePatch> scale9CreateFromSpriteSheetWithFrameName(const std::string& name) const;

 private:
  friend class zelvo::InstanceSlot<AssetManager>;
  AssetManager() = default;

  engine::SpriteFrame findFrame(const std::string& name) const;

  std::set<std::string> m_frameNames;
};
