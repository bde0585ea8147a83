#pragma once

#include <string>
#include <vector>

// The library's developer tools, which no screen opens.
namespace host {

std::vector<std::string> developerToolNames();

// Calls the tool's entry once the main menu is up. The name must be one of the above.
void openDeveloperToolLater(const std::string& name);

}  // namespace host
