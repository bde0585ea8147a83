/*
 * Turns draw lists into OpenGL ES 2 calls. draw() clears the frame and draws a whole list;
 * redraw() repeats that for single areas under a scissor, and starts from the topmost piece that
 * hides what is under it. Both first delete the textures that have died, then go through
 * drawBatches(), which sets clip, program, texture and blending for each batch it draws. Textures
 * are uploaded when first needed, and upload() also records the opaque part by which covers()
 * judges a picture. FrameTarget keeps a frame off screen, and copy() brings it into the window.
 */
#include "engine/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// link() binds these locations in each program, so the arrays that pointAt() sets stay right when
// the program changes.
enum Attribute : GLuint { kPosition, kUv, kColor };

// Maps world coordinates to GL's range of -1 to 1: in a world 800 wide, x = 200 becomes 200 / 800
// * 2 - 1 = -0.5.
constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 uv;
  attribute vec4 color;
  uniform vec2 worldSize;
  varying vec2 texel;
  varying vec4 tint;
  void main() {
    texel = uv;
    tint = color;
    gl_Position = vec4(position / worldSize * 2.0 - 1.0, 0.0, 1.0);
  })";

// Goes in front of each fragment shader below as a separate source string; GL joins the strings.
constexpr const char* kFragmentPrelude = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 texel;
  varying vec4 tint;
)";
constexpr const char* kPlainShader = "void main() { gl_FragColor = tint; }";
constexpr const char* kTexturedShader = "void main() { gl_FragColor = texture2D(picture, texel) * tint; }";
// The weights add up to 1, so white stays white. The sum is linear, so it also holds for colours
// that are already multiplied by their alpha.
constexpr const char* kGreyShader = R"(
  void main() {
    vec4 color = texture2D(picture, texel) * tint;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
  })";

// Does not look at the compile status: a shader that fails to compile makes the link fail, which
// link() checks.
void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader; GL keeps it as long as it is attached to the program.
  glDeleteShader(shader);
}

// The run of opaque texels through the middle of the picture's middle row, grown up and down while whole rows of it
// stay opaque; in texels from the top left. A picture that is clear in its middle has none.
std::optional<Rect> opaquePartOf(const Image& image) {
  // Four bytes a texel, alpha last: in a picture 10 wide, the alpha of (2, 1) is byte (10 + 2) * 4
  // + 3 = 51.
  const auto opaque = [&](int x, int y) {
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3] == kOpaque;
  };
  const int middle = image.height / 2;
  int left = image.width / 2;
  // The size is tested first, because an empty picture has no middle texel to read.
  if (image.width == 0 || image.height == 0 || !opaque(left, middle)) return std::nullopt;
  // `right` and, further down, `bottom` are one past the last opaque column and row.
  int right = left + 1;
  while (left > 0 && opaque(left - 1, middle)) --left;
  while (right < image.width && opaque(right, middle)) ++right;
  // The columns are fixed by the middle row from here on, so the result need not be the largest
  // opaque rectangle.
  const auto wholeRow = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int top = middle;
  int bottom = middle + 1;
  while (top > 0 && wholeRow(top - 1)) --top;
  while (bottom < image.height && wholeRow(bottom)) ++bottom;
  // In a picture of 10 by 10 whose middle row 5 is opaque from column 1 to 8, and whose rows 3 to
  // 6 are opaque across those columns, this gives the origin (1, 3) and the size 8 by 4.
  return Rect{{static_cast<float>(left), static_cast<float>(top)},
              {static_cast<float>(right - left), static_cast<float>(bottom - top)}};
}

// GL reads the caller's memory when it draws, not here, so the vertices must stay where they are
// until then. Colour bytes are normalised, so 255 reaches the shader as 1.
void pointAt(const Vertex* vertices) {
  glEnableVertexAttribArray(kUv);
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->uv);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
}

// For stencil shapes, which have positions only. The other two arrays go off, or GL would go on
// reading them from the vertices set earlier, perhaps past their end.
void pointAt(const Vec2* positions) {
  glDisableVertexAttribArray(kUv);
  glDisableVertexAttribArray(kColor);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), positions);
}

}  // namespace

Renderer::Renderer() : m_plain(link(kPlainShader)), m_textured(link(kTexturedShader)) {
  glDisable(GL_DITHER);
  // Stays on, since both forms of pointAt() supply positions; they switch the other two arrays.
  glEnableVertexAttribArray(kPosition);
}

Renderer::Program Renderer::link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentSource});
  // Locations take effect at the next link, so they are bound before it.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver refuses the shaders");
  return {program, glGetUniformLocation(program, "worldSize")};
}

const Renderer::Program& Renderer::grey() {
  if (!m_grey) m_grey = link(kGreyShader);
  return *m_grey;
}

// Uniforms belong to their program, so the world's size is set again with each change of program.
void Renderer::use(const Program& program, Size world) const {
  glUseProgram(program.name);
  glUniform2f(program.worldSize, world.width, world.height);
}

// Returns the texture's GL name. The first call takes the pixels and creates the GL texture; later
// calls find the name kept in the texture.
unsigned Renderer::upload(Texture& texture) {
  if (texture.m_uploaded) return *texture.m_uploaded;
  const Image image = texture.takePixels();

  GLuint name = 0;
  glGenTextures(1, &name);
  // Measured now, while the pixels are at hand; covers() looks the result up by name.
  if (const std::optional<Rect> part = opaquePartOf(image)) m_opaqueParts[name] = *part;
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // The default filter expects mipmaps, and without them the texture would count as incomplete.
  // Clamping is what OpenGL ES 2 demands of sizes that are not powers of two.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  // Puts the name on the unused list when the last owner lets go. It makes no GL call, so a
  // texture may die when no context is current, and it shares the list, so the list outlives the
  // renderer if need be.
  struct Lease {
    ~Lease() { unused->push_back(name); }
    unsigned name;
    std::shared_ptr<std::vector<unsigned>> unused;
  };
  const auto lease = std::make_shared<Lease>();
  lease->name = name;
  lease->unused = m_unused;
  // Points at the name but owns the whole lease, so dropping this pointer runs the lease's
  // destructor.
  texture.m_uploaded = {lease, &lease->name};
  return name;
}

// Rounds outward, so that a pixel touched only in part counts too. With a world 100 wide and a
// viewport 150 wide that starts at 10, the area from x = 1 to 3 becomes 11.5 to 14.5 and so the
// pixels 11 to 15.
Rect Renderer::toPixels(const Rect& area, Size world, const Rect& viewport) {
  const Transform toViewport{
      .a = viewport.size.width / world.width, .d = viewport.size.height / world.height, .offset = viewport.origin};
  const Rect box = toViewport.bounds(area);
  const Vec2 low{std::floor(box.left()), std::floor(box.bottom())};
  const Vec2 high{std::ceil(box.right()), std::ceil(box.top())};
  return Rect{low, {high.x - low.x, high.y - low.y}}.intersection(viewport);
}

// Takes the viewport's origin off before it scales. The pixels 11 to 15 of the example in
// toPixels() give about 0.67 to 3.33, a little more than the area they came from.
Rect Renderer::toWorld(const Rect& pixels, Size world, const Rect& viewport) {
  const Transform fromViewport{
      .a = world.width / viewport.size.width, .d = world.height / viewport.size.height, .offset = {}};
  return fromViewport.bounds({pixels.origin - viewport.origin, pixels.size});
}

namespace {

void scissor(const Rect& pixels) {
  glScissor(static_cast<GLint>(pixels.left()), static_cast<GLint>(pixels.bottom()),
            static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

}  // namespace

// Sets the scissor and, for a clip with shapes, the stencil. Edges go to the nearest pixel and not
// outward, so clips with a common edge meet without overlapping: 10.4 becomes 10 and 10.6 becomes
// 11.
void Renderer::applyClip(const DrawList::Clip& clip, Size world, const Rect& viewport, const Rect& limit) const {
  const Transform toViewport{
      .a = viewport.size.width / world.width, .d = viewport.size.height / world.height, .offset = viewport.origin};
  const Rect box = toViewport.bounds(clip.bounds);
  const auto left = static_cast<GLint>(std::lround(box.left()));
  const auto bottom = static_cast<GLint>(std::lround(box.bottom()));
  const Rect rounded{Vec2{left, bottom}, Size{std::lround(box.right()) - left, std::lround(box.top()) - bottom}};
  scissor(rounded.intersection(limit));
  if (clip.stencils.empty()) return glDisable(GL_STENCIL_TEST);

  // A pixel's stencil value counts the shapes that it lies in.
  glEnable(GL_STENCIL_TEST);
  // A clear obeys the scissor, so this sets the count to 0 just inside the clip's box. The scissor
  // therefore has to be set first.
  glClear(GL_STENCIL_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  use(m_plain, world);
  GLint inside = 0;
  for (const std::vector<Vec2>& stencil : clip.stencils) {
    // Shape n raises the count only where it is still n, that is, inside all the shapes before it.
    // Triangles of one shape that overlap count once, because the first has already raised the
    // pixel past n. With two shapes, only their common part reaches 2.
    glStencilFunc(GL_EQUAL, inside++, 0xFF);
    pointAt(stencil.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(stencil.size()));
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // From here on drawing tests the count but leaves it as it is, so later batches with the same
  // clip can rely on it.
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilFunc(GL_EQUAL, inside, 0xFF);
}

void Renderer::deleteUnused() {
  // GL may give a deleted name to a new texture, which would inherit this rectangle if it had no
  // opaque part of its own.
  for (const unsigned name : *m_unused) m_opaqueParts.erase(name);
  glDeleteTextures(static_cast<GLsizei>(m_unused->size()), m_unused->data());
  m_unused->clear();
}

namespace {

// Whether `inner` lies within `outer`, edges included.
bool holds(const Rect& outer, const Rect& inner) {
  return outer.left() <= inner.left() && inner.right() <= outer.right() && outer.bottom() <= inner.bottom() &&
         inner.top() <= outer.top();
}

// Whether the two overlap or touch.
bool meets(const Rect& one, const Rect& other) {
  return one.left() <= other.right() && other.left() <= one.right() && one.bottom() <= other.top() &&
         other.bottom() <= one.top();
}

// The runs of a batch's vertices that may draw inside `reach`: the pieces that reach into it, and of a piece with
// many triangles only the triangles that do. What is left out has no pixel there, so the pixels are the same.
class Runs {
 public:
  explicit Runs(const Rect& reach) : m_reach(reach) {}

  void clear() { m_runs.clear(); }
  bool empty() const { return m_runs.empty(); }
  auto begin() const { return m_runs.begin(); }
  auto end() const { return m_runs.end(); }

  void add(const DrawList& list, const DrawList::Piece& piece) {
    if (!meets(piece.bounds, m_reach)) return;
    // Below this, testing each triangle costs more than drawing it.
    constexpr std::size_t kFewVertices = 12;
    // Taken whole, even if some of its triangles lie outside.
    if (piece.count <= kFewVertices) return take(piece.first, piece.count);
    const auto vertices = list.verticesOf(piece);
    for (std::size_t first = 0; first + 3 <= vertices.size(); first += 3) {
      if (meets(boundsOf(vertices.subspan(first, 3), &Vertex::position), m_reach)) take(piece.first + first, 3);
    }
  }

 private:
  // Joins runs that follow on each other, also across pieces, to save draw calls: 6 vertices from
  // 0 and then 3 from 6 become 9 from 0.
  void take(std::size_t first, std::size_t count) {
    if (!m_runs.empty() && m_runs.back().first + m_runs.back().second == first) {
      m_runs.back().second += count;
    } else {
      m_runs.emplace_back(first, count);
    }
  }

  Rect m_reach;
  std::vector<std::pair<std::size_t, std::size_t>> m_runs;  // first vertex, count
};

}  // namespace

// A piece covers an area when it is one upright picture or plain quad, drawn over what is under it, whose pixels there
// are all opaque: each sample there, with its neighbours in the linear filter, falls on opaque texels.
bool Renderer::covers(const DrawList& list, const DrawList::Piece& piece, const Rect& area) {
  // In doubt the answer is false, which costs drawing time but changes no pixel; a wrong true
  // would leave out something visible.
  const DrawList::Batch& batch = list.batches[piece.batch];
  const DrawList::Clip& clip = list.clips[batch.clip];
  if (piece.count != 6 || batch.material.additive || !clip.stencils.empty()) return false;
  if (!holds(clip.bounds, area) || !holds(piece.bounds, area)) return false;
  // Expects two triangles in the order low, across, high, low, high, up. A quad in another order
  // is not taken for a cover.
  const auto vertices = list.verticesOf(piece);
  const Vertex& low = vertices[0];
  const Vertex& across = vertices[1];
  const Vertex& high = vertices[2];
  const Vertex& up = vertices[5];
  const bool upright = low.position.y == across.position.y && high.position.y == up.position.y &&
                       low.position.x == up.position.x && across.position.x == high.position.x && vertices[3] == low &&
                       vertices[4] == high && low.uv.y == across.uv.y && high.uv.y == up.uv.y && low.uv.x == up.uv.x &&
                       across.uv.x == high.uv.x;
  // A quad without width or height would make texelX() or texelY() divide by zero.
  if (!upright || low.position.x == high.position.x || low.position.y == high.position.y) return false;
  if (!std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a == kOpaque; })) return false;
  if (!batch.material.texture) return true;

  // The picture may not have been drawn yet, and its opaque part is known only after the upload.
  const auto part = m_opaqueParts.find(upload(*batch.material.texture));
  if (part == m_opaqueParts.end()) return false;
  const Size texels = batch.material.texture->size();
  // Follows the quad's own mapping: if it runs from x = 100 to 200 with u from 0 to 1 over 50
  // texels, x = 120 falls on texel 10.
  const auto texelX = [&](float x) {
    return (low.uv.x + (x - low.position.x) / (high.position.x - low.position.x) * (high.uv.x - low.uv.x)) *
           texels.width;
  };
  const auto texelY = [&](float y) {
    return (low.uv.y + (y - low.position.y) / (high.position.y - low.position.y) * (high.uv.y - low.uv.y)) *
           texels.height;
  };
  // A picture may run against the world's axes, so the ends are sorted. The braces matter: this
  // form of std::minmax returns copies, while the form with two arguments would return references
  // to temporaries that are gone.
  const auto [left, right] = std::minmax({texelX(area.left()), texelX(area.right())});
  const auto [bottom, top] = std::minmax({texelY(area.bottom()), texelY(area.top())});
  // A linear sample reaches half a texel each way; one texel leaves room for rounding.
  constexpr float kReach = 1;
  const Rect& opaque = part->second;
  // An opaque part from 0 to 50 covers only what falls between 1 and 49, so even a fully opaque
  // picture does not cover an area that reaches its edge.
  return left >= opaque.left() + kReach && right <= opaque.right() - kReach && bottom >= opaque.bottom() + kReach &&
         top <= opaque.top() - kReach;
}

std::optional<std::size_t> Renderer::coverOf(const DrawList& list, Size world, const Rect& viewport,
                                             const Rect& limit) {
  const Rect area = toWorld(limit, world, viewport);
  // Goes from the top down, so the first hit is the piece that hides the most.
  for (std::size_t index = list.pieces.size(); index-- > 0;) {
    if (covers(list, list.pieces[index], area)) return index;
  }
  return std::nullopt;
}

void Renderer::drawBatches(const DrawList& list, Size world, const Rect& viewport, const Rect& limit,
                           std::size_t firstPiece) {
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // The limit a pixel wider on each side, so that rounding never leaves out a triangle.
  const Rect widened{limit.origin - Vec2{1, 1}, {limit.size.width + 2, limit.size.height + 2}};
  Runs runs(toWorld(widened, world, viewport));
  // Empty until a batch is drawn, so the first one always sets its clip and the vertex arrays.
  std::optional<std::size_t> clip;
  auto piece = list.pieces.begin();
  for (std::size_t index = 0; index < list.batches.size(); ++index) {
    const DrawList::Batch& batch = list.batches[index];
    runs.clear();
    const bool reaches = !toPixels(batch.bounds, world, viewport).intersection(limit).isEmpty();
    // Pieces are in the order of their batches. The loop runs even for a batch out of reach,
    // because the iterator has to get past its pieces before the next batch.
    for (; piece != list.pieces.end() && piece->batch == index; ++piece) {
      if (reaches && piece - list.pieces.begin() >= static_cast<std::ptrdiff_t>(firstPiece)) runs.add(list, *piece);
    }
    if (runs.empty()) continue;
    // Batches that are skipped never get here, so `clip` is the one that GL has now.
    if (std::exchange(clip, batch.clip) != batch.clip) {
      applyClip(list.clips[batch.clip], world, viewport, limit);
      // applyClip() may have left the arrays pointing at a stencil shape.
      pointAt(list.vertices.data());
    }
    const Material& material = batch.material;
    use(!material.texture ? m_plain : material.grey ? grey() : m_textured, world);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, upload(*material.texture));
    // The source colour is added in full, so it must already be multiplied by its alpha. An
    // additive batch keeps all of what is under it.
    glBlendFunc(GL_ONE, material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    for (const auto& [first, count] : runs) {
      glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
    }
  }
  glDisable(GL_STENCIL_TEST);
}

void Renderer::draw(const DrawList& list, Size world, const Rect& viewport) {
  deleteUnused();
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  // A clear ignores the viewport but obeys the scissor, which drawBatches() leaves on. With it
  // off, the borders around the viewport turn black too.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  drawBatches(list, world, viewport, viewport);
}

void Renderer::redraw(const DrawList& list, Size world, const Rect& viewport, std::span<const Rect> areas) {
  deleteUnused();
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  glClearColor(0, 0, 0, 1);
  for (const Rect& area : areas) {
    const Rect pixels = toPixels(area, world, viewport);
    if (pixels.isEmpty()) continue;
    glEnable(GL_SCISSOR_TEST);
    scissor(pixels);
    const std::optional<std::size_t> cover = coverOf(list, world, viewport, pixels);
    // Under a cover, or in a list that covers everything, old pixels are drawn over anyway.
    // Otherwise they have to go, or translucent pieces would blend with the last frame.
    if (!cover && !list.coversAll) glClear(GL_COLOR_BUFFER_BIT);
    drawBatches(list, world, viewport, pixels, cover.value_or(0));
  }
}

void Renderer::copy(const FrameTarget& target, const Rect& viewport, Size world, std::span<const Rect> areas) {
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  // The target's pixels replace those of the window; blending would mix the two.
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  const Rect whole{{}, world};
  // Draws the whole quad each time and leaves it to the scissor to cut out the area, so the texels
  // line up whichever area it is. Here v = 0 is the bottom, as GL stores what it has drawn from
  // the bottom row up.
  const auto copyArea = [&](const Rect& area) {
    glEnable(GL_SCISSOR_TEST);
    scissor(toPixels(area, world, viewport));
    // The target is as large as the viewport, so each pixel takes its texel exactly.
    const Vertex corners[] = {{{0, 0}, {0, 0}, {}},
                              {{world.width, 0}, {1, 0}, {}},
                              {{world.width, world.height}, {1, 1}, {}},
                              {{0, 0}, {0, 0}, {}},
                              {{world.width, world.height}, {1, 1}, {}},
                              {{0, world.height}, {0, 1}, {}}};
    use(m_textured, world);
    glBindTexture(GL_TEXTURE_2D, target.m_texture);
    pointAt(corners);
    glDrawArrays(GL_TRIANGLES, 0, 6);
  };
  if (areas.empty()) {
    copyArea(whole);
  } else {
    for (const Rect& area : areas) copyArea(area);
  }
  glEnable(GL_BLEND);
}

FrameTarget::FrameTarget(Size pixels) : m_size(pixels) {
  const auto width = static_cast<GLsizei>(pixels.width);
  const auto height = static_cast<GLsizei>(pixels.height);
  glGenTextures(1, &m_texture);
  glBindTexture(GL_TEXTURE_2D, m_texture);
  // Reserves the storage without filling it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &m_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glGenFramebuffers(1, &m_framebuffer);
  // Attachments go to the framebuffer that is bound, so this comes before them.
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  // Comes before the throw, so that drawing goes to the window again even after a failure.
  unbind();
  if (!complete) {
    // The destructor does not run for an object whose constructor throws.
    release();
    throw std::runtime_error("the graphics driver cannot keep a frame");
  }
}

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
  glDeleteFramebuffers(1, &m_framebuffer);
  glDeleteRenderbuffers(1, &m_stencil);
  glDeleteTextures(1, &m_texture);
}

void FrameTarget::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer); }

void FrameTarget::unbind() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }

// Reads from the framebuffer that is bound. A row is a multiple of four bytes, which is GL's
// default row alignment, so no padding gets in between.
Image Renderer::readPixels(const Rect& viewport) {
  Image image{static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height)};
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(image.width) * 4;
  image.pixels.resize(row * image.height);
  glReadPixels(viewport.left(), viewport.bottom(), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // GL gives the bottom row first.
  for (int y = 0; y < image.height / 2; ++y) {
    // Swaps each row of one half with its mirror row: of 5 rows, 0 goes with 4 and 1 with 3, and
    // row 2 stays.
    const auto upper = image.pixels.begin() + y * row;
    std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
  }
  return image;
}

}  // namespace engine
