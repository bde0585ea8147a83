#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace base {

enum class FileAccess { kEveryone, kOwnerOnly };

// The file's bytes; nothing if it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

// Leaves the old content or the new one, whenever the process dies. False, and the old content, on any failure. The
// first write of a path in a process removes the temporaries that a process killed in the middle of one left beside it,
// and nothing else.
// A new file is its owner's alone unless asked otherwise.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         FileAccess access = FileAccess::kOwnerOnly);

// Removes what an atomic write of `path` that never finished left behind.
void removeStaleTemporaries(const std::filesystem::path& path);

// A file that this creates is its owner's alone.
bool appendToFile(const std::filesystem::path& path, std::string_view bytes);

// Whether a name from outside stays inside the folder that it is joined to: not empty, no leading dot, no "..", no
// separator, no zero byte.
bool isPlainFileName(std::string_view name);

}  // namespace base
