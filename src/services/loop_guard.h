#pragma once

#include <string_view>

namespace zelvo {

// Logs an exception that left a handler on the XMPP or the HTTP thread; it fits `MessageLoop::Options::onException`.
// The text is empty for what is no `std::exception`.
void logLoopException(std::string_view what);

}  // namespace zelvo
