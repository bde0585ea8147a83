#pragma once

#include <string>

#include "base/files.h"
#include "engine/files.h"
#include "engine/image.h"

// Files of the writable folder, by name.
namespace support {

inline std::string dataPath(const std::string& name) { return engine::files::writablePath() + name; }
inline bool hasDataFile(const std::string& name) { return engine::files::exists(dataPath(name)); }
inline std::string readDataFile(const std::string& name) { return base::readFile(dataPath(name)).value_or(""); }

inline void writeDataFile(const std::string& name, const std::string& bytes) {
  base::writeFileAtomically(dataPath(name), bytes);
}

// The bytes of a plain PNG picture.
inline std::string pictureBytes(int width, int height) {
  engine::Image{width, height, std::vector<std::uint8_t>(width * height * 4, 200)}.save(dataPath("scratch.png"));
  return readDataFile("scratch.png");
}

}  // namespace support
