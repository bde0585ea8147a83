#pragma once

#include <filesystem>

#include "services/configuration.h"

namespace host {

// Reads lines of `name = value` over the record; the names are the record's fields, and # starts a comment line.
// Throws std::runtime_error for any other line.
void readConfigFile(const std::filesystem::path& file, zelvo::Configuration& configuration);

}  // namespace host
