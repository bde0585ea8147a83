/*
 * Keeps one sprite inside a circular mask and swaps it on request. The constructor shows the
 * default avatar, so there is a picture from the start, which replace and picture rely on.
 */
#include "ui/round_avatar.h"

#include "ui/mask.h"
#include "ui/style.h"

namespace ui {

using namespace engine;

RoundAvatar::RoundAvatar(int radius, float fit)
    : m_mask(add(Mask::getCircularMask(radius), {.at = {0, 0}})), m_fit(fit) {
  show(std::make_unique<Sprite>(picture::kDefaultAvatar));
}

RoundAvatar& RoundAvatar::addTo(Node& frame, int radius, float fit) {
  return frame.add(std::make_unique<RoundAvatar>(radius, fit), {.at = frame.centre()});
}

void RoundAvatar::show(const TexturePtr& texture) {
  if (texture) show(std::make_unique<Sprite>(texture));
}

// The new sprite is fitted to the square from its own size, whereas replace takes over the scale
// of the old one.
void RoundAvatar::show(std::unique_ptr<Sprite> sprite) {
  if (!sprite) return;
  m_mask.removeAllChildren();
  m_picture = &m_mask.add(std::move(sprite));
  m_picture->fitInto({m_fit, m_fit});
}

void RoundAvatar::replace(std::unique_ptr<Sprite> sprite) {
  if (!sprite) return;
  // Scale and position are copied before the children are removed, because m_picture points at one
  // of them.
  sprite->setScale(m_picture->scaleX(), m_picture->scaleY());
  sprite->setPosition(m_picture->position());
  m_mask.removeAllChildren();
  m_picture = &m_mask.add(std::move(sprite));
}

}  // namespace ui
