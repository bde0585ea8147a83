/*
 * Flattens a tree of nodes into triangles in screen coordinates, ready to draw in batches.
 * record() walks the tree, and each node's clip() and draw() call back into the canvas, which uses
 * the node, transform and clip that visit() has selected and stores the result as items. fill()
 * then copies the items into a DrawList, joining neighbours that share material and clip, and
 * gives each piece a digest for isSame(). Items point to their nodes and index the canvas's own
 * vertices and clips, so they belong to the latest record() alone.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace engine {
namespace {

std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2));
}

template <class T>
std::size_t digestOf(std::span<const T> values) {
  // Hashes the raw bytes, so T must have no padding. Equal numbers with different bytes, such as 0
  // and -0, get different digests, which merely makes isSame() say no.
  return std::hash<std::string_view>()({reinterpret_cast<const char*>(values.data()), values.size_bytes()});
}

std::size_t digestOf(const DrawList::Clip& clip) {
  std::size_t digest = digestOf(std::span(&clip.bounds, 1));
  for (const std::vector<Vec2>& stencil : clip.stencils) digest = mix(digest, digestOf(std::span(stencil)));
  return digest;
}

std::size_t digestOf(const Material& material) {
  return mix(std::hash<const Texture*>()(material.texture.get()), material.additive + 2 * material.grey);
}

}  // namespace

bool DrawList::isSame(const DrawList& list, const Piece& piece, const DrawList& other, const Piece& otherPiece) {
  // The cheap tests come first. Equal digests prove nothing, so the contents are compared too, and
  // clips by value, since their indices mean something only within their own list.
  if (piece.digest != otherPiece.digest || piece.bounds != otherPiece.bounds) return false;
  const Batch& batch = list.batches[piece.batch];
  const Batch& otherBatch = other.batches[otherPiece.batch];
  return batch.material == otherBatch.material && list.clips[batch.clip] == other.clips[otherBatch.clip] &&
         std::ranges::equal(list.verticesOf(piece), other.verticesOf(otherPiece));
}

// Premultiplies the colour by its opacity; at opacity 0 all four parts are 0.
Rgba::Rgba(Color color, int opacity)
    : r(color.r * opacity / kOpaque), g(color.g * opacity / kOpaque), b(color.b * opacity / kOpaque), a(opacity) {}

void Canvas::record(const Node& root, Size screen) {
  m_screen = {{}, screen};
  m_vertices.clear();
  m_items.clear();
  // Clip 0 is the whole screen; drawQuad() relies on that.
  m_clips.assign(1, {m_screen});
  visit(root, {}, 0);

  const auto depth = [](const Item& item) { return item.node->globalZ(); };
  // A stable sort keeps the tree's order among nodes of equal depth.
  if (!std::ranges::is_sorted(m_items, {}, depth)) std::ranges::stable_sort(m_items, {}, depth);
  // Finds the frontmost item that hides all behind it and drops what comes before: if the fourth
  // of five does, the first three go. This must follow the sort, which settles what is behind.
  // `base()` points one past the item found, hence the - 1.
  const auto cover = std::find_if(m_items.rbegin(), m_items.rend(), std::mem_fn(&Item::hidesAllBehind));
  if (cover != m_items.rend()) m_items.erase(m_items.begin(), cover.base() - 1);
}

void Canvas::visit(const Node& node, const Transform& parent, std::size_t clip) {
  // Hides the children as well, whereas zero opacity, below, skips only the node's own drawing.
  if (!node.isVisible()) return;
  const Transform transform = parent * node.toParentTransform();
  const auto select = [&] {
    m_node = &node;
    m_transform = transform;
    m_clip = clip;
  };
  select();
  node.clip(*this);
  // clip() may have narrowed the clip. The node and its children use the new one, while siblings
  // keep the parent's.
  clip = m_clip;

  auto child = node.m_children.begin();
  // Relies on the children being ordered by z: those below zero are drawn behind the node, the
  // others in front.
  for (; child != node.m_children.end() && (*child)->z() < 0; ++child) visit(**child, transform, clip);
  // The children's visits have overwritten the selection.
  select();
  if (node.opacity() > 0) node.draw(*this);
  for (; child != node.m_children.end(); ++child) visit(**child, transform, clip);
}

void Canvas::fill(DrawList& list) const {
  list.vertices.clear();
  list.clips.clear();
  list.batches.clear();
  list.pieces.clear();
  // Only the first item can be such a cover, as record() drops all that lies before the last one.
  list.coversAll = !m_items.empty() && m_items.front().hidesAllBehind;
  std::size_t clipDigest = 0;
  for (const Item& item : m_items) {
    const DrawList::Clip& clip = m_clips[item.batch.clip];
    // Compares contents, so that nodes with separate but equal clips can still share a batch.
    if (list.clips.empty() || list.clips.back() != clip) {
      list.clips.push_back(clip);
      clipDigest = digestOf(clip);
    }
    const DrawList::Batch next{item.batch.material, list.clips.size() - 1, list.vertices.size()};
    // Looks at the last batch only, to keep the drawing order: materials A, A, B, A make three
    // batches.
    if (list.batches.empty() || list.batches.back().material != next.material ||
        list.batches.back().clip != next.clip) {
      list.batches.push_back(next);
    }
    DrawList::Batch& batch = list.batches.back();
    batch.count += item.batch.count;
    batch.bounds = batch.bounds.united(item.bounds);
    const auto vertices = std::span(m_vertices).subspan(item.batch.first, item.batch.count);
    // Notes the vertex count as the piece's first index, so it must come before the vertices are
    // added.
    list.pieces.push_back({list.batches.size() - 1, list.vertices.size(), vertices.size(), item.bounds,
                           mix(mix(digestOf(next.material), clipDigest), digestOf(vertices))});
    list.vertices.insert(list.vertices.end(), vertices.begin(), vertices.end());
  }
}

std::vector<Canvas::Shown> Canvas::shownNodes() const {
  std::vector<Shown> shown;
  for (const Item& item : m_items) {
    // A node's items lie side by side, so a look at the last entry is enough.
    if (shown.empty() || shown.back().node != item.node) shown.push_back({item.node, item.bounds});
    Rect& all = shown.back().bounds;
    all = boundsOf(std::array<Vec2, 4>{
        all.origin, {all.right(), all.top()}, item.bounds.origin, {item.bounds.right(), item.bounds.top()}});
  }
  return shown;
}

void Canvas::drawQuad(const Material& material, const std::array<Vertex, 4>& corners) {
  const std::size_t before = m_items.size();
  drawTriangles(material, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
  // Nothing was added, so the last item, if there is one, belongs to another call.
  if (m_items.size() == before) return;

  constexpr float kSlack = 0.01f;
  // These bounds describe the quad itself only if no clip cuts it and it is neither turned nor
  // skewed: a turned quad can have bounds as large as the screen and still leave corners bare.
  const Size covered = m_items.back().bounds.size;
  // Asks the texture last, since that may decode it.
  m_items.back().hidesAllBehind = m_clip == 0 && m_transform.b == 0 && m_transform.c == 0 && !material.additive &&
                                  corners[0].color.a == kOpaque && covered.width > m_screen.size.width - kSlack &&
                                  covered.height > m_screen.size.height - kSlack &&
                                  (!material.texture || material.texture->isOpaque());
}

void Canvas::drawRect(const Material& material, const Rect& rect, const Rect& uv, Rgba color) {
  // The lower corners take uv.top(), because v runs opposite to y.
  drawQuad(material, {Vertex{{rect.left(), rect.bottom()}, {uv.left(), uv.top()}, color},
                      Vertex{{rect.right(), rect.bottom()}, {uv.right(), uv.top()}, color},
                      Vertex{{rect.right(), rect.top()}, {uv.right(), uv.bottom()}, color},
                      Vertex{{rect.left(), rect.top()}, {uv.left(), uv.bottom()}, color}});
}

void Canvas::drawTriangles(const Material& material, std::span<const Vertex> vertices) {
  const std::size_t first = m_vertices.size();
  Bounds placed;
  for (const Vertex& vertex : vertices) {
    const Vec2 position = m_transform(vertex.position);
    placed.add(position);
    m_vertices.push_back({position, vertex.uv, vertex.color});
  }
  const Rect bounds = placed.rect().intersection(m_clips[m_clip].bounds);
  // Wholly clipped away: takes back the vertices just added and records no item.
  if (bounds.isEmpty()) return m_vertices.resize(first);
  m_items.push_back({m_node, bounds, {material, m_clip, first, vertices.size()}});
}

void Canvas::narrowClip(const Rect& bounds) {
  // Adds a changed copy, as items already recorded refer to the old clip by index. The copy keeps
  // the stencils, so nested shapes all apply.
  DrawList::Clip clip = m_clips[m_clip];
  clip.bounds = clip.bounds.intersection(bounds);
  m_clip = m_clips.size();
  m_clips.push_back(std::move(clip));
}

// Clips to the upright box around the placed rectangle, which is larger than the rectangle if the
// node is turned.
void Canvas::clipToRect(const Rect& rect) { narrowClip(m_transform.bounds(rect)); }

void Canvas::clipToShape(std::span<const Vertex> triangles, const Rect& shape) {
  // A shape wholly outside the clip that it narrows lets nothing through: its corners need not be placed. Many masked
  // pictures off the screen, such as the avatars of a long list of toasts, then cost next to nothing.
  if (!triangles.empty() && m_transform.bounds(shape).intersection(m_clips[m_clip].bounds).isEmpty()) {
    return narrowClip({});
  }
  std::vector<Vec2> stencil;
  stencil.reserve(triangles.size());
  for (const Vertex& vertex : triangles) stencil.push_back(m_transform(vertex.position));
  narrowClip(boundsOf(stencil));
  // Must follow narrowClip(), whose new clip is now the last; before it, the stencil would land on
  // a clip that others may use.
  m_clips.back().stencils.push_back(std::move(stencil));
}

}  // namespace engine
