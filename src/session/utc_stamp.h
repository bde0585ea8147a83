#pragma once

#include <string>

// The present moment in XMPP's legacy form, such as "20240131T23:59:07".
std::string utcStamp();
