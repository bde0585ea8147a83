#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The app's folders. The host sets them before anything else runs; after that any thread may ask.
namespace engine::files {

// Also loads the two settings stores from there.
void setWritableFolder(const std::filesystem::path& folder);
// Ends with "/", so that a file name can be appended.
const std::string& writablePath();

// Searched in order.
void setAssetFolders(std::vector<std::filesystem::path> folders);

// Where the asset of that name lies. An absolute path stands for itself.
std::optional<std::filesystem::path> find(const std::string& name);
bool exists(const std::string& name);

// Where an asset lies, as find() tells; one that is not there is logged and counted as missing.
std::optional<std::filesystem::path> locate(const std::string& name);
// The bytes of an asset, or of an absolute path. An asset that is not there is logged and counted as missing.
std::optional<std::string> read(const std::string& name);

void reportMissing(const std::string& name);
std::vector<std::string> missingAssets();
// Starts the count of missing assets afresh.
void forgetMissing();

}  // namespace engine::files
