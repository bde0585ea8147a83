#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace SnakeLadder {

// For a piece that is made from one picture and of which a board has one.
template <class Piece>
class SinglePiece {
 public:
  // Null if the picture is missing; the constructor gives a piece of no size then.
  template <class... Arguments>
  static std::unique_ptr<Piece> create(const std::string& file, Arguments... arguments) {
    return engine::Texture::load(file) ? std::make_unique<Piece>(file, arguments...) : nullptr;
  }

  // The latest one, until it is removed or forgotten.
  static Piece* getInstance() { return m_instance.get(); }
  static void Destruct() { m_instance.reset(); }

 protected:
  static inline engine::Weak<Piece> m_instance;
};

}  // namespace SnakeLadder
