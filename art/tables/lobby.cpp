#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {

void addLobby(Catalogue&) {}

}  // namespace art
