#pragma once

#include <string>
#include <string_view>

// The numbers that end request ids. Each kind of request counts from zero for the life of the process; a server
// matches replies by the whole id, so the numbers only need to differ within a kind. Callable from any thread.
unsigned nextRequestNumber(std::string_view kind);

// Counts every kind from zero again, as at the start of the process.
void restartRequestNumbers();
