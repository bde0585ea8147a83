#pragma once

#include <string>

#include "xmpp/jid.h"

namespace talk_common {

struct ActiveGameCheckStruct {
  xmpp::Jid table;  // Where the player still sits; empty when nowhere.
  std::string error;
};

struct JoinActiveGameStruct {
  xmpp::Jid from;  // The table.
  std::string choice;
  std::string error;
};

}  // namespace talk_common
