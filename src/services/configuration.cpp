/*
 * Builds the one shared configuration record on the first call.
 */
#include "services/configuration.h"

namespace zelvo {

Configuration& configuration() {
  static Configuration record;
  return record;
}

}  // namespace zelvo
