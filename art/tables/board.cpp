#include "art/catalogue.h"
#include "art/recipes.h"

namespace art {

void addBoard(Catalogue&) {}

}  // namespace art
