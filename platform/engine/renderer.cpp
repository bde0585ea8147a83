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

void premultiply(Image& image) {
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    const unsigned alpha = image.pixels[i + 3];
    for (std::size_t channel = 0; channel < 3 && alpha != kOpaque; ++channel) {
      image.pixels[i + channel] = (image.pixels[i + channel] * alpha + 127) / kOpaque;
    }
  }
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

Renderer::Renderer() : m_plain(link(kPlainShader)), m_textured(link(kTexturedShader)), m_grey(link(kGreyShader)) {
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

void Renderer::use(const Program& program, Size world) const {
  glUseProgram(program.name);
  glUniform2f(program.worldSize, world.width, world.height);
}

unsigned Renderer::upload(Texture& texture) {
  if (texture.m_uploaded) return *texture.m_uploaded;
  Image image = std::exchange(texture.m_takePixels, {})().value_or(Image{1, 1, {0, 0, 0, 0}});
  premultiply(image);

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

void Renderer::applyClip(const DrawList::Clip& clip, Size world, const Rect& viewport) const {
  const Transform toPixels{
      .a = viewport.size.width / world.width, .d = viewport.size.height / world.height, .offset = viewport.origin};
  const Rect box = toPixels.bounds(clip.bounds);
  const auto left = static_cast<GLint>(std::lround(box.left()));
  const auto bottom = static_cast<GLint>(std::lround(box.bottom()));
  glScissor(left, bottom, std::lround(box.right()) - left, std::lround(box.top()) - bottom);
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

void Renderer::draw(const DrawList& list, Size world, const Rect& viewport) {
  glDeleteTextures(static_cast<GLsizei>(m_unused->size()), m_unused->data());
  m_unused->clear();

  glViewport(viewport.left(), viewport.bottom(), viewport.size.width, viewport.size.height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);

  std::optional<std::size_t> clip;
  for (const DrawList::Batch& batch : list.batches) {
    if (std::exchange(clip, batch.clip) != batch.clip) {
      applyClip(list.clips[batch.clip], world, viewport);
      pointAt(list.vertices.data());
    }
    const Material& material = batch.material;
    use(!material.texture ? m_plain : material.grey ? m_grey : m_textured, world);
    if (material.texture) glBindTexture(GL_TEXTURE_2D, upload(*material.texture));
    glBlendFunc(GL_ONE, material.additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
  }
}

Image Renderer::readPixels(const Rect& viewport) {
  Image image{static_cast<int>(viewport.size.width), static_cast<int>(viewport.size.height)};
  const std::ptrdiff_t row = image.width * 4;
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
