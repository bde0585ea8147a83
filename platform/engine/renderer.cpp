#include "engine/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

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

constexpr const char* kFragmentPrelude = R"(
  precision highp float;
  uniform sampler2D picture;
  varying vec2 texel;
  varying vec4 tint;
)";
constexpr const char* kPlainShader = "void main() { gl_FragColor = tint; }";
constexpr const char* kTexturedShader = "void main() { gl_FragColor = texture2D(picture, texel) * tint; }";
constexpr const char* kGreyShader = R"(
  void main() {
    vec4 color = texture2D(picture, texel) * tint;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
  })";

void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

void pointAt(const Vertex* vertices) {
  glEnableVertexAttribArray(kUv);
  glEnableVertexAttribArray(kColor);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->position);
  glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices->uv);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices->color);
}

void pointAt(const Vec2* positions) {
  glDisableVertexAttribArray(kUv);
  glDisableVertexAttribArray(kColor);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), positions);
}

}  // namespace

Renderer::Renderer() : m_plain(link(kPlainShader)), m_textured(link(kTexturedShader)) {
  glDisable(GL_DITHER);
  glEnableVertexAttribArray(kPosition);
}

Renderer::Program Renderer::link(const char* fragmentSource) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentSource});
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

void Renderer::use(const Program& program, Size world) const {
  glUseProgram(program.name);
  glUniform2f(program.worldSize, world.width, world.height);
}

unsigned Renderer::upload(Texture& texture) {
  if (texture.m_uploaded) return *texture.m_uploaded;
  const Image image = texture.takePixels();

  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

  struct Lease {
    ~Lease() { unused->push_back(name); }
    unsigned name;
    std::shared_ptr<std::vector<unsigned>> unused;
  };
  const auto lease = std::make_shared<Lease>();
  lease->name = name;
  lease->unused = m_unused;
  texture.m_uploaded = {lease, &lease->name};
  return name;
}

Rect Renderer::toPixels(const Rect& area, Size world, const Rect& viewport) {
  const Transform toViewport{
      .a = viewport.size.width / world.width, .d = viewport.size.height / world.height, .offset = viewport.origin};
  const Rect box = toViewport.bounds(area);
  const Vec2 low{std::floor(box.left()), std::floor(box.bottom())};
  const Vec2 high{std::ceil(box.right()), std::ceil(box.top())};
  return Rect{low, {high.x - low.x, high.y - low.y}}.intersection(viewport);
}

namespace {

void scissor(const Rect& pixels) {
  glScissor(static_cast<GLint>(pixels.left()), static_cast<GLint>(pixels.bottom()),
            static_cast<GLsizei>(pixels.size.width), static_cast<GLsizei>(pixels.size.height));
}

}  // namespace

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
  glClear(GL_STENCIL_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
  use(m_plain, world);
  GLint inside = 0;
  for (const std::vector<Vec2>& stencil : clip.stencils) {
    glStencilFunc(GL_EQUAL, inside++, 0xFF);
    pointAt(stencil.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(stencil.size()));
  }
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glStencilFunc(GL_EQUAL, inside, 0xFF);
}

void Renderer::deleteUnused() {
  glDeleteTextures(static_cast<GLsizei>(m_unused->size()), m_unused->data());
  m_unused->clear();
}

void Renderer::drawBatches(const DrawList& list, Size world, const Rect& viewport, const Rect& limit) {
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  std::optional<std::size_t> clip;
  for (const DrawList::Batch& batch : list.batches) {
    if (toPixels(batch.bounds, world, viewport).intersection(limit).isEmpty()) continue;
    if (std::exchange(clip, batch.clip) != batch.clip) {
      applyClip(list.clips[batch.clip], world, viewport, limit);
      pointAt(list.vertices.data());
    }
    const Material& material = batch.material;
    use(!material.texture ? m_plain : material.grey ? grey() : m_textured, world);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, upload(*material.texture));
    glBlendFunc(GL_ONE, material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
  glDisable(GL_STENCIL_TEST);
}

void Renderer::draw(const DrawList& list, Size world, const Rect& viewport) {
  deleteUnused();
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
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
    if (!list.coversAll) glClear(GL_COLOR_BUFFER_BIT);
    drawBatches(list, world, viewport, pixels);
  }
}

void Renderer::copy(const FrameTarget& target, const Rect& viewport, Size world, std::span<const Rect> areas) {
  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);
  const Rect whole{{}, world};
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
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &m_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
  glGenFramebuffers(1, &m_framebuffer);
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  unbind();
  if (!complete) {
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

Image Renderer::readPixels(const Rect& viewport) {
  Image image{static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height)};
  const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(image.width) * 4;
  image.pixels.resize(row * image.height);
  glReadPixels(viewport.left(), viewport.bottom(), image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // GL gives the bottom row first.
  for (int y = 0; y < image.height / 2; ++y) {
    const auto upper = image.pixels.begin() + y * row;
    std::swap_ranges(upper, upper + row, image.pixels.end() - (y + 1) * row);
  }
  return image;
}

}  // namespace engine
