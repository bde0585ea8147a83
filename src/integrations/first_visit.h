#pragma once

#include <string>

namespace zelvo {

// Logs the analytics event once for each installation; the setting `key` remembers that it was sent.
void reportFirstVisit(const std::string& key, const std::string& event);

}  // namespace zelvo
