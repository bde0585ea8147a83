/*
 * Reads a spine animation from a text file and draws the current pose as a textured ribbon over
 * its own shadow. The constructor sets the skin only after every pose has been read, so a loaded
 * sprite has complete poses. setFrame() merely stores a number; draw() compares it and the tint
 * with the cached shape and calls reshape() when either differs.
 */
#include "engine/model_sprite.h"

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <sstream>

#include "engine/actions.h"
#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/system_log.h"

namespace engine {

ModelSprite::ModelSprite(const std::string& file) : m_file(file) {
  const auto bytes = files::read(file);
  if (!bytes) return;

  std::istringstream input(*bytes);
  std::string signature;
  std::string skin;
  std::size_t frames = 0;
  std::size_t joints = 0;
  std::getline(input, signature);
  input >> std::quoted(skin) >> m_width >> frames >> joints;
  // A joint count below the file's byte count bounds the size of each pose, and at least two
  // joints keep reshape() from dividing by zero. The frame count needs no bound, since the loop
  // ends when the input runs out.
  const bool plausible = signature == "lorba-model 1" && frames > 0 && joints > 1 && joints < bytes->size();
  while (plausible && input && m_poses.size() < frames) {
    for (Vec2& joint : m_poses.emplace_back(joints)) input >> joint.x >> joint.y;
  }
  if (plausible && input) {
    m_skin = Texture::load(std::filesystem::path(file).parent_path() / skin);
  } else {
    systemLog(LogPriority::kError, "engine", "Cannot read the model " + file);
  }
}

// The pose changes when the next frame is due, so a model costs a redraw only at the rate of its own frames.
Action ModelSprite::playFrames(int first, int last, float framesPerSecond) {
  // Going from frame 10 to 20, t = 0.3 must give 13; without the slack a product of 2.99999 would
  // floor to 12.
  constexpr float kRoundingSlack = 1e-4f;
  return actions::tween(Seconds((last - first) / framesPerSecond), [=](Node& node) {
    return [=, &model = dynamic_cast<ModelSprite&>(node)](float t) {
      model.setFrame(first + std::floor((last - first) * t + kRoundingSlack));
    };
  });
}

void ModelSprite::draw(Canvas& canvas) const {
  if (!isLoaded()) return;
  const Rgba tint(color(), opacity());
  const Shape& shape = m_shape && m_shape->frame == m_frame && m_shape->tint == tint ? *m_shape : reshape(tint);
  canvas.drawTriangles({m_skin}, shape.shadow);
  canvas.drawTriangles({m_skin}, shape.body);
}

const ModelSprite::Shape& ModelSprite::reshape(const Rgba& tint) const {
  // Frame 2.25 becomes 1.25, a quarter of the way from m_poses[1] to m_poses[2]. The clamp keeps
  // both indices in range.
  const float frame = std::clamp<float>(m_frame - 1, 0, m_poses.size() - 1);
  const auto& before = m_poses[static_cast<std::size_t>(frame)];
  const auto& after = m_poses[static_cast<std::size_t>(std::ceil(frame))];
  const std::size_t last = before.size() - 1;
  const auto joint = [&](std::size_t i) { return before[i] + (after[i] - before[i]) * (frame - std::floor(frame)); };

  // The vectors are kept from pose to pose.
  Shape& shape = m_shape ? *m_shape : m_shape.emplace(Shape{});
  shape.frame = m_frame;
  shape.tint = tint;
  std::vector<Vertex>& body = shape.body;
  body.clear();
  body.reserve(last * 6);
  std::array<Vertex, 2> previous;
  for (std::size_t i = 0; i <= last; ++i) {
    const Vec2 along = joint(std::min(i + 1, last)) - joint(i > 0 ? i - 1 : 0);
    // With width 10 and along = (4, 0), side is (0, 5). The lower limit on the length avoids a
    // division by zero where the neighbouring joints coincide.
    const Vec2 side = Vec2{-along.y, along.x} * (m_width / 2 / std::max(along.length(), 1e-6f));
    const float u = static_cast<float>(i) / last;
    const std::array rib{Vertex{joint(i) + side, {u, 0}, tint}, Vertex{joint(i) - side, {u, 1}, tint}};
    if (i > 0) body.insert(body.end(), {previous[0], previous[1], rib[1], previous[0], rib[1], rib[0]});
    previous = rib;
  }

  // Its shadow lifts the body off the board.
  shape.shadow = body;
  for (Vertex& vertex : shape.shadow) {
    vertex.position += Vec2{0.08, -0.1} * m_width;
    // The tint holds the opacity too, so a change of opacity also rebuilds the shadow.
    vertex.color = {color::kBlack, opacity() / 3};
  }
  return shape;
}

}  // namespace engine
