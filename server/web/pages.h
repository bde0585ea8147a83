#pragma once

#include <map>
#include <string>

namespace server {

// The HTML of every page, by path. The figures in them come from the rules.
std::map<std::string, std::string> webPages();

// One tip a line.
std::string tips();

}  // namespace server
